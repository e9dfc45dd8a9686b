#include "help/PondoDialogue13.hpp"

namespace kardo::ui {

TPondoDialogue13Boite::TPondoDialogue13Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue13Boite", QStringLiteral("Information sur le  \"Format\""), 275, 257, true)
{
}


}  // namespace kardo::ui
