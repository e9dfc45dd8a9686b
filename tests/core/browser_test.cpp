/*
 * Tests the core functions that take an archived ranking or variant back into the working data and
 * rebuild the lists and tables shown for it. archive() builds the store most tests share: five
 * criteria, an actor whose two iterations have the same ranks, and two variants under the first
 * iteration. Its working state and cursor hold marker values, so each test can tell what was
 * replaced and what was left. The early cases check counting and class recovery directly; the
 * later ones check the fixed column layout of the refilled white-card table.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/browser.hpp"
#include "core/errors.hpp"
#include "core/layout.hpp"
#include "core/store.hpp"

using namespace kardo;

namespace {

IntArray ints(std::initializer_list<int> values)
{
    // Fills from index 1 and leaves index 0 at its default, so ints({4, 1}) sets a[1] = 4 and a[2]
    // = 1, matching the store's arrays read from 1.
    IntArray a;
    int i = 0;
    for (const int v : values)
        a[++i] = v;
    return a;
}

// Five criteria; actor 2 ("Bea") ranked them with classes 3, 1, 2, 3, 2
// (position ranks 4, 1, 2, 4, 2). Iteration 1 has its class starts and two
// variants; iteration 2 has the same ranks and no variant yet.
std::unique_ptr<ProjectStore> archive()
{
    auto s = std::make_unique<ProjectStore>();
    // Starts from an empty project, so counts and arrays hold only what follows.
    s->resetForNewProject();
    // Titles and codes are Windows-1252 bytes, as the store keeps them. The first title is longer
    // than 34 bytes, so the refilled table must cut it.
    const char* titles[] = {"Co\xFBts d'implantation et de maintenance", "D\xE9lai", "Qualit\xE9", "Risque",
                            "Image"};
    const char* codes[] = {"Cti", "D", "Q", "R", "Im"};
    for (int t = 1; t <= 5; ++t) {
        s->criteria[t].title = Cp1252View(titles[t - 1]);
        s->criteria[t].code = Cp1252View(codes[t - 1]);
        s->criteria[t].number = Cp1252View(std::to_string(t));
    }
    s->criteriaCount = 5;
    s->addActor(Cp1252View("Bea"));
    ActorRecord& a = s->actors[2];
    a.iterationCount = 2;
    for (int i = 1; i <= 2; ++i)
        a.iterations[i].rank = ints({4, 1, 2, 4, 2});
    // Starts 1, 2 and 4, closed by 6: positions 1, 2-3 and 4-5, which makes three classes.
    a.iterations[1].classStart = ints({1, 2, 4, 6});
    a.iterations[1].variantCount = 2;
    // Gap counts between classes 1 and 2, and between classes 2 and 3.
    a.iterations[1].variants[1].whiteCards = ints({2, 12});
    a.iterations[1].variants[2].whiteCards = ints({0, 123});
    // Another actor is in hand.
    s->cursor = {1, 5, 4};
    s->working.actorName = Cp1252View("Autre");
    // Markers that taking a ranking back must leave and taking a variant back must replace.
    s->working.classStart = ints({9, 9});
    s->working.whiteCards = ints({8, 8});
    return s;
}

TEST(Browser, ClassCountAndPositionCount)
{
    // Four starts give three classes; an empty array gives none.
    EXPECT_EQ(classCount(ints({1, 2, 4, 6})), 3);
    EXPECT_EQ(classCount(IntArray{}), 0);
    // Ranks 4, 1, 2, 4, 2 hold positions 1, 2 and 4, which makes three.
    EXPECT_EQ(rankPositionCount(5, ints({4, 1, 2, 4, 2})), 3);
    // The number of positions held, not the highest rank.
    EXPECT_EQ(rankPositionCount(3, ints({1, 1, 3})), 2);
    EXPECT_EQ(rankPositionCount(3, IntArray{}), 0);
}

TEST(Browser, RecoverClassesFromPositionRanks)
{
    const struct {
        int n;
        int m;
        IntArray rank;
        IntArray classes;
    } cases[] = {
        {5, 3, ints({4, 1, 2, 4, 2}), ints({3, 1, 2, 3, 2})},
        {3, 2, ints({1, 1, 3}), ints({1, 1, 2})},
        {3, 3, ints({1, 2, 3}), ints({1, 2, 3})},
        // Position 2 holds no criterion: the walk stops there, the rest keep 0.
        {3, 2, ints({1, 3, 3}), ints({1, 0, 0})},
        // Fewer classes than the ranking has: the upper criteria keep 0.
        {5, 2, ints({4, 1, 2, 4, 2}), ints({0, 1, 2, 0, 2})},
    };
    // Each case starts from a fresh array, so entries the walk never reaches must come out 0.
    for (const auto& c : cases) {
        IntArray classes;
        recoverClasses(c.n, c.m, c.rank, classes);
        EXPECT_TRUE(classes == c.classes) << "n=" << c.n << " m=" << c.m;
    }
}

TEST(Browser, IterationAndVariantLists)
{
    auto s = archive();
    // Actor 2 lists both iterations by number. Actor 1 has none, and actors 51 and 0 give empty
    // lists rather than throwing.
    EXPECT_EQ(iterationListLines(*s, 2), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(iterationListLines(*s, 1).empty());
    EXPECT_TRUE(iterationListLines(*s, 51).empty());
    EXPECT_TRUE(iterationListLines(*s, 0).empty());
    // Iteration 1 has two variants and iteration 2 none. Iteration 21 and actor 51 give empty
    // lists.
    EXPECT_EQ(variantListLines(*s, 2, 1), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(variantListLines(*s, 2, 2).empty());
    EXPECT_TRUE(variantListLines(*s, 2, 21).empty());
    EXPECT_TRUE(variantListLines(*s, 51, 1).empty());
}

TEST(Browser, RankTakesTheRankingBackWithItsClasses)
{
    for (const int iteration : {1, 2}) {  // with and without variants
        SCOPED_TRACE(iteration);
        auto s = archive();
        takeRankingBack(*s, 2, iteration);
        EXPECT_EQ(s->cursor.currentActor, 2);
        EXPECT_EQ(s->cursor.currentIteration, iteration);
        // The variant stays 4, the value archive put in the cursor.
        EXPECT_EQ(s->cursor.currentVariant, 4);
        EXPECT_EQ(s->working.actorName.bytes(), "Bea");
        EXPECT_TRUE(s->working.rank == ints({4, 1, 2, 4, 2}));
        EXPECT_TRUE(s->working.enteredClass == ints({3, 1, 2, 3, 2}));
        // A ranking taken back leaves the working class starts and white cards as they were.
        EXPECT_TRUE(s->working.classStart == ints({9, 9}));
        EXPECT_TRUE(s->working.whiteCards == ints({8, 8}));

        const std::vector<std::string> lines = rankScreenLines(*s);
        ASSERT_EQ(lines.size(), 5u);
        const int classes[] = {3, 1, 2, 3, 2};
        for (int t = 1; t <= 5; ++t) {
            std::string expected = rankTableLine(s->criteria[t]);
            // Index 55 of each rank-table line takes the criterion's class digit.
            expected[55] = static_cast<char>('0' + classes[t - 1]);
            EXPECT_EQ(lines[static_cast<std::size_t>(t - 1)], expected) << t;
        }
    }
}

TEST(Browser, RankTakesTheClassesFromTheRanksWhenClassStartsDisagree)
{
    // Class starts of one class only: without a variant they are not looked
    // at; with one they disagree with the ranks (a file written before such
    // ranks were refused), and the classes are still those of the ranks,
    // every criterion with one, ready to be stored again.
    auto s = archive();
    // A single class, against ranks that give three.
    s->actors[2].iterations[2].classStart = ints({1, 6});
    s->resultsReady = true;
    takeRankingBack(*s, 2, 2);
    // Taking the ranking back clears resultsReady.
    EXPECT_FALSE(s->resultsReady);
    EXPECT_TRUE(s->working.enteredClass == ints({3, 1, 2, 3, 2}));
    s->actors[2].iterations[2].variantCount = 1;
    takeRankingBack(*s, 2, 2);
    EXPECT_TRUE(s->working.enteredClass == ints({3, 1, 2, 3, 2}));
}

TEST(Browser, VariantTakesRanksClassStartsAndWhiteCardsBack)
{
    auto s = archive();
    // Six sevens: the sixth entry must be reset too, since the whole array is compared.
    s->working.enteredClass = ints({7, 7, 7, 7, 7, 7});
    s->resultsReady = true;
    takeVariantBack(*s, 2, 1, 2);
    EXPECT_FALSE(s->resultsReady);
    EXPECT_EQ(s->cursor.currentActor, 2);
    EXPECT_EQ(s->cursor.currentIteration, 1);
    EXPECT_EQ(s->cursor.currentVariant, 2);
    EXPECT_EQ(s->working.actorName.bytes(), "Bea");
    EXPECT_TRUE(s->working.rank == ints({4, 1, 2, 4, 2}));
    EXPECT_TRUE(s->working.classStart == ints({1, 2, 4, 6}));
    // Variant 2's counts 0 and 123 replace the working markers.
    EXPECT_TRUE(s->working.whiteCards == ints({0, 123}));
    EXPECT_TRUE(s->working.enteredClass == ints({3, 1, 2, 3, 2}));
}

TEST(Browser, OutOfRangeSelectionChangesNothing)
{
    auto s = archive();
    EXPECT_THROW(takeVariantBack(*s, 2, 1, 11), IndexError);
    EXPECT_THROW(takeVariantBack(*s, 2, 21, 1), IndexError);
    EXPECT_THROW(takeRankingBack(*s, 51, 1), IndexError);
    EXPECT_THROW(takeRankingBack(*s, 0, 1), IndexError);
    // After the four throws, the cursor and working data keep archive's markers, so a refused
    // selection changes nothing.
    EXPECT_EQ(s->cursor.currentActor, 1);
    EXPECT_EQ(s->cursor.currentIteration, 5);
    EXPECT_EQ(s->cursor.currentVariant, 4);
    EXPECT_EQ(s->working.actorName.bytes(), "Autre");
    EXPECT_TRUE(s->working.whiteCards == ints({8, 8}));
}

TEST(Browser, RefilledWhiteCardTableColumnByColumn)
{
    auto s = archive();
    takeVariantBack(*s, 2, 1, 1);
    const std::vector<std::string> lines = refilledWhiteCardTable(*s);
    // Class 1: criterion 2; class 2: criteria 3 and 5; class 3: criteria 1 and 4.
    ASSERT_EQ(lines.size(), 13u);
    // 73 underscores open the table, 73 dashes close a class, 68 dashes follow a gap line and 69
    // underscores end it.
    EXPECT_EQ(lines[0], std::string(73, '_'));
    EXPECT_EQ(lines[2], std::string(73, '-'));
    EXPECT_EQ(lines[4], std::string(68, '-'));
    EXPECT_EQ(lines[7], std::string(73, '-'));
    EXPECT_EQ(lines[9], std::string(68, '-'));
    EXPECT_EQ(lines[12], std::string(69, '_'));

    // Gap lines at S_g + 3g - 1: 3 and 8, each showing its count.
    const std::string blank(200, ' ');
    std::string gap1 = blank;
    // Counts start at index 54, so 12 takes indexes 54 and 55.
    gap1[54] = '2';
    EXPECT_EQ(lines[3], gap1);
    std::string gap2 = blank;
    gap2.replace(54, 2, "12");
    EXPECT_EQ(lines[8], gap2);

    // Criterion lines: text cut to 34, dots through column 39, class in 44.
    const struct {
        std::size_t index;
        std::string text;
        char cls;
    } rows[] = {
        {1, "2 - (D) D\xE9lai", '1'},
        {5, "3 - (Q) Qualit\xE9", '2'},
        {6, "5 - (Im) Image", '2'},
        {10, "1 - (Cti) Co\xFBts d'implantation et ", '3'},
        {11, "4 - (R) Risque", '3'},
    };
    // For example, the first criterion's text is cut at 34 bytes with its trailing blank kept. It
    // is then dotted through index 38, followed by four blanks, the class at 43 and blanks up to
    // 200.
    for (const auto& r : rows) {
        const std::string& line = lines[r.index];
        ASSERT_EQ(line.size(), 200u) << r.index;
        ASSERT_LE(r.text.size(), 34u);
        EXPECT_EQ(line.substr(0, r.text.size()), r.text) << r.index;
        EXPECT_EQ(line.substr(r.text.size(), 39 - r.text.size()), std::string(39 - r.text.size(), '.')) << r.index;
        EXPECT_EQ(line.substr(39, 4), "    ") << r.index;
        EXPECT_EQ(line[43], r.cls) << r.index;
        EXPECT_EQ(line.substr(44), std::string(156, ' ')) << r.index;
    }
}

TEST(Browser, RefilledLinesWithWideNumbers)
{
    // Two-digit class in columns 43 and 44.
    CriterionRecord c;
    c.number = Cp1252View("12");
    c.code = Cp1252View("X");
    c.title = Cp1252View("Y");
    const std::string line = refilledCriterionLine(c, 12);
    // Number, code and title are joined as "N - (code) title", then followed by dots.
    EXPECT_EQ(line.substr(0, 11), "12 - (X) Y.");
    // A two-digit class takes indexes 42 and 43, one place left of a single digit, so index 41
    // stays blank.
    EXPECT_EQ(line.substr(42, 2), "12");
    EXPECT_EQ(line[41], ' ');

    // Counts: one digit in 55, two in 55-56, a longer one goes on to the right.
    const struct {
        int count;
        std::string shown;
    } gaps[] = {{0, "0"}, {7, "7"}, {12, "12"}, {123, "123"}};
    for (const auto& g : gaps) {
        std::string expected(200, ' ');
        // Each count starts at index 54 whatever its width, so 123 runs on to 56.
        expected.replace(54, g.shown.size(), g.shown);
        EXPECT_EQ(refilledGapLine(g.count), expected) << g.count;
    }

    // Variant 2 of the archive: 0 and 123.
    auto s = archive();
    takeVariantBack(*s, 2, 1, 2);
    const std::vector<std::string> lines = refilledWhiteCardTable(*s);
    // Zero shows as "0" followed by a blank.
    EXPECT_EQ(lines[3].substr(54, 2), "0 ");
    EXPECT_EQ(lines[8].substr(54, 3), "123");
}

}  // namespace
