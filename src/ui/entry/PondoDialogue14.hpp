#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue14Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue14Boite(Context& ctx);

};

}  // namespace kardo::ui
