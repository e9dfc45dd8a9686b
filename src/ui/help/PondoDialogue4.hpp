#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue4Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue4Boite(Context& ctx);

};

}  // namespace kardo::ui
