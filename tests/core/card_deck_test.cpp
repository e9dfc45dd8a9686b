/*
 * Checks that ranking criteria on the card table (CardDeck) leaves exactly the same results as the
 * classic rank and white-card screens, and tests the deck's moves, locking, undo, evaluation
 * statuses and validation into a ProjectStore. In each equivalence case, classicPath and
 * cardTablePath each build their own project with project() and each end in afterZScreen.
 * afterZScreen computes the weights, renders the table and log block, saves the project bytes and
 * runs pondo-calc on those bytes. The other tests build a CardDeck straight from a Layout of
 * stacks, one white count per gap and a Z text, then compare layout(), modified(), canUndo() and
 * undo(). Refused validations are shown to change nothing by comparing the saved project bytes
 * before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/card_deck.hpp"
#include "core/interview.hpp"
#include "core/layout.hpp"
#include "core/numbers.hpp"
#include "core/project_file.hpp"
#include "core/results_log.hpp"
#include "core/results_table.hpp"
#include "core/zfields.hpp"
#include "tools/calc_cli.hpp"

using namespace kardo;

namespace {

using Deck = CardDeck::Layout;

// A project of n criteria and one actor "Jean", nothing ranked yet.
std::unique_ptr<ProjectStore> project(int n, int digits)
{
    // Criteria go in through enterCriterion with Continue, as on the criteria screen, and every
    // one must come back stored.
    auto s = std::make_unique<ProjectStore>();
    s->resetForNewProject();
    for (int t = 1; t <= n; ++t) {
        // Criterion 1 gets a title with bytes above 0x7F, viewed as CP1252, so the compared
        // outputs also cover non-ASCII text; the other criteria get generated titles and the codes
        // K2, K3 and so on.
        const std::string title = t == 1 ? "Co\xFBts d'implantation et d'entretien" : "Crit\xE8re " + decimal(t);
        const std::string code = t == 1 ? "Cti" : "K" + decimal(t);
        const std::string number = decimal(t);
        const auto out = enterCriterion(*s, CriteriaButton::Continue,
                                        {Cp1252View(title), Cp1252View(code), Cp1252View(number)});
        EXPECT_TRUE(out.stored);
    }
    EXPECT_EQ(identifyActor(*s, Cp1252View("Jean")), ActorEntry::Added);
    // Each case's digits are set here, so the classic project and the card-table project of a case
    // share one format.
    s->setFormat(digits);
    return s;
}

// The actor, iteration and variant under the store's cursor, which openDeck and the CardDeck
// constructor take as the ranking the deck belongs to.
DeckSource inHand(const ProjectStore& s)
{
    return {s.cursor.currentActor, s.cursor.currentIteration, s.cursor.currentVariant};
}

// What a user reads and keeps once "Afficher" and "Enregistrer" have run,
// and what pondo-calc makes of the saved project.
struct Outputs {
    // Lines from resultsTableLines; logBlock is the results log block built from them, projectFile
    // is the raw saved bytes and pondoCalc is what pondo-calc writes to its output.
    std::vector<std::string> table;
    std::vector<std::string> logBlock;
    std::string projectFile;
    std::string pondoCalc;
    std::vector<std::string> weights;  // weight and normalized weight of each criterion
};

// Criteria are indexed from 1 in WeightResults; each entry is "weight normalized", both written by
// formatGeneral7 with a comma separator, so what is compared is the displayed text.
std::vector<std::string> weightTexts(int n, const WeightResults& r)
{
    std::vector<std::string> v;
    for (int t = 1; t <= n; ++t)
        v.push_back(formatGeneral7(r.weight[t], ',') + " " + formatGeneral7(r.normalizedWeight[t], ','));
    return v;
}

// "Afficher" of the Z screen in one-value mode with `zField`, then
// "Enregistrer", then "Sauver" and pondo-calc on the saved file.
Outputs afterZScreen(ProjectStore& s, const std::string& zField)
{
    ZFields f;
    f.single = zField;
    // The Z field text goes through the same one-value check as the Z screen; the outcome's status
    // is not looked at, only its z.
    const ZDisplayOutcome z = checkZForDisplay(f, ZMode::Single, ',');
    s.working.zValue = z.z;
    const WeightResults r = computeWeights(s);
    Outputs o;
    o.table = resultsTableLines(s, r, ',');
    o.logBlock = resultsLogBlock(s, r, o.table, ',');
    o.projectFile = projectFileBytes(s).bytes();
    o.weights = weightTexts(s.criteriaCount, r);
    std::istringstream in(o.projectFile);
    std::ostringstream out;
    std::ostringstream err;
    // pondo-calc reads the saved bytes from standard input ("-"), with Z 5 on its command line for
    // every case; a non-zero exit fails the test and prints what it wrote to err.
    EXPECT_EQ(runPondoCalc({"-", "--z", "5", "--decimals", decimal(s.DecimalDigits)}, in, out, err, ','), 0)
        << err.str();
    o.pondoCalc = out.str();
    return o;
}

struct DeckCase {
    const char* name;
    std::vector<int> classes;              // class of criterion t (1 the least important)
    std::vector<std::vector<int>> whites;  // per variant, one count per gap
    // Z as typed in the field, with a comma or a dot as the decimal mark.
    std::string z;
    // Passed to setFormat for both paths of the case.
    int digits;
};

std::vector<DeckCase> cases()
{
    std::vector<int> sevenClasses;
    std::vector<int> alone;
    for (int t = 1; t <= 49; ++t) {
        // Because 5 and 7 are coprime, (t*5)%7+1 runs through all seven classes in each run of
        // seven criteria, e.g. t=1 gives 6, t=2 gives 4, t=3 gives 2, t=7 gives 1, so the 49
        // criteria fill seven classes of seven.
        sevenClasses.push_back((t * 5) % 7 + 1);
        // Classes 49 down to 1, so every criterion sits alone and criterion 1 is the most
        // important.
        alone.push_back(50 - t);
    }
    // Each variant has one count per gap between distinct classes, that is the number of classes
    // minus one: {1, 2, 2, 3} has three classes and so two counts, {0, 1}.
    return {
        {"worked example", {1, 2, 2, 3}, {{0, 1}}, "5", 1},
        {"ex-aequo classes", {2, 1, 3, 1, 2, 3, 3}, {{2, 0}}, "7,5", 2},
        {"zero white cards", {1, 2, 3, 4}, {{0, 0, 0}}, "3", 0},
        {"one criterion alone", {1, 1, 2, 1, 1}, {{4}}, "10", 1},
        {"two variants", {3, 1, 2, 3, 2}, {{1, 2}, {0, 5}}, "2.5", 2},
        {"49 criteria in seven classes", sevenClasses, {{1, 0, 3, 2, 0, 5}, {0, 0, 0, 0, 0, 0}}, "20", 2},
        {"49 criteria each alone", alone, {std::vector<int>(48, 1)}, "49", 1},
    };
}

// The classic screens: a class per criterion on the rank screen and
// "Continuer", "Non" to the rankings question, a count per gap in the
// white-card table (and "Oui" to the variants question for each further
// variant), then Z.
Outputs classicPath(const DeckCase& c)
{
    const int n = static_cast<int>(c.classes.size());
    auto s = project(n, c.digits);
    for (int t = 1; t <= n; ++t) {
        std::string line;
        // Rows are indexed from 0 while criteria are numbered from 1, hence t - 1; every class
        // must be stored.
        EXPECT_EQ(enterClass(*s, t - 1, decimal(c.classes[static_cast<std::size_t>(t - 1)]), &line),
                  ClassEntry::Stored);
    }
    // The rank screen must pass before startWhiteCards builds the white-card table.
    EXPECT_TRUE(checkRankScreen(*s).passed());
    const WhiteCardsStep step = startWhiteCards(*s);
    EXPECT_EQ(step.step, QuestionStep::Proceed);
    for (std::size_t v = 0; v < c.whites.size(); ++v) {
        if (v > 0) {
            EXPECT_EQ(addFurtherVariant(*s), QuestionStep::Proceed);
        }
        for (std::size_t g = 0; g < c.whites[v].size(); ++g)
            EXPECT_EQ(enterWhiteCount(*s, step.table.gapLines[g], step.table.gapLines, decimal(c.whites[v][g])).result,
                      CountEntry::Stored);
    }
    return afterZScreen(*s, c.z);
}

// Lays the deck out with the table's moves from all the cards in one stack:
// each card in turn onto the stack of its class, or alone in a new stack in
// class order.
void layOut(CardDeck& deck, const std::vector<int>& classes)
{
    // Keeping one card per class is enough, since every card of that class ends on the same stack.
    std::map<int, int> representative;  // class -> a card in its stack
    for (int t = 1; t <= static_cast<int>(classes.size()); ++t) {
        const int c = classes[static_cast<std::size_t>(t - 1)];
        if (const auto it = representative.find(c); it != representative.end()) {
            EXPECT_TRUE(deck.dropOnStack(t, deck.placeOf(it->second).stack));
            continue;
        }
        // The nearest class above c already laid out gives the place: the new stack takes that
        // stack's index and so lands just left of it, keeping stacks in ascending class order;
        // with no class above it goes to the right end. For class 2, with only classes 1 and 3
        // laid out, it goes just before class 3's stack.
        const auto above = representative.upper_bound(c);
        const int place = above != representative.end() ? deck.placeOf(above->second).stack : deck.stackCount();
        deck.dropAsNewStack(t, place);
        representative[c] = t;
    }
}

Outputs cardTablePath(const DeckCase& c, std::vector<WeightResults>* shown)
{
    const int n = static_cast<int>(c.classes.size());
    auto s = project(n, c.digits);
    // Nothing is typed yet, so the deck must open unrefused as a single stack of all the cards.
    DeckOpening open = openDeck(*s, inHand(*s), DeckClasses::Working, "");
    EXPECT_TRUE(open.refusal.empty());
    CardDeck& deck = *open.deck;
    EXPECT_FALSE(deck.locked());
    EXPECT_EQ(deck.stackCount(), 1);
    layOut(deck, c.classes);
    // A move taken back leaves no trace.
    const Deck laid = deck.layout();
    // moveToNextStack can return false and change nothing; undo is called only when it moved, and
    // either way the layout must match the one taken before.
    if (deck.moveToNextStack(1)) {
        EXPECT_TRUE(deck.undo());
    }
    EXPECT_EQ(deck.layout(), laid);
    // Z is typed once here; later variants pass c.z to openDeck instead.
    EXPECT_TRUE(deck.setZText(c.z));
    std::string zField;
    for (std::size_t v = 0; v < c.whites.size(); ++v) {
        if (v > 0) {
            // "Oui" to the variants question: the table again, stacks locked.
            DeckOpening again = openDeck(*s, inHand(*s), DeckClasses::Working, c.z);
            EXPECT_TRUE(again.refusal.empty());
            // Assigns the new opening's locked deck to the object the first opening gave, which
            // the reference deck still names.
            deck = *again.deck;
            EXPECT_TRUE(deck.locked());
            EXPECT_FALSE(deck.moveToNextStack(1));
        }
        for (std::size_t g = 0; g < c.whites[v].size(); ++g)
            deck.setWhiteCards(static_cast<int>(g), c.whites[v][g]);
        // The results the cards show for this variant, kept so the test can compare the last ones
        // with the classic weights.
        const CardDeck::Evaluation e = deck.evaluate(s->DecimalScale, ',');
        EXPECT_TRUE(e.ok());
        shown->push_back(e.results);
        const DeckValidation done = validateDeck(*s, deck, ',');
        EXPECT_TRUE(done.stored) << technicalText(done.message);
        // validateDeck gives back the Z field text, which afterZScreen then runs through the Z
        // screen's own check, as on the classic path.
        zField = done.zField;
    }
    return afterZScreen(*s, zField);
}

TEST(CardDeck, GivesExactlyWhatTheClassicScreensGive)
{
    for (const DeckCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // The two paths use separate projects, so the outputs must be equal byte for byte, saved
        // file included.
        const Outputs classic = classicPath(c);
        std::vector<WeightResults> shown;
        const Outputs table = cardTablePath(c, &shown);
        EXPECT_EQ(table.table, classic.table);
        EXPECT_EQ(table.logBlock, classic.logBlock);
        EXPECT_EQ(table.projectFile, classic.projectFile);
        EXPECT_EQ(table.pondoCalc, classic.pondoCalc);
        // The weights on the cards are those of the last variant's results.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(weightTexts(static_cast<int>(c.classes.size()), shown.back()), classic.weights);
    }
}

Deck deckOf(std::vector<std::vector<int>> stacks, std::vector<std::int32_t> white)
{
    // Z is always "2", so the move tests turn only on stacks and white counts.
    return {std::move(stacks), std::move(white), "2"};
}

struct MoveCase {
    const char* name;
    Deck before;
    std::function<bool(CardDeck&)> move;
    bool changes;
    Deck after;
};

TEST(CardDeck, Moves)
{
    const Deck three = deckOf({{1, 2}, {3}, {4, 5}}, {4, 7});
    // Counts sit between stacks: in three, 4 is the gap after {1, 2} and 7 the gap after {3}.
    // Dropping card 3 onto stack 0 empties stack 1, so the stack and its gap 7 vanish and {4} is
    // left; a new stack put into a gap gets a 0 count on its right while the old count stays on
    // its left.
    const std::vector<MoveCase> moves = {
        {"onto a stack", three, [](CardDeck& d) { return d.dropOnStack(1, 2); }, true,
         deckOf({{2}, {3}, {4, 5, 1}}, {4, 7})},
        {"the last card of a stack: it goes with the gap after it", three,
         [](CardDeck& d) { return d.dropOnStack(3, 0); }, true, deckOf({{1, 2, 3}, {4, 5}}, {4})},
        {"the last card of the last stack: the gap before it goes", deckOf({{1, 2}, {3}, {4}}, {4, 7}),
         [](CardDeck& d) { return d.dropOnStack(4, 0); }, true, deckOf({{1, 2, 4}, {3}}, {4})},
        {"into a gap: the gap's cards stay on the left", three,
         [](CardDeck& d) { return d.dropAsNewStack(5, 1); }, true, deckOf({{1, 2}, {5}, {3}, {4}}, {4, 0, 7})},
        {"beyond the left end", three, [](CardDeck& d) { return d.dropAsNewStack(4, 0); }, true,
         deckOf({{4}, {1, 2}, {3}, {5}}, {0, 4, 7})},
        {"beyond the right end", three, [](CardDeck& d) { return d.dropAsNewStack(1, 3); }, true,
         deckOf({{2}, {3}, {4, 5}, {1}}, {4, 7, 0})},
        {"alone already, beside its own place", three, [](CardDeck& d) { return d.dropAsNewStack(3, 2); }, false,
         three},
        {"onto its own stack", three, [](CardDeck& d) { return d.dropOnStack(4, 2); }, false, three},
        {"Ctrl+Right onto the next stack", three, [](CardDeck& d) { return d.moveToNextStack(2); }, true,
         deckOf({{1}, {3, 2}, {4, 5}}, {4, 7})},
        {"Ctrl+Right from the last stack: a new one at the right end", three,
         [](CardDeck& d) { return d.moveToNextStack(4); }, true, deckOf({{1, 2}, {3}, {5}, {4}}, {4, 7, 0})},
        {"Ctrl+Right alone in the last stack", deckOf({{1, 2}, {3}}, {4}),
         [](CardDeck& d) { return d.moveToNextStack(3); }, false, deckOf({{1, 2}, {3}}, {4})},
        {"Ctrl+Left from the first stack: a new one at the left end", three,
         [](CardDeck& d) { return d.moveToPreviousStack(1); }, true, deckOf({{1}, {2}, {3}, {4, 5}}, {0, 4, 7})},
        {"Ctrl+Left emptying a middle stack", three, [](CardDeck& d) { return d.moveToPreviousStack(3); }, true,
         deckOf({{1, 2, 3}, {4, 5}}, {4})},
        {"Ctrl+Shift+Right", three, [](CardDeck& d) { return d.aloneAfter(1); }, true,
         deckOf({{2}, {1}, {3}, {4, 5}}, {4, 0, 7})},
        {"Ctrl+Shift+Left", three, [](CardDeck& d) { return d.aloneBefore(5); }, true,
         deckOf({{1, 2}, {3}, {5}, {4}}, {4, 7, 0})},
        {"Ctrl+Shift+Right alone", three, [](CardDeck& d) { return d.aloneAfter(3); }, false, three},
        {"a count", three, [](CardDeck& d) { return d.setWhiteCards(1, 0); }, true, deckOf({{1, 2}, {3}, {4, 5}}, {4, 0})},
        {"a negative count", three, [](CardDeck& d) { return d.setWhiteCards(0, -1); }, false, three},
        {"a gap outside", three, [](CardDeck& d) { return d.setWhiteCards(2, 1); }, false, three},
        {"a card outside", three, [](CardDeck& d) { return d.moveToNextStack(9); }, false, three},
    };
    for (const MoveCase& m : moves) {
        SCOPED_TRACE(m.name);
        // Every case starts from a fresh unlocked deck built on m.before.
        CardDeck deck({2, 1, 0}, 5, m.before, false);
        EXPECT_EQ(m.move(deck), m.changes);
        EXPECT_EQ(deck.layout(), m.after);
        // modified and canUndo must follow exactly whether the move reported a change.
        EXPECT_EQ(deck.modified(), m.changes);
        EXPECT_EQ(deck.canUndo(), m.changes);
        // After one undo the layout must be m.before again, whether the move changed anything or
        // not.
        deck.undo();
        EXPECT_EQ(deck.layout(), m.before);
    }
}

TEST(CardDeck, LockedStacksTakeOnlyWhiteCardsAndZ)
{
    // Built locked: every stack move must be refused without marking the deck modified, while
    // white counts and Z still change.
    CardDeck deck({2, 1, 1}, 5, deckOf({{1, 2}, {3}, {4, 5}}, {4, 7}), true);
    EXPECT_FALSE(deck.dropOnStack(1, 2));
    EXPECT_FALSE(deck.dropAsNewStack(1, 3));
    EXPECT_FALSE(deck.moveToNextStack(3));
    EXPECT_FALSE(deck.aloneBefore(4));
    EXPECT_FALSE(deck.modified());
    EXPECT_TRUE(deck.setWhiteCards(0, 1));
    EXPECT_TRUE(deck.setZText("3"));
    // The count of gap 0 goes from 4 to 1 and Z from "2" to "3"; the stacks stay as built.
    EXPECT_EQ(deck.layout(), (Deck{{{1, 2}, {3}, {4, 5}}, {1, 7}, "3"}));
}

TEST(CardDeck, UndoTakesChangesBackOneByOneAndZAsOne)
{
    // deckOf gives Z "2", which the first undo must bring back.
    CardDeck deck({2, 1, 0}, 3, deckOf({{1, 2, 3}}, {}), false);
    EXPECT_TRUE(deck.aloneAfter(3));
    EXPECT_TRUE(deck.setWhiteCards(0, 2));
    EXPECT_TRUE(deck.setZText("1"));
    // Successive Z edits make one undo step: a single undo goes from "12,5" straight back to "2".
    EXPECT_TRUE(deck.setZText("12"));
    EXPECT_TRUE(deck.setZText("12,5"));
    EXPECT_TRUE(deck.undo());
    EXPECT_EQ(deck.zText(), "2");
    EXPECT_TRUE(deck.undo());
    // The gap made by aloneAfter starts at 0, so undoing the count shows 0.
    EXPECT_EQ(deck.whiteCards(0), 0);
    EXPECT_TRUE(deck.undo());
    EXPECT_EQ(deck.stackCount(), 1);
    EXPECT_FALSE(deck.undo());
    // With every change taken back, the deck is no longer modified.
    EXPECT_FALSE(deck.modified());
}

TEST(CardDeck, SaysWhyItCannotCalculate)
{
    using Status = CardDeck::Evaluation::Status;
    const struct {
        Deck deck;
        Status status;
    } rows[] = {
        {{{{1, 2, 3}}, {}, "2"}, Status::SingleStack},
        {{{{1}, {2, 3}}, {0}, ""}, Status::ZMissing},
        {{{{1}, {2, 3}}, {0}, "   "}, Status::ZMissing},
        {{{{1}, {2, 3}}, {0}, "deux"}, Status::ZInvalid},
        {{{{1}, {2, 3}}, {0}, "0,5"}, Status::ZInvalid},
        {{{{1}, {2, 3}}, {1}, "1"}, Status::Ok},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.deck.zText);
        const CardDeck deck({2, 1, 0}, 3, row.deck, false);
        const CardDeck::Evaluation e = deck.evaluate(10, ',');
        EXPECT_EQ(e.status, row.status);
    }
}

TEST(CardDeck, OpensOnTheRankingInHand)
{
    auto s = project(5, 1);
    // Nothing typed: one stack in criterion order.
    EXPECT_EQ(openDeck(*s, inHand(*s), DeckClasses::Working, "").deck->layout().stacks,
              (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}}));
    // Typed in part: the criteria without a class first.
    s->working.enteredClass[2] = 3;
    // enteredClass is indexed by criterion number from 1; criteria 1 and 3 have no class and make
    // the first stack, then class 1 {4}, then class 3 {2, 5}.
    s->working.enteredClass[4] = 1;
    s->working.enteredClass[5] = 3;
    EXPECT_EQ(openDeck(*s, inHand(*s), DeckClasses::Working, "").deck->layout().stacks,
              (std::vector<std::vector<int>>{{1, 3}, {4}, {2, 5}}));
    // The browser's choice reads the stored ranks, not what is typed.
    EXPECT_EQ(openDeck(*s, inHand(*s), DeckClasses::Archive, "").deck->layout().stacks,
              (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}}));
}

TEST(CardDeck, ValiderRefusesAndChangesNothing)
{
    auto s = project(3, 1);
    const std::string before = projectFileBytes(*s).bytes();
    // Refusals must leave the cursor, the saved bytes and iteration 1's variantCount as they were.
    const SessionCursor cursor = s->cursor;
    const struct {
        Deck deck;
        bool zRefused;
        MessageId message;
    } rows[] = {
        {{{{1, 2, 3}}, {}, "2"}, false, MessageId::SingleRank},
        {{{{1}, {2, 3}}, {0}, ""}, true, MessageId::None},
        {{{{1}, {2, 3}}, {0}, "0"}, true, MessageId::None},
    };
    for (const auto& row : rows) {
        const CardDeck deck(inHand(*s), 3, row.deck, false);
        const DeckValidation v = validateDeck(*s, deck, ',');
        EXPECT_FALSE(v.stored);
        EXPECT_EQ(v.zRefused, row.zRefused);
        EXPECT_EQ(v.message.id, row.message);
        EXPECT_EQ(projectFileBytes(*s).bytes(), before);
        EXPECT_EQ(s->cursor.currentIteration, cursor.currentIteration);
        EXPECT_EQ(s->actors[s->cursor.currentActor].iterations[1].variantCount, 0);
    }
}

TEST(CardDeck, ALockedDeckAddsAVariantAndNeverOverwritesOne)
{
    auto s = project(3, 1);
    CardDeck first(inHand(*s), 3, deckOf({{1}, {2, 3}}, {2}), false);
    // Stores variant 1 with a count of 2, after which this ranking's decks open locked.
    ASSERT_TRUE(validateDeck(*s, first, ',').stored);
    IterationRecord& it = s->actors[s->cursor.currentActor].iterations[1];
    for (int v = 2; v <= kMaxVariants; ++v) {
        // Opened on the first variant, it still adds one after the last.
        DeckOpening open = openDeck(*s, {s->cursor.currentActor, 1, 1}, DeckClasses::Working, "3");
        ASSERT_TRUE(open.deck->locked());
        EXPECT_EQ(open.deck->whiteCards(0), 2);
        open.deck->setWhiteCards(0, v);
        ASSERT_TRUE(validateDeck(*s, *open.deck, ',').stored);
        EXPECT_EQ(it.variantCount, v);
        EXPECT_EQ(s->cursor.currentVariant, v);
        EXPECT_EQ(it.variants[1].whiteCards[1], 2);
        EXPECT_EQ(it.variants[v].whiteCards[1], v);
    }
    // With kMaxVariants stored, one more validation is refused with TooManyVariants.
    DeckOpening full = openDeck(*s, inHand(*s), DeckClasses::Working, "3");
    const DeckValidation v = validateDeck(*s, *full.deck, ',');
    EXPECT_FALSE(v.stored);
    EXPECT_EQ(v.message.id, MessageId::TooManyVariants);
}

TEST(CardDeck, ARankingChangedUnderTheDeckIsNotOverwritten)
{
    auto s = project(3, 1);
    const CardDeck free(inHand(*s), 3, deckOf({{1}, {2, 3}}, {1}), false);
    // Meanwhile the classic screens give the ranking its first variant.
    for (int t = 1; t <= 3; ++t)
        s->working.enteredClass[t] = t;
    ASSERT_TRUE(checkRankScreen(*s).passed());
    // The classic screens now store the ranking's first variant under the same cursor, so the
    // unlocked deck built before no longer matches and must be refused as stale without touching
    // the saved bytes.
    ASSERT_EQ(startWhiteCards(*s).step, QuestionStep::Proceed);
    const std::string before = projectFileBytes(*s).bytes();
    DeckValidation v = validateDeck(*s, free, ',');
    EXPECT_FALSE(v.stored);
    EXPECT_TRUE(v.stale);
    EXPECT_EQ(projectFileBytes(*s).bytes(), before);

    // A locked deck whose stacks are no longer the ranking's.
    const CardDeck locked(inHand(*s), 3, deckOf({{1}, {2, 3}}, {1}), true);
    v = validateDeck(*s, locked, ',');
    EXPECT_TRUE(v.stale);
    EXPECT_EQ(projectFileBytes(*s).bytes(), before);

    // A deck of a ranking that is no longer in the store.
    const CardDeck gone({s->cursor.currentActor, 5, 0}, 3, deckOf({{1}, {2, 3}}, {1}), false);
    EXPECT_TRUE(validateDeck(*s, gone, ',').stale);
    EXPECT_EQ(projectFileBytes(*s).bytes(), before);
}

}  // namespace
