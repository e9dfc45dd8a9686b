#include "help/PondoDialogue7.hpp"

namespace kardo::ui {

TPondoDialogue7Boite::TPondoDialogue7Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue7Boite", QStringLiteral("Aide au tableau des Intervalles"), 394, 314, true)
{
}


}  // namespace kardo::ui
