#pragma once
#include "app/form.hpp"

namespace kardo::ui {

// Help on the Z screen.
class TPondoDialogue6Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue6Boite(Context& ctx);

    // "Fermer", also the Escape key.
    void BoutonContinueDialogue6Click();
};

}  // namespace kardo::ui
