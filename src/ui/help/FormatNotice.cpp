#include "help/FormatNotice.hpp"

#include <QMainWindow>
#include <QMenuBar>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"

namespace kardo::ui {

FormatNotice::FormatNotice(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue13Boite", tr("Information sur le  \"Format\""), 275, 257, true)
{
    setBackground(colors::infoBackground);
    QFrame* bevel = help::makeBevel(this, "Bevel1", 8, 8, 259, 208);
    const QStringList& text = helptexts::formatInformation();
    const int width = bevel->width() - 16;
    const QStringList title = text.mid(0, 1);
    const QStringList notice = text.mid(1);
    const int next =
        help::addLines(bevel, title, 1, 8, 6, 22, help::fittedFont(sansSerif(16, true), title, width), colors::red);
    help::addLines(bevel, notice, next, 8, 6 + 22, 17, help::fittedFont(sansSerif(13, true), notice, width),
                   colors::maroon);

    auto* ok = makeButton(this, "OKBtn", tr("Fermer"), 100, 224);
    setCloseButton(ok);
    onClick(ok, &FormatNotice::onClose);
    move(0, 0);
}

void FormatNotice::showEvent(QShowEvent* e)
{
    // At the left edge of the main menu window, just below its menu bar
    // (which holds the "Options" menu the notice points to), never over it.
    const auto* menu = qobject_cast<const QMainWindow*>(builtMainWindow(ctx()));
    if (menu != nullptr && menu->isVisible()) {
        const QMenuBar* bar = menu->menuBar();
        // Placed by its client area: its own frame is not known before it is
        // first shown, and is taken to be as wide as the menu window's.
        const QPoint border = menu->geometry().topLeft() - menu->frameGeometry().topLeft();
        setGeometry(QRect(QPoint(menu->frameGeometry().left() + border.x(),
                                 bar->mapToGlobal(QPoint(0, bar->height())).y() + border.y()),
                          size()));
    }
    KardoForm::showEvent(e);
}

void FormatNotice::onClose() { closeForm(); }

}  // namespace kardo::ui
