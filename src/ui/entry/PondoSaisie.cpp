#include "entry/PondoSaisie.hpp"

namespace kardo::ui {

TPondoSaisieForm::TPondoSaisieForm(Context& ctx)
    : KardoForm(ctx, "TPondoSaisieForm", QStringLiteral("Saisir les données relatives à chaque critère"), 520, 330, true)
{
}

void TPondoSaisieForm::startEntry()
{
}

}  // namespace kardo::ui
