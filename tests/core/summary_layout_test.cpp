/*
 * Checks the summary of actors' normalized weights in three forms. The first is listing lines of
 * 100 columns with titles and values at fixed columns; the second is range-chart drawing ops and
 * their refusals; the third is printed pages that keep each group together. Rows come from row and
 * groupsOf with fixed values, and the fixture's store supplies the criteria each listing line
 * names. Expected strings are built in CP1252 through cp so they compare byte for byte with the
 * layout output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/chart.hpp"
#include "core/layout.hpp"
#include "core/project_file.hpp"
#include "core/results_model.hpp"
#include "core/summary.hpp"
#include "core/summary_layout.hpp"
#include "core/text.hpp"

using namespace kardo;

namespace {

// Converts a UTF-8 literal to CP1252 bytes, the encoding of the store's texts and of every
// produced line.
std::string cp(const char* utf8) { return utf8ToCp1252(utf8).bytes(); }

// A summary row with values in hundredths for Format 0 (units of 10^-2).
SummaryRow row(int actor, int criterion, std::int64_t minimum, std::int64_t mean, std::int64_t maximum)
{
    // Median is given the mean's value, and count is always 3. Actor 0 marks the all-actors group,
    // whose name stays empty.
    SummaryRow r;
    r.allActors = actor == 0;
    r.actor = actor;
    r.actorName = Cp1252Text(actor == 0 ? std::string() : "Acteur " + decimal(actor));
    r.criterion = criterion;
    r.count = 3;
    r.minimum = minimum;
    r.median = mean;
    r.mean = mean;
    r.maximum = maximum;
    return r;
}

// Rows of `groups` groups ("tous", then actors 1, 2, ...) of n criteria.
std::vector<SummaryRow> groupsOf(int groups, int n)
{
    // Groups come in order: all actors first, then actors 1, 2 and on. Values 100, 200, 300 read
    // as 1, 2, 3 in Format 0.
    std::vector<SummaryRow> rows;
    for (int g = 0; g < groups; ++g)
        for (int t = 1; t <= n; ++t)
            rows.push_back(row(g, t, 100, 200, 300));
    return rows;
}

class SummaryLayout : public ::testing::Test {
protected:
    void SetUp() override { store = std::make_unique<ProjectStore>(); }

    // Criterion k gets number k, code Ck and title "Titre k", so a listing line reads "1 - (C1)
    // Titre 1".
    void setCriteria(int n)
    {
        store->criteriaCount = n;
        for (int k = 1; k <= n; ++k) {
            store->criteria[k].number = Cp1252View(decimal(k));
            store->criteria[k].code = Cp1252View("C" + decimal(k));
            store->criteria[k].title = Cp1252View("Titre " + decimal(k));
        }
    }

    std::unique_ptr<ProjectStore> store;
};

// ------------------------------------------------------------------ list

TEST_F(SummaryLayout, HeadingTitlesStartInTheirColumnsAndAreCutAtTheNext)
{
    struct Case {
        SummaryColumnTitles titles;
        std::string expected;
    };
    // Positions are zero-based string indexes: group 0, criterion 11, count 56, then minimum,
    // median, mean and maximum at 60, 69, 79 and 90.
    std::string french = std::string(100, ' ');
    french.replace(0, 6, "Groupe");
    french.replace(11, 24, cp("Numéro - (Code) Intitulé"));
    french.replace(56, 1, "n");
    french.replace(60, 4, "Min.");
    french.replace(69, 7, cp("Médiane"));
    french.replace(79, 7, "Moyenne");
    french.replace(90, 4, "Max.");

    SummaryColumnTitles longer;
    longer.group = "Group of actors";              // 10 columns
    longer.criterion = std::string(45, 'c');       // 38 columns: 12..49
    longer.count = "Count of";                     // 6, ending in 57
    longer.minimum = "Minimum value";              // 8: 61..68
    longer.median = "Median value";                // 9: 70..78
    longer.mean = "Arithmetic mean";               // 10: 80..89
    longer.maximum = "Maximum value";              // 10: 91..100
    // Each over-long title is cut to its column's width and padded with blanks up to the next
    // column.
    std::string cutLine = std::string(100, ' ');
    cutLine.replace(0, 10, "Group of a");
    cutLine.replace(11, 38, std::string(38, 'c'));
    cutLine.replace(51, 6, "Count ");
    cutLine.replace(60, 8, "Minimum ");
    cutLine.replace(69, 9, "Median va");
    cutLine.replace(79, 10, "Arithmetic");
    cutLine.replace(90, 10, "Maximum va");

    // Both the default French titles and the longer ones must give exactly 100 characters.
    for (const Case& c : std::vector<Case>{{SummaryColumnTitles{}, french}, {longer, cutLine}}) {
        const std::string line = summaryHeadingLine(c.titles);
        EXPECT_EQ(line.size(), 100u);
        EXPECT_EQ(line, c.expected);
    }
}

TEST_F(SummaryLayout, ListingSeparatesGroupsAndSaysWhichRowEachLineShows)
{
    setCriteria(2);
    // Two groups, all actors then actor 3; 1250 and 8750 are 12.50 and 87.50 in hundredths.
    std::vector<SummaryRow> rows = {row(0, 1, 1250, 1250, 1250), row(0, 2, 8750, 8750, 8750),
                                    row(3, 1, 1250, 1250, 1250), row(3, 2, 8750, 8750, 8750)};
    rows[2].actorName = Cp1252Text(cp("Hélène Dupont-Lefèvre"));  // cut to 10 characters
    const SummaryListing listing = summaryListing(*store, rows, 0, ',');
    ASSERT_EQ(listing.lines.size(), 5u);
    // rowOfLine maps each line to its row index, and -1 marks the blank line inserted between
    // groups.
    EXPECT_EQ(listing.rowOfLine, (std::vector<int>{0, 1, -1, 2, 3}));
    EXPECT_EQ(listing.lines[2], std::string(100, ' '));
    // The accented name is cut to 10 characters, then a blank separates it from the criterion
    // column.
    EXPECT_EQ(listing.lines[3].substr(0, 11), cp("Hélène Dup "));
    // Format 0: minimum and maximum as shown ("12,5" trimmed from 12,50),
    // median and mean with two decimals, commas in 64, 74, 84 and 94.
    const std::string& l = listing.lines[0];
    EXPECT_EQ(l.substr(0, 5), "tous ");
    // The criterion text is padded with dots to its 38-character column.
    EXPECT_EQ(l.substr(11, 38), "1 - (C1) Titre 1......................");
    EXPECT_EQ(l.substr(56, 1), "3");
    // Index 63 here is the comment's column 64, so the comma in "12,5" sits in the separator
    // column.
    EXPECT_EQ(l.substr(61, 4), "12,5");
    EXPECT_EQ(l.substr(71, 5), "12,50");
    EXPECT_EQ(l.substr(81, 5), "12,50");
    EXPECT_EQ(l.substr(91, 4), "12,5");
    EXPECT_EQ(listing.lines[1].substr(91, 4), "87,5");

    // No rows give no lines, for any format.
    EXPECT_TRUE(summaryListing(*store, {}, 1, ',').lines.empty());
}

TEST_F(SummaryLayout, ListingUnderEnglishSettingsAlignsThePoints)
{
    // The same columns, a point where French settings put a comma; whole
    // numbers end before the separator's column.
    setCriteria(2);
    // 700 and 10000 are the whole values 7 and 100. Their digits end just before the separator
    // column, which stays blank.
    const std::vector<SummaryRow> rows = {row(0, 1, 1250, 1250, 1250), row(0, 2, 700, 8750, 10000)};
    const SummaryListing comma = summaryListing(*store, rows, 0, ',');
    const SummaryListing point = summaryListing(*store, rows, 0, '.');
    ASSERT_EQ(point.lines.size(), 2u);
    // Points in columns 64, 74, 84 and 94.
    EXPECT_EQ(point.lines[0].substr(60, 36), " 12.5      12.50     12.50     12.5 ");
    EXPECT_EQ(point.lines[1].substr(60, 36), "  7        87.50     87.50    100   ");
    for (std::size_t i = 0; i < comma.lines.size(); ++i) {
        std::string expected = comma.lines[i];
        // Commas are swapped only from kSummaryLastDotColumn on, so the rest of each point line
        // must match the comma line.
        std::replace(expected.begin() + kSummaryLastDotColumn, expected.end(), ',', '.');
        EXPECT_EQ(point.lines[i], expected) << i;
    }
}

// ------------------------------------------------------------------ chart

ChartOp rect(int x1, int y1, int x2, int y2, Brush brush, int fontSize = 7)
{
    // Font size defaults to 7, the size every bar and mark op below uses.
    return ChartOp::rectangle(x1, y1, x2, y2, brush, fontSize);
}

TEST_F(SummaryLayout, RangeChartBarsFromMinimumToMaximumWithAMarkAtTheMean)
{
    // Format 0, units of 10^-2. Largest maximum 50 -> top 55; a value v
    // stands at row 179 - ceil(v * 160 / 55); slots 93 pixels wide (280 / 3),
    // bars inset by 23, marks by 11. Criterion 2 is all 0: five rows up from row 179.
    const std::vector<SummaryRow> rows = {row(0, 1, 1000, 2000, 3000), row(0, 2, 0, 0, 0),
                                          row(0, 3, 4000, 4550, 5000), row(1, 1, 0, 0, 100)};
    // Group 0 in Format 0 with a comma separator. The ops begin with the same frame a by-criterion
    // chart draws.
    const RangeChart chart = drawRangeChart(rows, 0, 0, ',');
    ASSERT_EQ(chart.problem, RangeChartProblem::None);
    const std::vector<ChartOp> frame = drawChartFrame(ChartKind::ByCriterion);
    ASSERT_GT(chart.ops.size(), frame.size() + 6);
    EXPECT_EQ(std::vector<ChartOp>(chart.ops.begin(), chart.ops.begin() + frame.size()), frame);

    const Brush black{true, kBlack};
    // Criterion 1 traced: maximum 30 gives row 179 - ceil(4800/55) = 179 - 88 = 91, the bar's top.
    // Minimum 10 gives row 149, whose bottom edge is 150. Mean 20 gives row 120, and the mark
    // spans 119 to 122. The slot starts at x 35, so the bar runs 58 to 105 and the mark 46 to 117.
    // Each criterion takes the palette colour at its own index.
    const std::vector<ChartOp> bars = {
        rect(58, 91, 105, 150, {true, kBarPalette[0]}), rect(46, 119, 117, 122, black),    // 10, 20, 30
        rect(151, 175, 198, 180, {true, kBarPalette[1]}), rect(139, 178, 210, 181, black),  // 0, 0, 0
        rect(244, 33, 291, 63, {true, kBarPalette[2]}), rect(232, 45, 303, 48, black),     // 40, 45.5, 50
    };
    EXPECT_EQ(std::vector<ChartOp>(chart.ops.begin() + frame.size(), chart.ops.begin() + frame.size() + 6), bars);

    // Then the criterion numbers and the scale of top 55.
    std::vector<std::string> texts;
    for (std::size_t k = frame.size() + 6; k < chart.ops.size(); ++k)
        if (chart.ops[k].kind == ChartOp::Kind::Text)
            texts.push_back(chart.ops[k].text);
    // Scale labels run from top 55 down in quarters to 0, written with the comma separator.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "55", "41,25", "27,5", "13,75", "0"}));
    // The last op is drawn with a hollow brush.
    EXPECT_FALSE(chart.ops.back().brush.solid);

    // An actor's group is drawn from its own rows only: top 5 for its 1.
    const RangeChart actor = drawRangeChart(rows, 1, 0, '.');
    ASSERT_EQ(actor.problem, RangeChartProblem::None);
    EXPECT_EQ(actor.ops.back().text, "0");
    EXPECT_EQ(actor.ops[actor.ops.size() - 8].text, "5");
}

TEST_F(SummaryLayout, RangeChartOfOneVariantSitsWhereTheBarChartPutsItsBars)
{
    // One calculation: minimum, mean and maximum are its weights, so the
    // scale is the bar charts' and every mean mark is centred on the top
    // row of the criterion's bar.
    StorePtr live = ProjectStore::allocate();
    StorePtr s = ProjectStore::allocate();
    // KARDO_TEST_DATA names the test data directory; FAIL in the failure callback makes any failed
    // calculation fail the test.
    readProjectFile(std::string(KARDO_TEST_DATA) + "/calc_archive.pdo", *live, *s);
    for (int digits : {0, 1, 2}) {
        std::vector<ResultSet> sets;
        computeResultSets(*s, {ResultScope::AllActors, {Real6(5)}, digits},
                          [&](const ResultSet& r) { sets.push_back(r); }, [](const ResultFailure&) { FAIL(); });
        ASSERT_FALSE(sets.empty());
        // A summary of one result set has equal minimum, mean and maximum, which are its weights.
        SummaryBuilder b(digits);
        b.add(sets[0]);
        const RangeChart chart = drawRangeChart(b.rows(), 0, digits, ',');
        ASSERT_EQ(chart.problem, RangeChartProblem::None);
        const ChartScale scale = chartScale(s->criteriaCount, sets[0].results);
        const std::vector<ChartOp> frame = drawChartFrame(ChartKind::ByCriterion);
        for (int t = 1; t <= s->criteriaCount; ++t) {
            // After the frame, ops alternate bar then mark for each criterion, so index 2t - 1 is
            // criterion t's mark. Its y1 is one row above the value's row, hence the + 1.
            const ChartOp& mark = chart.ops[frame.size() + 2 * static_cast<std::size_t>(t) - 1];
            EXPECT_EQ(mark.y1 + 1, scale.barTop[static_cast<std::size_t>(t - 1)]) << digits << " " << t;
            EXPECT_EQ(mark.x1, (t - 1) * scale.barWidth + 35 + scale.barWidth / 8);
        }
        // The top scale label equals the bar charts' top for the same results.
        EXPECT_EQ(chart.ops[chart.ops.size() - 8].text, decimal(scale.top));
    }
}

TEST_F(SummaryLayout, RangeChartRefusalsNameTheProblemAndTheValue)
{
    struct Case {
        std::vector<SummaryRow> rows;
        int group;
        RangeChartProblem problem;
        long long value;
    };
    // Value carries the detail: the missing group 7, the out-of-sequence criterion 3, criterion 0,
    // the fiftieth criterion, or the criterion whose range is negative, has its mean above its
    // maximum, or lies beyond the scale.
    const std::vector<Case> cases = {
        {{}, 0, RangeChartProblem::NoRows, 0},
        {{row(0, 1, 0, 0, 0)}, 7, RangeChartProblem::NoRows, 7},
        {{row(0, 1, 0, 0, 0), row(0, 3, 0, 0, 0)}, 0, RangeChartProblem::BadCriterion, 3},
        {{row(0, 0, 0, 0, 0)}, 0, RangeChartProblem::BadCriterion, 0},
        {groupsOf(1, 50), 0, RangeChartProblem::BadCriterion, 50},
        {{row(0, 1, -1, 0, 0)}, 0, RangeChartProblem::BadRange, 1},
        {{row(0, 1, 0, 0, 0), row(0, 2, 10, 30, 20)}, 0, RangeChartProblem::BadRange, 2},
        {{row(0, 1, 0, 0, 100'000'001)}, 0, RangeChartProblem::OutOfScale, 1},
    };
    for (const Case& c : cases) {
        const RangeChart chart = drawRangeChart(c.rows, c.group, 0, ',');
        EXPECT_EQ(chart.problem, c.problem) << c.value;
        EXPECT_EQ(chart.value, c.value);
        EXPECT_TRUE(chart.ops.empty());
    }
    // Digits outside 0 to 2 are refused as BadFormat with the digits as value.
    for (int digits : {-1, 3}) {
        const RangeChart chart = drawRangeChart({row(0, 1, 0, 0, 0)}, 0, digits, ',');
        EXPECT_EQ(chart.problem, RangeChartProblem::BadFormat);
        EXPECT_EQ(chart.value, digits);
    }
    // 49 criteria are drawn: bars 5 pixels wide, no numbers.
    EXPECT_EQ(drawRangeChart(groupsOf(1, 49), 0, 0, ',').problem, RangeChartProblem::None);
}

// ------------------------------------------------------------------ pages

TEST_F(SummaryLayout, PrintedSummaryHeaderAndOnePage)
{
    setCriteria(2);
    const std::vector<SummaryRow> rows = groupsOf(2, 2);
    SummaryPrintHeader header;
    header.z = Real6(2.5L);
    header.digits = 0;
    header.calculations = 4;
    const std::vector<PrintedDocument> docs = composeSummaryReport(*store, rows, header, ',');
    ASSERT_EQ(docs.size(), 1u);
    const SummaryListing listing = summaryListing(*store, rows, 0, ',');
    // Lines step 80 units down from 680, and table rows start at 920. The blank row between groups
    // still takes its 80, which is why 1080 is skipped.
    std::vector<PrintedText> expected = {
        {100, 100, cp("SYNTHÈSE DES ACTEURS :"), 7, true},
        {100, 260, "    Valeur Z : 2,5", 7, true},
        {100, 340, "    Format : 0", 7, true},
        {100, 420, "    Calculs : 4", 7, true},
        {100, 600, std::string(100, '='), 7, true},
        {100, 680, cp("POIDS NORMÉS :"), 7, true},
        {100, 760, summaryHeadingLine(), 7, true},
        {100, 840, std::string(100, '_'), 7, true},
        {100, 920, listing.lines[0], 7, true},
        {100, 1000, listing.lines[1], 7, true},
        // row 2 is the blank line between the groups, left undrawn
        {100, 1160, listing.lines[3], 7, true},
        {100, 1240, listing.lines[4], 7, true},
        {100, 1320, std::string(100, '_'), 7, true},
        {100, 1400, std::string(100, '='), 7, true},
    };
    EXPECT_EQ(docs[0].texts, expected);

    // Failures are appended to the calculations line. Only the Z value follows the point
    // separator.
    header.failures = 2;
    EXPECT_EQ(composeSummaryReport(*store, rows, header, '.')[0].texts[1].text, "    Valeur Z : 2.5");
    EXPECT_EQ(composeSummaryReport(*store, rows, header, '.')[0].texts[3].text, cp("    Calculs : 4    Échecs : 2"));
    // Each variant with its recorded Z: the Z line says so, in French
    // whatever the settings.
    header.recordedZ = true;
    EXPECT_EQ(composeSummaryReport(*store, rows, header, '.')[0].texts[1].text,
              cp("    Valeur Z : Z enregistré de chaque variante"));
    header.recordedZ = false;

    // Nothing calculated: one page with its header and closing rules.
    const std::vector<PrintedDocument> empty = composeSummaryReport(*store, {}, header, ',');
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].texts.size(), 10u);
    EXPECT_EQ(empty[0].texts[8].y, 920);
}

TEST_F(SummaryLayout, PrintedSummaryKeepsGroupsTogetherOnPagesOfSixtyRows)
{
    // n criteria, groups "tous" and actors; the first line of each page
    // names the group it starts with.
    struct Case {
        int n;
        int groups;
        std::vector<std::string> pageStarts;
        std::vector<int> rowsPerPage;  // table rows used, blank rows included
    };
    // A page holds at most 60 table rows, counting the blank row before each later group, and a
    // group that would overflow starts the next page. For 20 criteria: 20 + 1 + 20 = 41, and a
    // further 21 would make 62, so actor 2 moves on. For 5 criteria and 11 groups, ten groups take
    // 50 + 9 = 59.
    const std::vector<Case> cases = {
        {20, 3, {"tous", "Acteur 2"}, {41, 20}},                       // 20+1+20, then 20
        {19, 3, {"tous"}, {59}},                                       // 19+1+19+1+19 fits exactly
        {29, 3, {"tous", "Acteur 2"}, {59, 29}},                       // 29+1+29 fits 60
        {49, 3, {"tous", "Acteur 1", "Acteur 2"}, {49, 49, 49}},       // each group a page
        {5, 11, {"tous", "Acteur 10"}, {59, 5}},                       // ten groups of 5 + 9 blanks
    };
    for (const Case& c : cases) {
        setCriteria(c.n);
        SummaryPrintHeader header;
        header.z = Real6(3);
        header.digits = 0;
        const std::vector<PrintedDocument> docs = composeSummaryReport(*store, groupsOf(c.groups, c.n), header, ',');
        ASSERT_EQ(docs.size(), c.pageStarts.size()) << c.n << " " << c.groups;
        for (std::size_t p = 0; p < docs.size(); ++p) {
            const std::vector<PrintedText>& texts = docs[p].texts;
            const bool last = p + 1 == docs.size();
            // The page number appears in the title only when the report has more than one page.
            EXPECT_EQ(texts[0].text, cp("SYNTHÈSE DES ACTEURS") +
                                         (docs.size() > 1 ? " (Page " + decimal(static_cast<long long>(p) + 1) + "/" +
                                                                decimal(static_cast<long long>(docs.size())) + ")"
                                                          : std::string()) +
                                         " :");
            EXPECT_EQ(texts[8].y, 920);
            EXPECT_EQ(texts[8].text.substr(0, c.pageStarts[p].size()), c.pageStarts[p]) << c.n << " page " << p;
            const int rows = c.rowsPerPage[p];
            // The last page closes with an underscore rule then an equals rule; earlier pages end
            // with only the equals rule, placed just after their rows.
            const PrintedText& closing = texts[texts.size() - (last ? 2 : 1)];
            EXPECT_EQ(closing.y, 920 + 80 * rows) << c.n << " page " << p;
            EXPECT_EQ(closing.text, std::string(100, last ? '_' : '='));
            EXPECT_EQ(texts.back().text, std::string(100, '='));
            for (const PrintedText& t : texts) {
                EXPECT_EQ(t.x, 100);
                EXPECT_LE(t.y, 5800);
                EXPECT_EQ(t.pointSize, 7);
                EXPECT_TRUE(t.bold);
            }
        }
    }
}

}  // namespace
