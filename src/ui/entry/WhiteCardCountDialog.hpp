#pragma once
#include <QLineEdit>
#include <string>

#include "kit/form.hpp"

namespace kardo::ui {

// The count dialog: the number of white cards of the gap chosen on the
// white-card table.
class WhiteCardCountDialog : public KardoForm {
    Q_OBJECT
public:
    explicit WhiteCardCountDialog(Context& ctx);

    // Empties the count field and shows the dialog.
    void showEmpty();

    // "Continuer".
    void onContinue();

private:
    QLineEdit* count_;
};

}  // namespace kardo::ui
