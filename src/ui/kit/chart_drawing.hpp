#pragma once
// The drawing of a chart on an image and the control that shows it, shared
// by the chart windows and the summary of the actors.
#include <QImage>
#include <QLabel>
#include <QString>
#include <string>
#include <vector>

#include "core/chart.hpp"

namespace kardo::ui {

// Replays drawing operations on a chart image. Rectangles are painted pixel
// by pixel as the core's rectangle rule says; texts are drawn in
// Courier New at their point size on an image of 96 dots per inch, so that
// a size gives the same pixels on every machine. A text drawn with a solid
// brush gets its cell filled with the brush colour first.
void paintChart(QImage& image, const std::vector<ChartOp>& ops);

// The words of a chart's axes in the language of the interface; numbers and
// the rank names drawn under the bars are shown as they are.
QString chartText(const std::string& cp1252);

// A new chart image: 350 x 200 unless told, 96 dots per inch, white.
QImage newChartImage(int width = kChartWidth, int height = kChartHeight);

// A chart on a screen: its drawing list replayed on a new chart image
// (paintChart) and shown at the chart's size; the list is kept, for the
// images saved from it.
class ChartView : public QLabel {
public:
    // A control of `parent` named `name` (and `accessibleName` for screen
    // readers when given), empty until a drawing is shown.
    ChartView(QWidget* parent, const char* name, const QString& accessibleName = QString());

    void showDrawing(std::vector<ChartOp> ops);
    const QImage& image() const { return image_; }
    const std::vector<ChartOp>& drawing() const { return ops_; }

private:
    QImage image_;
    std::vector<ChartOp> ops_;
};

}  // namespace kardo::ui
