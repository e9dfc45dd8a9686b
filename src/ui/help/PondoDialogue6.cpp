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
    const QStringList& text = helptexts::zEntryHelp();
    const QFont font = help::fittedFont(sansSerif(11, true), text, bevel->width() - 16);
    const int next = help::addLines(bevel, text.mid(0, 1), 1, 8, 6, 17, font, colors::red);
    help::addLines(bevel, text.mid(1), next, 8, 6 + 17, 17, font, colors::black);

    auto* close = makeButton(this, "BoutonContinueDialogue6", QStringLiteral("Fermer"), 123, 180);
    setCancelButton(close);
    setFocusOnShow(close);
    onClick(close, &TPondoDialogue6Boite::BoutonContinueDialogue6Click);
    centerOnScreen();
}

void TPondoDialogue6Boite::BoutonContinueDialogue6Click() { closeForm(); }

}  // namespace kardo::ui
