/*
 * Sets up a 365 by 179 form for entering Z. createLog asks the core to create the results log
 * under kResultsLogName.
 */
#include "weights/PondoDialogue5.hpp"

#include "core/results_log.hpp"

namespace kardo::ui {

TPondoDialogue5Boite::TPondoDialogue5Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue5Boite", QStringLiteral("Saisie des valeurs du rapport Z"), 365, 179, true)
{
}

void TPondoDialogue5Boite::clearZScreen()
{
}

void TPondoDialogue5Boite::createLog() { createResultsLog(kResultsLogName); }

}  // namespace kardo::ui
