/*
 * Constructs the white-card count dialog as a 320 by 130 form with its class name and caption.
 */
#include "entry/PondoDialogue14.hpp"

namespace kardo::ui {

TPondoDialogue14Boite::TPondoDialogue14Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue14Boite", QStringLiteral("Saisie du nombre de cartes blanches"), 320, 130, true)
{
}


}  // namespace kardo::ui
