#pragma once
#include <QLineEdit>
#include <string>

#include "kit/form.hpp"

namespace kardo::ui {

class WhiteCardTableScreen;

// The count dialog: the number of white cards of the gap chosen on the
// white-card table.
class WhiteCardCountDialog : public KardoForm {
    Q_OBJECT
public:
    explicit WhiteCardCountDialog(Context& ctx);

    // Empties the count field and shows the dialog.
    void showEmpty();

    // The white-card table whose gaps this dialog fills (given by the
    // shell).
    void setTable(WhiteCardTableScreen* table) { table_ = table; }

    // "Continuer".
    void onContinue();

private:
    WhiteCardTableScreen* table_ = nullptr;
    QLineEdit* count_;
};

}  // namespace kardo::ui
