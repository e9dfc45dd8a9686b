/*
 * Builds the Format notice: inside one bevel, the first text line is a red 16-point heading and
 * the others are maroon 13-point. A Fermer button is the default, takes focus when shown and
 * closes the form.
 */
#include "help/PondoDialogue13.hpp"

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"

namespace kardo::ui {

TPondoDialogue13Boite::TPondoDialogue13Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue13Boite", QStringLiteral("Information sur le  \"Format\""), 275, 257, true)
{
    setBackground(colors::infoBackground);
    QFrame* bevel = help::makeBevel(this, "Bevel1", 8, 8, 259, 208);
    const QStringList& text = helptexts::formatInformation();
    // The second run of lines starts from the value the first run returns, and 22 pixels lower,
    // one heading step below.
    const int next = help::addLines(bevel, text.mid(0, 1), 1, 8, 6, 22, sansSerif(16, true), colors::red);
    help::addLines(bevel, text.mid(1), next, 8, 6 + 22, 17, sansSerif(13, true), colors::maroon);

    auto* ok = makeButton(this, "OKBtn", QStringLiteral("Fermer"), 100, 224);
    setDefaultButton(ok);
    setFocusOnShow(ok);
    onClick(ok, &TPondoDialogue13Boite::OKBtnClick);
    // Its place: the top left corner of the screen.
    move(0, 0);
}

void TPondoDialogue13Boite::OKBtnClick() { closeForm(); }

}  // namespace kardo::ui
