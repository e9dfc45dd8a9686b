#pragma once
// The yes/no questions of the interview: a question in bold letters and the
// buttons "Oui", "Non" (Enter and Escape, with the focus) and "Fermer".
// Each question differs only by the page that describes it and by what its
// answers do.
#include <array>

#include "kit/form.hpp"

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
    QuestionDialog(Context& ctx, const QuestionPage& page);

    virtual void onYes() = 0;
    virtual void onNo() = 0;
    void onClose() { closeForm(); }
};

namespace questionpages {
// "Voulez-vous saisir d'autres rangements ?" and "Avez-vous d'autres
// alternatives en terme de cartes  blanches ?".
extern const QuestionPage furtherRankings;
extern const QuestionPage furtherVariants;
}  // namespace questionpages

}  // namespace kardo::ui
