#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoSaisieForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoSaisieForm(Context& ctx);
    // Empties the three fields, shows the count 0 and opens the screen.
    void startEntry();
};

}  // namespace kardo::ui
