/*
 * Builds the Z-entry help: the text in a bevel with one red question line, starting 6 pixels down
 * and 17 pixels apart, then a Fermer button.
 */
#include "help/PondoDialogue6.hpp"

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"

namespace kardo::ui {

TPondoDialogue6Boite::TPondoDialogue6Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue6Boite", QStringLiteral("Aide à la saisie de Z"), 322, 213, true)
{
    setBackground(colors::infoBackground);
    QFrame* bevel = help::makeBevel(this, "Bevel1", 8, 8, 306, 164);
    help::addHelpText(bevel, helptexts::zEntryHelp(), 1, 6, 17);

    auto* close = makeButton(this, "BoutonContinueDialogue6", QStringLiteral("Fermer"), 123, 180);
    // This button is set as the cancel button, not as the default button as in the criteria and
    // interval helps.
    setCancelButton(close);
    setFocusOnShow(close);
    onClick(close, &TPondoDialogue6Boite::BoutonContinueDialogue6Click);
    centerOnScreen();
}

void TPondoDialogue6Boite::BoutonContinueDialogue6Click() { closeForm(); }

}  // namespace kardo::ui
