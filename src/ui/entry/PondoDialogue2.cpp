#include "entry/PondoDialogue2.hpp"

namespace kardo::ui {

TPondoDialogue2Boite::TPondoDialogue2Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue2Boite", QStringLiteral("Eventuelle entrée de nouvelles iterations"), 340, 120, true)
{
}


}  // namespace kardo::ui
