/*
 * Holds the weight-export dialog. The constructor lays out the ways of giving Z, the decimal
 * Format, the row choices and the file format, and widens the window to fit the longest row
 * caption. prepare refills these from the Z screen and the store before each showing. onExport
 * calls composeExport, which reads the Z values, picks the rows, streams every computed result set
 * through a RowExporter into one string in memory, and only then asks where to save. showLeftOut
 * runs again on every toggle of "Z enregistré" or of a row choice, so the list of variants without
 * a recorded Z follows the current rows. Each refusal shows a message and returns nothing, so no
 * file is written.
 */
#include "files/ExportDialog.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "kit/progress.hpp"
#include "kit/project_state.hpp"
#include "kit/widgets.hpp"
#include "core/numbers.hpp"
#include "core/zfields.hpp"
#include "kit/save_chooser.hpp"
#include "text/messages.hpp"

namespace kardo::ui {

namespace {

// The value that "Afficher" of the Z screen would take, as typed.
std::string zScreenValue(const ZFields& f, ZMode mode)
{
    // Interval and Three give their current value when one is typed; otherwise they fall back to
    // the lower bound or to the first of the three. None falls out of the switch and yields an
    // empty string.
    switch (mode) {
    case ZMode::Single:
        return f.single;
    case ZMode::Interval:
        return f.intervalCurrent.empty() ? f.lower : f.intervalCurrent;
    case ZMode::Three:
        return f.threeCurrent.empty() ? f.three[0] : f.threeCurrent;
    case ZMode::None:
        break;
    }
    return {};
}

// "1 itération", "2 itérations"; the same for variants and actors.
QString iterationCount(int n)
{
    // Only exactly 1 takes the singular, so 0 reads "0 itérations".
    return n == 1 ? ExportDialog::tr("1 itération") : ExportDialog::tr("%1 itérations").arg(n);
}
QString variantCount(int n)
{
    return n == 1 ? ExportDialog::tr("1 variante") : ExportDialog::tr("%1 variantes").arg(n);
}
QString actorCount(int n)
{
    return n == 1 ? ExportDialog::tr("1 acteur") : ExportDialog::tr("%1 acteurs").arg(n);
}

// The stored variants of an actor: how many, in how many iterations.
struct StoredVariants {
    // Counts only iterations that hold at least one variant.
    int iterations = 0;
    int variants = 0;
};
// An actor out of range gives zeros. Negative variant counts clamp to 0. For example, variant
// counts 2, 0 and 1 over three iterations give iterations 2 and variants 3.
StoredVariants storedVariants(const ProjectStore& st, int actor)
{
    StoredVariants out;
    if (actor < 1 || actor > st.actorCount || actor > kMaxActors)
        return out;
    // Actors are numbered from 1, and the bounds above are checked before indexing.
    const ActorRecord& a = st.actors[actor];
    for (int i = 1; i <= a.iterationCount && i <= kMaxIterations; ++i) {
        const int v = std::clamp<int>(a.iterations[i].variantCount, 0, kMaxVariants);
        out.variants += v;
        out.iterations += v > 0 ? 1 : 0;
    }
    return out;
}

// An actor's name in a caption with mnemonics: an "&" of the name shown as is.
QString shownName(QString name) { return name.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The three row choices, each saying what it covers.
QString currentVariantText(const QString& actor, int iteration, int variant)
{
    // The multi-argument arg fills %1..%3 in one pass, so an actor name that itself contains "%2"
    // is not substituted again.
    return ExportDialog::tr("La &variante courante (%1, itération %2, variante %3)")
        .arg(shownName(actor), QString::number(iteration), QString::number(variant));
}
QString currentActorText(const QString& actor, StoredVariants v)
{
    // With no stored variant, the counts are replaced by "aucune variante" rather than reading "0
    // itérations, 0 variantes".
    if (v.variants == 0)
        return ExportDialog::tr("Toutes les variantes de l'&acteur courant (%1 : aucune variante)")
            .arg(shownName(actor));
    return ExportDialog::tr("Toutes les variantes de l'&acteur courant (%1 : %2, %3)")
        .arg(shownName(actor), iterationCount(v.iterations), variantCount(v.variants));
}
QString allActorsText(int actors, int variants)
{
    if (variants == 0)
        return ExportDialog::tr("Toutes les variantes de &tous les acteurs (aucune variante)");
    return ExportDialog::tr("Toutes les variantes de &tous les acteurs (%1, %2)")
        .arg(actorCount(actors), variantCount(variants));
}

void setChoiceText(QRadioButton* choice, const QString& text)
{
    choice->setText(text);
    // Passes the new caption to nameControl under the button's own object name, the same way the
    // constructor named it with its first caption.
    nameControl(choice, qPrintable(choice->objectName()), text);
}

}  // namespace

ExportDialog::ExportDialog(Context& ctx)
    : KardoForm(ctx, "TPondoExportForm", tr("Exporter les poids"), 440, 340, true)
{
    // Below the box of Z, everything stands `dy` lower for the recorded Z
    // and the variants it leaves out.
    constexpr int dy = 56;
    // The box is dy taller than the first layout, to hold the recorded-Z choice at y 90 and the
    // two-line left-out label at y 114.
    auto* zBox = new QGroupBox(tr("Valeur de Z"), this);
    nameControl(zBox, "BoxZ", zBox->title());
    zBox->setGeometry(8, 8, 424, 96 + dy);
    oneZ_ = new QRadioButton(tr("&Une valeur :"), zBox);
    nameControl(oneZ_, "RadioZUnique", oneZ_->text());
    oneZ_->setGeometry(10, 22, 110, 22);
    z_ = makeEdit(zBox, "EditZ", 124, 22, 90, 22, 40);
    z_->setAccessibleName(tr("Valeur de Z"));
    rangeZ_ = new QRadioButton(tr("&Intervalle :"), zBox);
    nameControl(rangeZ_, "RadioZIntervalle", rangeZ_->text());
    rangeZ_->setGeometry(10, 56, 110, 22);
    // Each range field puts its label at x and its edit 32 pixels to the right. For example, "de"
    // sits at 124 and its edit at 156. The label is passed to makeEdit with the edit.
    const auto rangeField = [zBox](const char* labelName, const QString& label, const char* name, int x) {
        QLabel* l = makeLabel(zBox, labelName, label, x, 60);
        QLineEdit* e = makeEdit(zBox, name, x + 32, 56, 60, 22, 40, l);
        return e;
    };
    low_ = rangeField("LabelZBas", tr("de"), "EditZBas", 124);
    high_ = rangeField("LabelZHaut", tr("à"), "EditZHaut", 222);
    step_ = rangeField("LabelZPas", tr("pas"), "EditZPas", 320);
    low_->setAccessibleName(tr("Borne basse de Z"));
    high_->setAccessibleName(tr("Borne haute de Z"));
    step_->setAccessibleName(tr("Pas de Z"));
    recordedZ_ = new QRadioButton(tr("Z en&registré de chaque variante"), zBox);
    nameControl(recordedZ_, "RadioZEnregistre", recordedZ_->text());
    recordedZ_->setGeometry(10, 90, 400, 22);
    leftOut_ = makeLabel(zBox, "LabelSansZ", QString(), 30, 114);
    leftOut_->setWordWrap(true);
    leftOut_->setGeometry(30, 114, 384, 32);
    // toggled fires both on checking and on unchecking, so the left-out text is cleared when
    // another Z choice is taken.
    connect(recordedZ_, &QRadioButton::toggled, this, [this] { showLeftOut(); });
    // Starts with one value chosen, so one Z choice is always checked.
    oneZ_->setChecked(true);
    // Typing in a field chooses its way of giving Z.
    connect(z_, &QLineEdit::textEdited, oneZ_, [this] { oneZ_->setChecked(true); });
    for (QLineEdit* e : {low_, high_, step_})
        connect(e, &QLineEdit::textEdited, rangeZ_, [this] { rangeZ_->setChecked(true); });

    QLabel* digitsLabel = makeLabel(this, "LabelFormat", tr("F&ormat (décimales) :"), 16, 116 + dy);
    digits_ = new QComboBox(this);
    nameControl(digits_, "ComboFormat", digitsLabel->text());
    // The item index equals the number of decimals; composeExport reads currentIndex as the
    // digits.
    digits_->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    digits_->setGeometry(150, 112 + dy, 60, 22);
    digitsLabel->setBuddy(digits_);

    auto* rowsBox = new QGroupBox(tr("Lignes exportées"), this);
    nameControl(rowsBox, "BoxLignes", rowsBox->title());
    rowsBox->setGeometry(8, 142 + dy, 424, 104);
    currentVariant_ = new QRadioButton(tr("La &variante courante"), rowsBox);
    nameControl(currentVariant_, "RadioVarianteCourante", currentVariant_->text());
    currentVariant_->setGeometry(10, 22, 400, 22);
    currentActor_ = new QRadioButton(tr("Toutes les variantes de l'&acteur courant"), rowsBox);
    nameControl(currentActor_, "RadioActeurCourant", currentActor_->text());
    currentActor_->setGeometry(10, 48, 400, 22);
    allActors_ = new QRadioButton(tr("Toutes les variantes de &tous les acteurs"), rowsBox);
    nameControl(allActors_, "RadioTousActeurs", allActors_->text());
    allActors_->setGeometry(10, 74, 400, 22);
    for (QRadioButton* r : {currentVariant_, currentActor_, allActors_})
        connect(r, &QRadioButton::toggled, this, [this] { showLeftOut(); });
    // Each choice names what it covers (prepare): the window is as wide as
    // the widest that can be, ten wide letters of an actor's name and the
    // largest counts, in the language of the screens.
    const QString wideName = QString::fromLatin1(kWideActorName);
    // Measured with the largest possible counts, so later captions set by prepare never need a
    // wider window.
    setChoiceText(currentVariant_, currentVariantText(wideName, kMaxIterations, kMaxVariants));
    setChoiceText(currentActor_, currentActorText(wideName, {kMaxIterations, kMaxIterations * kMaxVariants}));
    setChoiceText(allActors_, allActorsText(kMaxActors, kMaxActors * kMaxIterations * kMaxVariants));
    // The width never goes below the 400 of the first layout. For example, a widest sizeHint of
    // 460 gives extra 60, moving the buttons to 316 and 407.
    int choiceWidth = 400;
    for (QRadioButton* r : {currentVariant_, currentActor_, allActors_})
        choiceWidth = std::max(choiceWidth, r->sizeHint().width());
    const int extra = choiceWidth - 400;
    for (QRadioButton* r : {currentVariant_, currentActor_, allActors_})
        r->resize(choiceWidth, r->height());
    rowsBox->resize(rowsBox->width() + extra, rowsBox->height());
    zBox->resize(zBox->width() + extra, zBox->height());
    leftOut_->resize(leftOut_->width() + extra, leftOut_->height());

    QLabel* formatLabel = makeLabel(this, "LabelFichier", tr("Format du &fichier :"), 16, 260 + dy);
    format_ = new QComboBox(this);
    nameControl(format_, "ComboFichier", formatLabel->text());
    for (const ExportFormatInfo& f : kExportFormats)
        format_->addItem(exportFormatCaption(f), static_cast<int>(f.format));
    format_->setGeometry(150, 256 + dy, 282 + extra, 22);
    formatLabel->setBuddy(format_);

    QPushButton* exporter = makeButton(this, "ButtonExporter", tr("&Exporter…"), 256 + extra, 302 + dy, 85, 27);
    QPushButton* annuler = makeButton(this, "ButtonAnnuler", tr("Annuler"), 347 + extra, 302 + dy, 85, 27);
    // The height grows by dy and the width by extra beyond the 440×340 given to KardoForm.
    setFixedSize(width() + extra, height() + dy);
    onClick(exporter, &ExportDialog::onExport);
    onClick(annuler, &ExportDialog::onCancel);
    setDefaultButton(exporter);
    setCancelButton(annuler);
    setFocusOnShow(z_);
    centerOnScreen();
}

void ExportDialog::prepare(const ZFields& zFields, ZMode zMode, bool variant)
{
    const ProjectStore& st = store();
    const std::string zText = zScreenValue(zFields, zMode);
    QWidget* focus = z_;
    // Z is copied only when readZValue accepts it; an unreadable value leaves the field as the
    // user last left it.
    if (readZValue(zText).z) {
        z_->setText(toQ(Cp1252View(zText)));
        oneZ_->setChecked(true);
    }
    // An interval on the Z screen gives the bounds of a sweep; its step is
    // the user's to give. Three values are not a sweep: their current value
    // is taken, as one value.
    if (zMode == ZMode::Interval && readZValue(zFields.lower).z && readZValue(zFields.upper).z) {
        // Both bounds must read as valid before either is copied, so a half-valid interval keeps
        // the previous fields.
        low_->setText(toQ(Cp1252View(zFields.lower)));
        high_->setText(toQ(Cp1252View(zFields.upper)));
        step_->clear();
        rangeZ_->setChecked(true);
        // The step was just cleared, so the cursor goes where typing is needed.
        focus = step_;
    }
    setFocusOnShow(focus);
    // When the dialog is already on screen, focus also moves now instead of waiting for a next
    // showing.
    if (isVisible())
        focus->setFocus(Qt::OtherFocusReason);
    // The stored Format is clamped to 0..2, the three items of the combo.
    digits_->setCurrentIndex(std::clamp<int>(st.DecimalDigits, 0, 2));

    const bool actor = actorHasVariant(st, st.cursor.currentActor);
    const bool all = hasStoredVariant(st);
    // What each choice covers, in so many words: with nothing chosen in the
    // browser the current actor is the last one of a file opened.
    setChoiceText(currentVariant_,
                  variant ? currentVariantText(toQ(st.working.actorName.text()), st.cursor.currentIteration,
                                               st.cursor.currentVariant)
                          : tr("La &variante courante (aucune)"));
    const int a = st.cursor.currentActor;
    // Checks the actor index against the same bounds as storedVariants before reading its name.
    if (a >= 1 && a <= st.actorCount && a <= kMaxActors)
        setChoiceText(currentActor_, currentActorText(toQ(st.actors[a].name.text()), storedVariants(st, a)));
    else
        setChoiceText(currentActor_, tr("Toutes les variantes de l'&acteur courant (aucun)"));
    int actors = 0;
    int variants = 0;
    // Only actors with at least one stored variant count toward the "tous les acteurs" caption.
    for (int k = 1; k <= st.actorCount && k <= kMaxActors; ++k) {
        const int v = storedVariants(st, k).variants;
        variants += v;
        actors += v > 0 ? 1 : 0;
    }
    setChoiceText(allActors_, allActorsText(actors, variants));
    currentVariant_->setEnabled(variant);
    currentActor_->setEnabled(actor);
    allActors_->setEnabled(all);
    // The checked choice stays when it can still be used; otherwise the
    // narrowest one that can.
    QRadioButton* checked = currentVariant_->isChecked() ? currentVariant_
                            : currentActor_->isChecked() ? currentActor_
                            : allActors_->isChecked()    ? allActors_
                                                         : nullptr;
    // The fallback goes from narrowest to widest. If no choice is enabled, the old one stays
    // checked but disabled, and scope then gives nothing.
    if (checked == nullptr || !checked->isEnabled()) {
        for (QRadioButton* r : {currentVariant_, currentActor_, allActors_}) {
            if (r->isEnabled()) {
                r->setChecked(true);
                break;
            }
        }
    }
    showLeftOut();
}

std::optional<ResultScope> ExportDialog::scope() const
{
    // A choice must be both checked and enabled, so a checked but disabled choice counts as no
    // rows.
    if (currentVariant_->isChecked() && currentVariant_->isEnabled())
        return ResultScope::CurrentVariant;
    if (currentActor_->isChecked() && currentActor_->isEnabled())
        return ResultScope::CurrentActor;
    if (allActors_->isChecked() && allActors_->isEnabled())
        return ResultScope::AllActors;
    return std::nullopt;
}

void ExportDialog::showLeftOut()
{
    const std::optional<ResultScope> rows = scope();
    // The text is empty unless recorded Z is chosen and some rows can be used.
    const QString text = recordedZ_->isChecked() && rows ? variantsLeftOutText(variantsWithoutRecordedZ(store(), *rows))
                                                         : QString();
    leftOut_->setText(text);
    leftOut_->setAccessibleName(text);
}

std::optional<std::vector<Real6>> ExportDialog::zValues()
{
    // An empty list means "each variant's own Z"; this is distinct from nullopt, which means
    // refused.
    if (recordedZ_->isChecked())
        return std::vector<Real6>{};
    if (oneZ_->isChecked()) {
        const ZValueReading r = readZValue(fromQ(z_->text()).bytes());
        if (!r.z) {
            message(zRefusalText(r.refusal));
            z_->setFocus();
            return std::nullopt;
        }
        return std::vector<Real6>{*r.z};
    }
    // With neither other choice checked, the range fields are read as a sweep.
    const ZSweep sweep = expandZSweep(fromQ(low_->text()).bytes(), fromQ(high_->text()).bytes(), fromQ(step_->text()).bytes());
    if (sweep.refusal.problem != ZProblem::None) {
        message(zRefusalText(sweep.refusal));
        // The focus goes to the lower bound whichever of the three fields was refused.
        low_->setFocus();
        return std::nullopt;
    }
    return sweep.values;
}

const ExportFormatInfo& ExportDialog::fileFormat() const
{
    const QVariant chosen = format_->currentData();
    // A missing item data falls back to the first known format.
    return exportFormat(chosen.isValid() ? static_cast<ExportFormat>(chosen.toInt()) : kExportFormats[0].format);
}

std::optional<std::string> ExportDialog::composeExport()
{
    // Z is checked first, so a bad Z is reported before an empty project is.
    const std::optional<std::vector<Real6>> zs = zValues();
    if (!zs)
        return std::nullopt;
    ResultRequest request;
    request.zValues = *zs;
    // The combo's index is the digit count (see its items).
    request.digits = digits_->currentIndex();
    const std::optional<ResultScope> rows = scope();
    if (!rows) {
        message(tr("Rien à exporter : le projet ne contient encore aucune variante."));
        return std::nullopt;
    }
    request.scope = *rows;
    if (recordedZ_->isChecked()) {
        // Each variant with its own Z, in the Format chosen here; those
        // without one are named in the dialog and left out.
        request.recordedZ = true;
        request.digitsGiven = true;
        // If every variant in scope lacks a Z, there is nothing to export. For example, 3 in scope
        // with 3 lacking gives the refusal.
        if (variantsWithoutRecordedZ(store(), *rows).size() ==
            static_cast<std::size_t>(variantsInScope(store(), *rows))) {
            message(tr("Rien à exporter : aucune variante de ce choix n'a de Z enregistré."));
            return std::nullopt;
        }
    }

    RowExporter exporter(fileFormat().format, store());
    // Output is built as begin, then one set per computed result, then end; all of it stays in
    // memory until saving.
    std::string out = exporter.begin();
    std::size_t sets = 0;
    std::optional<ResultFailure> failure;
    WorkProgress progress(this, tr("Calcul des poids à exporter…"));
    const bool done = computeResultSets(
        store(), request,
        [&](const ResultSet& set) {
            out += exporter.set(set);
            ++sets;
        },
        [&](const ResultFailure& f) {
            // Only the first failure is kept for the message; later ones are dropped.
            if (!failure)
                failure = f;
        },
        progress.report());
    // "Annuler": nothing is written.
    if (!done)
        return std::nullopt;
    if (failure) {
        // The failing Z is shown with the user's decimal separator, in up to 7 general digits.
        const char sep = decimalSeparator();
        ctx().messages.error(
            this, tr("Le calcul de l'acteur %1 (itération %2, variante %3) pour Z = %4 a échoué : %5\n"
                     "Aucun fichier n'a été écrit.")
                      .arg(toQ(failure->actorName))
                      .arg(failure->iteration)
                      .arg(failure->variant)
                      .arg(toQ(Cp1252View(formatGeneral7(failure->z.value(), sep))))
                      .arg(text::messageText(failure->message)));
        return std::nullopt;
    }
    // Even with no failure, a scope that computed nothing writes no file.
    if (sets == 0) {
        message(tr("Rien à exporter : aucune variante à calculer pour ce choix."));
        return std::nullopt;
    }
    out += exporter.end();
    return out;
}

void ExportDialog::onExport()
{
    const std::optional<std::string> content = composeExport();
    if (!content)
        return;
    // The save kind follows the chosen file format; the proposed name is "poids" with its suffix.
    const SaveKind kind = exportSaveKind(fileFormat());
    const SaveChoice choice =
        chooseSaveFile(this, ctx().messages, tr("Exporter les poids"), tr("poids") + QLatin1Char('.') + kind.suffix,
                       {kind}, 0, exportSuffixes());
    if (choice.cancelled())
        return;
    // The file is written only after a successful composition and a chosen path; the dialog then
    // closes.
    writeWholeFile(choice.path, *content);
    closeForm();
}

}  // namespace kardo::ui
