#pragma once
// The drawing of a chart on an image, shared by the chart windows and the
// summary of the actors.
#include <QImage>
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

}  // namespace kardo::ui
