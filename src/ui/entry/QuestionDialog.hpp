#pragma once
// The yes/no questions of the interview: a question in bold letters and the
// buttons "Oui", "Non" (Enter and Escape, with the focus) and "Fermer".
// Each question differs only by the page that describes it; what its
// answers lead to is the shell's (workflow::connectScreen).
#include <array>

#include "kit/form.hpp"
#include "kit/report.hpp"

namespace kardo::ui {

struct QuestionLine {
    const char* name;
    const char* text;
    QPoint at;
};

struct QuestionPage {
    const char* className;
    const char* caption;
    QSize client;
    // One or two lines; an unused line has no name.
    std::array<QuestionLine, 2> lines;
    // "Oui", "Non" and "Fermer", 80 x 28, 100 pixels apart from `firstButton`.
    const char* yesName;
    const char* noName;
    const char* closeName;
    QPoint firstButton;
};

class QuestionDialog : public KardoForm {
    Q_OBJECT
public:
    enum class Answer { Yes, No };

    QuestionDialog(Context& ctx, const QuestionPage& page);

    void onYes() { answered(Answer::Yes); }  // "Oui"
    void onNo() { answered(Answer::No); }    // "Non" (Enter and Escape)
    void onClose() { closeForm(); }          // "Fermer"

    // "Oui" or "Non"; the dialog stays open until it is closed.
    Report<Answer> answered;
    // The dialog has been closed (whatever closed it).
    Report<> closed;

protected:
    void hideEvent(QHideEvent* e) override
    {
        closed();
        KardoForm::hideEvent(e);
    }
};

namespace questionpages {
// "Voulez-vous saisir d'autres rangements ?" and "Avez-vous d'autres
// alternatives en terme de cartes  blanches ?".
extern const QuestionPage furtherRankings;
extern const QuestionPage furtherVariants;
}  // namespace questionpages

}  // namespace kardo::ui
