#pragma once
#include <QLineEdit>
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

// The count dialog: the number of white cards of the gap chosen on the
// white-card table.
class TPondoDialogue14Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue14Boite(Context& ctx);

    // Empties the count field and shows the dialog.
    void showEmpty();

    // "Continuer".
    void onContinue();

private:
    QLineEdit* count_;
};

}  // namespace kardo::ui
