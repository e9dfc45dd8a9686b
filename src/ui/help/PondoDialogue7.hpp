#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue7Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue7Boite(Context& ctx);

};

}  // namespace kardo::ui
