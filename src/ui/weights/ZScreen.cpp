/*
 * Builds the Z-ratio entry form and turns its controls into calls on core Z functions. The three
 * mode boxes and eight number fields are read as a ZMode and a ZFields and passed to clickZMode,
 * checkZForDisplay, resetZCurrent or the step functions. The returned fields and indicator are
 * then written back. The settingModes_ flag is raised through QScopedValueRollback whenever the
 * screen checks or unchecks boxes itself, which keeps those changes from re-entering the mode
 * handlers. "Afficher" stores Z in the working data and calculates the weights into the context;
 * "Enregistrer" appends them to the results log.
 */
#include "weights/ZScreen.hpp"

#include <QFrame>
#include <QScopedValueRollback>
#include <ctime>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/errors.hpp"
#include "core/numbers.hpp"
#include "core/results_log.hpp"

namespace kardo::ui {

namespace {

// Every mode box gets the same 84 by 20 size; nameControl gives it its object name along with the
// caption.
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y)
{
    auto* b = new QCheckBox(caption, parent);
    nameControl(b, name, caption);
    b->setGeometry(x, y, 84, 20);
    return b;
}

// The accessible name is set only when one is given; with the default empty string the field keeps
// whatever makeEdit gave it.
QLineEdit* makeValue(QWidget* parent, const char* name, int x, int y, int w, const QString& accessibleName = {})
{
    QLineEdit* e = makeEdit(parent, name, x, y, w, 22);
    if (!accessibleName.isEmpty())
        e->setAccessibleName(accessibleName);
    return e;
}

// A current value: filled by the program only.
QLineEdit* makeCurrent(QWidget* parent, const char* name, int x, int y)
{
    QLineEdit* e = makeEdit(parent, name, x, y, 88, 22);
    // Read-only, so the user cannot type into it; the pale yellow base sets it apart from the
    // editable fields.
    e->setReadOnly(true);
    setColour(e, QPalette::Base, colors::paleYellow);
    return e;
}

QLabel* makeBracket(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    QLabel* l = makeLabel(parent, name, text, x, y, sansSerif(20, true));
    return l;
}

}  // namespace

ZScreen::ZScreen(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue5Boite", tr("Saisie des valeurs du rapport Z"), 365, 179, true)
{
    QFrame* head = makeHeadPanel(this, "PanneauTeteDialogue5", 26);
    makeLabel(head, "LabelSasie_PanneauTeteDialogue5", tr("Saisie des valeurs du ratio z "), 12, 5,
              sansSerif(13, true));

    auto* box = new QFrame(this);
    nameControl(box, "RectangleBoite5");
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Sunken);
    box->setGeometry(4, 30, 357, 104);

    // Row 1: one value.
    single_ = makeCheckBox(this, "VerifierValeur_RectangleDialogue5", tr("1 valeur "), 12, 39);
    singleValue_ = makeValue(this, "Editer1val_RectangleDialogue5", 98, 38, 60, tr("1 valeur"));
    // A borderless edit in a large bold font; showIndicator writes the error word or nothing into
    // it.
    erro_ = makeEdit(this, "Erro", 164, 36, 104, 26);
    makeFlat(erro_);
    erro_->setFont(sansSerif(16, true));
    QPushButton* actualiser = makeButton(this, "Button6", tr("Actualiser"), 274, 37, 80, 24);

    // Row 2: an interval and its current value.
    interval_ = makeCheckBox(this, "VerifierIntervalle_RectangleDialogue5", tr("Intervalle"), 12, 71);
    makeBracket(this, "Label1", QStringLiteral("["), 88, 64);
    lower_ = makeValue(this, "EditerInter_binf_RectangleDialogue5", 98, 70, 44);
    upper_ = makeValue(this, "EditerInter_bsup_RectangleDialogue5", 146, 70, 44);
    makeBracket(this, "Label2", QStringLiteral("]"), 193, 64);
    QPushButton* down = makeButton(this, "Button2", QStringLiteral("<"), 206, 70, 26, 22);
    QPushButton* up = makeButton(this, "Button3", QStringLiteral(">"), 234, 70, 26, 22);
    intervalCurrent_ = makeCurrent(this, "EditerIntSaisieZ", 266, 70);

    // Row 3: three values and the current one.
    three_ = makeCheckBox(this, "VerifierTrois_RectangleDialogue5", tr("3 valeurs"), 12, 103);
    threeValues_[0] = makeValue(this, "Editer3val1_RectangleDialogue5", 98, 102, 36);
    threeValues_[1] = makeValue(this, "Editer3val2_RectangleDialogue5", 138, 102, 36);
    threeValues_[2] = makeValue(this, "Editer3val3_RectangleDialogue5", 178, 102, 36);
    QPushButton* next = makeButton(this, "Button1", QStringLiteral("<>"), 218, 102, 42, 22);
    next->setFont(sansSerif(12, true));
    setColour(next, QPalette::ButtonText, colors::red);
    threeCurrent_ = makeCurrent(this, "EditerTroisSaisieZ", 266, 102);

    QPushButton* afficher = makeButton(this, "BoutonContinueDialogue5", tr("Afficher"), 8, 143, 82, 28);
    QPushButton* enregistrer = makeButton(this, "Button5", tr("Enregistrer"), 98, 143, 82, 28);
    QPushButton* aide = makeButton(this, "BoutonAideDialogue5", tr("Aide"), 188, 143, 82, 28);
    QPushButton* fermer = makeButton(this, "Button4", tr("Fermer"), 278, 143, 79, 28);

    // A mode box answers the change of its state, however it came (the
    // mouse, the space bar, an assistive tool's toggle action or a program),
    // except the changes the screen makes itself.
    const auto onToggled = [this](QCheckBox* box, void (ZScreen::*handler)()) {
        // The handler runs on every toggle, unchecking as well as checking, so modeClicked also
        // runs when the user unchecks a box.
        connect(box, &QCheckBox::toggled, this, [this, handler] {
            // settingModes_ is true only inside the screen's own scoped rollbacks, so those
            // changes arrive here and do nothing.
            if (!settingModes_)
                guarded([this, handler] { (this->*handler)(); });
        });
    };
    onToggled(single_, &ZScreen::onSingleValueMode);
    onToggled(interval_, &ZScreen::onIntervalMode);
    onToggled(three_, &ZScreen::onThreeValuesMode);
    onClick(actualiser, &ZScreen::onRefresh);
    onClick(down, &ZScreen::onStepDown);
    onClick(up, &ZScreen::onStepUp);
    onClick(next, &ZScreen::onStepOther);
    onClick(afficher, &ZScreen::onShowResults);
    onClick(enregistrer, &ZScreen::onRecord);
    onClick(aide, &ZScreen::onHelp);
    onClick(fermer, &ZScreen::onClose);
    setDefaultButton(aide);
    setCancelButton(afficher);

    // The form starts with the indicator cleared: an empty error box on the button-face colour.
    showIndicator(ErrorIndicator::Cleared);
    centerOnScreen();
}

ZFields ZScreen::fields() const
{
    ZFields f;
    // Each text is converted by fromQ and kept as bytes, so ZFields holds the core's byte strings;
    // setFields does the reverse through Cp1252View.
    f.single = fromQ(singleValue_->text()).bytes();
    f.lower = fromQ(lower_->text()).bytes();
    f.upper = fromQ(upper_->text()).bytes();
    f.intervalCurrent = fromQ(intervalCurrent_->text()).bytes();
    for (std::size_t i = 0; i < 3; ++i)
        f.three[i] = fromQ(threeValues_[i]->text()).bytes();
    f.threeCurrent = fromQ(threeCurrent_->text()).bytes();
    return f;
}

void ZScreen::setFields(const ZFields& f)
{
    // All eight fields are written, so any field left empty in the given ZFields is emptied on
    // screen too.
    singleValue_->setText(toQ(Cp1252View(f.single)));
    lower_->setText(toQ(Cp1252View(f.lower)));
    upper_->setText(toQ(Cp1252View(f.upper)));
    intervalCurrent_->setText(toQ(Cp1252View(f.intervalCurrent)));
    for (std::size_t i = 0; i < 3; ++i)
        threeValues_[i]->setText(toQ(Cp1252View(f.three[i])));
    threeCurrent_->setText(toQ(Cp1252View(f.threeCurrent)));
}

ZMode ZScreen::mode() const
{
    // The boxes exclude each other; should several be checked, "1 valeur "
    // is the one whose Z a calculation would keep last.
    if (single_->isChecked())
        return ZMode::Single;
    if (interval_->isChecked())
        return ZMode::Interval;
    if (three_->isChecked())
        return ZMode::Three;
    return ZMode::None;
}

void ZScreen::showIndicator(ErrorIndicator indicator)
{
    // Unchanged leaves the box's text and colour alone. Shown writes the error word on aqua; any
    // other value empties it on the button-face colour.
    if (indicator == ErrorIndicator::Unchanged)
        return;
    const bool shown = indicator == ErrorIndicator::Shown;
    erro_->setText(shown ? tr("  Erreur!") : QString());
    setColour(erro_, QPalette::Base, shown ? colors::aqua : colors::buttonFace);
}

void ZScreen::setSingleValue(const QString& text)
{
    // While own lives, settingModes_ is true, so the three setChecked calls reach the toggled
    // handler without running modeClicked. The flag returns to its previous value on leaving.
    const QScopedValueRollback<bool> own(settingModes_, true);
    single_->setChecked(true);
    interval_->setChecked(false);
    three_->setChecked(false);
    // clickZMode gives the fields for the single-value mode, with the other modes emptied; the
    // given text then replaces the single value.
    ZFields f = clickZMode(fields(), ZMode::Single);
    f.single = std::string(fromQ(text).bytes());
    setFields(f);
}

void ZScreen::clearZScreen()
{
    const QScopedValueRollback<bool> own(settingModes_, true);
    single_->setChecked(false);
    interval_->setChecked(false);
    three_->setChecked(false);
    // A default ZFields empties all eight fields. The failure message is reset so
    // calculationFailure reports nothing.
    setFields(ZFields{});
    calculationFailure_ = Message();
}

// The current time goes with the log name to startResultsLog.
void ZScreen::createLog() { startResultsLog(kResultsLogName, std::time(nullptr)); }

void ZScreen::onShowResults()
{
    ProjectStore& st = store();
    // Cleared first, so that both the early return for no mode and a calculation that throws leave
    // no results marked ready.
    st.resultsReady = false;
    const ZMode m = mode();
    if (m == ZMode::None) {
        // With no mode checked, Afficher acts as Aide: nothing is checked or calculated and Z is
        // untouched.
        helpAsked();
        return;
    }
    calculationStarted();

    // Works with the user's decimal separator and returns corrected fields, an indicator, Z as a
    // number and the text read. The fields and indicator are shown before Z is stored.
    const ZDisplayOutcome out = checkZForDisplay(fields(), m, decimalSeparator());
    setFields(out.fields);
    showIndicator(out.indicator);
    st.working.zValue = out.z;
    // The text read, as "Enregistrer" records it with the variant.
    st.working.zText = Cp1252View(recordedZText(out.zText));

    // A calculation that fails (a single class, a division by zero) ends
    // here: the list stays empty and no results are ready.
    try {
        // computeWeights reads the store just updated with Z, so Z must be written before this
        // call.
        ctx().results = computeWeights(st);
    } catch (const CoreError& e) {
        // The message is kept for calculationFailure and the error is rethrown, so the caller
        // still sees it and resultsReady stays false.
        calculationFailure_ = e.message();
        throw;
    }
    calculationFailure_ = Message();
    // Reached only when computeWeights returned, so listeners find the new WeightResults in the
    // context.
    weightsCalculated();
    st.resultsReady = true;
}

void ZScreen::onHelp() { helpAsked(); }

void ZScreen::modeClicked(ZMode clicked)
{
    // Unchecking the other boxes is no change of theirs by the user.
    const QScopedValueRollback<bool> own(settingModes_, true);
    // The clicked box itself stays as the user left it, checked or unchecked; only the other two
    // are cleared.
    if (clicked != ZMode::Single)
        single_->setChecked(false);
    if (clicked != ZMode::Interval)
        interval_->setChecked(false);
    if (clicked != ZMode::Three)
        three_->setChecked(false);
    // The fields are read after the boxes change, and clickZMode returns the fields for the
    // clicked mode.
    setFields(clickZMode(fields(), clicked));
}

void ZScreen::onSingleValueMode() { modeClicked(ZMode::Single); }

void ZScreen::onIntervalMode() { modeClicked(ZMode::Interval); }

void ZScreen::onThreeValuesMode() { modeClicked(ZMode::Three); }

void ZScreen::onClose() { closeForm(); }

// tableLines_ must have been set through setResultsTableLines first, as calling an empty
// std::function throws std::bad_function_call. recordWorkingZ runs only when appendResults reports
// success.
void ZScreen::onRecord()
{
    // The variant remembers its Z and Format once its block is in the log.
    if (appendResults(kResultsLogName, store(), ctx().results, tableLines_(), decimalSeparator()))
        recordWorkingZ(store());
}

void ZScreen::showRecordedZ(const RecordedZ& z)
{
    const QScopedValueRollback<bool> own(settingModes_, true);
    single_->setChecked(true);
    interval_->setChecked(false);
    three_->setChecked(false);
    ZFields f = clickZMode(fields(), ZMode::Single);
    // separatorForm rewrites the recorded text with the current decimal separator before it goes
    // into the field.
    f.single = separatorForm(z.text.bytes(), decimalSeparator());
    setFields(f);
    // Drops any error indicator left from an earlier check.
    showIndicator(ErrorIndicator::Cleared);
}

// resetZCurrent is given the mode so it can tell which current value to reset; the indicator is
// left as it is.
void ZScreen::onRefresh() { setFields(resetZCurrent(fields(), mode())); }

void ZScreen::applyStep(const ZStepOutcome& out)
{
    // When the step did nothing, neither the fields nor the indicator change.
    if (!out.acted)
        return;
    setFields(out.fields);
    showIndicator(out.indicator);
}

// "<>" goes to cycleZ, ">" to stepZUp and "<" to stepZDown, each with the mode and the decimal
// separator.
void ZScreen::onStepOther() { applyStep(cycleZ(fields(), mode(), decimalSeparator())); }

void ZScreen::onStepUp() { applyStep(stepZUp(fields(), mode(), decimalSeparator())); }

void ZScreen::onStepDown() { applyStep(stepZDown(fields(), mode(), decimalSeparator())); }

}  // namespace kardo::ui
