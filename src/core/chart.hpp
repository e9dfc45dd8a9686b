#pragma once
// The two bar charts of the normalized weights, as a list of drawing
// operations on a 350 x 200 image (x to the right, y downward), in drawing
// order. The screen replays them on its canvas; `rectangleSpans` says which
// pixels a rectangle paints, so that the screen can paint them exactly.
//
// The pen is always black and one pixel wide; texts are drawn in Courier New
// at the size given with each text. A text drawn while the brush is solid
// gets its background filled with the brush colour.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "real6.hpp"
#include "store.hpp"
#include "weights.hpp"

namespace kardo {

using Colour = std::uint32_t;  // 0xRRGGBB

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kPenColour = kBlack;
inline constexpr int kPenWidth = 1;
inline constexpr int kChartWidth = 350;
inline constexpr int kChartHeight = 200;
inline constexpr const char* kChartFontName = "Courier New";

// The bar colours in their cyclic order: red, yellow, fuchsia, aqua, purple,
// lime, maroon, teal, green, silver.
inline constexpr std::array<Colour, 10> kBarPalette = {0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800080,
                                                       0x00FF00, 0x800000, 0x008080, 0x008000, 0xC0C0C0};

enum class ChartKind { ByCriterion, ByRank };

struct Brush {
    bool solid = false;  // false: transparent (clear) brush
    Colour colour = kWhite;

    // A transparent brush paints nothing, whatever colour it keeps.
    bool operator==(const Brush& o) const { return solid == o.solid && (!solid || colour == o.colour); }
};

// One drawing operation. A rectangle uses the corners (x1, y1) and (x2, y2)
// exactly as given (see rectangleSpans); a text is placed by its top-left
// corner (x1, y1). `brush` is the brush in force; `fontSize` only matters
// for texts. Texts are Windows-1252.
struct ChartOp {
    enum class Kind { Rectangle, Text };
    Kind kind = Kind::Rectangle;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text;
    int fontSize = 7;
    Brush brush;

    // A rectangle with the brush and font size in force.
    static ChartOp rectangle(int x1, int y1, int x2, int y2, Brush brush, int fontSize)
    {
        ChartOp op;
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        op.brush = brush;
        op.fontSize = fontSize;
        return op;
    }

    bool operator==(const ChartOp&) const = default;
};

// Records drawing operations with the brush and font in force, the way a
// canvas keeps its state between calls. Making the brush transparent keeps
// its colour, as a canvas does. Starts with a transparent brush and size 7.
class ChartRecorder {
public:
    void solidBrush(Colour c) { brush_ = {true, c}; }
    void clearBrush() { brush_.solid = false; }
    void fontSize(int size) { font_ = size; }
    void rectangle(int x1, int y1, int x2, int y2);
    void text(int x, int y, std::string s);
    std::vector<ChartOp> take() { return std::move(ops_); }

private:
    std::vector<ChartOp> ops_;
    Brush brush_;
    int font_ = 7;
};

// Pieces shared by the charts. The frame: the white background, the two
// axes, "Poids" and the title of the x axis, ending with a transparent
// brush and font size 7. The criterion numbers under the bars (up to 30
// criteria, size 6 above 20) with a transparent brush. The scale lines at
// y = 20, 60, 100, 140 with their labels, then "0".
void recordChartFrame(ChartRecorder& r, ChartKind kind);
void recordCriterionNumbers(ChartRecorder& r, int n, int barWidth);
void recordScaleLines(ChartRecorder& r, int top, char decimalSeparator);

// Clears a chart image and draws its frame: the white background, the two
// axes, "Poids" and the title of the x axis. Ends with a transparent brush
// and font size 7.
std::vector<ChartOp> drawChartFrame(ChartKind kind);

// The scale shared by the two charts: the top of the scale (the smallest
// multiple of 5 above the largest normalized weight), the bar width and the
// y of the top of each bar (barTop[t - 1] for criterion t).
struct ChartScale {
    int top = 5;
    int barWidth = 0;
    std::vector<int> barTop;
};

// The top of the scale for a largest normalized weight.
int chartScaleTop(Extended largestWeight);

// Throws CalculationError when n is outside 1..49.
ChartScale chartScale(int n, const WeightResults& results);

// The whole chart by criterion or by rank, frame included.
std::vector<ChartOp> drawCriterionChart(const ProjectStore& store, const WeightResults& results,
                                        char decimalSeparator);
std::vector<ChartOp> drawRankChart(const ProjectStore& store, const WeightResults& results, char decimalSeparator);

// A chart as saved to an image file: the plot as the screen draws it, then
// one caption line under it saying what the chart is of (the actor,
// iteration, variant and Z, as the caller words them), so that images of
// several variants can be told apart. The image is kChartCaptionHeight
// pixels taller than the plot; the caption is drawn in the chart's face with
// a transparent brush, at size 7, or 6 when it would not fit across at 7.
inline constexpr int kChartCaptionHeight = 16;
struct CaptionedChart {
    std::vector<ChartOp> ops;
    int width = kChartWidth;
    int height = kChartHeight + kChartCaptionHeight;
};
// `caption` is Windows-1252.
CaptionedChart captionedChart(std::vector<ChartOp> plot, std::string caption);

// A run of pixels of one row, xFirst..xLast inclusive, in one colour.
struct PixelSpan {
    int y = 0;
    int xFirst = 0;
    int xLast = 0;
    Colour colour = kBlack;

    bool operator==(const PixelSpan&) const = default;
};

// The pixels that a rectangle paints, row by row from the top, left to
// right. Corners given in reverse order are swapped first. The rectangle
// covers the columns left..right-1 and the rows top..bottom-1 (right and
// bottom edges excluded); its border is painted with the pen and its inside
// with the brush when the brush is solid. A rectangle of no width or no
// height paints nothing. Spans are clipped to the image.
std::vector<PixelSpan> rectangleSpans(const ChartOp& rectangle, int imageWidth = kChartWidth,
                                      int imageHeight = kChartHeight);

}  // namespace kardo
