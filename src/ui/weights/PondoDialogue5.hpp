#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue5Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue5Boite(Context& ctx);
    // Unchecks the three modes and empties the eight number fields.
    void clearZScreen();
    // Creates the results log anew in the working directory (header only).
    void createLog();
};

}  // namespace kardo::ui
