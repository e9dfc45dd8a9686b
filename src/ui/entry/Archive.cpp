/*
 * Constructs the form that lists the criteria held in the archives, with calls to clear that list
 * and add a line to it.
 */
#include "entry/Archive.hpp"

namespace kardo::ui {

TArchiveForm::TArchiveForm(Context& ctx)
    : KardoForm(ctx, "TArchiveForm", QStringLiteral("Liste des critères dans les archives"), 560, 300, true)
{
}

void TArchiveForm::clearList()
{
}

void TArchiveForm::addLine(const std::string& line)
{
    (void)line;
}

}  // namespace kardo::ui
