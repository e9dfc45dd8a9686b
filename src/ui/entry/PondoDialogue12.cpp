#include "entry/PondoDialogue12.hpp"

namespace kardo::ui {

TPondoDialogue12Boite::TPondoDialogue12Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue12Boite", QStringLiteral("Confirmation du nombre de cartes blanches"), 340, 180, true)
{
}


}  // namespace kardo::ui
