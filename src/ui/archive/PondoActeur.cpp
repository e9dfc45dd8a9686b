#include "archive/PondoActeur.hpp"

namespace kardo::ui {

TPondoActeurForm::TPondoActeurForm(Context& ctx)
    : KardoForm(ctx, "TPondoActeurForm", QStringLiteral("Liste des acteurs, iterations et variantes dans les archives"), 116, 384, true)
{
}

void TPondoActeurForm::clearLists()
{
}

void TPondoActeurForm::addActorLine(const std::string& name)
{
    (void)name;
}

}  // namespace kardo::ui
