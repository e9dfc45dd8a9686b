#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

// The question "Voulez-vous saisir d'autres rangements ?" after the ranks
// of an iteration are accepted.
class TPondoDialogue2Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue2Boite(Context& ctx);

    // "Oui": a further iteration on the rank screen.
    void BoutonOuiDialogue2Click();
    // "Non": the white-card table of this iteration.
    void BoutonNonDialogue2Click();
    // "Fermer".
    void Button1Click();
};

}  // namespace kardo::ui
