#pragma once
#include "app/form.hpp"

namespace kardo::ui {

// Help on the RANG column of the rank screen.
class TPondoDialogue3Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue3Boite(Context& ctx);

    // "Fermer".
    void BoutonContinueDialogue3Click();
    // "Exemple": the rank example takes the place of this help.
    void BoutonExampleDialogue3Click();
};

}  // namespace kardo::ui
