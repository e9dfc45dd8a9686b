/*
 * Checks ProjectStore's start state, its bounds-checked one-based arrays, and what
 * resetForNewProject, clearForLoad, addActor, setFormat and allocate each clear or keep. Most
 * tests start from busyStore, which puts nonzero values into criteria, a second actor's ranking
 * and variant, the cursor and the working ranking. Each reset's effects then show as zeros, while
 * the fields it keeps hold their busy values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/errors.hpp"
#include "core/store.hpp"

using namespace kardo;

namespace {

// A store with a project in it: criteria, two actors with rankings and
// variants, a cursor and a working ranking.
std::unique_ptr<ProjectStore> busyStore()
{
    auto s = std::make_unique<ProjectStore>();
    // The reset leaves one placeholder actor, so the addActor call below makes Alice actor 2. That
    // is why the ranking data further down goes into actors[2].
    s->resetForNewProject();
    for (int t = 1; t <= 3; ++t) {
        s->criteria[t].title = Cp1252View("Titre");
        s->criteria[t].code = Cp1252View("C");
        s->criteria[t].number = Cp1252View(std::to_string(t));
    }
    s->criteriaCount = 3;
    s->addActor(Cp1252View("Alice"));
    // Nonzero rank, variant count and white-card values in iteration 1 of actor 2 give the resets
    // something to zero.
    s->actors[2].iterations[1].rank[1] = 4;
    s->actors[2].iterations[1].variantCount = 2;
    s->actors[2].iterations[1].variants[2].whiteCards[1] = 9;
    // The order is currentActor, currentIteration, currentVariant, so the cursor reads actor 2,
    // iteration 3, variant 4.
    s->cursor = {2, 3, 4};
    s->working.classStart[1] = 1;
    s->working.classStart[2] = 3;
    s->working.zValue = 2.5L;
    s->resultsReady = true;
    return s;
}

TEST(ProjectStore, StartsAllZeroAndEmpty)
{
    auto s = std::make_unique<ProjectStore>();
    EXPECT_EQ(s->criteriaCount, 0);
    EXPECT_EQ(s->actorCount, 0);
    EXPECT_EQ(s->DecimalDigits, 0);
    EXPECT_EQ(s->DecimalScale, 0);
    EXPECT_EQ(s->cursor.currentActor, 0);
    EXPECT_FALSE(s->resultsReady);
    EXPECT_TRUE(s->criteria[50].title.empty());
    // Indexes 50, 20, 10 and 50 are the highest accepted, so the deepest element is reachable and
    // zeroed.
    EXPECT_EQ(s->actors[50].iterations[20].variants[10].whiteCards[50], 0);
}

TEST(ProjectStore, ArraysAreAddressedFromOne)
{
    auto s = std::make_unique<ProjectStore>();
    // Index 0 and one past each upper bound throw IndexError rather than reaching memory.
    EXPECT_THROW(s->criteria[0], IndexError);
    EXPECT_THROW(s->criteria[51], IndexError);
    EXPECT_THROW(s->actors[51], IndexError);
    EXPECT_THROW(s->working.rank[0], IndexError);
    EXPECT_NO_THROW(s->actors[50].iterations[20].variants[10]);
}

TEST(ProjectStore, NewProjectKeepsTheCursorAndLeavesAPlaceholderActor)
{
    auto s = busyStore();
    // Format 2 is set before the reset; afterwards digits are 1 and scale is 10, so the reset
    // imposes format 1 instead of keeping 2.
    s->setFormat(2);
    s->resetForNewProject();
    EXPECT_EQ(s->actorCount, 1);
    EXPECT_TRUE(s->actors[1].name.empty());
    EXPECT_EQ(s->actors[1].iterationCount, 0);
    EXPECT_EQ(s->actors[2].iterations[1].rank[1], 0);
    EXPECT_EQ(s->actors[2].iterations[1].variants[2].whiteCards[1], 0);
    EXPECT_EQ(s->DecimalDigits, 1);
    EXPECT_EQ(s->DecimalScale, 10);
    EXPECT_EQ(s->criteriaCount, 0);
    EXPECT_TRUE(s->criteria[1].number.empty());
    EXPECT_EQ(s->working.classStart[2], 0);
    EXPECT_EQ(s->working.zValue, 0);
    EXPECT_FALSE(s->resultsReady);
    EXPECT_EQ(s->cursor.currentActor, 2);
    EXPECT_EQ(s->cursor.currentIteration, 3);
    EXPECT_EQ(s->cursor.currentVariant, 4);
}

TEST(ProjectStore, ClearingForALoadKeepsIterationAndVariant)
{
    auto s = busyStore();
    // Only the actor part of the cursor is cleared. The scale of 10 left by busyStore's reset is
    // still there afterwards.
    s->clearForLoad();
    EXPECT_EQ(s->actorCount, 0);
    EXPECT_EQ(s->cursor.currentActor, 0);
    EXPECT_EQ(s->cursor.currentIteration, 3);
    EXPECT_EQ(s->cursor.currentVariant, 4);
    EXPECT_EQ(s->DecimalScale, 10);
    EXPECT_EQ(s->criteriaCount, 0);
    EXPECT_TRUE(s->actors[2].name.empty());
}

TEST(ProjectStore, NewActorKeepsTheWorkingClassStarts)
{
    auto s = busyStore();
    s->working.rank[2] = 5;
    s->working.enteredClass[2] = 3;
    s->working.whiteCards[1] = 4;
    // Format 0 is set here, yet DecimalDigits reads 1 after addActor.
    s->setFormat(0);
    // The 13-character name is stored as its first 10 characters, both in the archive and in the
    // working ranking.
    ASSERT_TRUE(s->addActor(Cp1252View("Bernard-Henri")));
    EXPECT_EQ(s->actorCount, 3);
    EXPECT_EQ(s->actors[3].name.bytes(), "Bernard-He");
    EXPECT_EQ(s->working.actorName.bytes(), "Bernard-He");
    EXPECT_EQ(s->actors[3].iterationCount, 1);
    EXPECT_EQ(s->cursor.currentActor, 3);
    EXPECT_EQ(s->cursor.currentIteration, 1);
    EXPECT_EQ(s->cursor.currentVariant, 0);
    EXPECT_EQ(s->working.rank[2], 0);
    EXPECT_EQ(s->working.enteredClass[2], 0);
    EXPECT_EQ(s->working.whiteCards[1], 0);
    EXPECT_EQ(s->working.zValue, 0);
    EXPECT_FALSE(s->resultsReady);  // the previous actor's results are not his
    // Class starts survive the new actor while ranks, entered classes and white cards are zeroed.
    EXPECT_EQ(s->working.classStart[2], 3);
    EXPECT_EQ(s->DecimalDigits, 1);
}

TEST(ProjectStore, FullArchiveRefusesAnotherActor)
{
    auto s = std::make_unique<ProjectStore>();
    s->resetForNewProject();
    // Actor 1 is the placeholder, so adding actors 2 to 50 fills every slot that actors[] accepts.
    for (int i = 2; i <= 50; ++i)
        ASSERT_TRUE(s->addActor(Cp1252View("A" + std::to_string(i))));
    // A distinct cursor shows that the refused addActor leaves it untouched.
    s->cursor = {7, 1, 0};
    EXPECT_FALSE(s->addActor(Cp1252View("de trop")));
    EXPECT_EQ(s->actorCount, 50);
    EXPECT_EQ(s->cursor.currentActor, 7);
}

TEST(ProjectStore, FormatSetsDigitsAndScaleTogether)
{
    auto s = std::make_unique<ProjectStore>();
    for (int d : {0, 1, 2}) {
        s->setFormat(d);
        EXPECT_EQ(s->DecimalDigits, d);
        // Scale is 10 to the power of the digit count: 1, 10, 100.
        EXPECT_EQ(s->DecimalScale, d == 0 ? 1 : d == 1 ? 10 : 100);
    }
    EXPECT_THROW(s->setFormat(3), IndexError);
}

}  // namespace

namespace {

TEST(ProjectStore, AllocatedStoreIsInItsStartState)
{
    // The allocated store must hold exactly what a value-initialized one holds.
    const StorePtr allocated = ProjectStore::allocate();
    const auto reference = std::make_unique<ProjectStore>();
    // memcmp compares every byte, padding included, so allocate must leave the whole object
    // zero-filled like value initialization does.
    EXPECT_EQ(std::memcmp(allocated.get(), reference.get(), sizeof(ProjectStore)), 0);
    EXPECT_EQ(allocated->actorCount, 0);
    EXPECT_TRUE(allocated->actors[50].name.empty());
    EXPECT_EQ(allocated->working.zValue, 0);
    allocated->resetForNewProject();
    EXPECT_EQ(allocated->actorCount, 1);
}

}  // namespace
