#include "help/PondoDialogue3.hpp"

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"
#include "help/PondoDialogue4.hpp"

namespace kardo::ui {

TPondoDialogue3Boite::TPondoDialogue3Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue3Boite", QStringLiteral("Aide à la colonne RANG"), 358, 247, true)
{
    setBackground(colors::infoBackground);
    QFrame* bevel = help::makeBevel(this, "Bevel1", 8, 8, 342, 192);
    help::addHelpText(bevel, helptexts::rankColumnHelp(), 1, 8, 18);

    auto* example = makeButton(this, "BoutonExampleDialogue3", QStringLiteral("Exemple"), 92, 212);
    auto* close = makeButton(this, "BoutonContinueDialogue3", QStringLiteral("Fermer"), 191, 212);
    setDefaultButton(close);
    setFocusOnShow(close);
    onClick(example, &TPondoDialogue3Boite::BoutonExampleDialogue3Click);
    onClick(close, &TPondoDialogue3Boite::BoutonContinueDialogue3Click);
    centerOnScreen();
}

void TPondoDialogue3Boite::BoutonContinueDialogue3Click() { closeForm(); }

void TPondoDialogue3Boite::BoutonExampleDialogue3Click()
{
    screens().dialogue4->showForm();
    closeForm();
}

}  // namespace kardo::ui
