/*
 * Builds the window that charts normalized weights by rank. It passes ChartWindow the ByRank kind,
 * titles and the header's field names, label names and label texts.
 */
#include "weights/Graphic2.hpp"

namespace kardo::ui {

TGraph2Form::TGraph2Form(Context& ctx)
    : ChartWindow(ctx, "TGraph2Form", tr("Poids Normés par Rang sous forme d'histogramme"),
                ChartKind::ByRank, tr("Histogramme des Poids Normés (par rang)"),
                HeaderNames{{"Act", "Iter", "Vart", "fort", "valZ"},
                            {"LabelActeur", "LabelIteration", "LabelVariante", "LabelFormat", "LabelValeurZ"},
                            {tr("Acteur ="), tr("Itération ="), tr("Variante ="),
                             tr("Format ="), tr("Valeur Z =")}})
{
}

}  // namespace kardo::ui
