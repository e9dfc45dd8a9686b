#include "weights/Graphic2.hpp"

namespace kardo::ui {

TGraph2Form::TGraph2Form(Context& ctx)
    : KardoForm(ctx, "TGraph2Form", QStringLiteral("Poids Normés par Rang sous forme d'histogramme"), 380, 330, true)
{
}

void TGraph2Form::resetChart()
{
}

}  // namespace kardo::ui
