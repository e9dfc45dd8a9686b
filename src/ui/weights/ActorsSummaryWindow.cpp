/*
 * Builds the all-actors summary window and runs it. The constructor lays out the Z and Format
 * inputs, the recorded-Z box, the fixed-pitch list and the range chart, then clears. onShowSummary
 * reads the inputs and calculates every variant through computeResultSets, feeding each result set
 * to a SummaryBuilder. Only after a complete run with at least one calculation does it replace
 * rows_, the list, the counts and the chart's groups together. The chart, print, PDF and export
 * actions read only rows_ and the rowsDigits_, rowsZ_, rowsRecordedZ_ and counts taken with them,
 * so they describe the summary shown rather than the current inputs; while rows_ is empty they
 * refuse with a message.
 */
#include "weights/ActorsSummaryWindow.hpp"

#include <QPixmap>
#include <optional>

#include "kit/progress.hpp"
#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/numbers.hpp"
#include "core/results_model.hpp"
#include "core/summary_layout.hpp"
#include "core/z_sweep.hpp"
#include "kit/export_formats.hpp"
#include "kit/printing.hpp"
#include "kit/report_pdf.hpp"
#include "kit/save_chooser.hpp"
#include "kit/chart_drawing.hpp"

namespace kardo::ui {

namespace {

// The titles of the list's columns, in the language of the screens.
SummaryColumnTitles columnTitles()
{
    // Each title is translated with tr, then turned into the byte text that summaryHeadingLine and
    // the core's layout take.
    SummaryColumnTitles t;
    t.group = fromQ(ActorsSummaryWindow::tr("Groupe")).bytes();
    t.criterion = fromQ(ActorsSummaryWindow::tr("Numéro - (Code) Intitulé")).bytes();
    t.count = fromQ(ActorsSummaryWindow::tr("n")).bytes();
    t.minimum = fromQ(ActorsSummaryWindow::tr("Min.")).bytes();
    t.median = fromQ(ActorsSummaryWindow::tr("Médiane")).bytes();
    t.mean = fromQ(ActorsSummaryWindow::tr("Moyenne")).bytes();
    t.maximum = fromQ(ActorsSummaryWindow::tr("Max.")).bytes();
    return t;
}

}  // namespace

ActorsSummaryWindow::ActorsSummaryWindow(Context& ctx)
    : KardoForm(ctx, "TSyntheseForm", tr("Synthèse des acteurs : poids normés de tous les acteurs"), 740, 600, true)
{
    QFrame* head = makeHeadPanel(this, "PanneauTeteSynthese", 44);
    makePanelTitle(head, "LabelTitre_PanneauTeteSynthese", tr("Synthèse des acteurs"), 16, 8, 22);
    QPushButton* fermer = makeButton(head, "ButtonFermer", tr("Fermer"), 642, 9, 80, 26);
    onClick(fermer, &ActorsSummaryWindow::onClose);
    setCancelButton(fermer);

    // What is asked: Z and the Format.
    QLabel* zLabel = makeLabel(this, "LabelZSynthese", tr("Valeur &Z = "), 12, 58);
    z_ = makeEdit(this, "EditZSynthese", 90, 54, 90, 22, 40, zLabel);
    QLabel* digitsLabel = makeLabel(this, "LabelFormatSynthese", tr("F&ormat = "), 200, 58);
    digits_ = new QComboBox(this);
    nameControl(digits_, "ComboFormatSynthese", digitsLabel->text());
    // The Format is the index of the chosen item, so the items 0, 1 and 2 give that many decimal
    // digits; onShowSummary and prepare use currentIndex, not the item's text.
    digits_->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    digits_->setGeometry(270, 54, 50, 22);
    digitsLabel->setBuddy(digits_);
    QPushButton* afficher = makeButton(this, "ButtonAfficher", tr("&Afficher"), 340, 52, 82, 26);
    onClick(afficher, &ActorsSummaryWindow::onShowSummary);
    setDefaultButton(afficher);
    counts_ = makeLabel(this, "LabelCalculs", QString(), 440, 58);
    counts_->resize(290, 16);
    // Or each variant with its recorded Z; the variants without one are
    // named and left out. Everything below stands `dy` lower.
    constexpr int dy = 26;
    recordedZ_ = new QCheckBox(tr("Z en&registré de chaque variante"), this);
    nameControl(recordedZ_, "CheckZEnregistreSynthese", recordedZ_->text());
    recordedZ_->setGeometry(12, 82, 240, 20);
    leftOut_ = makeLabel(this, "LabelSansZSynthese", QString(), 260, 84);
    leftOut_->resize(470, 16);
    // Each toggle runs showLeftOut, which both disables the Z edit and names the variants left
    // out, so these follow the box together.
    connect(recordedZ_, &QCheckBox::toggled, this, [this] { showLeftOut(); });

    // The list, in the fixed-pitch style of the results table.
    QLabel* heading = makeLabel(this, "LabelTitreSynthese", toQ(Cp1252View(summaryHeadingLine(columnTitles()))), 16, 86 + dy,
                                courier(11));
    setColour(heading, QPalette::WindowText, colors::navy);
    list_ = new LineListBox(this, "ListSynthese", 14);
    list_->setAccessibleName(tr("Synthèse des poids normés par critère"));
    list_->setGeometry(12, 104 + dy, 716, 220);
    list_->setFont(courier(11));
    // No eliding, so a long line keeps all its columns instead of ending in an ellipsis.
    list_->setTextElideMode(Qt::ElideNone);
    setColour(list_, QPalette::Base, colors::paleYellow);
    heading->setBuddy(list_);

    // The chart of ranges of one group.
    QLabel* groupLabel = makeLabel(this, "LabelGroupe", tr("&Graphique des étendues :"), 12, 340 + dy);
    group_ = new QComboBox(this);
    nameControl(group_, "ComboGroupe", groupLabel->text());
    group_->setGeometry(12, 358 + dy, 180, 22);
    groupLabel->setBuddy(group_);
    // activated is emitted only for a choice made by the user, not for the setCurrentIndex in
    // onShowSummary, which draws group 0 itself.
    connect(group_, &QComboBox::activated, this, [this](int index) { guarded([this, index] { onGroupChosen(index); }); });
    makeLabel(this, "LabelLegende",
              tr("Barre : du minimum au maximum\nTrait noir : la moyenne"), 12, 392 + dy);
    chart_ = new ChartView(this, "ImageSynthese", tr("Graphique des étendues"));
    chart_->setGeometry(210, 340 + dy, kChartWidth, kChartHeight);

    QPushButton* imprimer = makeButton(this, "ButtonImprimer", tr("&Imprimer"), 642, 500 + dy, 86, 26);
    QPushButton* exporter = makeButton(this, "ButtonExporterSynthese", tr("&Exporter…"), 642, 532 + dy, 86, 26);
    QPushButton* pdf = makeButton(this, "ButtonExporterPdfSynthese", tr("Exporter en &PDF…"), 612, 564 + dy, 116, 26);
    onClick(imprimer, &ActorsSummaryWindow::onPrint);
    onClick(exporter, &ActorsSummaryWindow::onExport);
    onClick(pdf, &ActorsSummaryWindow::onExportPdf);
    setFocusOnShow(z_);
    // The height grows by dy because every control from the list down was placed dy lower.
    setFixedSize(width(), height() + dy);

    // clearSummary uses the list, the group combo, the counts label and the chart, so it runs only
    // once they are all built.
    clearSummary();
    centerOnScreen();
}

// With rows_ empty, hasSummary is false: print and export refuse, and prepare takes the Format
// from the store again. showChart(-1) draws the empty frame.
void ActorsSummaryWindow::clearSummary()
{
    rows_.clear();
    groups_.clear();
    calculations_ = 0;
    failures_ = 0;
    list_->clearLines();
    group_->clear();
    counts_->clear();
    showChart(-1);
}

void ActorsSummaryWindow::prepare()
{
    // The Format is taken from the store only while no summary is shown, and clamped to the three
    // items; a stored 4, for example, selects index 2.
    if (!hasSummary())
        digits_->setCurrentIndex(std::clamp<int>(store().DecimalDigits, 0, 2));
    // Z is filled only when the edit is empty and the store has results, so a Z the user typed is
    // kept.
    if (z_->text().isEmpty() && store().resultsReady)
        z_->setText(toQ(Cp1252View(formatGeneral7(store().working.zValue.value(), decimalSeparator()))));
    showLeftOut();
}

void ActorsSummaryWindow::showLeftOut()
{
    const bool on = recordedZ_->isChecked();
    z_->setEnabled(!on);
    const QString text =
        on ? variantsLeftOutText(variantsWithoutRecordedZ(store(), ResultScope::AllActors)) : QString();
    // The label shows the text cut to its width with an ellipsis, while the tooltip and accessible
    // name carry it whole; unchecked, all three are emptied.
    leftOut_->setText(leftOut_->fontMetrics().elidedText(text, Qt::ElideRight, leftOut_->width()));
    leftOut_->setToolTip(text);
    leftOut_->setAccessibleName(text);
}

// `group` is -1 for the empty frame; otherwise it is an entry of groups_ (0 for all actors), drawn
// from the rows and Format of the summary shown.
void ActorsSummaryWindow::showChart(int group)
{
    std::vector<ChartOp> ops;
    if (group < 0) {
        ops = drawChartFrame(ChartKind::ByCriterion);
    } else {
        const RangeChart chart = drawRangeChart(rows_, group, rowsDigits_, decimalSeparator());
        if (chart.problem != RangeChartProblem::None) {
            // Weights beyond the chart's scale: the frame alone, and why.
            ops = drawChartFrame(ChartKind::ByCriterion);
            ctx().messages.error(this, tr("Le graphique des étendues ne peut pas être dessiné pour ce groupe."));
        } else {
            ops = chart.ops;
        }
    }
    chart_->showDrawing(std::move(ops));
}

void ActorsSummaryWindow::onShowSummary()
{
    const bool recorded = recordedZ_->isChecked();
    ZValueReading z;
    if (recorded) {
        const std::vector<VariantName> missing = variantsWithoutRecordedZ(store(), ResultScope::AllActors);
        const int variants = variantsInScope(store(), ResultScope::AllActors);
        // Refused only when there is at least one variant and every one lacks a recorded Z. With 3
        // variants and 3 missing it stops here; with 1 missing it goes on. With no variants at all
        // it goes on and ends in the "nothing to summarize" message.
        if (variants > 0 && static_cast<int>(missing.size()) == variants) {
            message(tr("Aucune variante n'a de Z enregistré."));
            return;
        }
        // Both request.zValues and rowsZ_ below dereference z.z, so this branch gives it a value
        // too; request.recordedZ is what makes each variant use its own Z.
        z.z = Real6(1);
    } else {
        z = readZValue(fromQ(z_->text()).bytes());
        // An empty z.z means the text was refused; the reason is shown and focus goes back to the
        // edit.
        if (!z.z) {
            message(zRefusalText(z.refusal));
            z_->setFocus();
            return;
        }
    }
    const int digits = digits_->currentIndex();
    ResultRequest request;
    request.scope = ResultScope::AllActors;
    request.zValues = {*z.z};
    request.digits = digits;
    // Each variant with its own Z, in the Format chosen here.
    request.recordedZ = recorded;
    request.digitsGiven = true;
    // The builder lays out its rows with the same Format as the request.
    SummaryBuilder builder(digits);
    std::uint64_t calculations = 0;
    std::uint64_t failures = 0;
    WorkProgress progress(this, tr("Calcul de la synthèse…"));
    // The first callback counts and adds each result set calculated, the second counts each
    // failure. A false return means the run did not finish.
    const bool done = computeResultSets(
        store(), request,
        [&](const ResultSet& set) {
            builder.add(set);
            ++calculations;
        },
        [&](const ResultFailure&) { ++failures; }, progress.report());
    // "Annuler": the summary shown stays as it was.
    if (!done)
        return;
    // No calculation and no failure means the project has no variant. No calculation but some
    // failures means none could be calculated at this Z. Either way the summary shown is left
    // unchanged.
    if (calculations == 0) {
        message(failures == 0 ? tr("Rien à résumer : le projet ne contient encore aucune variante.")
                              : tr("Aucune variante n'a pu être calculée pour cette valeur de Z."));
        return;
    }
    // Everything laid out before anything is shown.
    std::vector<SummaryRow> rows = builder.rows();
    // The exports and the printed pages name the all-actors group "tous";
    // the list names it in the language of the screen.
    const SummaryListing listing =
        summaryListing(store(), rows, digits, decimalSeparator(), fromQ(tr("tous")).bytes());

    // From here the window's state is replaced in one go, so rows_ and the rows* values come from
    // the same run.
    rows_ = std::move(rows);
    rowsDigits_ = digits;
    rowsZ_ = *z.z;
    rowsRecordedZ_ = recorded;
    calculations_ = calculations;
    failures_ = failures;
    list_->setLines(listing.lines);
    counts_->setText(failures == 0 ? tr("Calculs : %1").arg(calculations)
                                   : tr("Calculs : %1    Échecs : %2").arg(calculations).arg(failures));
    groups_.clear();
    group_->clear();
    groups_.push_back(0);
    group_->addItem(tr("Tous les acteurs"));
    for (const SummaryRow& r : rows_) {
        // An actor enters the combo when its number differs from the last one added, so rows of
        // one actor that follow each other give one entry; rows of actors 3, 3, 5 give groups 0,
        // 3, 5. The size test adds the first actor without comparing it with the all-actors 0.
        if (!r.allActors && (groups_.size() == 1 || groups_.back() != r.actor)) {
            groups_.push_back(r.actor);
            group_->addItem(toQ(r.actorName));
        }
    }
    group_->setCurrentIndex(0);
    // setCurrentIndex emits no activated, so the all-actors chart is drawn here directly.
    showChart(0);
}

void ActorsSummaryWindow::onGroupChosen(int index)
{
    // An index outside groups_, such as -1 from an empty combo, draws nothing.
    if (index < 0 || index >= static_cast<int>(groups_.size()))
        return;
    showChart(groups_[static_cast<std::size_t>(index)]);
}

// The header is built from the values captured with rows_, not from the current Z, box or Format.
std::vector<PrintedDocument> ActorsSummaryWindow::printedPages() const
{
    SummaryPrintHeader header;
    header.z = rowsZ_;
    header.recordedZ = rowsRecordedZ_;
    header.digits = rowsDigits_;
    header.calculations = calculations_;
    header.failures = failures_;
    return composeSummaryReport(store(), rows_, header, decimalSeparator());
}

void ActorsSummaryWindow::onPrint()
{
    if (!hasSummary()) {
        message(tr("Cliquer d'abord sur « Afficher »."));
        return;
    }
    printSummaryReport(printedPages());
}

void ActorsSummaryWindow::onExportPdf()
{
    if (!hasSummary()) {
        message(tr("Cliquer d'abord sur « Afficher »."));
        return;
    }
    exportSummaryReportPdf(ctx(), this, printedPages());
}

void ActorsSummaryWindow::onExport()
{
    if (!hasSummary()) {
        message(tr("Cliquer d'abord sur « Afficher »."));
        return;
    }
    // The formats that take a summary, each with its kind of file.
    std::vector<ExportFormat> formats;
    std::vector<SaveKind> kinds;
    // formats and kinds grow in step, so the index of a kind in the save dialog is also the index
    // of its format.
    for (const ExportFormatInfo& f : kExportFormats) {
        if (f.summary) {
            formats.push_back(f.format);
            kinds.push_back(exportSaveKind(f));
        }
    }
    // The suggested name takes the suffix of the first kind, and index 0 preselects that kind.
    const SaveChoice choice = chooseSaveFile(this, ctx().messages, tr("Exporter la synthèse"),
                                             tr("synthese") + QLatin1Char('.') + kinds[0].suffix, kinds, 0,
                                             exportSuffixes());
    // Cancelled, or a kind outside the list: nothing is written.
    if (choice.cancelled() || choice.kind < 0 || choice.kind >= static_cast<int>(formats.size()))
        return;
    writeWholeFile(choice.path,
                   exportSummary(formats[static_cast<std::size_t>(choice.kind)], store(), rows_, rowsDigits_));
}

}  // namespace kardo::ui
