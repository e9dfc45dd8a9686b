#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/form.hpp"

namespace kardo::ui {

class LineListBox;

// The rank screen: the table of the criteria and the class typed for each.
class TPondoRangsForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoRangsForm(Context& ctx);

    void clearTable();
    void setTableLines(const std::vector<std::string>& lines);
    // Blanks the rank column of lines 1..n.
    void clearRankColumns(int n);
    void setHeader(const QString& actor, int iteration);
    void setIteration(int iteration);
    LineListBox* table() const { return table_; }

private:
    QLineEdit* actor_;
    QLineEdit* iteration_;
    LineListBox* table_;
};

}  // namespace kardo::ui
