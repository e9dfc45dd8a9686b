/*
 * Checks how typed class numbers become position ranks, how ranks become class start positions,
 * and how classes are recovered from ranks. Each array is 1-based. deriveRanks' outcome is checked
 * together with the ranks it leaves written, including on refusal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ranking.hpp"

using namespace kardo;

namespace {

// Fills slots 1..n and leaves slot 0 untouched, matching the 1-based arrays.
IntArray arrayOf(const std::vector<int>& v)
{
    IntArray a;
    for (std::size_t i = 0; i < v.size(); ++i)
        a[static_cast<int>(i) + 1] = v[i];
    return a;
}

std::vector<int> firstOf(const IntArray& a, int count)
{
    std::vector<int> v;
    for (int i = 1; i <= count; ++i)
        v.push_back(a[i]);
    return v;
}

TEST(Ranking, TypedClassesBecomePositionRanksAndClassStarts)
{
    // Each rank is one plus the count of items in lower classes: class 3 gets 1 + 1 + 2 = 4.
    const IntArray classes = arrayOf({3, 1, 2, 3, 2});
    IntArray rank;
    IntArray archive;
    ASSERT_EQ(deriveRanks(5, classes, rank, &archive), RankingCheck::Ok);
    EXPECT_EQ(firstOf(rank, 5), (std::vector<int>{4, 1, 2, 4, 2}));
    EXPECT_EQ(firstOf(archive, 5), firstOf(rank, 5));

    IntArray starts;
    EXPECT_EQ(deriveClassStarts(5, rank, starts), 3);
    // Starts of classes 1, 2 and 3, then 6, one past the fifth item; later slots stay 0.
    EXPECT_EQ(firstOf(starts, 6), (std::vector<int>{1, 2, 4, 6, 0, 0}));

    IntArray back;
    recoverClasses(5, 3, rank, back);
    EXPECT_EQ(firstOf(back, 5), (std::vector<int>{3, 1, 2, 3, 2}));
}

TEST(Ranking, RefusalsInTheirOrder)
{
    const struct {
        std::vector<int> classes;
        RankingCheck check;
        std::vector<int> ranksWritten;  // stay written whatever the outcome
    } cases[] = {
        {{1, 1, 2}, RankingCheck::Ok, {1, 1, 3}},
        {{0, 0, 0}, RankingCheck::SingleRank, {9, 9, 9}},
        {{1, 3, 3}, RankingCheck::MissingClass, {1, 2, 2}},
        {{2, 2, 2}, RankingCheck::MissingClass, {1, 1, 1}},
        {{1, 1, 1}, RankingCheck::SingleRank, {1, 1, 1}},
        {{1, 2, 0}, RankingCheck::Unranked, {1, 2, 9}},
    };
    for (const auto& c : cases) {
        IntArray rank = arrayOf({9, 9, 9});
        EXPECT_EQ(deriveRanks(3, arrayOf(c.classes), rank, nullptr), c.check);
        EXPECT_EQ(firstOf(rank, 3), c.ranksWritten);
    }
}

TEST(Ranking, EveryClassOfOneCriterion)
{
    IntArray rank;
    ASSERT_EQ(deriveRanks(4, arrayOf({4, 3, 2, 1}), rank, nullptr), RankingCheck::Ok);
    IntArray starts;
    EXPECT_EQ(deriveClassStarts(4, rank, starts), 4);
    // Four one-item classes give starts 1 to 4 plus the closing 5.
    EXPECT_EQ(firstOf(starts, 6), (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

TEST(Ranking, ClassStartWalkStopsAtAnEmptyPosition)
{
    IntArray starts;
    // Ranks 1, 3, 3 leave rank 2 unused: the result is 0, while the starts already found stay
    // written.
    EXPECT_EQ(deriveClassStarts(3, arrayOf({1, 3, 3}), starts), 0);
    EXPECT_EQ(firstOf(starts, 3), (std::vector<int>{1, 2, 0}));
}

}  // namespace
