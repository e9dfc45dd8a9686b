#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue1Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue1Boite(Context& ctx);

};

}  // namespace kardo::ui
