#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue11Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue11Boite(Context& ctx);

};

}  // namespace kardo::ui
