#pragma once
#include <QLineEdit>
#include <array>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "core/results_table.hpp"

namespace kardo::ui {

class LineListBox;

// The results table: one line per criterion, class by class, with the
// white cards between the classes, under the header of the calculation.
class ResultsTableWindow : public KardoForm {
    Q_OBJECT
public:
    explicit ResultsTableWindow(Context& ctx);

    // Empties the list of the table.
    void clearTable();
    void setTableLines(const std::vector<std::string>& lines);
    void setHeader(const ResultsHeader& header);

    // The list and its lines (Windows-1252), which the log and the printed
    // results read back by index.
    LineListBox* table() const { return table_; }
    std::vector<std::string> tableLines() const;

    // "Fermer".
    void onClose() { closeForm(); }

private:
    LineListBox* table_;
    std::array<QLineEdit*, 5> header_{};
};

// After a calculation: the table lines, both charts and the header fields
// of the three results windows, from the store and the results in `ctx`.
// Everything is laid out before anything is shown, so that a failure shows
// nothing new.
void fillResultsDisplays(Context& ctx);

}  // namespace kardo::ui
