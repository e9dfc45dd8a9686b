#include "help/PondoDialogu1.hpp"

namespace kardo::ui {

// Creates the about box form, 313 by 214, with no controls added.
TPondoDialogue1Boite::TPondoDialogue1Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue1Boite", QStringLiteral("A propos du logiciel Kardo"), 313, 214, true)
{
}


}  // namespace kardo::ui
