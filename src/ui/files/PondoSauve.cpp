/*
 * Constructs the TPondoSauverForm window, 359 by 270, with its .pdo save caption and nothing more.
 */
#include "files/PondoSauve.hpp"

namespace kardo::ui {

TPondoSauverForm::TPondoSauverForm(Context& ctx)
    : KardoForm(ctx, "TPondoSauverForm", QStringLiteral("Sauvegarde des données dans un fichier *.pdo"), 359, 270, true)
{
}


}  // namespace kardo::ui
