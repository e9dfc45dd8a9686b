/*
 * Constructs the criterion information dialog class as a 430 by 160 form with its caption.
 */
#include "entry/PondoDialogue9.hpp"

namespace kardo::ui {

TPondoDialogue9Boite::TPondoDialogue9Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue9Boite", QStringLiteral("Information relative à chaque critère"), 430, 160, true)
{
}


}  // namespace kardo::ui
