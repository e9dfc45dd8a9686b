/*
 * Builds the two weight bar charts as recorded drawing operations and turns a rectangle into the
 * pixel runs it paints. ChartRecorder keeps a brush and a font size between calls and stamps them
 * on each operation, so the order of solidBrush, clearBrush and fontSize calls decides how every
 * later rectangle and text is drawn. chartScale fixes the scale top, the bar width and the bar
 * tops from the normalized weights. Each chart then records the frame, its bars, its labels and
 * last the scale lines, and take() hands the list over. captionedChart appends a caption line
 * below a finished plot.
 */
#include "chart.hpp"

#include <algorithm>
#include <cstdint>

#include "chart_svg.hpp"
#include "errors.hpp"
#include "layout.hpp"
#include "numbers.hpp"
#include "results_table.hpp"

namespace kardo {

void ChartRecorder::rectangle(int x1, int y1, int x2, int y2)
{
    ops_.push_back(ChartOp::rectangle(x1, y1, x2, y2, brush_, font_));
}

// Texts carry the brush in force too, so a text recorded after solidBrush gets a filled
// background.
void ChartRecorder::text(int x, int y, std::string s)
{
    ChartOp op;
    op.kind = ChartOp::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = std::move(s);
    op.fontSize = font_;
    op.brush = brush_;
    ops_.push_back(std::move(op));
}

void recordChartFrame(ChartRecorder& r, ChartKind kind)
{
    r.solidBrush(kWhite);
    r.rectangle(0, 0, kChartWidth, kChartHeight);
    r.solidBrush(kBlack);
    // Each axis is a one-pixel rectangle. The y axis covers column 34, rows 15..179. The x axis is
    // given bottom-up; once its corners are swapped it covers row 179, columns 30..329.
    r.rectangle(34, 15, 35, 180);
    r.rectangle(30, 180, 330, 179);
    r.clearBrush();
    r.fontSize(7);
    r.text(20, 0, "Poids");
    r.text(290, 189, kind == ChartKind::ByCriterion ? "Crit\xE8res" : "Rang");
}

CaptionedChart captionedChart(std::vector<ChartOp> plot, std::string caption)
{
    constexpr int kLeft = 4;
    // The width of the caption at a size, in hundredths of a pixel: its
    // characters times the advance of the fixed-pitch face (96 pixels per
    // inch).
    const auto width = [&caption](int points) {
        return std::int64_t(caption.size()) * points * 400 * kFixedFaceAdvance / (3 * kFixedFaceUnitsPerEm);
    };
    CaptionedChart c;
    c.ops = std::move(plot);
    ChartOp op;
    op.kind = ChartOp::Kind::Text;
    op.x1 = kLeft;
    op.y1 = kChartHeight + 2;
    // The caption keeps size 7 when its width at 7 points is within 342 pixels (the 350-pixel
    // image less 4 on each side). Otherwise it drops to 6, whether or not it then fits. It lies at
    // y = 202, in the strip below the plot, with a transparent brush.
    op.fontSize = width(7) <= std::int64_t(c.width - 2 * kLeft) * 100 ? 7 : 6;
    op.text = std::move(caption);
    op.brush = Brush{};
    c.ops.push_back(std::move(op));
    return c;
}

void recordScaleLines(ChartRecorder& r, int top, char sep)
{
    static constexpr Extended kFractions[] = {1.0L, 0.75L, 0.5L, 0.25L};
    for (int i = 0; i < 4; ++i) {
        const int y = 20 + 40 * i;
        r.rectangle(30, y, 330, y + 1);
        r.text(8, y - 5, formatGeneral7(Extended(top) * kFractions[i], sep));
    }
    r.text(8, 175, "0");
}

namespace {

// Colours repeat every 10 entries: k = 10 gets the colour of k = 0 again.
Colour paletteEntry(int k) { return kBarPalette[static_cast<std::size_t>(k % 10)]; }

// Half a bar width, truncated: 93 gives 46, and 5 gives 2.
int halfBar(int w) { return static_cast<int>(truncX(Extended(w) * 0.5L)); }

}  // namespace

void recordCriterionNumbers(ChartRecorder& r, int n, int w)
{
    r.clearBrush();
    // Each number starts 5 pixels left of the middle of its bar, whose left edge is at (t - 1) * w
    // + 35. The brush is cleared even when there are more than 30 criteria and nothing is written.
    // Size 6 stays in force for the scale labels drawn afterwards.
    if (n <= 30) {
        r.fontSize(n > 20 ? 6 : 7);
        for (int t = 1; t <= n; ++t)
            r.text(halfBar(w) + (t - 1) * w + 30, 180, decimal(t));
    }
}

std::vector<ChartOp> drawChartFrame(ChartKind kind)
{
    ChartRecorder r;
    recordChartFrame(r, kind);
    return r.take();
}

int chartScaleTop(Extended largestWeight)
{
    // The top is the smallest multiple of 5 strictly above the weight. For 23, x = 2.3 gives 10 *
    // 3 = 30, less 5 for a fraction below .5, so 25. For 27 the top is 30, for exactly 20 it is
    // 25, and for 0 it is 5. A negative, NaN or too large weight throws before the conversion to
    // int.
    const Extended x = largestWeight * 0.1L;
    if (!(x >= 0 && x < 100000000))
        throw CalculationError(Message(MessageId::ChartWeightOutOfScale));
    int top = 10 * (static_cast<int>(truncX(x)) + 1);
    if (fracX(x) < 0.5L)
        top -= 5;
    return top;
}

ChartScale chartScale(int n, const WeightResults& results)
{
    if (n < 1 || n > kMaxCriteria)
        throw CalculationError(Message(MessageId::ChartCriteriaInvalid, {static_cast<std::int64_t>(n)}));
    for (int t = 1; t <= n; ++t)
        if (results.normalizedWeight[t] < 0)
            throw CalculationError(Message(MessageId::ChartNegativeWeight));
    ChartScale s;
    Extended largest = results.normalizedWeight[1];
    for (int t = 2; t <= n; ++t)
        if (results.normalizedWeight[t] > largest)
            largest = results.normalizedWeight[t];
    s.top = chartScaleTop(largest);

    // The quotient passes through Real6 before truncation. 3 criteria give bars 93 wide and 49
    // give 5, so n bars never end past x = 315.
    const Real6 quotient = Extended(280) / n;
    s.barWidth = static_cast<int>(truncX(quotient));

    for (int t = 1; t <= n; ++t) {
        // A weight of 20 under a top of 25 gives 180 - 128 = 52, so the bar starts at row 51. A
        // weight of 0 gives row 179, a bar one row high on the x axis.
        const Extended y = 180 - results.normalizedWeight[t] * 160 / s.top;
        s.barTop.push_back(static_cast<int>(truncX(y)) - 1);
    }
    return s;
}

std::vector<ChartOp> drawCriterionChart(const ProjectStore& store, const WeightResults& results,
                                        char decimalSeparator)
{
    const int n = store.criteriaCount;
    const ChartScale sc = chartScale(n, results);
    const int w = sc.barWidth;
    ChartRecorder r;
    recordChartFrame(r, ChartKind::ByCriterion);

    for (int t = 1; t <= n; ++t) {
        r.solidBrush(paletteEntry(t - 1));
        // Bar t covers columns (t - 1) * w + 35 to t * w + 34. Neighbours touch without
        // overlapping, and the first bar starts just right of the y axis at column 34.
        r.rectangle((t - 1) * w + 35, sc.barTop[static_cast<std::size_t>(t - 1)], t * w + 35, 180);
    }
    recordCriterionNumbers(r, n, w);

    recordScaleLines(r, sc.top, decimalSeparator);
    return r.take();
}

std::vector<ChartOp> drawRankChart(const ProjectStore& store, const WeightResults& results, char decimalSeparator)
{
    const int n = store.criteriaCount;
    const int m = results.classCount;
    const ChartScale sc = chartScale(n, results);
    const int w = sc.barWidth;
    const std::vector<TableEntry> entries = criteriaInTableOrder(n, store.working, m);
    const auto barTop = [&sc](int t) { return sc.barTop[static_cast<std::size_t>(t - 1)]; };
    ChartRecorder r;
    recordChartFrame(r, ChartKind::ByRank);

    // One colour per class; the bars follow the order of the table.
    int s = 0;
    // s counts the bars drawn so far, so bar positions follow the table order rather than the
    // criterion numbers, while each height is still looked up by criterion. i walks the entries
    // once across all classes. Each class takes the run of entries carrying its number from where
    // the previous run stopped, so entries must come grouped by ascending class number to be
    // drawn.
    std::size_t i = 0;
    for (int c = 1; c <= m; ++c) {
        r.solidBrush(paletteEntry(c - 1));
        for (; i < entries.size() && entries[i].classNumber == c; ++i) {
            ++s;
            r.rectangle((s - 1) * w + 35, barTop(entries[i].criterion), s * w + 35, 180);
        }
    }

    // Above 30 criteria there are no labels, and the brush stays solid in
    // the last class's colour under the scale labels.
    if (n <= 30) {
        if (n > 20)
            r.fontSize(6);
        r.clearBrush();
        s = 0;
        i = 0;
        for (int c = 1; c <= m; ++c) {
            // Class labels appear only with fewer than 15 classes, 3 pixels right of the class's
            // first bar. The tick below covers column s * w + 34, rows 180..189, just left of that
            // bar.
            if (m < 15)
                r.text(s * w + 38, 180, "R" + decimal(c));
            r.rectangle(s * w + 34, 180, s * w + 35, 190);
            for (; i < entries.size() && entries[i].classNumber == c; ++i) {
                ++s;
                const int t = entries[i].criterion;
                // Each criterion number sits 10 pixels above the top of its own bar.
                r.text(halfBar(w) + (s - 1) * w + 30, barTop(t) - 10, decimal(t));
            }
        }
    }

    recordScaleLines(r, sc.top, decimalSeparator);
    return r.take();
}

std::vector<PixelSpan> rectangleSpans(const ChartOp& rectangle, int imageWidth, int imageHeight)
{
    std::vector<PixelSpan> spans;
    const int left = std::min(rectangle.x1, rectangle.x2);
    const int right = std::max(rectangle.x1, rectangle.x2) - 1;  // last column covered
    const int top = std::min(rectangle.y1, rectangle.y2);
    const int bottom = std::max(rectangle.y1, rectangle.y2) - 1;  // last row covered
    if (right < left || bottom < top)
        return spans;

    const auto add = [&](int y, int xFirst, int xLast, Colour colour) {
        if (y < 0 || y >= imageHeight)
            return;
        xFirst = std::max(xFirst, 0);
        xLast = std::min(xLast, imageWidth - 1);
        if (xFirst <= xLast)
            spans.push_back({y, xFirst, xLast, colour});
    };

    // For the y axis (34, 15, 35, 180), left = right = 34. Rows 15 and 179 each give one pen
    // pixel, and the rows between give only the left pen pixel. A rectangle at most 2 wide or 2
    // high is therefore all pen; the brush shows only strictly inside the border.
    for (int y = top; y <= bottom; ++y) {
        if (y == top || y == bottom) {
            add(y, left, right, kPenColour);
            continue;
        }
        add(y, left, left, kPenColour);
        if (right > left) {
            if (rectangle.brush.solid && right - 1 >= left + 1)
                add(y, left + 1, right - 1, rectangle.brush.colour);
            add(y, right, right, kPenColour);
        }
    }
    return spans;
}

}  // namespace kardo
