#include "help/PondoDialogue7.hpp"

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"

namespace kardo::ui {

TPondoDialogue7Boite::TPondoDialogue7Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue7Boite", QStringLiteral("Aide au tableau des Intervalles"), 394, 314, true)
{
    setBackground(colors::infoBackground);
    QFrame* bevel = help::makeBevel(this, "Bevel1", 8, 8, 378, 256);
    help::addHelpText(bevel, helptexts::whiteCardHelp(), 1, 8, 18);

    auto* ok = makeButton(this, "OKBtn", QStringLiteral("Fermer"), 159, 279);
    setDefaultButton(ok);
    setFocusOnShow(ok);
    onClick(ok, &TPondoDialogue7Boite::OKBtnClick);
    centerOnScreen();
}

void TPondoDialogue7Boite::OKBtnClick() { closeForm(); }

}  // namespace kardo::ui
