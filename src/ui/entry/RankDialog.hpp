#pragma once
#include <QLineEdit>
#include <cstdint>
#include <string>

#include "kit/form.hpp"

namespace kardo::ui {

class RankTableScreen;

// The rank dialog: the class of one criterion of the rank table.
class RankDialog : public KardoForm {
    Q_OBJECT
public:
    explicit RankDialog(Context& ctx);

    // Shows the dialog for row `row` of the rank table, as the table stands
    // in its generation `generation`: the number and code of that
    // criterion and an empty class field. "Continuer" stores into that row
    // only while the table has not been rebuilt.
    void showForRow(int row, std::uint64_t generation);

    // The rank table whose rows this dialog fills (given by the shell).
    void setTable(RankTableScreen* table) { table_ = table; }

    // "Continuer".
    void onContinue();

private:
    QLineEdit* number_;
    QLineEdit* code_;
    QLineEdit* class_;
    RankTableScreen* table_ = nullptr;
    int row_ = -1;
    std::uint64_t generation_ = 0;
};

}  // namespace kardo::ui
