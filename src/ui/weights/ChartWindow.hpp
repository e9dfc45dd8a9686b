#pragma once
// What the two chart windows share: a white window with a title, five
// header fields and the 350 x 200 image on which the drawing operations of
// a chart are replayed.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "kit/chart_drawing.hpp"
#include "kit/form.hpp"
#include "core/chart.hpp"
#include "core/results_table.hpp"

namespace kardo::ui {

// Where the two charts open the first time, as frames on the screen:
// beside each other (the chart by criterion on the left) and clear of the
// Z screen's frame `z`, `gap` pixels apart, inside `available`. Where the
// screen has no room for that, they go where they cover the least of the Z
// screen, then of each other: under it, above it or on both sides of it.
struct ChartPlaces {
    QRect byCriterion;
    QRect byRank;
};
ChartPlaces placeCharts(const QRect& available, const QRect& z, const QSize& chart, int gap = 8);

// A chart window: the chart of the normalized weights by criterion number
// (ChartKind::ByCriterion) or grouped by rank in the order of the results
// table (ChartKind::ByRank).
class ChartWindow : public KardoForm {
    Q_OBJECT
public:
    ChartWindow(Context& ctx, ChartKind kind);

    ChartKind kind() const { return kind_; }

    // Draws a whole chart (frame included) on a cleared image.
    void showChart(const std::vector<ChartOp>& ops);
    // The empty frame, with the five header fields emptied.
    void resetChart();
    void setHeader(const ResultsHeader& header);

    const QImage& image() const { return view_->image(); }
    QLineEdit* headerField(int index) const { return fields_.at(static_cast<std::size_t>(index)); }

    // "Fermer".
    void onClose() { closeForm(); }
    // "Enregistrer l'image…" of the chart's context menu: the standard save
    // dialog, then the chart as PNG (its pixels) or SVG (its drawing list).
    void onSaveImage();
    // The image file of the shown chart: PNG when `svg` is false. Under the
    // plot as shown, a caption line with the actor, iteration, variant and
    // Z of the header (captionedChart); the SVG's title says the same.
    void saveImage(const QString& path, bool svg) const;
    // The name the save dialog suggests, without extension:
    // "histogramme-rangs-<actor>-i<I>-v<V>-z<Z>" ("histogramme-criteres-…"
    // for the chart by criterion), every character of the actor and Z other
    // than a letter, a digit or a comma written "_"; the bare prefix for a
    // chart without results.
    QString imageName() const;
    // "Martin, itération 2, variante 1, Z = 2,5"; empty without results.
    QString imageCaption() const;

    // The context menu's item.
    QAction* saveImageAction() const { return saveImage_; }

    // The Z screen, which the chart opens clear of (given by the shell; it
    // is built when the chart first opens).
    void setKeptClearOf(std::function<const QWidget*()> z) { keptClearOf_ = std::move(z); }

protected:
    // The first time the chart opens it takes its place beside the other
    // chart, clear of the Z screen (placeCharts); where it is moved after,
    // it stays.
    void showEvent(QShowEvent* e) override;

private:
    ChartKind kind_;
    QString title_;
    ResultsHeader header_;
    bool placed_ = false;
    std::function<const QWidget*()> keptClearOf_;
    QAction* saveImage_ = nullptr;
    ChartView* view_;
    std::array<QLineEdit*, 5> fields_{};
};

}  // namespace kardo::ui
