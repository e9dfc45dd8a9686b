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

}  // namespace kardo::ui
