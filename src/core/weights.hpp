#pragma once
// The weight calculation: from the working ranking (classes, white cards)
// and Z to the non-normalized weights and the normalized weights that sum
// to 100 with DecimalDigits decimals.
#include <cstdint>

#include "real6.hpp"
#include "store.hpp"

namespace kardo {

struct WeightResults {
    std::int32_t classCount = 0;
    Real6 unitValue;
    Array1<Real6, kEntries> classWeight;
    Array1<Real6, kEntries> weight;
    Array1<Real6, kEntries> normalizedWeight;
};

// Throws DivisionByZeroError for a single class or a criterion whose rank
// starts no class, OverflowError when a kept value exceeds the 6-byte real,
// CalculationError for input it cannot take (n outside 1..49, a scale other
// than 1, 10 or 100, white-card sums out of range).
WeightResults computeWeights(int n, const WorkingRanking& working, int decimalScale);

inline WeightResults computeWeights(const ProjectStore& s)
{
    return computeWeights(s.criteriaCount, s.working, s.DecimalScale);
}

}  // namespace kardo
