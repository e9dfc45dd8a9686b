#pragma once
// The two printed reports, composed as pages of placed texts. A printer back
// end only has to begin one document per page, draw every text at its
// position in device units (top-left corner of the text) in the given font,
// and end the document. Composing comes first and has no side effect, so a
// failure here stops a report before anything reaches the printer.
#include <cstdint>
#include <string>
#include <vector>

#include "results_model.hpp"
#include "store.hpp"

namespace kardo {

inline constexpr const char* kPrintFontName = "Courier New";  // fixed pitch
inline constexpr int kCriteriaListPointSize = 8;
inline constexpr int kResultsReportPointSize = 7;

// One text drawn on a page: position in printer device units, Windows-1252
// bytes, font size in points.
struct PrintedText {
    int x = 0;
    int y = 0;
    std::string text;
    int pointSize = 0;
    bool bold = true;

    bool operator==(const PrintedText&) const = default;
};

// One document of one page; texts in drawing order.
struct PrintedDocument {
    std::vector<PrintedText> texts;
};

// "Liste des Critères": one document holding the title, the criteria 1..n
// one row apart between two rules of 100 "=". Never paginated. Throws
// IndexError when criteriaCount points past the criteria table.
std::vector<PrintedDocument> composeCriteriaList(const ProjectStore& store);

// "Tableau des Résultats": one document up to 30 criteria, otherwise two
// ("Page 1", "Page 2"), the first carrying 30 + classCount / 2 table rows.
// `tableLines` are the lines of the results table in table order (the report
// prints the first criteriaCount + classCount - 1 of them and draws its own
// closing lines). A table holding fewer lines than that is printed as it
// stands: its lines keep their rows and the closing lines follow the last
// line actually printed on the page. Numbers in the header use
// `decimalSeparator`.
std::vector<PrintedDocument> composeResultsReport(const ProjectStore& store, int classCount,
                                                  const std::vector<std::string>& tableLines,
                                                  char decimalSeparator);

// The "Tableau des Résultats" report of calculated sets, as the desktop
// program prints it once "Résult." has taken the set's variant back and
// "Afficher" has calculated it: composeResultsReport over the set's results
// table, for a store holding the set as working ranking, its cursor and its
// Format.
class ResultSetReport {
public:
    // `store` gives the criteria; numbers are written with
    // `decimalSeparator`.
    ResultSetReport(const ProjectStore& store, char decimalSeparator);

    // The pages of `set`: one, or two from 31 criteria on.
    std::vector<PrintedDocument> pages(const ResultSet& set);

private:
    StorePtr shown_;
    char separator_;
};

}  // namespace kardo
