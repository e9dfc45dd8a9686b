#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue13Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue13Boite(Context& ctx);

};

}  // namespace kardo::ui
