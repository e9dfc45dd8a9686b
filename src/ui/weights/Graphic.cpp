#include "weights/Graphic.hpp"

namespace kardo::ui {

TGraphForm::TGraphForm(Context& ctx)
    : ChartForm(ctx, "TGraphForm", QStringLiteral("Poids Normés par critère sous forme d'histogramme"),
                ChartKind::ByCriterion, QStringLiteral("Histogramme des Poids Normés (par critère)"),
                HeaderNames{{"EditerActeur", "EditerIteration", "EditerVariante", "EditerFormat", "EditerValeurZ"},
                            {"LabelActeur", "LabelIteration", "LabelVariante", "LabelFormat", "LabelValeurZ"},
                            {QStringLiteral("Acteur = "), QStringLiteral("Itération = "),
                             QStringLiteral("Variante = "), QStringLiteral("Format = "),
                             QStringLiteral("Valeur Z =")}})
{
}

}  // namespace kardo::ui
