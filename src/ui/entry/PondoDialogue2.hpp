#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue2Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue2Boite(Context& ctx);

};

}  // namespace kardo::ui
