#pragma once
// The two ways a ranking is held, and the passage from the classes that the
// interviewer types to position ranks and class starts.
#include <cstdint>

#include "store.hpp"

namespace kardo {

enum class RankingCheck {
    Ok,
    SingleRank,    // no class typed, or every criterion at the same rank
    MissingClass,  // a class number between 1 and the highest that no criterion carries
    Unranked,      // some criterion has no class
};

// Checks the typed classes of criteria 1..n and derives their position
// ranks, in this order: no class at all; position ranks written to
// `rank` (and to `archiveRank` when given) for every criterion that has a
// class, whatever follows; a missing class; a single rank; a criterion
// without class. The ranks written stay written when a later step fails.
RankingCheck deriveRanks(int n, const IntArray& enteredClass, IntArray& rank, IntArray* archiveRank);

// Class starts from position ranks: classStart[k] is the position of the
// first card of class k, classStart[m+1] = n + 1, later entries 0. Returns
// m, or 0 when some position holds no criterion before all n are placed
// (the entries found so far are then written, and nothing after them).
int deriveClassStarts(int n, const IntArray& rank, IntArray& classStart);

// Whether `classStart` holds exactly the class starts of the position ranks
// of criteria 1..n (deriveClassStarts of them, entries after m+1 included):
// the white-card counts of a ranking are per gap between its classes, so a
// ranking whose ranks and class starts disagree cannot be calculated.
bool classStartsMatchRanks(int n, const IntArray& rank, const IntArray& classStart);

// Number of classes m of a stored ranking: the non-zero entries of its
// class starts minus one (0 when it has none).
int classCount(const IntArray& classStart);

// Number of the positions 1..n that some entry of `rank` holds: the classes
// of a ranking whose class starts were never derived.
int rankPositionCount(int n, const IntArray& rank);

// Class numbers from position ranks: with position = 1, class k = 1..m gets
// every criterion t = 1..n whose rank is that position, and the position
// moves on by their number. Criteria that no class reaches are left as they
// are (the callers clear `enteredClass` first).
void recoverClasses(int n, int m, const IntArray& rank, IntArray& enteredClass);

}  // namespace kardo
