/*
 * Constructs the white-card gap table as a 640 by 480 form with its class name and caption.
 */
#include "entry/PondoIntervalle.hpp"

namespace kardo::ui {

TPondoIntervalleForm::TPondoIntervalleForm(Context& ctx)
    : KardoForm(ctx, "TPondoIntervalleForm", QStringLiteral("Saisie des cartes blanches entre deux classes voisines"), 640, 480, true)
{
}

void TPondoIntervalleForm::clearTable()
{
}

}  // namespace kardo::ui
