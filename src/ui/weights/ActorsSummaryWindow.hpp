#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/chart_drawing.hpp"
#include "kit/form.hpp"
#include "core/chart.hpp"
#include "core/print_layout.hpp"
#include "core/real6.hpp"
#include "core/summary.hpp"

namespace kardo::ui {

class LineListBox;

// "Résultats" > "Synthèse des acteurs": for a Z (or the Z recorded with
// each variant) and a Format given here, every variant of every actor
// calculated, then per criterion the minimum,
// median, mean and maximum normalized weight, first for all actors
// together, then for each actor, with a chart of the ranges of one group.
// The summary can be printed and exported.
class ActorsSummaryWindow : public KardoForm {
    Q_OBJECT
public:
    explicit ActorsSummaryWindow(Context& ctx);

    // Empties the list, the chart and the groups (the project changed).
    void clearSummary();
    // Before each showing: the current Format, and Z from the last
    // calculation when there is none yet.
    void prepare();

    // "Afficher": Z and the Format read, every variant calculated, the list
    // and the chart filled.
    void onShowSummary();
    // A group chosen for the chart.
    void onGroupChosen(int index);
    // "Imprimer": the summary on the default printer.
    void onPrint();
    // "Exporter…": the summary in a format that takes one (csv, csv2, tsv,
    // json).
    void onExport();
    // "Exporter en PDF…": the printed pages as a PDF file.
    void onExportPdf();
    // "Fermer".
    void onClose() { closeForm(); }

    LineListBox* list() const { return list_; }
    const QImage& chartImage() const { return chart_->image(); }
    const std::vector<ChartOp>& chartOps() const { return chart_->drawing(); }
    const std::vector<SummaryRow>& rows() const { return rows_; }

private:
    void showChart(int group);
    // The printed pages of the summary shown.
    std::vector<PrintedDocument> printedPages() const;
    // The variants without a recorded Z, named while "Z enregistré de
    // chaque variante" is checked.
    void showLeftOut();
    bool hasSummary() const { return !rows_.empty(); }

    QLineEdit* z_;
    QCheckBox* recordedZ_;
    QLabel* leftOut_;
    QComboBox* digits_;
    QLabel* counts_;
    LineListBox* list_;
    QComboBox* group_;
    ChartView* chart_;

    std::vector<SummaryRow> rows_;
    std::vector<int> groups_;  // the chart's groups: 0 for all actors, then actor numbers
    int rowsDigits_ = 1;
    Real6 rowsZ_;
    bool rowsRecordedZ_ = false;
    std::uint64_t calculations_ = 0;
    std::uint64_t failures_ = 0;
};

}  // namespace kardo::ui
