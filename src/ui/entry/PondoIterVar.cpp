/*
 * Constructs the iteration and variant notice as a 380 by 130 form.
 */
#include "entry/PondoIterVar.hpp"

namespace kardo::ui {

TPondoIterVarForm::TPondoIterVarForm(Context& ctx)
    : KardoForm(ctx, "TPondoIterVarForm", QStringLiteral("Pondo"), 380, 130, true)
{
}


}  // namespace kardo::ui
