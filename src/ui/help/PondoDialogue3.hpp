#pragma once
#include "help/HelpWindow.hpp"

namespace kardo::ui {

// Help on the RANG column of the rank screen, with the way to its example.
class TPondoDialogue3Boite : public HelpWindow {
    Q_OBJECT
public:
    explicit TPondoDialogue3Boite(Context& ctx);

    // "Exemple": the rank example takes the place of this help.
    void onShowExample();
};

}  // namespace kardo::ui
