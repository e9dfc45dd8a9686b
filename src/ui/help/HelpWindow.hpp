#pragma once
// The help windows: one text in a bevel on the information background and a
// "Fermer" button. Each window differs only by the page that describes it.
#include <QStringList>

#include "kit/form.hpp"
#include "kit/report.hpp"

namespace kardo::ui {

struct HelpPage {
    const char* className;
    const char* caption;
    QSize client;
    QRect bevel;
    // The text, line by line; its first `questionLines` lines (the question)
    // in red, the others in black, `step` pixels apart from `top`.
    const QStringList& (*text)();
    int questionLines;
    int top;
    int step;
    // The close button, answering Enter and Escape.
    const char* closeName;
    QPoint closeAt;
    // A button to the example of the help, before the close button; none
    // when `exampleName` is null.
    const char* exampleName = nullptr;
    QPoint exampleAt = {};
};

class HelpWindow : public KardoForm {
    Q_OBJECT
public:
    HelpWindow(Context& ctx, const HelpPage& page);

    // "Fermer" (Enter or Escape).
    void onClose() { closeForm(); }
    // "Exemple": the example takes the place of this help.
    void onShowExample();

    // "Exemple" (the help closes once this is told).
    Report<> exampleAsked;
};

namespace helppages {
// "Aide à la saisie des critères", "Aide à la colonne RANG" (with the way
// to its example), "Aide à la saisie de Z", "Aide au tableau des
// Intervalles".
extern const HelpPage criteriaEntry;
extern const HelpPage rankColumn;
extern const HelpPage zEntry;
extern const HelpPage whiteCards;
}  // namespace helppages

}  // namespace kardo::ui
