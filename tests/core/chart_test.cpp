#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/chart.hpp"
#include "core/errors.hpp"
#include "core/ranking.hpp"
#include "core/weights.hpp"

namespace kardo {
// Readable failures.
void PrintTo(const ChartOp& op, std::ostream* os)
{
    *os << (op.kind == ChartOp::Kind::Rectangle ? "Rect(" : "Text(") << op.x1 << ',' << op.y1;
    if (op.kind == ChartOp::Kind::Rectangle)
        *os << ")-(" << op.x2 << ',' << op.y2;
    else
        *os << ", \"" << op.text << "\", size " << op.fontSize;
    *os << ", " << (op.brush.solid ? "solid " : "clear");
    if (op.brush.solid)
        *os << std::hex << op.brush.colour << std::dec;
    *os << ')';
}
void PrintTo(const PixelSpan& s, std::ostream* os)
{
    *os << "y" << s.y << " x" << s.xFirst << ".." << s.xLast << " #" << std::hex << s.colour << std::dec;
}
}  // namespace kardo

using namespace kardo;

namespace {

constexpr Brush kClear{false, kBlack};
constexpr Brush solid(Colour c) { return Brush{true, c}; }
constexpr Colour kRed = 0xFF0000, kYellow = 0xFFFF00, kFuchsia = 0xFF00FF;

ChartOp rect(int x1, int y1, int x2, int y2, Brush brush, int fontSize = 7)
{
    return ChartOp::rectangle(x1, y1, x2, y2, brush, fontSize);
}

ChartOp text(int x, int y, const char* s, Brush b = kClear, int size = 7)
{
    ChartOp op;
    op.kind = ChartOp::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = s;
    op.brush = b;
    op.fontSize = size;
    return op;
}

std::vector<ChartOp> frame(const char* axisTitle)
{
    return {rect(0, 0, 350, 200, solid(kWhite)), rect(34, 15, 35, 180, solid(kBlack)),
            rect(30, 180, 330, 179, solid(kBlack)), text(20, 0, "Poids"), text(290, 189, axisTitle)};
}

std::vector<ChartOp> scale(const char* top, const char* q3, const char* half, const char* q1, Brush b = kClear,
                           int size = 7)
{
    return {rect(30, 20, 330, 21, b, size),  text(8, 15, top, b, size),  rect(30, 60, 330, 61, b, size),
            text(8, 55, q3, b, size),        rect(30, 100, 330, 101, b, size), text(8, 95, half, b, size),
            rect(30, 140, 330, 141, b, size), text(8, 135, q1, b, size), text(8, 175, "0", b, size)};
}

std::vector<ChartOp> concat(std::initializer_list<std::vector<ChartOp>> parts)
{
    std::vector<ChartOp> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A store holding criteria 1..n typed with the given classes.
std::unique_ptr<ProjectStore> ranking(const std::vector<int>& classes)
{
    auto s = std::make_unique<ProjectStore>();
    const int n = static_cast<int>(classes.size());
    s->criteriaCount = n;
    s->setFormat(1);
    for (int t = 1; t <= n; ++t)
        s->working.enteredClass[t] = classes[static_cast<std::size_t>(t - 1)];
    EXPECT_EQ(deriveRanks(n, s->working.enteredClass, s->working.rank, nullptr), RankingCheck::Ok);
    deriveClassStarts(n, s->working.rank, s->working.classStart);
    return s;
}

WeightResults results(int classCount, const std::vector<Extended>& normalized)
{
    WeightResults r;
    r.classCount = classCount;
    for (std::size_t i = 0; i < normalized.size(); ++i)
        r.normalizedWeight[static_cast<int>(i) + 1] = normalized[i];
    return r;
}

TEST(ChartFrame, ClearsFramesAndTitles)
{
    EXPECT_EQ(drawChartFrame(ChartKind::ByCriterion), frame("Crit\xE8res"));
    EXPECT_EQ(drawChartFrame(ChartKind::ByRank), frame("Rang"));
}

TEST(ChartScale, TopIsTheSmallestMultipleOfFiveAboveTheLargestWeight)
{
    const struct {
        Extended largest;
        int top;
    } cases[] = {{24.9L, 25}, {25, 30}, {31, 35}, {20, 25}, {0.5L, 5}, {99.99L, 100}, {100, 105}, {46.9L, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(chartScaleTop(Real6(c.largest)), c.top) << static_cast<double>(c.largest);
}

TEST(ChartScale, BarWidthAndBarTops)
{
    const struct {
        int n;
        int width;
    } widths[] = {{1, 280}, {3, 93}, {6, 46}, {7, 40}, {30, 9}, {49, 5}};
    for (const auto& c : widths)
        EXPECT_EQ(chartScale(c.n, results(2, std::vector<Extended>(static_cast<std::size_t>(c.n), 1))).barWidth,
                  c.width)
            << c.n;

    // The largest weight is the one of criterion 1 or a strictly greater one.
    const ChartScale s = chartScale(6, results(6, {2, 8, 14, 20, 25, 31}));
    EXPECT_EQ(s.top, 35);
    EXPECT_EQ(s.barTop, (std::vector<int>{169, 142, 115, 87, 64, 37}));

    EXPECT_THROW(chartScale(0, WeightResults{}), CalculationError);
    EXPECT_THROW(chartScale(50, WeightResults{}), CalculationError);
    EXPECT_THROW(chartScale(2, results(2, {-1, 5})), CalculationError);
}

TEST(CriterionChart, SixCriteria)
{
    // Six classes, no white cards, Z = 20, no decimals: 2, 8, 14, 20, 25, 31.
    auto s = ranking({1, 2, 3, 4, 5, 6});
    s->working.zValue = 20;
    s->setFormat(0);
    const WeightResults r = computeWeights(*s);

    const std::vector<ChartOp> expected = concat({
        frame("Crit\xE8res"),
        {rect(35, 169, 81, 180, solid(kRed)), rect(81, 142, 127, 180, solid(kYellow)),
         rect(127, 115, 173, 180, solid(kFuchsia)), rect(173, 87, 219, 180, solid(0x00FFFF)),
         rect(219, 64, 265, 180, solid(0x800080)), rect(265, 37, 311, 180, solid(0x00FF00))},
        {text(53, 180, "1"), text(99, 180, "2"), text(145, 180, "3"), text(191, 180, "4"), text(237, 180, "5"),
         text(283, 180, "6")},
        scale("35", "26,25", "17,5", "8,75"),
    });
    EXPECT_EQ(drawCriterionChart(*s, r, ','), expected);

    // Under English settings the scale labels carry points; nothing else moves.
    std::vector<ChartOp> english = expected;
    english.resize(expected.size() - scale("35", "26,25", "17,5", "8,75").size());
    const std::vector<ChartOp> points = scale("35", "26.25", "17.5", "8.75");
    english.insert(english.end(), points.begin(), points.end());
    EXPECT_EQ(drawCriterionChart(*s, r, '.'), english);
}

TEST(RankChart, SixCriteriaInClassOrder)
{
    // Classes 3, 1, 2, 1, 3, 2: the bars go 2, 4 | 3, 6 | 1, 5, one colour per class.
    auto s = ranking({3, 1, 2, 1, 3, 2});
    const WeightResults r = results(3, {24.9L, 10, 20, 10.1L, 24, 11});

    const std::vector<ChartOp> expected = concat({
        frame("Rang"),
        {rect(35, 115, 81, 180, solid(kRed)), rect(81, 114, 127, 180, solid(kRed)),
         rect(127, 51, 173, 180, solid(kYellow)), rect(173, 108, 219, 180, solid(kYellow)),
         rect(219, 19, 265, 180, solid(kFuchsia)), rect(265, 25, 311, 180, solid(kFuchsia))},
        // Class label, tick drawn as an outline, then the numbers above the bars.
        {text(38, 180, "R1"), rect(34, 180, 35, 190, kClear), text(53, 105, "2"), text(99, 104, "4"),
         text(130, 180, "R2"), rect(126, 180, 127, 190, kClear), text(145, 41, "3"), text(191, 98, "6"),
         text(222, 180, "R3"), rect(218, 180, 219, 190, kClear), text(237, 9, "1"), text(283, 15, "5")},
        scale("25", "18,75", "12,5", "6,25"),
    });
    EXPECT_EQ(drawRankChart(*s, r, ','), expected);
}

int count(const std::vector<ChartOp>& ops, ChartOp::Kind kind, int fontSize = 0)
{
    int k = 0;
    for (const ChartOp& op : ops)
        if (op.kind == kind && (fontSize == 0 || op.fontSize == fontSize))
            ++k;
    return k;
}

std::vector<int> cycleOf(int n, int classes)
{
    std::vector<int> c;
    for (int t = 1; t <= n; ++t)
        c.push_back((t - 1) % classes + 1);
    return c;
}

TEST(Charts, LabelsFontsAndBrushByNumberOfCriteriaAndClasses)
{
    const struct {
        int n;
        int classes;
        int criterionTexts;  // texts of the chart by criterion, frame and scale excluded
        int criterionSize;   // font of those texts and of the scale labels
        int rankTexts;       // class labels and criterion numbers of the chart by rank
        int ticks;
    } cases[] = {
        {20, 14, 20, 7, 14 + 20, 14},  // fewer than 15 classes: "R" labels
        {20, 15, 20, 7, 20, 15},       // 15 classes: ticks and numbers, no "R" labels
        {21, 3, 21, 6, 3 + 21, 3},     // above 20 criteria: size 6
        {30, 10, 30, 6, 10 + 30, 10},
        {31, 12, 0, 7, 0, 0},          // above 30: no labels at all
        {49, 49, 0, 7, 0, 0},
    };
    for (const auto& c : cases) {
        auto s = ranking(cycleOf(c.n, c.classes));
        const WeightResults r = results(c.classes, std::vector<Extended>(static_cast<std::size_t>(c.n), 2));
        const std::vector<ChartOp> byCriterion = drawCriterionChart(*s, r, ',');
        const std::vector<ChartOp> byRank = drawRankChart(*s, r, ',');
        // Frame: 2 texts and 3 rectangles; scale: 5 texts and 4 rectangles.
        EXPECT_EQ(count(byCriterion, ChartOp::Kind::Text), 7 + c.criterionTexts) << c.n;
        EXPECT_EQ(count(byCriterion, ChartOp::Kind::Rectangle), 7 + c.n) << c.n;
        const std::vector<ChartOp> afterFrame(byCriterion.begin() + 5, byCriterion.end());
        EXPECT_EQ(count(afterFrame, ChartOp::Kind::Text, c.criterionSize), 5 + c.criterionTexts) << c.n;
        EXPECT_EQ(count(byRank, ChartOp::Kind::Text), 7 + c.rankTexts) << c.n;
        EXPECT_EQ(count(byRank, ChartOp::Kind::Rectangle), 7 + c.n + c.ticks) << c.n;

        // The chart by criterion always draws its scale with a transparent brush;
        // the chart by rank leaves the last class's colour above 30 criteria.
        const Brush rankScale = c.n > 30 ? solid(kBarPalette[static_cast<std::size_t>((c.classes - 1) % 10)]) : kClear;
        EXPECT_EQ(byCriterion.back().brush, kClear) << c.n;
        EXPECT_EQ(byRank.back().brush, rankScale) << c.n;
        EXPECT_EQ(byRank[byRank.size() - 9].brush, rankScale) << c.n;  // first scale line
    }
}

TEST(Charts, BarColoursCycleOverTenEntries)
{
    auto s = ranking(cycleOf(12, 12));
    const WeightResults r = results(12, std::vector<Extended>(12, 2));
    const std::vector<ChartOp> ops = drawCriterionChart(*s, r, ',');
    EXPECT_EQ(ops[5 + 9].brush, solid(0xC0C0C0));  // silver for the tenth bar
    EXPECT_EQ(ops[5 + 10].brush, solid(kRed));     // then red again
    EXPECT_EQ(ops[5 + 11].brush, solid(kYellow));
    EXPECT_EQ(ops[5 + 11].x1, 11 * 23 + 35);
}

std::vector<PixelSpan> spans(int x1, int y1, int x2, int y2, Brush b)
{
    return rectangleSpans(rect(x1, y1, x2, y2, b));
}

TEST(RectangleRule, PixelsOfRectangles)
{
    // The horizontal axis, corners reversed: the line at y = 179.
    EXPECT_EQ(spans(30, 180, 330, 179, solid(kBlack)), (std::vector<PixelSpan>{{179, 30, 329, kBlack}}));

    // A one-pixel-high scale line with a transparent brush.
    EXPECT_EQ(spans(30, 20, 330, 21, kClear), (std::vector<PixelSpan>{{20, 30, 329, kBlack}}));

    // A 3 x 3 square: pen around, one brush pixel inside; the same with reversed corners.
    const std::vector<PixelSpan> square = {{10, 10, 12, kBlack},
                                           {11, 10, 10, kBlack},
                                           {11, 11, 11, kRed},
                                           {11, 12, 12, kBlack},
                                           {12, 10, 12, kBlack}};
    EXPECT_EQ(spans(10, 10, 13, 13, solid(kRed)), square);
    EXPECT_EQ(spans(13, 13, 10, 10, solid(kRed)), square);
    EXPECT_EQ(spans(13, 10, 10, 13, solid(kRed)), square);

    // With a transparent brush only the outline is painted.
    EXPECT_EQ(spans(10, 10, 13, 13, kClear),
              (std::vector<PixelSpan>{{10, 10, 12, kBlack}, {11, 10, 10, kBlack}, {11, 12, 12, kBlack}, {12, 10, 12, kBlack}}));

    // No width or no height: nothing.
    EXPECT_TRUE(spans(5, 5, 5, 9, solid(kRed)).empty());
    EXPECT_TRUE(spans(5, 5, 9, 5, solid(kRed)).empty());
}

TEST(RectangleRule, AxisTickBarAndFrame)
{
    // The vertical axis and a tick are one column wide: pen only.
    std::vector<PixelSpan> v = spans(34, 15, 35, 180, solid(kBlack));
    ASSERT_EQ(v.size(), 165u);
    EXPECT_EQ(v.front(), (PixelSpan{15, 34, 34, kBlack}));
    EXPECT_EQ(v.back(), (PixelSpan{179, 34, 34, kBlack}));
    EXPECT_EQ(spans(126, 180, 127, 190, kClear).size(), 10u);

    // A bar: black outline on rows 169 and 179 and columns 35 and 80, red inside.
    v = spans(35, 169, 81, 180, solid(kRed));
    ASSERT_EQ(v.size(), 2u + 9u * 3u);
    EXPECT_EQ(v[0], (PixelSpan{169, 35, 80, kBlack}));
    EXPECT_EQ(v[1], (PixelSpan{170, 35, 35, kBlack}));
    EXPECT_EQ(v[2], (PixelSpan{170, 36, 79, kRed}));
    EXPECT_EQ(v[3], (PixelSpan{170, 80, 80, kBlack}));
    EXPECT_EQ(v.back(), (PixelSpan{179, 35, 80, kBlack}));

    // The frame covers the image exactly.
    v = spans(0, 0, 350, 200, solid(kWhite));
    EXPECT_EQ(v.front(), (PixelSpan{0, 0, 349, kBlack}));
    EXPECT_EQ(v[2], (PixelSpan{1, 1, 348, kWhite}));
    EXPECT_EQ(v.back(), (PixelSpan{199, 0, 349, kBlack}));

    // Spans are clipped to the image.
    EXPECT_EQ(spans(-5, -5, 3, 2, solid(kRed)),
              (std::vector<PixelSpan>{{0, 0, 1, kRed}, {0, 2, 2, kBlack}, {1, 0, 2, kBlack}}));
}

}  // namespace
