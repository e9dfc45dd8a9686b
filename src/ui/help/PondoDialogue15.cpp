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
    const QStringList& text = helptexts::criteriaHelp();
    const QFont font = help::fittedFont(sansSerif(11, true), text, bevel->width() - 16);
    // The question takes the first two lines.
    const int next = help::addLines(bevel, text.mid(0, 2), 1, 8, 8, 17, font, colors::red);
    help::addLines(bevel, text.mid(2), next, 8, 8 + 2 * 17, 17, font, colors::black);

    auto* ok = makeButton(this, "OKBtn", QStringLiteral("Fermer"), 121, 224);
    setDefaultButton(ok);
    setFocusOnShow(ok);
    onClick(ok, &TPondoDialogue15Boite::OKBtnClick);
    centerOnScreen();
}

void TPondoDialogue15Boite::OKBtnClick() { closeForm(); }

}  // namespace kardo::ui
