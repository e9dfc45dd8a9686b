#pragma once
#include "entry/QuestionDialog.hpp"

namespace kardo::ui {

// The question "Avez-vous d'autres alternatives en terme de cartes
// blanches ?" after a confirmed total.
class TPondoDialogue11Boite : public QuestionDialog {
    Q_OBJECT
public:
    explicit TPondoDialogue11Boite(Context& ctx) : QuestionDialog(ctx, questionpages::furtherVariants) {}

    // "Oui": a further variant on the same table.
    void onYes() override;
    // "Non": the white-card entry ends with the Format information.
    void onNo() override;
};

}  // namespace kardo::ui
