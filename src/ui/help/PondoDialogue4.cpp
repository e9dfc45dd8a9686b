#include "help/PondoDialogue4.hpp"

namespace kardo::ui {

// Creates the rank-table example form, 359 by 335, with no controls added.
TPondoDialogue4Boite::TPondoDialogue4Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue4Boite", QStringLiteral("Exemple pour le tableau des RANGs"), 359, 335, true)
{
}


}  // namespace kardo::ui
