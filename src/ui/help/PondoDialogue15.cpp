/*
 * Builds the criteria-entry help directly. The text sits in a bevel with its first two lines as
 * the red question, and the Fermer button is the default, takes focus on show and closes the form.
 */
#include "help/PondoDialogue15.hpp"

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"

namespace kardo::ui {

TPondoDialogue15Boite::TPondoDialogue15Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue15Boite", QStringLiteral("Aide à la saisie des critères"), 318, 259, true)
{
    setBackground(colors::infoBackground);
    QFrame* bevel = help::makeBevel(this, "Bevel1", 8, 8, 302, 206);
    help::addHelpText(bevel, helptexts::criteriaHelp(), 2, 8, 17);

    auto* ok = makeButton(this, "OKBtn", QStringLiteral("Fermer"), 121, 224);
    setDefaultButton(ok);
    setFocusOnShow(ok);
    onClick(ok, &TPondoDialogue15Boite::OKBtnClick);
    centerOnScreen();
}

void TPondoDialogue15Boite::OKBtnClick() { closeForm(); }

}  // namespace kardo::ui
