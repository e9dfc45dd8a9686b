#pragma once
// The two printed reports, sent straight to the system's default printer.
#include <QString>
#include <functional>
#include <vector>

#include "kit/context.hpp"
#include "core/messages.hpp"
#include "core/print_layout.hpp"

namespace kardo::ui {

// "Liste des Critères".
void printCriteriaList(Context& ctx);
// "Tableau des Résultats": the lines that the results table holds at this
// moment, unless the last calculation failed (`failure`, empty when it
// succeeded).
void printResultsReport(Context& ctx, const std::vector<std::string>& table, const Message& failure);

// "Synthèse des acteurs": the composed pages of the summary window.
void printSummaryReport(const std::vector<PrintedDocument>& pages);

// The reports throw a CoreError with a French message, and print nothing
// more, when there is no default printer, when it cannot be found, is
// stopped or refuses jobs, or when a document cannot be begun or ended.

// The name of the printer the reports go to: the system's default printer,
// an empty name when there is none. Tests put another lookup in place; an
// empty function brings back the system's.
using PrinterLookup = std::function<QString()>;
void setPrinterLookup(PrinterLookup lookup);

}  // namespace kardo::ui
