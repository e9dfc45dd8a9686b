/*
 * Constructs the rank screen as a 640 by 480 form under its class name and caption. The actor
 * dialog sets its header with the actor and iteration, then shows it; the criteria entry screen
 * passes it the rank table lines.
 */
#include "entry/PondoRangs.hpp"

namespace kardo::ui {

TPondoRangsForm::TPondoRangsForm(Context& ctx)
    : KardoForm(ctx, "TPondoRangsForm", QStringLiteral("Saisie du rang relatif à chaque critère pris séparément"), 640, 480, true)
{
}

void TPondoRangsForm::clearTable()
{
}

void TPondoRangsForm::setTableLines(const std::vector<std::string>& lines)
{
    (void)lines;
}

void TPondoRangsForm::clearRankColumns(int n)
{
    (void)n;
}

void TPondoRangsForm::setHeader(const QString& actor, int iteration)
{
    (void)actor;
    (void)iteration;
}

}  // namespace kardo::ui
