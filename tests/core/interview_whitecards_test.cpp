/*
 * Drives the white-card step of an interview on a ranked project. It builds the table that groups
 * criteria by class, with a gap line between classes, then reads counts typed into those gaps,
 * checks a typed total, and adds further rankings (iterations) and variants. Each test gets its
 * store from ranked(), which enters criteria, adds one actor and passes the rank screen. The
 * interview functions then change working, actors[2] and cursor together. The tests fill the table
 * before storing counts, because filling creates the variant the counts go to and yields the gap
 * lines that enterWhiteCount checks against.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/interview.hpp"
#include "french.hpp"
#include "core/layout.hpp"

using namespace kardo;

namespace {

// The three fields of criteria entry as typed; the tests write them as
// Windows-1252 bytes.
CriterionFields typedFields(std::string_view title, std::string_view code, std::string_view number)
{
    return {Cp1252View(title), Cp1252View(code), Cp1252View(number)};
}

// The middle line of each gap between classes: 43 spaces put its text at column 44. The tests find
// gaps by comparing whole lines with this value.
const std::string kGapText = std::string(43, ' ') + "#cartes blanches";

// A project with n criteria and one actor whose first ranking has the
// given classes, accepted by the rank screen.
std::unique_ptr<ProjectStore> ranked(const std::vector<int>& classes)
{
    auto s = std::make_unique<ProjectStore>();
    s->resetForNewProject();
    const int n = static_cast<int>(classes.size());
    for (int t = 1; t <= n; ++t) {
        // Criterion 1 gets a title long enough to be cut in the white-card line (see
        // CriterionLineColumns). The others get short numbered titles and codes K2, K3 and so on.
        const std::string title = t == 1 ? "Co\xFBts d'implantation et d'entretien" : "Crit\xE8re " + decimal(t);
        const std::string code = t == 1 ? "Cti" : "K" + decimal(t);
        const auto out = enterCriterion(*s, CriteriaButton::Continue, typedFields(title, code, decimal(t)));
        EXPECT_TRUE(out.stored);
    }
    EXPECT_EQ(identifyActor(*s, Cp1252View("Jean")), ActorEntry::Added);
    // Classes are written straight into working.enteredClass, 1-based like the criteria, as if
    // typed on the rank screen; checkRankScreen must then accept them.
    for (int t = 1; t <= n; ++t)
        s->working.enteredClass[t] = classes[static_cast<std::size_t>(t - 1)];
    EXPECT_TRUE(checkRankScreen(*s).passed());
    return s;
}

// Copies elements 1..count of a 1-based IntArray, so slot 0 never takes part in a comparison.
std::vector<int> firstOf(const IntArray& a, int count)
{
    std::vector<int> v;
    for (int i = 1; i <= count; ++i)
        v.push_back(a[i]);
    return v;
}

// Returns the 0-based indices of lines equal to kGapText, so table.gapLines can be checked against
// the lines actually built.
std::vector<int> gapTextIndices(const std::vector<std::string>& lines)
{
    std::vector<int> v;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == kGapText)
            v.push_back(static_cast<int>(i));
    return v;
}

TEST(WhiteCardTable, ExampleRankingLineByLine)
{
    auto s = ranked({3, 1, 2, 3, 2});
    // A stale count must be cleared by filling: whiteCards is all zero afterwards.
    s->working.whiteCards[4] = 5;  // left from an earlier table
    // A leftover class start beyond the new ones must be overwritten as well, since the stored
    // class starts are compared with working's through index 8.
    s->actors[2].iterations[1].classStart[7] = 3;

    const WhiteCardTable table = fillWhiteCardTable(*s);
    ASSERT_TRUE(table.show);
    ASSERT_EQ(table.lines.size(), 13u);
    const auto crit = [&](int t) { return whiteCardCriterionLine(s->criteria[t], s->working.enteredClass[t]); };
    // Classes 3,1,2,3,2 give class 1 = criterion 2, class 2 = criteria 3 and 5, and class 3 =
    // criteria 1 and 4, each class listed in criterion order. Between classes come a 68-dash rule,
    // the gap line and a 67-dash rule, and 74 and 70 underscores frame the table: 5 + 3*3 - 1 = 13
    // lines.
    const std::vector<std::string> expected = {
        std::string(74, '_'), crit(2), std::string(68, '-'), kGapText, std::string(67, '-'), crit(3), crit(5),
        std::string(68, '-'), kGapText, std::string(67, '-'), crit(1), crit(4), std::string(70, '_'),
    };
    EXPECT_EQ(table.lines, expected);
    EXPECT_EQ(table.gapLines, (std::vector<int>{3, 8}));

    EXPECT_EQ(s->actors[2].iterations[1].variantCount, 1);
    EXPECT_EQ(s->cursor.currentVariant, 1);
    // Class starts are the first sorted position of each class (1, 2 and 4), then n + 1 = 6 as an
    // end mark, then zeros.
    EXPECT_EQ(firstOf(s->working.classStart, 8), (std::vector<int>{1, 2, 4, 6, 0, 0, 0, 0}));
    EXPECT_EQ(firstOf(s->actors[2].iterations[1].classStart, 8), firstOf(s->working.classStart, 8));
    EXPECT_EQ(firstOf(s->working.whiteCards, 5), (std::vector<int>{0, 0, 0, 0, 0}));
    // gapLineIndices rebuilds the gap lines from class starts alone: gap k sits at classStart[k+1]
    // + 3k - 2, giving 2 + 1 = 3 and 4 + 4 = 8.
    EXPECT_EQ(gapLineIndices(s->working.classStart), table.gapLines);
}

TEST(WhiteCardTable, CriterionLineColumns)
{
    auto s = ranked({3, 1, 2, 3, 2});
    // 43 characters: the first 34 are kept, dots in 35..39.
    const std::string longLine = whiteCardCriterionLine(s->criteria[1], 3);
    // Every table line is padded with spaces to 200 characters.
    ASSERT_EQ(longLine.size(), 200u);
    EXPECT_EQ(longLine.substr(0, 34), "1 (Cti) Co\xFBts d'implantation et d'");
    EXPECT_EQ(longLine.substr(34, 5), ".....");
    // The class is right-aligned in columns 40 to 44.
    EXPECT_EQ(longLine.substr(39, 5), "    3");
    EXPECT_EQ(longLine.substr(44), std::string(156, ' '));

    const std::string shortLine = whiteCardCriterionLine(s->criteria[2], 12);
    EXPECT_EQ(shortLine.substr(0, 17), "2 (K2) Crit\xE8re 2.");
    // This text is 16 characters long, so dots start at column 17 and run through column 39.
    EXPECT_EQ(shortLine.substr(16, 23), std::string(23, '.'));
    EXPECT_EQ(shortLine.substr(39, 5), "   12");
    EXPECT_EQ(shortLine.size(), 200u);

    // Exactly 34 characters: no dot in column 34, dots in 35..39.
    CriterionRecord c;
    c.number = Cp1252View("9");
    c.code = Cp1252View("X");
    c.title = Cp1252View(std::string(28, 't'));
    const std::string exact = whiteCardCriterionLine(c, 1);
    EXPECT_EQ(exact.substr(0, 34), "9 (X) " + std::string(28, 't'));
    EXPECT_EQ(exact.substr(34, 5), ".....");
}

TEST(WhiteCardTable, GapLinesFollowTheClassStarts)
{
    const struct {
        std::vector<int> classes;
        std::vector<int> classStarts;  // through m + 2
        std::vector<int> gaps;
    } cases[] = {
        {{1, 2, 2}, {1, 2, 4, 0}, {3}},                          // two classes: S_1 + 2
        {{2, 1, 1, 2}, {1, 3, 5, 0}, {4}},
        {{4, 3, 2, 1}, {1, 2, 3, 4, 5, 0}, {3, 7, 11}},          // one criterion per class
        {{1, 2, 3, 1, 3, 4}, {1, 3, 4, 6, 7, 0}, {4, 8, 13}},
    };
    for (const auto& c : cases) {
        auto s = ranked(c.classes);
        const int n = static_cast<int>(c.classes.size());
        // There is one more class than gaps. The n + 3m - 1 lines are the n criterion lines, three
        // lines per gap and two framing rules; for classes 1,2,3,1,3,4 that gives 6 + 12 - 1 = 17.
        const int m = static_cast<int>(c.gaps.size()) + 1;
        const WhiteCardTable table = fillWhiteCardTable(*s);
        ASSERT_TRUE(table.show);
        EXPECT_EQ(static_cast<int>(table.lines.size()), n + 3 * m - 1);
        // Checking through m + 2 also proves that the slot after the end mark n + 1 stays zero.
        EXPECT_EQ(firstOf(s->working.classStart, m + 2), c.classStarts);
        EXPECT_EQ(table.gapLines, c.gaps);
        EXPECT_EQ(gapTextIndices(table.lines), c.gaps);
        EXPECT_EQ(gapLineIndices(s->working.classStart), c.gaps);
    }
}

TEST(WhiteCardTable, PositionWithoutClassStopsTheWalk)
{
    auto s = ranked({1, 2, 2});
    // Ranks 1, 3, 3 leave position 2 with no criterion, so the walk stops there: the class starts
    // are 1, 2, then zeros.
    s->working.rank[1] = 1;  // a ranking the rank screen would not pass
    s->working.rank[2] = 3;
    s->working.rank[3] = 3;
    s->working.whiteCards[1] = 4;

    const WhiteCardTable table = fillWhiteCardTable(*s);
    // The table is not shown, yet the variant is still created and old counts are still cleared.
    // The lines built so far end with the rule closing the first gap.
    EXPECT_FALSE(table.show);
    EXPECT_EQ(s->actors[2].iterations[1].variantCount, 1);
    EXPECT_EQ(s->cursor.currentVariant, 1);
    EXPECT_EQ(firstOf(s->working.classStart, 4), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(firstOf(s->actors[2].iterations[1].classStart, 4), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(s->working.whiteCards[1], 0);
    ASSERT_EQ(table.lines.size(), 5u);
    EXPECT_EQ(table.lines.back(), std::string(67, '-'));
}

TEST(WhiteCardTable, FullIterationRefusedWithoutChange)
{
    auto s = ranked({1, 2});
    // With ten variants already present, filling throws IndexError and leaves both the count and
    // the cursor unchanged.
    s->actors[2].iterations[1].variantCount = kMaxVariants;
    s->cursor.currentVariant = 4;
    EXPECT_THROW(fillWhiteCardTable(*s), IndexError);
    EXPECT_EQ(s->actors[2].iterations[1].variantCount, kMaxVariants);
    EXPECT_EQ(s->cursor.currentVariant, 4);
}

TEST(WhiteCardTable, IntervalleChoice)
{
    const std::vector<int> gaps{3, 8};
    // -1 is passed as no line chosen; only indices listed in gaps are accepted.
    EXPECT_EQ(chooseGapLine(-1, gaps), GapChoice::NoSelection);
    EXPECT_EQ(chooseGapLine(3, gaps), GapChoice::Gap);
    EXPECT_EQ(chooseGapLine(8, gaps), GapChoice::Gap);
    for (int line : {0, 1, 2, 4, 7, 9, 12})
        EXPECT_EQ(chooseGapLine(line, gaps), GapChoice::NotAGap) << line;
    EXPECT_EQ(french(gapChoiceMessage(GapChoice::NoSelection)), "Choisir une ligne");
    EXPECT_EQ(french(gapChoiceMessage(GapChoice::NotAGap)), "Cette ligne ne peut pas être chosie");
    EXPECT_EQ(french(gapChoiceMessage(GapChoice::Gap)), "");
    // gapOfLine returns the 1-based position of the line within gaps, or 0 when the line is not a
    // gap.
    EXPECT_EQ(gapOfLine(gaps, 8), 2);
    EXPECT_EQ(gapOfLine(gaps, 5), 0);
    // An emptied table (all class starts 0) has no gap line.
    EXPECT_TRUE(gapLineIndices(IntArray{}).empty());
}

TEST(WhiteCount, ReadAsWholeNumberOfZeroOrMore)
{
    const struct {
        const char* text;
        long long value;  // -1 = refused
    } cases[] = {
        {"0", 0},   {"7", 7},       {" 7", 7},   {"+3", 3},          {"$10", 16}, {"2147483647", 2147483647},
        {"-1", -1}, {"7 ", -1},     {"", -1},    {"  ", -1},         {"x", -1},   {"2147483648", -1},
        {"-0", 0},  {"3.5", -1},
    };
    // Leading spaces and a plus sign are accepted, but a trailing space is not. -0 reads as 0, and
    // a leading $ reads the rest in base 16 ($10 gives 16). Values above 2147483647, negative
    // values and fractions are refused.
    for (const auto& c : cases) {
        const auto v = readWhiteCount(c.text);
        // -1 in the cases stands for an empty optional.
        EXPECT_EQ(v ? static_cast<long long>(*v) : -1, c.value) << "[" << c.text << "]";
    }
}

TEST(WhiteCount, EnteredCountLineColumns)
{
    const struct {
        const char* typed;
        int first;  // column of the first character
    } cases[] = {{"7", 55}, {" 7", 54}, {"+3", 54}, {"12", 54}, {"123", 53}, {"2000000000", 46}};
    for (const auto& c : cases) {
        const std::string line = enteredCountGapLine(c.typed);
        const std::string typed = c.typed;
        std::string expected = std::string(200, ' ');
        // The text is kept exactly as typed and right-aligned, so its last character lands in
        // column 55: 3 characters start at column 53, 10 at column 46.
        expected.replace(static_cast<std::size_t>(c.first - 1), typed.size(), typed);
        EXPECT_EQ(line, expected) << "[" << c.typed << "]";
    }
    const std::string longText = "+" + std::string(59, '0') + "7";
    const std::string line = enteredCountGapLine(longText);
    // Text longer than 55 characters keeps only its last 55, in columns 1 to 55.
    EXPECT_EQ(line.substr(0, 55), longText.substr(longText.size() - 55));
    EXPECT_EQ(line.size(), 200u);
}

TEST(WhiteCount, StoredOnlyIntoAGapOfTheTableShown)
{
    auto s = ranked({3, 1, 2, 3, 2});
    const WhiteCardTable table = fillWhiteCardTable(*s);
    VariantRecord& variant = s->actors[2].iterations[1].variants[1];

    auto out = enterWhiteCount(*s, 8, table.gapLines, " 7");
    EXPECT_EQ(out.result, CountEntry::Stored);
    EXPECT_EQ(out.gap, 2);
    EXPECT_EQ(out.line, enteredCountGapLine(" 7"));
    EXPECT_EQ(s->working.whiteCards[2], 7);
    EXPECT_EQ(variant.whiteCards[2], 7);

    EXPECT_EQ(enterWhiteCount(*s, 3, table.gapLines, "+3").result, CountEntry::Stored);
    // Refused input leaves the 3 stored just before.
    EXPECT_EQ(enterWhiteCount(*s, 3, table.gapLines, "-1").result, CountEntry::Refused);
    EXPECT_EQ(enterWhiteCount(*s, 3, table.gapLines, "").result, CountEntry::Refused);
    EXPECT_EQ(s->working.whiteCards[1], 3);
    EXPECT_EQ(variant.whiteCards[1], 3);

    // A line that is not a gap of the table now shown stores nothing: a
    // criterion line, no press of "Intervalle", a table emptied since, a
    // table refilled with fewer classes.
    for (const auto& [line, gaps] : std::vector<std::pair<int, std::vector<int>>>{
             {5, table.gapLines}, {-1, table.gapLines}, {8, {}}, {8, {3}}}) {
        // Each case must leave the counts 3, 7, 0 untouched: a criterion line, no selection, an
        // empty gap list, and a gap list without 8.
        EXPECT_EQ(enterWhiteCount(*s, line, gaps, "9").result, CountEntry::NotStored) << line;
        EXPECT_EQ(firstOf(s->working.whiteCards, 3), (std::vector<int>{3, 7, 0}));
        EXPECT_EQ(firstOf(variant.whiteCards, 3), (std::vector<int>{3, 7, 0}));
    }
    // The cursor on no variant: nothing stored, nothing thrown.
    s->cursor.currentVariant = 0;
    // With currentVariant 0, storeWhiteCount reports false instead of throwing.
    EXPECT_FALSE(storeWhiteCount(*s, 8, table.gapLines, 9));
    s->cursor.currentVariant = 1;

    // A count of 0 is stored and shown.
    out = enterWhiteCount(*s, 8, table.gapLines, "0");
    EXPECT_EQ(out.result, CountEntry::Stored);
    EXPECT_EQ(s->working.whiteCards[2], 0);
    EXPECT_EQ(out.line[54], '0');
    // The total is now 3 + 0 from the two gaps.
    EXPECT_EQ(whiteTotal(s->working), 3);
}

TEST(WhiteTotal, LargeCountsDoNotOverflow)
{
    auto s = ranked({4, 3, 2, 1});
    const WhiteCardTable table = fillWhiteCardTable(*s);
    // Four classes give three gaps.
    for (int line : table.gapLines)
        ASSERT_EQ(enterWhiteCount(*s, line, table.gapLines, "2000000000").result, CountEntry::Stored);
    const auto cont = continueWhiteCardTable(*s);
    // Three counts of 2000000000 sum to 6000000000, which is beyond 32 bits, and the total must
    // still come out whole.
    EXPECT_EQ(cont.total, 6000000000LL);
    EXPECT_FALSE(cont.showNotice);

    const struct {
        const char* typed;
        TotalCheck result;
    } cases[] = {
        {"6000000000", TotalCheck::Match},      {" 6000000000", TotalCheck::Match},
        {"+6000000000", TotalCheck::Match},     {"$165A0BC00", TotalCheck::Match},
        {"5999999999", TotalCheck::Mismatch},   {"1705032704", TotalCheck::Mismatch},
        {"-6000000000", TotalCheck::Mismatch},  {"", TotalCheck::Unreadable},
        {"6000000000 ", TotalCheck::Unreadable}, {"six", TotalCheck::Unreadable},
        {"99999999999999999999", TotalCheck::Unreadable},
    };
    // Typed totals are read like counts, but up to at least 6000000000, and a minus sign still
    // reads (it gives a mismatch). 1705032704 is 6000000000 minus 2^32 and must not match. An
    // unreadable entry gets no message.
    for (const auto& c : cases) {
        const auto out = checkWhiteTotal(c.typed, cont.total);
        EXPECT_EQ(out.result, c.result) << "[" << c.typed << "]";
        // Only a mismatch gets a message, and that message quotes the table's total.
        EXPECT_EQ(french(out.message), c.result == TotalCheck::Mismatch ? "Erreur! Le tableau en mentionne 6000000000" : "")
            << c.typed;
    }
    EXPECT_EQ(checkWhiteTotal("0", 0).result, TotalCheck::Match);
    EXPECT_EQ(french(checkWhiteTotal("1", 0).message), "Erreur! Le tableau en mentionne 0");
}

TEST(WhiteTotal, OlderVariantLeadsToTheNotice)
{
    auto s = ranked({1, 2});
    fillWhiteCardTable(*s);
    // With three variants and the cursor on the first, continuing shows the notice; with the
    // cursor on the last, it does not.
    s->actors[2].iterations[1].variantCount = 3;
    s->cursor.currentVariant = 1;
    EXPECT_TRUE(continueWhiteCardTable(*s).showNotice);
    s->cursor.currentVariant = 3;
    EXPECT_FALSE(continueWhiteCardTable(*s).showNotice);
}

TEST(FurtherRankings, NewIterationCopiesTheRanksOnly)
{
    auto s = ranked({3, 1, 2, 3, 2});
    ASSERT_EQ(startWhiteCards(*s).step, QuestionStep::Proceed);
    ActorRecord& actor = s->actors[2];
    // Slot 6 lies beyond n = 5 and must stay out of the copy.
    actor.iterations[1].rank[6] = 77;  // beyond n: not copied
    s->working.whiteCards[1] = 5;

    ASSERT_EQ(addFurtherIteration(*s), QuestionStep::Proceed);
    EXPECT_EQ(actor.iterationCount, 2);
    EXPECT_EQ(s->cursor.currentIteration, 2);
    // Ranks 4,1,2,4,2 are the class start of each criterion: class 3 starts at position 4, class 1
    // at 1 and class 2 at 2.
    EXPECT_EQ(firstOf(actor.iterations[2].rank, 6), (std::vector<int>{4, 1, 2, 4, 2, 0}));
    EXPECT_EQ(actor.iterations[2].variantCount, 0);
    EXPECT_EQ(firstOf(actor.iterations[2].classStart, 3), (std::vector<int>{0, 0, 0}));
    // The cursor keeps the previous iteration's variant until "Non".
    EXPECT_EQ(s->cursor.currentVariant, 1);
    EXPECT_EQ(s->working.whiteCards[1], 5);

    // The first table of the new iteration creates that iteration's variant 1.
    const auto table = startWhiteCards(*s);
    EXPECT_EQ(table.step, QuestionStep::Proceed);
    EXPECT_TRUE(table.table.show);
    EXPECT_EQ(actor.iterations[2].variantCount, 1);
    EXPECT_EQ(s->cursor.currentVariant, 1);
    // This iteration has its variant now.
    EXPECT_EQ(startWhiteCards(*s).step, QuestionStep::Notice);
    EXPECT_EQ(actor.iterations[2].variantCount, 1);
}

TEST(FurtherRankings, OlderIterationAndTheLimitOfTwenty)
{
    auto s = ranked({1, 2});
    ActorRecord& actor = s->actors[2];
    ASSERT_EQ(addFurtherIteration(*s), QuestionStep::Proceed);

    s->cursor.currentIteration = 1;  // taken back from the browser
    // Adding from an older iteration is refused with a notice and changes nothing.
    EXPECT_EQ(addFurtherIteration(*s), QuestionStep::Notice);
    EXPECT_EQ(actor.iterationCount, 2);
    EXPECT_EQ(s->cursor.currentIteration, 1);

    // A cursor past the count is brought back to it before adding.
    s->cursor.currentIteration = 5;
    ASSERT_EQ(addFurtherIteration(*s), QuestionStep::Proceed);
    EXPECT_EQ(actor.iterationCount, 3);
    EXPECT_EQ(s->cursor.currentIteration, 3);

    while (actor.iterationCount < kMaxIterations)
        ASSERT_EQ(addFurtherIteration(*s), QuestionStep::Proceed);
    // After 20 iterations, the last copy still carries ranks 1 and 2.
    EXPECT_EQ(s->cursor.currentIteration, 20);
    EXPECT_EQ(firstOf(actor.iterations[20].rank, 2), (std::vector<int>{1, 2}));

    // At the limit, only closing is offered, and the count and cursor stay at 20.
    EXPECT_EQ(addFurtherIteration(*s), QuestionStep::CloseOnly);
    EXPECT_EQ(actor.iterationCount, 20);
    EXPECT_EQ(s->cursor.currentIteration, 20);
}

TEST(FurtherVariants, NewVariantCopiesTheWhiteCards)
{
    auto s = ranked({3, 1, 2, 3, 2});
    const WhiteCardTable table = startWhiteCards(*s).table;
    ASSERT_TRUE(enterWhiteCount(*s, 3, table.gapLines, "4").result == CountEntry::Stored);
    ASSERT_TRUE(enterWhiteCount(*s, 8, table.gapLines, "7").result == CountEntry::Stored);
    IterationRecord& iteration = s->actors[2].iterations[1];
    // Slot 50 is set in the variant only, so the copy must take the variant's counts rather than
    // working's.
    iteration.variants[1].whiteCards[50] = 11;  // copied with the other 49
    s->working.whiteCards[50] = 0;

    ASSERT_EQ(addFurtherVariant(*s), QuestionStep::Proceed);
    EXPECT_EQ(iteration.variantCount, 2);
    EXPECT_EQ(s->cursor.currentVariant, 2);
    EXPECT_EQ(iteration.variants[2].whiteCards, iteration.variants[1].whiteCards);
    // working.whiteCards is reloaded from the copy, so its slot 50 holds 11 again.
    EXPECT_EQ(s->working.whiteCards, iteration.variants[1].whiteCards);

    // Counts now go to variant 2 only.
    ASSERT_TRUE(storeWhiteCount(*s, 8, table.gapLines, 1));
    EXPECT_EQ(iteration.variants[2].whiteCards[2], 1);
    EXPECT_EQ(iteration.variants[1].whiteCards[2], 7);
}

TEST(FurtherVariants, OlderVariantAndTheLimitOfTen)
{
    auto s = ranked({1, 2});
    startWhiteCards(*s);
    IterationRecord& iteration = s->actors[2].iterations[1];
    ASSERT_EQ(addFurtherVariant(*s), QuestionStep::Proceed);

    s->cursor.currentVariant = 1;
    // Adding from an older variant returns Notice and changes nothing.
    EXPECT_EQ(addFurtherVariant(*s), QuestionStep::Notice);
    EXPECT_EQ(iteration.variantCount, 2);
    EXPECT_EQ(s->cursor.currentVariant, 1);

    s->cursor.currentVariant = 7;  // past the count: brought back to it first
    ASSERT_EQ(addFurtherVariant(*s), QuestionStep::Proceed);
    EXPECT_EQ(iteration.variantCount, 3);
    EXPECT_EQ(s->cursor.currentVariant, 3);

    while (iteration.variantCount < kMaxVariants)
        ASSERT_EQ(addFurtherVariant(*s), QuestionStep::Proceed);
    EXPECT_EQ(s->cursor.currentVariant, 10);
    // At ten variants, only closing is offered and nothing is added.
    EXPECT_EQ(addFurtherVariant(*s), QuestionStep::CloseOnly);
    EXPECT_EQ(iteration.variantCount, 10);
    EXPECT_EQ(s->cursor.currentVariant, 10);
}

TEST(FurtherVariants, RankingWithoutVariantHasNothingToCopy)
{
    auto s = ranked({1, 2});
    s->working.whiteCards[1] = 3;
    // No table was filled, so there is no variant to copy, and the working counts stay as they
    // were.
    EXPECT_EQ(addFurtherVariant(*s), QuestionStep::CloseOnly);
    EXPECT_EQ(s->actors[2].iterations[1].variantCount, 0);
    EXPECT_EQ(s->working.whiteCards[1], 3);
}

}  // namespace

// The weights calculated last belong to the ranking and variant that were in
// hand: once another is taken (a new white-card table, a further ranking or
// variant), they no longer count as computed, so that neither the log nor
// a printed report puts them under the new one's header. A step that takes
// no other leaves them as they were.
TEST(ResultsInHand, ForgottenWhenAnotherRankingOrVariantIsTaken)
{
    const struct {
        const char* what;
        std::function<void(ProjectStore&)> step;
        bool forgotten;
    } cases[] = {
        {"the first white-card table", [](ProjectStore& s) { EXPECT_EQ(startWhiteCards(s).step, QuestionStep::Proceed); },
         true},
        {"a further variant",
         [](ProjectStore& s) {
             startWhiteCards(s);
             // startWhiteCards has just cleared resultsReady, so it is set again to see whether
             // addFurtherVariant clears it.
             s.resultsReady = true;
             EXPECT_EQ(addFurtherVariant(s), QuestionStep::Proceed);
         },
         true},
        {"a further ranking", [](ProjectStore& s) { EXPECT_EQ(addFurtherIteration(s), QuestionStep::Proceed); }, true},
        {"the white-card table again, refused",
         [](ProjectStore& s) {
             startWhiteCards(s);
             s.resultsReady = true;
             // The second start is refused with Notice, so the resultsReady set just before must
             // survive.
             EXPECT_EQ(startWhiteCards(s).step, QuestionStep::Notice);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = ranked({1, 2, 2, 3});
        // Set before each step, so that the step alone decides whether it is cleared.
        s->resultsReady = true;
        c.step(*s);
        EXPECT_EQ(s->resultsReady, !c.forgotten);
    }
}
