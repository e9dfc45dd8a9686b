#include "weights/Graphic2.hpp"

namespace kardo::ui {

TGraph2Form::TGraph2Form(Context& ctx)
    : ChartForm(ctx, "TGraph2Form", QStringLiteral("Poids Normés par Rang sous forme d'histogramme"),
                ChartKind::ByRank, QStringLiteral("Histogramme des Poids Normés (par rang)"),
                HeaderNames{{"Act", "Iter", "Vart", "fort", "valZ"},
                            {"LabelActeur", "LabelIteration", "LabelVariante", "LabelFormat", "LabelValeurZ"},
                            {QStringLiteral("Acteur ="), QStringLiteral("Itération ="), QStringLiteral("Variante ="),
                             QStringLiteral("Format ="), QStringLiteral("Valeur Z =")}})
{
}

}  // namespace kardo::ui
