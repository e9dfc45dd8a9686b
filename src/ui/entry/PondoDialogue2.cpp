#include "entry/PondoDialogue2.hpp"

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "core/interview.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoIterVar.hpp"
#include "entry/PondoRangs.hpp"

namespace kardo::ui {

TPondoDialogue2Boite::TPondoDialogue2Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue2Boite", QStringLiteral("Eventuelle entrée de nouvelles iterations"), 340, 120,
                true)
{
    QLabel* q = makeLabel(this, "Label1", QStringLiteral("Voulez-vous saisir d'autres rangements ?"), 20, 20);
    q->setFont(sansSerif(13, true));
    q->adjustSize();
    auto* oui = makeButton(this, "BoutonOuiDialogue2", QStringLiteral("Oui"), 30, 70, 80, 28);
    auto* non = makeButton(this, "BoutonNonDialogue2", QStringLiteral("Non"), 130, 70, 80, 28);
    auto* fermer = makeButton(this, "Button1", QStringLiteral("Fermer"), 230, 70, 80, 28);
    onClick(oui, &TPondoDialogue2Boite::BoutonOuiDialogue2Click);
    onClick(non, &TPondoDialogue2Boite::BoutonNonDialogue2Click);
    onClick(fermer, &TPondoDialogue2Boite::Button1Click);
    setDefaultButton(oui);
    setCancelButton(non);
    setFocusOnShow(fermer);
    centerOnScreen();
}

void TPondoDialogue2Boite::BoutonOuiDialogue2Click()
{
    switch (addFurtherIteration(store())) {
    case QuestionStep::Notice:
        screens().iterVar->showForm();
        return;
    case QuestionStep::CloseOnly:
        closeForm();
        return;
    case QuestionStep::Proceed:
        break;
    }
    screens().rangs->setIteration(store().cursor.currentIteration);
    screens().rangs->showForm();
    closeForm();
}

void TPondoDialogue2Boite::BoutonNonDialogue2Click()
{
    const WhiteCardsStep next = startWhiteCards(store());
    if (next.step == QuestionStep::Notice) {
        screens().iterVar->showForm();
        return;
    }
    screens().intervalle->showFilledTable(next.table);
    closeForm();
}

void TPondoDialogue2Boite::Button1Click() { closeForm(); }

}  // namespace kardo::ui
