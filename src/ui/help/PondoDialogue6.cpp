#include "help/PondoDialogue6.hpp"

namespace kardo::ui {

TPondoDialogue6Boite::TPondoDialogue6Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue6Boite", QStringLiteral("Aide à la saisie de Z"), 322, 213, true)
{
}


}  // namespace kardo::ui
