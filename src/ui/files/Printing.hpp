#pragma once
// The two printed reports, sent straight to the system's default printer.
#include "app/context.hpp"

namespace kardo::ui {

// "Liste des Critères".
void printCriteriaList(Context& ctx);
// "Tableau des Résultats".
void printResultsReport(Context& ctx);

}  // namespace kardo::ui
