#pragma once
#include <QLineEdit>
#include <string>

#include "kit/form.hpp"
#include "kit/report.hpp"

namespace kardo::ui {

class WhiteCardTableScreen;

// The total dialog: the number of white cards the actor used, checked
// against the sum of the table.
class WhiteCardTotalDialog : public KardoForm {
    Q_OBJECT
public:
    explicit WhiteCardTotalDialog(Context& ctx);

    // "Continuer".
    void onContinue();
    // "Fermer".
    void onClose();

    // The white-card table whose total this dialog checks (given by the
    // shell).
    void setTable(WhiteCardTableScreen* table) { table_ = table; }

    // The total typed agrees with the table: the white cards of the
    // variant are confirmed (this dialog closes once this is told).
    Report<> totalConfirmed;

private:
    WhiteCardTableScreen* table_ = nullptr;
    // Empties both fields and puts the message back on silver.
    void reset();
    void setMessageBackground(const QColor& c);

    QLineEdit* total_;
    QLineEdit* message_;
};

}  // namespace kardo::ui
