/*
 * Turns the class numbers typed for criteria 1..n into position ranks and back, and derives and
 * checks class starts from those ranks. A criterion's position rank is one plus the number of
 * criteria in lower classes. deriveRanks fills `rank`; deriveClassStarts and classStartsMatchRanks
 * read it; recoverClasses rebuilds class numbers from it.
 */
#include "ranking.hpp"

namespace kardo {

RankingCheck deriveRanks(int n, const IntArray& enteredClass, IntArray& rank, IntArray* archiveRank)
{
    std::int32_t highest = 0;
    for (int t = 1; t <= n; ++t)
        if (enteredClass[t] > highest)
            highest = enteredClass[t];
    if (highest == 0)
        return RankingCheck::SingleRank;

    bool gap = false;
    std::int32_t position = 1;
    // Position moves on by each class's size: classes 1,1,2,3 give ranks 1,1,3,4.
    for (std::int32_t c = 1; c <= highest; ++c) {
        std::int32_t count = 0;
        for (int t = 1; t <= n; ++t) {
            if (enteredClass[t] != c)
                continue;
            rank[t] = position;
            if (archiveRank != nullptr)
                (*archiveRank)[t] = position;
            ++count;
        }
        // A gap is only noted here, so the loop still writes ranks for every later class before
        // MissingClass is returned.
        if (count == 0)
            gap = true;
        position += count;
    }
    if (gap)
        return RankingCheck::MissingClass;

    bool allSame = true;
    for (int t = 2; t <= n; ++t)
        if (rank[t] != rank[t - 1])
            allSame = false;
    if (allSame)
        return RankingCheck::SingleRank;

    for (int t = 1; t <= n; ++t)
        if (enteredClass[t] == 0)
            return RankingCheck::Unranked;
    return RankingCheck::Ok;
}

int deriveClassStarts(int n, const IntArray& rank, IntArray& classStart)
{
    classStart.fill(0);
    int position = 1;
    int listed = 0;
    int k = 1;
    while (listed < n) {
        classStart[k] = position;
        int found = 0;
        for (int t = 1; t <= n; ++t)
            if (rank[t] == position)
                ++found;
        // Ranks 1,1,4 leave position 3 empty, so 0 is returned with classStart[1] = 1 and
        // classStart[2] = 3 already written.
        if (found == 0)
            return 0;
        position += found;
        listed += found;
        if (listed < n)
            ++k;
    }
    // The entry after the last class start is n + 1: ranks 1,1,3 give starts 1,3,4 and m = 2.
    classStart[k + 1] = n + 1;
    return k;
}

bool classStartsMatchRanks(int n, const IntArray& rank, const IntArray& classStart)
{
    IntArray derived;
    return deriveClassStarts(n, rank, derived) > 0 && derived == classStart;
}

int classCount(const IntArray& classStart)
{
    int nonZero = 0;
    for (int j = 1; j <= kEntries; ++j)
        if (classStart[j] != 0)
            ++nonZero;
    // The closing n + 1 entry is not a class, hence the minus one.
    return nonZero > 0 ? nonZero - 1 : 0;
}

int rankPositionCount(int n, const IntArray& rank)
{
    int count = 0;
    // Each position p is counted once, however many entries hold it; the inner scan covers all
    // kEntries, not only 1..n.
    for (int p = 1; p <= n; ++p)
        for (int t = 1; t <= kEntries; ++t)
            if (rank[t] == p) {
                ++count;
                break;
            }
    return count;
}

void recoverClasses(int n, int m, const IntArray& rank, IntArray& enteredClass)
{
    std::int32_t position = 1;
    for (int k = 1; k <= m; ++k) {
        std::int32_t found = 0;
        for (int t = 1; t <= n; ++t)
            if (rank[t] == position) {
                enteredClass[t] = k;
                ++found;
            }
        position += found;
    }
}

}  // namespace kardo
