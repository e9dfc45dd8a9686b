#pragma once
#include <QLineEdit>
#include <string>

#include "kit/form.hpp"
#include "core/store.hpp"

namespace kardo::ui {

// The information dialog: the full title of one criterion.
class CriterionInformationDialog : public KardoForm {
    Q_OBJECT
public:
    explicit CriterionInformationDialog(Context& ctx);

    // Fills the three fields from the criterion and shows the dialog.
    void showCriterion(const CriterionRecord& c);

    // "Fermer".
    void onClose();

private:
    QLineEdit* number_;
    QLineEdit* title_;
    QLineEdit* code_;
};

}  // namespace kardo::ui
