#include "entry/PondoDialogue10.hpp"

namespace kardo::ui {

TPondoDialogue10Boite::TPondoDialogue10Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue10Boite", QStringLiteral("Identification de l'acteur"), 330, 180, true)
{
}

void TPondoDialogue10Boite::clearName()
{
}

}  // namespace kardo::ui
