#pragma once
#include <string>
#include <vector>
#include "app/form.hpp"

namespace kardo::ui {

class TPondoRangsForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoRangsForm(Context& ctx);
    void clearTable();
    void setTableLines(const std::vector<std::string>& lines);
    // Blanks the rank column of lines 1..n.
    void clearRankColumns(int n);
    void setHeader(const QString& actor, int iteration);
};

}  // namespace kardo::ui
