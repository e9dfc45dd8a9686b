/*
 * Builds the window that charts normalized weights by criterion. It passes ChartWindow its object
 * name, titles, the ByCriterion kind, and the header's five field names, label names and label
 * texts.
 */
#include "weights/Graphic.hpp"

namespace kardo::ui {

TGraphForm::TGraphForm(Context& ctx)
    : ChartWindow(ctx, "TGraphForm", tr("Poids Normés par critère sous forme d'histogramme"),
                ChartKind::ByCriterion, tr("Histogramme des Poids Normés (par critère)"),
                HeaderNames{{"EditerActeur", "EditerIteration", "EditerVariante", "EditerFormat", "EditerValeurZ"},
                            {"LabelActeur", "LabelIteration", "LabelVariante", "LabelFormat", "LabelValeurZ"},
                            {tr("Acteur = "), tr("Itération = "),
                             tr("Variante = "), tr("Format = "),
                             tr("Valeur Z =")}})
{
}

}  // namespace kardo::ui
