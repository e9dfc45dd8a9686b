#include "weights/Graphic.hpp"

namespace kardo::ui {

TGraphForm::TGraphForm(Context& ctx)
    : KardoForm(ctx, "TGraphForm", QStringLiteral("Poids Normés par critère sous forme d'histogramme"), 380, 330, true)
{
}

void TGraphForm::resetChart()
{
}

}  // namespace kardo::ui
