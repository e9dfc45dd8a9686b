/*
 * Adds an Exemple button to the rank-column help page. Choosing it shows the shared rank example
 * screen and then closes this help.
 */
#include "help/PondoDialogue3.hpp"

#include "kit/widgets.hpp"
#include "help/RankExampleWindow.hpp"

namespace kardo::ui {

TPondoDialogue3Boite::TPondoDialogue3Boite(Context& ctx) : HelpWindow(ctx, helppages::rankColumn)
{
    auto* example = makeButton(this, "BoutonExampleDialogue3", tr("Exemple"), 92, 212);
    onClick(example, &TPondoDialogue3Boite::onShowExample);
    finish(helppages::rankColumn);
}

void TPondoDialogue3Boite::onShowExample()
{
    screens().rankExample->showForm();
    closeForm();
}

}  // namespace kardo::ui
