#pragma once
#include "entry/QuestionDialog.hpp"

namespace kardo::ui {

// The question "Voulez-vous saisir d'autres rangements ?" after the ranks
// of an iteration are accepted.
class TPondoDialogue2Boite : public QuestionDialog {
    Q_OBJECT
public:
    explicit TPondoDialogue2Boite(Context& ctx) : QuestionDialog(ctx, questionpages::furtherRankings) {}

    // "Oui": a further iteration on the rank screen.
    void onYes() override;
    // "Non": the white-card table of this iteration.
    void onNo() override;
};

}  // namespace kardo::ui
