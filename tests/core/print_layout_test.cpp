/*
 * Checks the page texts built for printing: composeCriteriaList gives one document for the whole
 * list, and composeResultsReport gives one or two documents made of a header, the table's lines
 * and closing rules. Each expected text sits at x 100 on rows 80 apart, so tests compare whole
 * documents for equality. The fixture fills the actor name, cursor, format digits and Z value that
 * the header prints; setCriteria fills number, code and title for each criterion. Expected strings
 * are written in UTF-8 and converted to cp1252 before comparing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors.hpp"
#include "core/layout.hpp"
#include "core/print_layout.hpp"
#include "core/text.hpp"

using namespace kardo;

namespace {

// Expected texts are written in UTF-8 here and converted, so that the
// escapes of the composing code are checked against a second spelling.
std::string cp(const char* utf8) { return utf8ToCp1252(utf8).bytes(); }

// Builds an expected text at x 100 with the given row and size and the last flag set, matching
// what the composers produce.
PrintedText at(int y, const std::string& text, int size)
{
    return PrintedText{100, y, text, size, true};
}

// One-page reports close with the 80-wide rule and two-page reports with the 100-wide one; kTotal
// matches the total line that table() builds.
const std::string kEquals80(80, '=');
const std::string kEquals100(100, '=');
const std::string kUnderscores80(80, '_');
// The total line as built by table(): 70 spaces then "100".
const std::string kTotal = std::string(70, ' ') + "100";

class PrintLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        store = std::make_unique<ProjectStore>();
        store->working.actorName = Cp1252View(cp("Hélène"));
        store->cursor.currentIteration = 2;
        store->cursor.currentVariant = 3;
        store->DecimalDigits = 1;
        store->working.zValue = 2.5L;
    }

    // Criteria k from 1 to n get number k, code "Ck" and title "Titre k"; entries past n keep what
    // they held.
    void setCriteria(int n)
    {
        store->criteriaCount = n;
        for (int k = 1; k <= n; ++k) {
            store->criteria[k].number = Cp1252View(decimal(k));
            store->criteria[k].code = Cp1252View("C" + decimal(k));
            store->criteria[k].title = Cp1252View("Titre " + decimal(k));
        }
    }

    // The results list as the table holds it: L data lines, then its own
    // rule and total lines, which the report must not print.
    static std::vector<std::string> table(int dataLines)
    {
        // Data lines are padded to test that long lines are printed unchanged; the report prints
        // its own 80-wide rule and total instead of the table's 150-wide rule.
        std::vector<std::string> lines;
        for (int k = 0; k < dataLines; ++k)
            lines.push_back("ligne " + decimal(k) + std::string(190, ' '));
        lines.push_back(std::string(150, '_'));
        lines.push_back(std::string(70, ' ') + "100");
        return lines;
    }

    static std::vector<PrintedText> header(const char* title, const std::string& topRule, const char* z)
    {
        // Header rows sit at y 100, 260, 340, 420, 600, 680, 760 and 840, so the first table line
        // of any page is at 920.
        return {
            at(100, cp(title), 7),
            at(260, cp("    Acteur : Hélène  Iteration : 2    Variante : 3"), 7),
            at(340, "    Format : 1", 7),
            at(420, std::string("    Valeur Z : ") + z, 7),
            at(600, topRule, 7),
            at(680, cp("RÉSULTATS :"), 7),
            at(760, cp("Numéro - (Code) Intitulé               Rang Intervalle  P. Non Nor.  P. Normés"), 7),
            at(840, kUnderscores80, 7),
        };
    }

    static std::vector<PrintedText> tail(const std::vector<PrintedText>& texts, std::size_t count)
    {
        // Returns the last count texts; count must not exceed the vector's size.
        return {texts.end() - static_cast<std::ptrdiff_t>(count), texts.end()};
    }

    std::unique_ptr<ProjectStore> store;
};

TEST_F(PrintLayout, CriteriaListPlacesEveryRowBetweenTwoRules)
{
    setCriteria(2);
    store->criteria[2].title = Cp1252View(cp("Qualité de vie"));
    // Rows start at 340 and step by 80, with size 8 throughout.
    const auto docs = composeCriteriaList(*store);
    ASSERT_EQ(docs.size(), 1u);
    const std::vector<PrintedText> expected = {
        at(100, cp("LISTE DES CRITÈRES : Numéro - (Code) Intitulé"), 8),
        at(260, kEquals100, 8),
        at(340, "     1 - (C1) Titre 1", 8),
        at(420, cp("     2 - (C2) Qualité de vie"), 8),
        at(500, kEquals100, 8),
    };
    EXPECT_EQ(docs[0].texts, expected);
}

TEST_F(PrintLayout, CriteriaListIsNeverPaginated)
{
    setCriteria(49);
    const auto docs = composeCriteriaList(*store);
    ASSERT_EQ(docs.size(), 1u);
    // Title, two rules and 49 rows make 52 texts; row 49 lands at 340 + 48 x 80 = 4180 and the
    // closing rule one step lower.
    ASSERT_EQ(docs[0].texts.size(), 52u);
    EXPECT_EQ(docs[0].texts[50], at(4180, "     49 - (C49) Titre 49", 8));
    EXPECT_EQ(docs[0].texts.back(), at(4260, kEquals100, 8));

    // No criteria: the two rules on consecutive rows.
    setCriteria(0);
    const auto empty = composeCriteriaList(*store);
    // With no criteria the closing rule takes the first row, 340.
    ASSERT_EQ(empty[0].texts.size(), 3u);
    EXPECT_EQ(empty[0].texts[2], at(340, kEquals100, 8));
}

TEST_F(PrintLayout, CriteriaCountPastTheTableIsAnErrorNotACrash)
{
    setCriteria(49);
    // A count beyond the criteria table must end in IndexError, not in a read past it.
    store->criteriaCount = 51;
    EXPECT_THROW(composeCriteriaList(*store), IndexError);
}

TEST_F(PrintLayout, HeaderTextsWithEitherSeparator)
{
    setCriteria(3);
    store->working.actorName = Cp1252View("");
    // 7/3 prints with seven significant digits, and the empty actor name leaves two spaces before
    // "Iteration".
    store->working.zValue = 7.0L / 3.0L;
    store->cursor.currentIteration = 12;
    store->cursor.currentVariant = 10;
    store->DecimalDigits = 2;
    for (const auto& [sep, z] : {std::pair{',', "2,333333"}, std::pair{'.', "2.333333"}}) {
        const auto docs = composeResultsReport(*store, 2, table(4), sep);
        ASSERT_EQ(docs.size(), 1u);
        const auto& t = docs[0].texts;
        ASSERT_GE(t.size(), 8u);
        EXPECT_EQ(t[1].text, "    Acteur :   Iteration : 12    Variante : 10");
        EXPECT_EQ(t[2].text, "    Format : 2");
        EXPECT_EQ(t[3].text, std::string("    Valeur Z : ") + z);
    }
}

TEST_F(PrintLayout, OnePageReportWithRulesOf80)
{
    // 6 criteria in 3 classes: 8 table lines.
    setCriteria(6);
    // The report prints L = n + m - 1 table lines: 6 + 3 - 1 = 8, from y 920 to 1480, followed by
    // its rule, total and closing rule.
    const auto lines = table(8);
    const auto docs = composeResultsReport(*store, 3, lines, ',');
    ASSERT_EQ(docs.size(), 1u);

    std::vector<PrintedText> expected = header("RAPPORT D'ACTIVITÉ :", kEquals80, "2,5");
    for (int k = 0; k < 8; ++k)
        expected.push_back(at(920 + 80 * k, lines[static_cast<std::size_t>(k)], 7));
    expected.push_back(at(1560, kUnderscores80, 7));
    expected.push_back(at(1640, kTotal, 7));
    expected.push_back(at(1720, kEquals80, 7));
    EXPECT_EQ(docs[0].texts, expected);
}

TEST_F(PrintLayout, ThirtyCriteriaOnePageThirtyOneTwo)
{
    const struct {
        int n;
        int m;
        std::vector<const char*> titles;
    } cases[] = {
        {30, 1, {"RAPPORT D'ACTIVITÉ :"}},
        {30, 30, {"RAPPORT D'ACTIVITÉ :"}},
        {31, 1, {"RAPPORT D'ACTIVITÉ (Page 1) :", "RAPPORT D'ACTIVITÉ (Page 2) :"}},
        {49, 49, {"RAPPORT D'ACTIVITÉ (Page 1) :", "RAPPORT D'ACTIVITÉ (Page 2) :"}},
    };
    for (const auto& c : cases) {
        setCriteria(c.n);
        // Thirty criteria stay on one page whatever the class count; thirty-one or more always
        // give two pages.
        const auto docs = composeResultsReport(*store, c.m, table(c.n + c.m - 1), ',');
        ASSERT_EQ(docs.size(), c.titles.size()) << c.n;
        for (std::size_t d = 0; d < docs.size(); ++d)
            EXPECT_EQ(docs[d].texts[0], at(100, cp(c.titles[d]), 7)) << c.n << " page " << d + 1;
    }
}

TEST_F(PrintLayout, TwoPageReportSplitsAfterThirtyPlusHalfTheClasses)
{
    // 31 criteria in 5 classes: L = 35, P = 32.
    setCriteria(31);
    const auto lines = table(35);
    const auto docs = composeResultsReport(*store, 5, lines, ',');
    ASSERT_EQ(docs.size(), 2u);

    std::vector<PrintedText> page1 = header("RAPPORT D'ACTIVITÉ (Page 1) :", kEquals100, "2,5");
    for (int k = 0; k <= 31; ++k)
        page1.push_back(at(920 + 80 * k, lines[static_cast<std::size_t>(k)], 7));
    // Page 1 closes with the 100-wide rule straight after its last line, with no total.
    page1.push_back(at(920 + 80 * 32, kEquals100, 7));
    EXPECT_EQ(docs[0].texts, page1);

    std::vector<PrintedText> page2 = header("RAPPORT D'ACTIVITÉ (Page 2) :", kEquals100, "2,5");
    page2.push_back(at(920, lines[32], 7));
    page2.push_back(at(1000, lines[33], 7));
    page2.push_back(at(1080, lines[34], 7));
    page2.push_back(at(1160, kUnderscores80, 7));
    page2.push_back(at(1240, kTotal, 7));
    page2.push_back(at(1320, kEquals100, 7));
    EXPECT_EQ(docs[1].texts, page2);
}

TEST_F(PrintLayout, ShortTableIsPrintedAsItStands)
{
    // One page, emptied table: the closing lines take the first rows.
    setCriteria(6);
    // Eight header texts and three closing ones make 11, with the closing lines from 920.
    auto docs = composeResultsReport(*store, 3, {}, ',');
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_EQ(docs[0].texts.size(), 11u);
    EXPECT_EQ(tail(docs[0].texts, 3),
              (std::vector<PrintedText>{at(920, kUnderscores80, 7), at(1000, kTotal, 7), at(1080, kEquals80, 7)}));

    // Two pages, table ending before the split: page 2 has no rows.
    setCriteria(31);
    std::vector<std::string> lines = {"a", "b", "c"};
    // Three lines end before P = 32: page 1 holds all three, then its rule, and page 2 has only
    // its header and closing lines.
    docs = composeResultsReport(*store, 5, lines, ',');
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(tail(docs[0].texts, 4), (std::vector<PrintedText>{at(920, "a", 7), at(1000, "b", 7),
                                                                 at(1080, "c", 7), at(1160, kEquals100, 7)}));
    EXPECT_EQ(docs[1].texts.size(), 11u);
    EXPECT_EQ(docs[1].texts[8], at(920, kUnderscores80, 7));

    // Two pages, table ending after the split: page 2 stops at its end.
    lines.assign(33, "x");
    // 33 lines run past P: 32 go on page 1 and the one left is printed alone on page 2 before the
    // closing lines.
    docs = composeResultsReport(*store, 5, lines, ',');
    EXPECT_EQ(docs[0].texts.back(), at(920 + 80 * 32, kEquals100, 7));
    EXPECT_EQ(tail(docs[1].texts, 4), (std::vector<PrintedText>{at(920, "x", 7), at(1000, kUnderscores80, 7),
                                                                 at(1080, kTotal, 7), at(1160, kEquals100, 7)}));
}

}  // namespace
