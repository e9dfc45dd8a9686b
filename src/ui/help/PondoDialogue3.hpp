#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue3Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue3Boite(Context& ctx);

};

}  // namespace kardo::ui
