#include "entry/PondoDialogue11.hpp"

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "core/interview.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoIterVar.hpp"
#include "help/PondoDialogue13.hpp"

namespace kardo::ui {

TPondoDialogue11Boite::TPondoDialogue11Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue11Boite", QStringLiteral("Introduction de nouvelles variantes"), 320, 130, true)
{
    const QFont bold = sansSerif(13, true);
    QLabel* l1 = makeLabel(this, "Label1", QStringLiteral("Avez-vous d'autres alternatives"), 20, 14);
    QLabel* l2 = makeLabel(this, "Label2", QStringLiteral("en terme de cartes  blanches ?"), 20, 34);
    for (QLabel* l : {l1, l2}) {
        l->setFont(bold);
        l->adjustSize();
    }
    auto* oui = makeButton(this, "OKBtn", QStringLiteral("Oui"), 20, 82, 80, 28);
    auto* non = makeButton(this, "CancelBtn", QStringLiteral("Non"), 120, 82, 80, 28);
    auto* fermer = makeButton(this, "Button1", QStringLiteral("Fermer"), 220, 82, 80, 28);
    onClick(oui, &TPondoDialogue11Boite::OKBtnClick);
    onClick(non, &TPondoDialogue11Boite::CancelBtnClick);
    onClick(fermer, &TPondoDialogue11Boite::Button1Click);
    setDefaultButton(oui);
    setCancelButton(non);
    setFocusOnShow(fermer);
    centerOnScreen();
}

void TPondoDialogue11Boite::OKBtnClick()
{
    switch (addFurtherVariant(store())) {
    case QuestionStep::Notice:
        screens().iterVar->showForm();
        return;
    case QuestionStep::CloseOnly:
        closeForm();
        return;
    case QuestionStep::Proceed:
        break;
    }
    // The table still shows the counts just confirmed, now those of the
    // new variant.
    screens().intervalle->setVariant(store().cursor.currentVariant);
    screens().intervalle->showForm();
    closeForm();
}

void TPondoDialogue11Boite::CancelBtnClick()
{
    screens().intervalle->closeForm();
    screens().dialogue13->showForm();
    closeForm();
}

void TPondoDialogue11Boite::Button1Click() { closeForm(); }

}  // namespace kardo::ui
