#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue15Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue15Boite(Context& ctx);

};

}  // namespace kardo::ui
