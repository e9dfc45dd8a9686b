#include "entry/PondoDialogue11.hpp"

namespace kardo::ui {

TPondoDialogue11Boite::TPondoDialogue11Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue11Boite", QStringLiteral("Introduction de nouvelles variantes"), 320, 130, true)
{
}


}  // namespace kardo::ui
