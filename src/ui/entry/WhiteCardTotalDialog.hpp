#pragma once
#include <QLineEdit>
#include <string>

#include "kit/form.hpp"

namespace kardo::ui {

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

private:
    // Empties both fields and puts the message back on silver.
    void reset();
    void setMessageBackground(const QColor& c);

    QLineEdit* total_;
    QLineEdit* message_;
};

}  // namespace kardo::ui
