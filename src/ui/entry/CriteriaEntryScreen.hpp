#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "kit/form.hpp"
#include "kit/report.hpp"
#include "core/interview.hpp"

namespace kardo::ui {

// Criteria entry: one criterion per "Continuer" (Enter in a field), the
// last one with "Fin Saisie", which asks first, builds the rank table and
// opens the actor dialog; on empty fields it ends the list with the
// criteria stored.
class CriteriaEntryScreen : public KardoForm {
    Q_OBJECT
public:
    explicit CriteriaEntryScreen(Context& ctx);

    // Empties the three fields, shows the count 0 and opens the screen.
    void startEntry();

    void onContinue();
    void onFinish();
    void onShowCriteria();
    void onHelp();

    // What the user did here.
    // A criterion stored, with its line of the list of criteria.
    Report<Cp1252View> criterionStored;
    // "Fin Saisie" accepted: the list of criteria is closed, with the lines
    // of the rank table it gives.
    Report<const std::vector<std::string>&> criteriaFinished;
    // "Afficher Archives" and "Aide".
    Report<> criteriaListAsked;
    Report<> helpAsked;

private:
    CriterionEntryOutcome enter(CriteriaButton button);
    // "Fin Saisie": the fields' checks, then the question whether the list
    // ends here (not asked when it is full); true to go on.
    bool confirmFinish();
    void emptyFields();

    QLineEdit* count_;
    QLineEdit* title_;
    QLineEdit* code_;
    QLineEdit* number_;
};

}  // namespace kardo::ui
