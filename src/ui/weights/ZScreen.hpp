#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/form.hpp"
#include "kit/report.hpp"
#include "core/store.hpp"
#include "core/zfields.hpp"

namespace kardo::ui {

// The Z screen: Z as one value, an interval explored step by step or three
// values; "Afficher" checks the fields, stores Z, calculates the weights
// and refreshes the results table and both charts; "Enregistrer" appends
// the last results to the results log.
class ZScreen : public KardoForm {
    Q_OBJECT
public:
    explicit ZScreen(Context& ctx);
    // Unchecks the three modes and empties the eight number fields.
    void clearZScreen();
    // Creates the results log anew in the working directory (header only),
    // first keeping an old log that holds results under a dated name.
    void createLog();

    // "Résult." of the browser on a variant that has a recorded Z: "1 valeur "
    // checked with that Z in its field, the other modes' fields emptied.
    void showRecordedZ(const RecordedZ& z);

    // The eight number fields as they stand, and the checked mode.
    ZFields fields() const;
    ZMode mode() const;
    // Z as one value: "1 valeur " checked, the other modes unchecked and
    // emptied, `text` in its field. Nothing is calculated.
    void setSingleValue(const QString& text);

    // "Afficher": the Z fields checked, Z stored, the weights calculated
    // and shown.
    void onShowResults();
    // Why the last "Afficher" computed nothing; empty when it succeeded.
    const Message& calculationFailure() const { return calculationFailure_; }
    void onHelp();  // "Aide"
    // The three mode boxes "1 valeur ", "Intervalle" and "3 valeurs".
    void onSingleValueMode();
    void onIntervalMode();
    void onThreeValuesMode();
    void onClose();      // "Fermer"
    void onRecord();     // "Enregistrer": the results table appended to the log
    void onRefresh();    // "Actualiser"
    void onStepOther();  // "<>"
    void onStepUp();     // ">"
    void onStepDown();   // "<"

    // The lines the results table shows, which "Enregistrer" appends to the
    // log (given by the shell).
    void setResultsTableLines(std::function<std::vector<std::string>()> lines) { tableLines_ = std::move(lines); }

    // What the user did here.
    // "Afficher" with no mode checked, or "Aide".
    Report<> helpAsked;
    // "Afficher" with a mode checked: the results shown so far are those of
    // no calculation any more.
    Report<> calculationStarted;
    // "Afficher": the weights are calculated (WeightResults in the context).
    Report<> weightsCalculated;

private:
    void setFields(const ZFields& f);
    void showIndicator(ErrorIndicator indicator);
    void applyStep(const ZStepOutcome& out);
    // A mode box checked or unchecked: the two other boxes unchecked, their
    // fields emptied.
    void modeClicked(ZMode clicked);

    // Why the last "Afficher" computed nothing (empty after a calculation
    // that succeeded, and after clearZScreen).
    Message calculationFailure_;
    std::function<std::vector<std::string>()> tableLines_;
    // Set while the screen itself checks or unchecks the mode boxes.
    bool settingModes_ = false;
    QCheckBox* single_;
    QCheckBox* interval_;
    QCheckBox* three_;
    QLineEdit* singleValue_;
    QLineEdit* lower_;
    QLineEdit* upper_;
    QLineEdit* intervalCurrent_;
    std::array<QLineEdit*, 3> threeValues_{};
    QLineEdit* threeCurrent_;
    QLineEdit* erro_;
};

}  // namespace kardo::ui
