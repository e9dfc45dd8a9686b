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
        if (found == 0)
            return 0;
        position += found;
        listed += found;
        if (listed < n)
            ++k;
    }
    classStart[k + 1] = n + 1;
    return k;
}

void classesFromRanks(int n, const IntArray& rank, const IntArray& classStart, IntArray& classes)
{
    for (int t = 1; t <= n; ++t) {
        classes[t] = 0;
        for (int c = 1; c <= kEntries && classStart[c] > 0; ++c)
            if (classStart[c] == rank[t]) {
                classes[t] = c;
                break;
            }
    }
}

}  // namespace kardo
