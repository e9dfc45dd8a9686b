// Ranks stored again for a ranking that already has white-card variants:
// the ranking and its variants always agree, and a file written before they
// had to holds such a ranking that loads and is refused clearly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/browser.hpp"
#include "core/errors.hpp"
#include "core/interview.hpp"
#include "core/layout.hpp"
#include "core/project_file.hpp"
#include "core/results_model.hpp"
#include "core/weights.hpp"
#include "french.hpp"

using namespace kardo;

namespace {

// The classes of the nine criteria as first typed (five classes), the same
// number of classes with criterion 1 moved to class 5 and criterion 3 to
// class 4, and four classes.
const std::vector<int> kFirst = {1, 2, 2, 3, 4, 1, 5, 3, 2};
const std::vector<int> kMoved = {5, 2, 4, 3, 4, 1, 5, 3, 2};
const std::vector<int> kFourClasses = {1, 2, 2, 3, 4, 1, 4, 3, 2};
// The white cards of the two variants, one count per gap between classes.
const std::vector<std::vector<int>> kWhite = {{2, 0, 1, 3}, {1, 1, 1, 1}};

std::vector<int> firstOf(const IntArray& a, int count)
{
    std::vector<int> v;
    for (int i = 1; i <= count; ++i)
        v.push_back(a[i]);
    return v;
}

void typeClasses(ProjectStore& s, const std::vector<int>& classes)
{
    for (std::size_t t = 0; t < classes.size(); ++t)
        s.working.enteredClass[static_cast<int>(t) + 1] = classes[t];
}

// Nine criteria; actor 2 "Jean" ranked them with `classes` and gave one
// variant per set of `white` counts, as the interview screens store them.
std::unique_ptr<ProjectStore> interviewed(const std::vector<int>& classes,
                                          const std::vector<std::vector<int>>& white = kWhite)
{
    auto s = std::make_unique<ProjectStore>();
    s->resetForNewProject();
    for (int t = 1; t <= 9; ++t) {
        const std::string number = decimal(t);
        const std::string title = "Crit\xE8re " + number;
        const std::string code = "K" + number;
        const auto out = enterCriterion(*s, CriteriaButton::Continue,
                                        {Cp1252View(title), Cp1252View(code), Cp1252View(number)});
        EXPECT_TRUE(out.stored);
    }
    EXPECT_EQ(identifyActor(*s, Cp1252View("Jean")), ActorEntry::Added);
    typeClasses(*s, classes);
    EXPECT_TRUE(checkRankScreen(*s).passed());
    for (std::size_t v = 0; v < white.size(); ++v) {
        if (v == 0)
            EXPECT_TRUE(startWhiteCards(*s).table.show);
        else
            EXPECT_EQ(addFurtherVariant(*s), QuestionStep::Proceed);
        for (std::size_t g = 0; g < white[v].size(); ++g) {
            const int gap = static_cast<int>(g) + 1;
            s->working.whiteCards[gap] = white[v][g];
            s->currentVariantRecord().whiteCards[gap] = white[v][g];
        }
    }
    return s;
}

// "Rang" on iteration 1 of actor 2, the classes typed, the project saved
// and the results of some earlier calculation in hand.
std::unique_ptr<ProjectStore> retyped(const std::vector<int>& classes)
{
    auto s = interviewed(kFirst);
    takeRankingBack(*s, 2, 1);
    EXPECT_EQ(firstOf(s->working.enteredClass, 9), kFirst);
    typeClasses(*s, classes);
    s->markSaved();
    s->resultsReady = true;
    return s;
}

WeightResults weightsOf(ProjectStore& s, int variant)
{
    takeVariantBack(s, 2, 1, variant);
    s.working.zValue = Real6(5);
    return computeWeights(s);
}

void expectSameWeights(const WeightResults& a, const WeightResults& b)
{
    EXPECT_EQ(a.classCount, b.classCount);
    for (int t = 1; t <= 9; ++t) {
        EXPECT_EQ(a.weight[t].value(), b.weight[t].value()) << "criterion " << t;
        EXPECT_EQ(a.normalizedWeight[t].value(), b.normalizedWeight[t].value()) << "criterion " << t;
    }
}

std::string fileText(const ProjectStore& s) { return projectFileBytes(s).bytes(); }

// A file whose iteration 1 of "Jean" holds the moved ranks beside the class
// starts of the first ones (as "Fermer" of the rank screen used to leave
// it); its iteration 2 holds the first ranks with their own class starts.
const char* const kStaleFile =
    "c A|A|1\r\nc B|B|2\r\nc C|C|3\r\nc D|D|4\r\nc E|E|5\r\nc F|F|6\r\nc G|G|7\r\nc H|H|8\r\nc I|I|9\r\n"
    "a 1|\r\nd |\r\nn 0|\r\n"
    "a 2|\r\nd Jean|\r\nn 2|\r\n"
    "i1 8 2 6 4 6 1 8 4 2|\r\np1 1 3 6 8 9 10|\r\nk 2|\r\nv1 2 0 1 3|\r\nv2 1 1 1 1|\r\n"
    "i2 1 3 3 6 8 1 9 6 3|\r\np2 1 3 6 8 9 10|\r\nk 1|\r\nv1 2 0 1 3|\r\n"
    "e\r\ne\r\n";

StorePtr loadedStaleFile()
{
    const StorePtr live = ProjectStore::allocate();
    StorePtr staging = ProjectStore::allocate();
    readProjectBytes(Cp1252View(kStaleFile), "ancien.pdo", *live, *staging);
    return staging;
}

}  // namespace

// The ranking: the classes of two criteria changed, their number
// kept. The class starts follow the ranks, both variants stay with their
// counts, and each calculates as a ranking typed afresh with the new
// classes and the same white cards.
TEST(StoredRanks, SameNumberOfClassesRecomputesTheClassStartsAndKeepsTheVariants)
{
    auto s = retyped(kMoved);
    const RankScreenCheck out = checkRankScreen(*s);
    EXPECT_TRUE(out.passed());
    EXPECT_FALSE(out.askNewRanking);
    EXPECT_FALSE(out.storedAsNewRanking);

    const IterationRecord& it = s->actors[2].iterations[1];
    EXPECT_EQ(firstOf(it.rank, 9), (std::vector<int>{8, 2, 6, 4, 6, 1, 8, 4, 2}));
    EXPECT_EQ(firstOf(it.classStart, 7), (std::vector<int>{1, 2, 4, 6, 8, 10, 0}));
    EXPECT_EQ(s->working.rank, it.rank);
    EXPECT_EQ(s->working.classStart, it.classStart);
    EXPECT_EQ(s->actors[2].iterationCount, 1);
    EXPECT_EQ(it.variantCount, 2);
    EXPECT_EQ(firstOf(it.variants[1].whiteCards, 5), (std::vector<int>{2, 0, 1, 3, 0}));
    EXPECT_EQ(firstOf(it.variants[2].whiteCards, 5), (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_TRUE(s->unsavedChanges);
    // The weights in hand were another ranking's: neither logged nor printed.
    EXPECT_FALSE(s->resultsReady);

    // The file says the same in its "i" and "p" lines.
    const std::string file = fileText(*s);
    EXPECT_NE(file.find("i1 8 2 6 4 6 1 8 4 2|\r\np1 1 2 4 6 8 10|\r\nk 2|\r\nv1 2 0 1 3|\r\nv2 1 1 1 1|\r\n"),
              std::string::npos)
        << file;

    auto fresh = interviewed(kMoved);
    for (int v = 1; v <= 2; ++v) {
        SCOPED_TRACE(v);
        expectSameWeights(weightsOf(*s, v), weightsOf(*fresh, v));
    }
}

// Ranks checked again as they are change nothing: the project stays saved.
TEST(StoredRanks, UnchangedRanksLeaveTheProjectSaved)
{
    auto s = retyped(kFirst);
    const std::string before = fileText(*s);
    EXPECT_TRUE(checkRankScreen(*s).passed());
    EXPECT_EQ(fileText(*s), before);
    EXPECT_FALSE(s->unsavedChanges);
}

// Ranks refused by a check are not stored for a ranking with variants, not
// even in part: its ranks and class starts keep agreeing.
TEST(StoredRanks, RefusedRanksOfARankingWithVariantsAreNotWritten)
{
    const struct {
        const char* what;
        std::vector<int> classes;
        RankingCheck check;
    } cases[] = {
        {"a class that no criterion carries", {1, 2, 2, 3, 4, 1, 7, 3, 2}, RankingCheck::MissingClass},
        {"a single class", {1, 1, 1, 1, 1, 1, 1, 1, 1}, RankingCheck::SingleRank},
        {"a criterion without a class", {1, 2, 2, 3, 4, 1, 5, 3, 0}, RankingCheck::Unranked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = retyped(c.classes);
        const std::string before = fileText(*s);
        const IntArray workingRank = s->working.rank;
        const RankScreenCheck out = checkRankScreen(*s, ClassCountChange::StoreAsNewRanking);
        EXPECT_EQ(out.check, c.check);
        EXPECT_FALSE(out.passed());
        EXPECT_FALSE(out.askNewRanking);
        EXPECT_EQ(fileText(*s), before);
        EXPECT_EQ(s->working.rank, workingRank);
        EXPECT_FALSE(s->unsavedChanges);
    }
}

// Another number of classes: nothing is stored before the question is
// answered ("Non" asks for nothing more); "Oui" stores the ranks as a
// further ranking of the actor and leaves the ranking and its variants as
// they were.
TEST(StoredRanks, AnotherNumberOfClassesAsksThenStoresANewRanking)
{
    auto s = retyped(kFourClasses);
    // What a file may leave beyond the count of rankings is no part of the
    // new one.
    s->actors[2].iterations[2].variantCount = 3;
    s->actors[2].iterations[2].classStart[1] = 7;
    const std::string before = fileText(*s);
    const IntArray workingRank = s->working.rank;

    const RankScreenCheck asked = checkRankScreen(*s);
    EXPECT_TRUE(asked.askNewRanking);
    EXPECT_EQ(asked.variantCount, 2);
    EXPECT_FALSE(asked.passed());
    EXPECT_TRUE(asked.message.empty());
    EXPECT_FALSE(asked.showExample);
    EXPECT_EQ(fileText(*s), before);
    EXPECT_EQ(s->working.rank, workingRank);
    EXPECT_FALSE(s->unsavedChanges);
    EXPECT_TRUE(s->resultsReady);
    EXPECT_EQ(s->cursor.currentIteration, 1);

    // "Oui".
    const int variant = s->cursor.currentVariant;
    const RankScreenCheck yes = checkRankScreen(*s, ClassCountChange::StoreAsNewRanking);
    EXPECT_TRUE(yes.passed());
    EXPECT_TRUE(yes.storedAsNewRanking);
    const ActorRecord& a = s->actors[2];
    EXPECT_EQ(a.iterationCount, 2);
    EXPECT_EQ(s->cursor.currentIteration, 2);
    EXPECT_EQ(s->cursor.currentVariant, variant);
    EXPECT_EQ(firstOf(a.iterations[2].rank, 10), (std::vector<int>{1, 3, 3, 6, 8, 1, 8, 6, 3, 0}));
    EXPECT_EQ(s->working.rank, a.iterations[2].rank);
    EXPECT_EQ(a.iterations[2].variantCount, 0);
    EXPECT_EQ(firstOf(a.iterations[2].classStart, 2), (std::vector<int>{0, 0}));
    EXPECT_TRUE(s->unsavedChanges);
    EXPECT_FALSE(s->resultsReady);
    // Iteration 1 and its variants as saved; the new ranking after them.
    std::string kept = before.substr(0, before.rfind("e\r\ne\r\n"));
    kept.replace(kept.find("n 1|"), 4, "n 2|");
    EXPECT_EQ(fileText(*s), kept + "i2 1 3 3 6 8 1 8 6 3|\r\np2|\r\ne\r\ne\r\n");

    // The new ranking goes on as one without variants: "Non" to the
    // rankings question gives it its own white-card table.
    EXPECT_EQ(startWhiteCards(*s).step, QuestionStep::Proceed);
    EXPECT_EQ(firstOf(a.iterations[2].classStart, 6), (std::vector<int>{1, 3, 6, 8, 10, 0}));
}

// "Oui" to the rankings question likewise gives a ranking without variants,
// whatever a file left beyond the count in its slot.
TEST(StoredRanks, FurtherRankingStartsWithoutVariants)
{
    auto s = interviewed(kFirst);
    IterationRecord& slot = s->actors[2].iterations[2];
    slot.variantCount = 2;
    slot.classStart[1] = 1;
    slot.variants[1].whiteCards[1] = 4;
    EXPECT_EQ(addFurtherIteration(*s), QuestionStep::Proceed);
    EXPECT_EQ(slot.variantCount, 0);
    EXPECT_EQ(slot.classStart, IntArray{});
    EXPECT_EQ(slot.variants[1].whiteCards, IntArray{});
    EXPECT_EQ(slot.rank, s->actors[2].iterations[1].rank);
}

// An actor with all 20 rankings: the ranks cannot become a further one; the
// message says so and nothing changes.
TEST(StoredRanks, NoNewRankingBeyondTheLast)
{
    auto s = retyped(kFourClasses);
    s->actors[2].iterationCount = kMaxIterations;
    s->markSaved();
    const std::string before = fileText(*s);
    const RankScreenCheck out = checkRankScreen(*s, ClassCountChange::StoreAsNewRanking);
    EXPECT_FALSE(out.passed());
    EXPECT_FALSE(out.storedAsNewRanking);
    EXPECT_EQ(french(out.message),
              "Cet acteur a déjà 20 rangements, le nombre maximal : ces rangs ne peuvent pas être enregistrés comme "
              "un nouveau rangement. Le rangement et ses variantes restent inchangés.");
    EXPECT_EQ(fileText(*s), before);
    EXPECT_EQ(s->cursor.currentIteration, 1);
    EXPECT_FALSE(s->unsavedChanges);
}

// A ranking without variants stores its ranks as before, whatever their
// number of classes.
TEST(StoredRanks, RankingWithoutVariantsTakesAnyNumberOfClasses)
{
    auto s = interviewed(kFirst, {});
    typeClasses(*s, kFourClasses);
    const RankScreenCheck out = checkRankScreen(*s);
    EXPECT_TRUE(out.passed());
    EXPECT_FALSE(out.askNewRanking);
    EXPECT_EQ(firstOf(s->actors[2].iterations[1].rank, 9), (std::vector<int>{1, 3, 3, 6, 8, 1, 8, 6, 3}));
    EXPECT_EQ(s->actors[2].iterationCount, 1);
}

// A file written before: it loads as it is; its ranking whose ranks
// disagree with its class starts is refused by name when one of its
// variants is taken back, and calculated nowhere, while the ranking that
// agrees calculates.
TEST(StoredRanks, EarlierFileWithDisagreeingRanksLoadsAndIsRefusedClearly)
{
    StorePtr s = loadedStaleFile();
    ASSERT_EQ(s->actors[2].iterationCount, 2);
    EXPECT_EQ(fileText(*s), kStaleFile);

    const std::string refusal =
        "Le rangement de l'acteur 2 « Jean », itération 1, ne correspond pas à ses cartes blanches : ses rangs ont "
        "été changés après la saisie de ses variantes. Ses rangs doivent être enregistrés à nouveau : choisir cette "
        "itération, « Rang », puis « Fermer ».";
    EXPECT_EQ(french(variantTakeBackRefusal(*s, 2, 1)), refusal);
    EXPECT_TRUE(variantTakeBackRefusal(*s, 2, 2).empty());
    EXPECT_TRUE(variantTakeBackRefusal(*s, 1, 1).empty());

    // Taking it back anyway changes nothing.
    const SessionCursor cursor = s->cursor;
    const IntArray workingRank = s->working.rank;
    try {
        takeVariantBack(*s, 2, 1, 1);
        ADD_FAILURE() << "taken back";
    } catch (const CalculationError& e) {
        EXPECT_EQ(french(e.message()), refusal);
    }
    EXPECT_EQ(s->cursor.currentIteration, cursor.currentIteration);
    EXPECT_EQ(s->cursor.currentVariant, cursor.currentVariant);
    EXPECT_EQ(s->working.rank, workingRank);

    // Every calculation of its variants fails with the reason, for each Z;
    // the other ranking calculates.
    std::vector<std::string> failures;
    std::vector<int> calculated;
    computeResultSets(
        *s, {ResultScope::AllActors, {Real6(5), Real6(6)}, 1},
        [&](const ResultSet& set) { calculated.push_back(set.iteration * 10 + set.variant); },
        [&](const ResultFailure& f) {
            failures.push_back(decimal(f.actor) + "/" + decimal(f.iteration) + "/" + decimal(f.variant) + " " +
                               french(f.message));
        });
    EXPECT_EQ(calculated, (std::vector<int>{21, 21}));
    const std::string reason =
        " Les rangs de ce rangement ne correspondent pas aux classes de ses cartes blanches (ils ont été changés "
        "après la saisie de ses variantes) : ses rangs doivent être enregistrés à nouveau (« Rang » dans la liste "
        "des acteurs, puis « Fermer »).";
    EXPECT_EQ(failures,
              (std::vector<std::string>{"2/1/1" + reason, "2/1/1" + reason, "2/1/2" + reason, "2/1/2" + reason}));
}

// Its ranks stored again from the rank screen: "Rang" recovers the classes
// the ranks give, and with the same number of classes the ranking agrees
// with its white cards again and calculates as a fresh one.
TEST(StoredRanks, EarlierFileMendedByStoringTheRanksAgain)
{
    StorePtr s = loadedStaleFile();
    takeRankingBack(*s, 2, 1);
    EXPECT_EQ(firstOf(s->working.enteredClass, 9), kMoved);
    EXPECT_TRUE(checkRankScreen(*s).passed());
    EXPECT_TRUE(s->unsavedChanges);
    EXPECT_TRUE(variantTakeBackRefusal(*s, 2, 1).empty());
    EXPECT_NE(fileText(*s).find("i1 8 2 6 4 6 1 8 4 2|\r\np1 1 2 4 6 8 10|\r\n"), std::string::npos);

    auto fresh = interviewed(kMoved);
    for (int v = 1; v <= 2; ++v) {
        SCOPED_TRACE(v);
        expectSameWeights(weightsOf(*s, v), weightsOf(*fresh, v));
    }
}
