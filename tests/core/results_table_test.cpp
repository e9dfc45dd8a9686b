/*
 * Checks the fixed-column text of the results table: criterion lines, white-card lines, the rule,
 * the total, the header fields and the order in which criteria are listed. The WorkedTable fixture
 * fills a four-criterion store, derives ranks and class starts from the entered classes, and only
 * then calls computeWeights. Each test passes that store and its WeightResults to
 * resultsTableLines or resultsHeader. Positions are read through cols, which counts columns from
 * 1, so each number is pinned by the column of its separator (62 for the weight, 74 for the
 * normalized weight), whichever separator is passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/ranking.hpp"
#include "core/results_table.hpp"
#include "core/weights.hpp"

using namespace kardo;

namespace {

// Only the number, code and title are set. A line built from the record shows them as "number -
// (code) title", as the expected texts below show.
CriterionRecord criterion(const char* number, const char* code, const char* title)
{
    CriterionRecord c;
    c.number = Cp1252View(number);
    c.code = Cp1252View(code);
    c.title = Cp1252View(title);
    return c;
}

// Columns counted from 1.
std::string cols(const std::string& line, std::size_t first, std::size_t last)
{
    // Columns first..last map to the zero-based substring at first - 1 of length last - first + 1,
    // so columns 31..39 give substr(30, 9). A first column past the end of the line makes substr
    // throw std::out_of_range.
    return line.substr(first - 1, last - first + 1);
}

// Classes 1, 2, 2, 3, white cards 0 and 1, Z = 5, one decimal: weights
// 1, 2,33, 2,33, 5 and normalized weights 9,4, 21,8, 21,9, 46,9.
class WorkedTable : public ::testing::Test {
protected:
    // Ranks and class starts must be derived before computeWeights reads the working state. A
    // failed ASSERT here ends SetUp, and the test body is then not run.
    void SetUp() override
    {
        s = std::make_unique<ProjectStore>();
        s->resetForNewProject();
        s->criteria[1] = criterion("1", "Cti", "Co\xFBts d'implantation");                  // 30 characters
        s->criteria[2] = criterion("2", "Imp", "Impact sur l'environnement naturel");     // cut after 34
        s->criteria[3] = criterion("3", "Acc", "Accessibilit\xE9");
        s->criteria[4] = criterion("4", "Sec", "S\xE9" "curit\xE9");
        s->criteriaCount = 4;
        s->addActor(Cp1252View("Dupont"));
        s->cursor.currentIteration = 2;
        s->cursor.currentVariant = 3;
        const int classes[] = {1, 2, 2, 3};
        for (int t = 1; t <= 4; ++t)
            s->working.enteredClass[t] = classes[t - 1];
        ASSERT_EQ(deriveRanks(4, s->working.enteredClass, s->working.rank, nullptr), RankingCheck::Ok);
        deriveClassStarts(4, s->working.rank, s->working.classStart);
        // Index t of whiteCards is the gap after class t: the table prints 0 between classes 1 and
        // 2, and 1 between classes 2 and 3.
        s->working.whiteCards[1] = 0;
        s->working.whiteCards[2] = 1;
        s->working.zValue = 5;
        r = computeWeights(*s);
    }

    std::unique_ptr<ProjectStore> s;
    WeightResults r;
};

TEST_F(WorkedTable, LinesColumnByColumn)
{
    const std::vector<std::string> lines = resultsTableLines(*s, r, ',');
    ASSERT_EQ(lines.size(), 8u);  // 4 criteria + 2 white-card lines, rule, total
    // The data lines are the criteria plus one white-card line for each gap between classes: 4 +
    // (3 - 1) = 6.
    EXPECT_EQ(resultsDataLineCount(4, r.classCount), 6);

    // Criterion 1: text of 30 characters, dots in 31..39, class 1, weights 1 and 9,4.
    const std::string& l1 = lines[0];
    // The length follows the text: the 30-character text gives 196, and the 34-character cut text
    // of criterion 2 gives 200.
    EXPECT_EQ(l1.size(), 30u + 166u);
    EXPECT_EQ(cols(l1, 1, 30), "1 - (Cti) Co\xFBts d'implantation");
    EXPECT_EQ(cols(l1, 31, 39), std::string(9, '.'));
    EXPECT_EQ(cols(l1, 40, 43), "   1");
    EXPECT_EQ(cols(l1, 44, 60), std::string(17, ' '));
    EXPECT_EQ(cols(l1, 61, 62), "1 ");  // no comma: ends in 61, 62 stays blank
    EXPECT_EQ(cols(l1, 63, 71), std::string(9, ' '));
    // With the comma in column 74, 9,4 takes columns 73..75 and column 72 stays blank.
    EXPECT_EQ(cols(l1, 72, 75), " 9,4");
    EXPECT_EQ(l1.substr(75), std::string(l1.size() - 75, ' '));

    // White cards between classes 1 and 2: the count ends in column 50.
    EXPECT_EQ(lines[1], std::string(49, ' ') + "0" + std::string(150, ' '));

    // Criterion 2: cut after 34 characters, five dots, weights 2,33 and 21,8.
    const std::string& l2 = lines[2];
    EXPECT_EQ(l2.size(), 200u);
    EXPECT_EQ(cols(l2, 1, 34), "2 - (Imp) Impact sur l'environneme");
    EXPECT_EQ(cols(l2, 35, 39), ".....");
    EXPECT_EQ(cols(l2, 43, 43), "2");
    EXPECT_EQ(cols(l2, 60, 65), " 2,33 ");
    EXPECT_EQ(cols(l2, 71, 76), " 21,8 ");

    // Criterion 3: 21,9 after the handing out of units.
    const std::string& l3 = lines[3];
    EXPECT_EQ(cols(l3, 1, 23), "3 - (Acc) Accessibilit\xE9");
    EXPECT_EQ(cols(l3, 24, 39), std::string(16, '.'));
    EXPECT_EQ(cols(l3, 43, 43), "2");
    EXPECT_EQ(cols(l3, 61, 64), "2,33");
    // The four normalized weights, 9,4 + 21,8 + 21,9 + 46,9, make exactly 100,0, the total printed
    // on the last line.
    EXPECT_EQ(cols(l3, 72, 75), "21,9");

    // lines[4] is the white-card line between classes 2 and 3, and its count 1 ends in column 50
    // like the 0 above.
    EXPECT_EQ(cols(lines[4], 48, 51), "  1 ");

    const std::string& l4 = lines[5];
    EXPECT_EQ(cols(l4, 43, 43), "3");
    EXPECT_EQ(cols(l4, 60, 62), " 5 ");
    EXPECT_EQ(cols(l4, 72, 75), "46,9");

    EXPECT_EQ(lines[6], std::string(150, '_'));
    EXPECT_EQ(lines[7].size(), 200u);
    EXPECT_EQ(cols(lines[7], 70, 74), " 100 ");
    // Index 70 is column 71, so 100 fills columns 71..73 and ends just before the normalized
    // weight's separator column, as whole numbers do.
    EXPECT_EQ(lines[7].find_first_not_of(' '), 70u);
}

TEST_F(WorkedTable, NumbersStandOnTheSeparatorOfTheSettings)
{
    // Under English settings the points take the columns of the French
    // commas: the tables of both differ only in that character.
    const std::vector<std::string> comma = resultsTableLines(*s, r, ',');
    const std::vector<std::string> point = resultsTableLines(*s, r, '.');
    ASSERT_EQ(point.size(), comma.size());
    for (std::size_t i = 0; i < comma.size(); ++i) {
        std::string expected = comma[i];
        // Replacement starts at index kResultsLastDotColumn, so commas in the text part of a line
        // are left as they are in both tables.
        for (std::size_t k = kResultsLastDotColumn; k < expected.size(); ++k)
            if (expected[k] == ',')
                expected[k] = '.';
        EXPECT_EQ(point[i], expected) << "line " << i;
    }
    EXPECT_EQ(cols(point[2], 60, 65), " 2.33 ");
    EXPECT_EQ(cols(point[2], 71, 76), " 21.8 ");
    EXPECT_EQ(cols(comma[2], 60, 65), " 2,33 ");
}

TEST(ResultsLines, NumbersAlignOnEitherSeparator)
{
    struct Case {
        Extended value;
        char separator;
        std::size_t column;  // the separator's column, or where the number ends + 1
        const char* text;    // from the column before the separator's
    };
    const Case cases[] = {
        {4.67L, ',', 62, "4,67"},   {4.67L, '.', 62, "4.67"},
        {12.25L, ',', 62, "12,25"}, {12.25L, '.', 62, "12.25"},
        {20, ',', 62, "20"},        {20, '.', 62, "20"},         // no separator: ends in column 61
        {0.01L, ',', 74, "0,01"},   {0.01L, '.', 74, "0.01"},
        {18.3L, ',', 74, "18,3"},   {18.3L, '.', 74, "18.3"},
        // Scientific notation keeps its separator after the first digit.
        {12345678, ',', 74, "1,234568E+0007"}, {12345678, '.', 74, "1.234568E+0007"},
    };
    const CriterionRecord c = criterion("1", "C", "T");
    for (const Case& k : cases) {
        const std::string text = k.text;
        const std::size_t p = text.find(k.separator);
        // before counts the characters ahead of the separator, or the whole text when there is
        // none, so the number starts at column - before. For example, 4,67 at 62 starts in 61, and
        // 20 ends in 61.
        const std::size_t before = p == std::string::npos ? text.size() : p;
        // Cases at the weight's separator column pass the value as the weight, and the others as
        // the normalized weight, with 1 in the other slot.
        const std::string line = k.column == kResultsWeightComma
                                     ? resultsCriterionLine(c, 1, k.value, 1, k.separator)
                                     : resultsCriterionLine(c, 1, 1, k.value, k.separator);
        EXPECT_EQ(cols(line, k.column - before, k.column - before + text.size() - 1), text) << k.text;
        // Index column - before - 2 is the column just before the number, and column - before +
        // size - 1 is the one just after it. For 4,67 these are columns 60 and 65.
        EXPECT_EQ(line[k.column - before - 2], ' ') << k.text;
        EXPECT_EQ(line[k.column - before + text.size() - 1], ' ') << k.text;
    }
}

TEST_F(WorkedTable, HeaderFields)
{
    const ResultsHeader h = resultsHeader(*s, ',');
    EXPECT_EQ(h, (ResultsHeader{Cp1252Text("Dupont"), Cp1252Text("2"), Cp1252Text("3"), Cp1252Text("1"), Cp1252Text("5")}));
    // Z set to 5 printed as "5" with no decimal part; 2.5 prints with the separator passed, as
    // 2,5.
    s->working.zValue = 2.5L;
    EXPECT_EQ(resultsHeader(*s, ',').z.bytes(), "2,5");
}

TEST(ResultsLines, NumbersOfEveryWidth)
{
    const CriterionRecord c = criterion("12", "ABCDE", "T");
    // Whole-number normalized weight: last digit in column 73, column 74 blank.
    std::string line = resultsCriterionLine(c, 12, 1, 20, ',');
    EXPECT_EQ(cols(line, 1, 16), "12 - (ABCDE) T..");
    EXPECT_EQ(cols(line, 42, 43), "12");
    EXPECT_EQ(cols(line, 71, 74), " 20 ");

    // 4,67 and 18,3: 4 in 61, comma in 62, 67 in 63-64; 18 in 72-73, comma in 74, 3 in 75.
    line = resultsCriterionLine(c, 3, 4.67L, 18.3L, ',');
    EXPECT_EQ(cols(line, 60, 65), " 4,67 ");
    EXPECT_EQ(cols(line, 71, 76), " 18,3 ");
    // 12,25 starts in column 60, one column earlier than 4,67, because two digits precede the
    // comma. 0,01 keeps its comma in column 74.
    line = resultsCriterionLine(c, 3, 12.25L, 0.01L, ',');
    EXPECT_EQ(cols(line, 59, 65), " 12,25 ");
    EXPECT_EQ(cols(line, 72, 77), " 0,01 ");

    // White-card counts end in column 50 whatever their width, so 12 takes columns 49..50.
    EXPECT_EQ(cols(resultsWhiteCardLine(12), 48, 51), " 12 ");
    // An empty slot inside 1..n still gets its line.
    EXPECT_EQ(cols(resultsCriterionLine(CriterionRecord{}, 1, 1, 1, ','), 1, 10), " - () ....");
}

TEST(ResultsLines, TableOrderFollowsTheClassesThenTheNumbers)
{
    auto s = std::make_unique<ProjectStore>();
    // Classes 3, 1, 2, 3, 2: ranks 4, 1, 2, 4, 2; class starts 1, 2, 4, 6.
    const int classes[] = {3, 1, 2, 3, 2};
    for (int t = 1; t <= 5; ++t)
        s->working.enteredClass[t] = classes[t - 1];
    deriveRanks(5, s->working.enteredClass, s->working.rank, nullptr);
    // deriveClassStarts returns the number of classes, 3 here, which is then passed as the last
    // argument of criteriaInTableOrder.
    EXPECT_EQ(deriveClassStarts(5, s->working.rank, s->working.classStart), 3);
    const std::vector<TableEntry> order = criteriaInTableOrder(5, s->working, 3);
    std::vector<std::pair<int, int>> got;
    for (const TableEntry& e : order)
        got.emplace_back(e.classNumber, e.criterion);
    // Pairs are (class, criterion). Criteria that share a class come in increasing number, so 3
    // comes before 5 in class 2.
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {2, 5}, {3, 1}, {3, 4}}));
}

}  // namespace
