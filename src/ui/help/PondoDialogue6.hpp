#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue6Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue6Boite(Context& ctx);

};

}  // namespace kardo::ui
