#pragma once
// The printed reports as PDF files: the same pages as on paper, on A4,
// written through the save dialog and the safe writer, no printer needed.
#include <vector>

#include <string>

#include "core/messages.hpp"
#include "core/print_layout.hpp"
#include "kit/context.hpp"

class QWidget;

namespace kardo::ui {

// What the pages of a report are wanted for: the messages of a refusal say
// what was not done.
enum class ReportOutput { Printer, Pdf };

// The pages of "Tableau des Résultats" for `table`, the lines the results
// table holds at this moment. Throws DesktopError, saying that nothing was
// printed or exported, after a calculation that failed (`failure`, empty
// when it succeeded), for a ranking taken in hand since the last
// calculation, and when the table is empty.
std::vector<PrintedDocument> currentResultsReport(Context& ctx, ReportOutput output,
                                                  const std::vector<std::string>& table, const Message& failure);

// "Fichier" > "Exporter le rapport en PDF…": the results report of
// `table` (see currentResultsReport), asked over `parent`.
void exportResultsReportPdf(Context& ctx, QWidget* parent, const std::vector<std::string>& table,
                            const Message& failure);

// The summary window's "Exporter en PDF…": its composed pages.
void exportSummaryReportPdf(Context& ctx, QWidget* parent, const std::vector<PrintedDocument>& pages);

}  // namespace kardo::ui
