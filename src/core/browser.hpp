#pragma once
// The archive browser: the lists of iterations and variants, taking a
// stored ranking or white-card set back into the working ranking, and the
// lines of the rank screen and of the white-card table rebuilt from it.
#include <cstdint>
#include <string>
#include <vector>

#include "ranking.hpp"
#include "store.hpp"

namespace kardo {

// Lines "1".."count" of the iteration list of an actor and of the variant
// list of an iteration; empty for an actor or iteration outside the store.
std::vector<std::string> iterationListLines(const ProjectStore& store, int actor);
std::vector<std::string> variantListLines(const ProjectStore& store, int actor, int iteration);

// "Rang": the cursor on (actor, iteration), its variant kept; the working
// name and ranks from the archive, the class numbers recovered (m from the
// class starts when the iteration has a variant whose class starts agree
// with its ranks, otherwise from the ranks).
// The working class starts and white cards are not touched; the results in
// hand no longer count as computed (resultsReady cleared). Throws
// IndexError, changing nothing, when actor or iteration lies outside the
// store.
void takeRankingBack(ProjectStore& store, int actor, int iteration);

// Why the variants of (actor, iteration) cannot be taken back: the
// iteration has variants, and its ranks disagree with their class starts
// (RankingDisagreesWithWhiteCards, naming the actor and the iteration; its
// ranks must be stored again from the rank screen). Empty when they can, or
// when actor or iteration lies outside the store.
Message variantTakeBackRefusal(const ProjectStore& store, int actor, int iteration);

// The working ranking that "Résult." makes of a stored variant: the actor's
// name, the ranks, class starts and white cards from the archive, the class
// numbers recovered from the class starts; Z (and its text) is the store's working Z. The
// store is not touched. Throws IndexError when a number lies outside the
// store, CalculationError (RanksDisagreeWithWhiteCards) when the ranks of
// the iteration disagree with its class starts.
WorkingRanking storedVariantRanking(const ProjectStore& store, int actor, int iteration, int variant);

// "Interv." and "Résult.": the cursor on (actor, iteration, variant); the
// working name, ranks, class starts and white cards from the archive, the
// class numbers recovered from the class starts; resultsReady cleared.
// Throws, changing nothing, IndexError when a number lies outside the
// store and CalculationError with variantTakeBackRefusal's message when
// there is one (the screens show it first, as a message).
void takeVariantBack(ProjectStore& store, int actor, int iteration, int variant);

// The rank screen after "Rang": one rank table line per criterion 1..n with
// its working class number in the rank column.
std::vector<std::string> rankScreenLines(const ProjectStore& store);

// The white-card table refilled from the working ranking after "Interv.":
// 73 underscores; per class k the criteria whose rank is classStart[k];
// between two classes 73 hyphens, the gap line and 68 hyphens; 69
// underscores. Gap line g has the index S_g + 3g - 1 (S_g criteria in
// classes 1..g), as in the table built for a new variant.
std::vector<std::string> refilledWhiteCardTable(const ProjectStore& store);

// A criterion line of that table: number " - (" code ") " title cut to 34
// characters, dots through column 39, the class right-aligned in columns
// 43-44; 200 columns.
std::string refilledCriterionLine(const CriterionRecord& c, std::int32_t enteredClass);

// A gap line of that table: blank but for the count from column 55 (one
// digit in 55, two in 55-56, a longer count going on to the right); 200
// columns.
std::string refilledGapLine(std::int32_t count);

}  // namespace kardo
