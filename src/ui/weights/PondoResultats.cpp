/*
 * Sets up the 598 by 384 form titled for the table of unnormalized and normalized weights.
 */
#include "weights/PondoResultats.hpp"

namespace kardo::ui {

TPondoResultatsForm::TPondoResultatsForm(Context& ctx)
    : KardoForm(ctx, "TPondoResultatsForm", QStringLiteral("Tableau des résultats : \"poids non normés\" et \"poids normés\""), 598, 384, true)
{
}

void TPondoResultatsForm::clearTable()
{
}

}  // namespace kardo::ui
