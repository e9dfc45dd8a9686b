/*
 * Checks the store's unsaved-changes flag against the operations that edit a project. Each case
 * starts from a newly built, just-saved project, so no step sees the effects of an earlier one.
 * Every case asserts that the flag starts false, runs its single step, then compares the flag with
 * whether that step changed the project. The second test covers the two ways the flag is cleared:
 * starting a new project, and reading a file into a staging store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/browser.hpp"
#include "core/interview.hpp"
#include "core/project_file.hpp"
#include "core/store.hpp"

using namespace kardo;

namespace {

// Three criteria and one actor whose first ranking (classes 1, 2, 2) has
// one variant with 4 white cards in its gap; saved just now.
std::unique_ptr<ProjectStore> savedProject()
{
    // Built on the heap and handed out as a unique pointer, so every caller gets a separate store.
    auto s = std::make_unique<ProjectStore>();
    s->resetForNewProject();
    // The third field differs on each pass; the "refused" case below repeats "2" there, and that
    // is its only difference from the "stored" case, which uses "4".
    for (const char* t : {"1", "2", "3"})
        EXPECT_TRUE(enterCriterion(*s, CriteriaButton::Continue, CriterionFields{Cp1252View("Titre"), Cp1252View("C"), Cp1252View(t)}).stored);
    EXPECT_EQ(identifyActor(*s, Cp1252View("Jean")), ActorEntry::Added);
    const int classes[] = {1, 2, 2};
    // Classes are indexed from 1, so criterion t takes classes[t - 1]: criterion 1 in class 1,
    // criteria 2 and 3 together in class 2.
    for (int t = 1; t <= 3; ++t)
        s->working.enteredClass[t] = classes[t - 1];
    EXPECT_TRUE(checkRankScreen(*s).passed());
    const WhiteCardTable table = fillWhiteCardTable(*s);
    // The count goes into the first gap line the table lists, which is the line the white-card
    // cases below address through gaps[0].
    EXPECT_EQ(enterWhiteCount(*s, table.gapLines[0], table.gapLines, "4").result, CountEntry::Stored);
    // Clears the flag that the steps above set, so ASSERT_FALSE in the loop holds before every
    // case.
    s->markSaved();
    return s;
}

}  // namespace

// Every change of the project sets the flag; refusals, reading and browsing
// leave it as it is.
TEST(UnsavedChanges, SetByEveryChangeOfTheProjectOnly)
{
    const struct {
        const char* what;
        std::function<void(ProjectStore&)> step;
        bool changes;
    } cases[] = {
        {"a criterion stored",
         [](ProjectStore& s) { EXPECT_TRUE(enterCriterion(s, CriteriaButton::Continue, CriterionFields{Cp1252View("T"), Cp1252View("C"), Cp1252View("4")}).stored); },
         true},
        {"a criterion refused",
         [](ProjectStore& s) { EXPECT_FALSE(enterCriterion(s, CriteriaButton::Continue, CriterionFields{Cp1252View("T"), Cp1252View("C"), Cp1252View("2")}).stored); },
         false},
        {"an actor added", [](ProjectStore& s) { EXPECT_EQ(identifyActor(s, Cp1252View("Marie")), ActorEntry::Added); }, true},
        {"an actor name refused",
         [](ProjectStore& s) { EXPECT_EQ(identifyActor(s, Cp1252View("  ")), ActorEntry::Refused); }, false},
        {"a class stored",
         [](ProjectStore& s) { EXPECT_EQ(enterClass(s, 0, "2", nullptr), ClassEntry::Stored); }, true},
        {"a class refused",
         [](ProjectStore& s) { EXPECT_EQ(enterClass(s, 0, "9", nullptr), ClassEntry::Refused); }, false},
        {"the ranks checked again, unchanged", [](ProjectStore& s) { EXPECT_TRUE(checkRankScreen(s).passed()); },
         false},
        {"the ranks changed",
         [](ProjectStore& s) {
             // Turns the classes from 1, 2, 2 into 2, 1, 2, so the check that follows sees a
             // different ranking than the one saved; the unchanged re-check above must leave the
             // flag alone.
             s.working.enteredClass[1] = 2;
             s.working.enteredClass[2] = 1;
             EXPECT_TRUE(checkRankScreen(s).passed());
         },
         true},
        {"a white-card count stored",
         [](ProjectStore& s) {
             const std::vector<int> gaps = gapLineIndices(s.working.classStart);
             // The gap lines come from the stored class starts rather than from a table, and the
             // count differs from the 4 saved.
             EXPECT_EQ(enterWhiteCount(s, gaps[0], gaps, "7").result, CountEntry::Stored);
         },
         true},
        {"a white-card count refused",
         [](ProjectStore& s) {
             const std::vector<int> gaps = gapLineIndices(s.working.classStart);
             // A count that is not a number is refused and must not touch the flag.
             EXPECT_EQ(enterWhiteCount(s, gaps[0], gaps, "x").result, CountEntry::Refused);
         },
         false},
        {"a further ranking", [](ProjectStore& s) { EXPECT_EQ(addFurtherIteration(s), QuestionStep::Proceed); },
         true},
        {"a further variant", [](ProjectStore& s) { EXPECT_EQ(addFurtherVariant(s), QuestionStep::Proceed); }, true},
        {"a variant taken back in the browser", [](ProjectStore& s) { takeVariantBack(s, 2, 1, 1); }, false},
        {"a ranking taken back in the browser", [](ProjectStore& s) { takeRankingBack(s, 2, 1); }, false},
        {"the Format", [](ProjectStore& s) { s.setFormat(2); }, false},
        {"the project file composed", [](ProjectStore& s) { EXPECT_FALSE(projectFileBytes(s).empty()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh project for each case: a step that sets the flag cannot leak into the next case.
        auto s = savedProject();
        ASSERT_FALSE(s->unsavedChanges);
        c.step(*s);
        EXPECT_EQ(s->unsavedChanges, c.changes);
    }
}

TEST(UnsavedChanges, ClearedByANewProjectAndBeforeALoad)
{
    auto s = savedProject();
    // Sets the flag directly, so the reset below has something to clear.
    s->noteChange();
    s->resetForNewProject();
    EXPECT_FALSE(s->unsavedChanges);

    auto live = savedProject();
    live->noteChange();
    auto staging = std::make_unique<ProjectStore>();
    *staging = *live;
    // The bytes are composed from the live project itself, so the read should succeed; only the
    // staging store is checked afterwards.
    readProjectBytes(projectFileBytes(*live), "p.pdo", *live, *staging);
    EXPECT_FALSE(staging->unsavedChanges);
}
