/*
 * Constructs the rank entry dialog as a 260 by 130 form with its class name and caption.
 */
#include "entry/PondoDialogue8.hpp"

namespace kardo::ui {

TPondoDialogue8Boite::TPondoDialogue8Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue8Boite", QStringLiteral("Saisie des RANGS"), 260, 130, true)
{
}


}  // namespace kardo::ui
