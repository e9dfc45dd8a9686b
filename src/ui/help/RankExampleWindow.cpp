/*
 * Lays out the rank-table example. The introduction goes straight on the window, then the sample
 * table goes inside a bevel with its heading in red and the rest in black. All of it uses one font
 * fitted to both parts.
 */
#include "help/RankExampleWindow.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"

namespace kardo::ui {

RankExampleWindow::RankExampleWindow(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue4Boite", tr("Exemple pour le tableau des RANGs"), 359, 335, true)
{
    setBackground(colors::infoBackground);
    // The introduction, then the sample of the rank table in its frame. The
    // rule under the heading runs on past the frame's edge.
    const QStringList& intro = helptexts::rankExampleIntroduction();
    const QStringList& table = helptexts::rankExampleTable();
    QFrame* bevel = help::makeBevel(this, "Bevel1", 8, 116, 343, 164);
    QStringList rows = table;
    rows.removeAt(1);
    // The font is fitted first to the introduction within the window width less 20, then that
    // result to the table rows within the bevel width less 16.
    const QFont font = help::fittedFont(help::fittedFont(sansSerif(11, true), intro, width() - 20), rows,
                                        bevel->width() - 16);
    // Each addLines call returns a value that the next call starts from, so the three runs
    // continue one sequence.
    const int first = help::addLines(this, intro, 1, 12, 8, 17, font, colors::black);
    const int next = help::addLines(bevel, table.mid(0, 1), first, 8, 8, 20, font, colors::red);
    help::addLines(bevel, table.mid(1), next, 8, 8 + 20, 20, font, colors::black);

    auto* close = makeButton(this, "BoutonContinueDialogue4", tr("Fermer"), 142, 296);
    setCloseButton(close);
    onClick(close, &RankExampleWindow::onClose);
    centerOnScreen();
}

void RankExampleWindow::onClose() { closeForm(); }

}  // namespace kardo::ui
