/*
 * Builds the about box: a bevel holding the name, the version and the credit lines, each one plain
 * label, and a button wired to onClose, which closes the form.
 */
#include "help/AboutBox.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"

namespace kardo::ui {

AboutBox::AboutBox(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue1Boite", tr("A propos du logiciel Kardo"), 313, 214, true)
{
    setBackground(colors::scrollBar);
    QFrame* bevel = help::makeBevel(this, "Bevel1", 8, 8, 297, 163);
    // Label numbers 1 and 2 go to the name and the version; the credits carry on from 3.
    help::addLine(bevel, 1, helptexts::aboutName(), 16, 2, namedFont(QStringLiteral("Times New Roman"), 32, true, true),
                  colors::yellow);
    help::addLine(bevel, 2, helptexts::aboutVersion(), 16, 46, sansSerif(13, true), colors::black);
    const QStringList& credits = helptexts::aboutCredits();
    // The credit font is narrowed to the bevel's width less 32, a 16-pixel margin on each side
    // matching x = 16: a bevel 297 wide leaves 265.
    help::addLines(bevel, credits, 3, 16, 72, 17, help::fittedFont(sansSerif(11, true), credits, bevel->width() - 32),
                   colors::black);

    auto* close = makeButton(this, "BoutonContinueDialogue1", tr("Fermer"), 119, 180);
    setCloseButton(close);
    onClick(close, &AboutBox::onClose);
    // Its place: near the top left corner of the screen.
    move(40, 40);
}

void AboutBox::onClose() { closeForm(); }

}  // namespace kardo::ui
