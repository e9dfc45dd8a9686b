#pragma once
#include <functional>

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
    // Asked after "Valider" of the card table: "Oui" calls `reopen` (the
    // table lays the deck out again for a further variant) instead of
    // making the variant here. Holds for this showing only.
    void askAfterCardTable(std::function<void()> reopen) { reopen_ = std::move(reopen); }

protected:
    void hideEvent(QHideEvent* e) override
    {
        reopen_ = nullptr;
        QuestionDialog::hideEvent(e);
    }

private:
    std::function<void()> reopen_;
};

}  // namespace kardo::ui
