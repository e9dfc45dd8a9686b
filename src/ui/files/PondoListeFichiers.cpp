/*
 * Constructs the TListeFichiersForm window, 454 by 193, with its .pdo open caption and nothing
 * more.
 */
#include "files/PondoListeFichiers.hpp"

namespace kardo::ui {

TListeFichiersForm::TListeFichiersForm(Context& ctx)
    : KardoForm(ctx, "TListeFichiersForm", QStringLiteral("Ouvrir un fichier de données *.pdo"), 454, 193, true)
{
}


}  // namespace kardo::ui
