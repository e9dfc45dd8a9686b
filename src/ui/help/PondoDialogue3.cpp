#include "help/PondoDialogue3.hpp"

namespace kardo::ui {

TPondoDialogue3Boite::TPondoDialogue3Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue3Boite", QStringLiteral("Aide à la colonne RANG"), 358, 247, true)
{
}


}  // namespace kardo::ui
