#include "help/PondoDialogue15.hpp"

namespace kardo::ui {

TPondoDialogue15Boite::TPondoDialogue15Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue15Boite", QStringLiteral("Aide à la saisie des critères"), 318, 259, true)
{
}


}  // namespace kardo::ui
