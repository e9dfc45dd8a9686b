#include "weights.hpp"

#include <algorithm>
#include <bit>
#include <string>

namespace kardo {
namespace {


Extended divide(Extended a, Extended b)
{
    if (b == 0)
        throw DivisionByZeroError(Message(MessageId::DivisionByZero));
    return a / b;
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw CalculationError(Message(MessageId::WhiteCardsTooMany));
    return r;
}

// Frac of a kept value held as a double. Below 2^39 in magnitude the
// integer part fits 64 bits; from 2^39 up there is no fraction. The same
// value and sign as x - Trunc(x) in extended precision.
double fractionOfKept(double kept)
{
    if (!(kept > -0x1p39 && kept < 0x1p39))
        return 0;
    return kept - static_cast<double>(static_cast<std::int64_t>(kept));
}

// One operation on 6-byte operands (held as doubles), its result kept.
// The double result and the extended one are both the exact result rounded
// to nearest: they share the 41 leading bits that decide the 6-byte value,
// unless the rounding to 53 bits carried into them, which leaves the
// double's 12 lowest bits at zero. In that case, and at the ends of the
// range, the operation is done again in extended precision.
bool settledInDouble(double result, double& kept)
{
    return (std::bit_cast<std::uint64_t>(result) & 0xFFFu) != 0 && keepInRange(result, kept);
}

double keptSum(double a, double b)
{
    double kept = 0;
    if (settledInDouble(a + b, kept))
        return kept;
    return static_cast<double>(keep(static_cast<Extended>(a) + static_cast<Extended>(b)));
}

double keptProduct(double a, double b)
{
    double kept = 0;
    if (settledInDouble(a * b, kept))
        return kept;
    return static_cast<double>(keep(static_cast<Extended>(a) * static_cast<Extended>(b)));
}

double keptQuotient(double a, double b)
{
    if (b == 0)
        throw DivisionByZeroError(Message(MessageId::DivisionByZero));
    double kept = 0;
    if (settledInDouble(a / b, kept))
        return kept;
    return static_cast<double>(keep(static_cast<Extended>(a) / static_cast<Extended>(b)));
}

// The ratios of the rounding step are 6-byte values, and every 6-byte value
// is a double exactly (40 significant bits, exponents from -128 to 126):
// the orderings compare them as doubles, which gives the same answers as
// comparing the extended values.
struct OrderEntry {
    int criterion = 0;  // negative once marked
    double ratio = 0;
};

}  // namespace

// Stores that cannot round are left out: the integer part of a kept value,
// and that integer plus 1 when the value has a fraction (it is then below
// 2^39), are 6-byte values already, never -0, so keeping them changes no bit.
WeightResults computeWeights(int n, const WorkingRanking& w, int D)
{
    if (n < 1 || n > kMaxCriteria)
        throw CalculationError(Message(MessageId::CriteriaCountOutOfRange, {static_cast<std::int64_t>(n)}));
    if (D != 1 && D != 10 && D != 100)
        throw CalculationError(Message(MessageId::UnknownWeightFormat));

    WeightResults r;
    const Extended oneUnit = Extended(1) / D;
    const Extended scale = D;

    // The ranking, read once.
    std::int32_t rank[kEntries + 1] = {};
    std::int32_t classStart[kEntries + 1] = {};
    std::int32_t white[kEntries + 1] = {};
    for (int i = 1; i <= kEntries; ++i) {
        rank[i] = w.rank[i];
        classStart[i] = w.classStart[i];
        white[i] = w.whiteCards[i];
    }

    // 1. Classes: the positive class starts, less the closing entry n+1.
    int m = -1;
    for (int c = 1; c <= kEntries; ++c)
        if (classStart[c] > 0)
            ++m;
    if (m > kEntries - 1)
        m = kEntries - 1;
    r.classCount = m;

    // 2. Gaps between successive classes, one more than their white cards.
    std::int64_t e = 0;
    for (int c = 1; c <= m - 1; ++c)
        e = checkedAdd(e, checkedAdd(white[c], 1));

    // 3. Unit value, truncated to 6 decimals.
    const Real6 z = w.zValue;
    Real6 u = divide(z - 1, static_cast<Extended>(e));
    u = u * 1000000;
    u = u - fracX(u);
    u = truncX(u) * 0.000001L;
    r.unitValue = u;

    // 4. Class weights, rounded to 2 decimals with an exact half rounding down.
    // Kept values are held as doubles (exact); the fraction, the integer
    // part and that integer plus 1 are exact in double too.
    double classWeight[kEntries + 1] = {};
    std::int64_t s = 0;
    for (int c = 1; c <= m; ++c) {
        const Real6 k = u * static_cast<Extended>(s) + 1;
        const double hundredths = keptProduct(static_cast<double>(k.value()), 100);
        const double fraction = fractionOfKept(hundredths);
        const double whole = fraction > 0.5 ? (hundredths - fraction) + 1 : hundredths - fraction;
        const Real6 weight = static_cast<Extended>(whole) * 0.01L;
        r.classWeight[c] = weight;
        classWeight[c] = static_cast<double>(weight.value());
        s = checkedAdd(s, checkedAdd(white[c], 1));
    }

    // 5. Criterion weights, summed class by class and within a class by
    // criterion number. With distinct class starts (every ranking the rank
    // screen makes) a criterion belongs to one class at most, found by its
    // rank; the sum then adds each class's weight once per member, the same
    // additions in the same order as scanning every class for its members.
    double weight[kEntries + 1] = {};
    double sum = 0;
    bool distinctStarts = true;
    for (int c = 2; c <= m; ++c)
        if (classStart[c] <= classStart[c - 1])
            distinctStarts = false;
    if (distinctStarts) {
        int members[kEntries + 1] = {};
        const std::int32_t* first = classStart + 1;
        const std::int32_t* last = classStart + 1 + std::max(m, 0);
        for (int t = 1; t <= n; ++t) {
            const std::int32_t* found = std::lower_bound(first, last, rank[t]);
            if (found != last && *found == rank[t]) {
                const auto c = static_cast<int>(found - classStart);
                weight[t] = classWeight[c];
                r.weight[t] = r.classWeight[c];
                ++members[c];
            }
        }
        for (int c = 1; c <= m; ++c)
            for (int i = 0; i < members[c]; ++i)
                sum = keptSum(sum, classWeight[c]);
    } else {
        for (int c = 1; c <= m; ++c)
            for (int t = 1; t <= n; ++t)
                if (rank[t] == classStart[c]) {
                    weight[t] = classWeight[c];
                    r.weight[t] = r.classWeight[c];
                    sum = keptSum(sum, weight[t]);
                }
    }

    // 6. Truncated normalized weights and the relative errors of rounding up
    // or staying truncated. A weight times 100 has at most 47 bits, exact in
    // double; x - a is exact as well (a is 0, or within a factor of 2 of x).
    double upRatio[kEntries + 1] = {};
    double downRatio[kEntries + 1] = {};
    double truncatedSum = 0;
    for (int t = 1; t <= n; ++t) {
        const double x = keptQuotient(weight[t] * 100, sum);
        const double scaled = keptProduct(x, D);
        const double a = keptQuotient(scaled - fractionOfKept(scaled), D);
        r.normalizedWeight[t] = Real6::fromDouble(a);
        upRatio[t] = static_cast<double>(
            keep(divide(static_cast<Extended>(a) + (oneUnit - static_cast<Extended>(x)), static_cast<Extended>(x))));
        downRatio[t] = keptQuotient(x - a, x);
        truncatedSum = keptSum(truncatedSum, a);
    }

    // 7. Units still to hand out.
    Real6 residue = 100 - static_cast<Extended>(truncatedSum);
    if (residue < 0)
        residue = 0;
    const Extended scaledResidue = residue * scale;
    std::int64_t v = static_cast<std::int64_t>(truncX(scaledResidue));
    if (fracX(scaledResidue) > 0.5L)
        ++v;
    const std::int64_t vStart = v;

    // 8. Criteria truncated to 0 are raised to one unit, highest number first.
    for (int t = n; t >= 1; --t) {
        if (oneUnit > r.normalizedWeight[t] && v > 0) {
            r.normalizedWeight[t] = oneUnit;
            upRatio[t] = 110;
            downRatio[t] = -110;
            --v;
        }
    }

    // 9. Orderings by increasing upRatio and decreasing downRatio, by
    // selection passes; on equal ratios the higher criterion number wins.
    OrderEntry upOrder[kEntries + 1] = {};
    OrderEntry downOrder[kEntries + 1] = {};
    for (int k = 1; k <= n; ++k) {
        double bestUp = 110;
        int takenUp = 0;
        double bestDown = -110;
        int takenDown = 0;
        for (int t = 1; t <= n; ++t) {
            if (upRatio[t] <= bestUp) {
                bestUp = upRatio[t];
                takenUp = t;
            }
            if (downRatio[t] >= bestDown) {
                bestDown = downRatio[t];
                takenDown = t;
            }
        }
        upOrder[k] = {takenUp, bestUp};
        downOrder[k] = {takenDown, bestDown};
        if (takenUp != 0)
            upRatio[takenUp] = 110;
        if (takenDown != 0)
            downRatio[takenDown] = -110;
    }

    // 10. The criteria for which rounding up costs at least as much as
    // staying truncated are marked in both orderings.
    std::int64_t costly = 0;
    for (int k = 1; k <= n; ++k) {
        if (!(upOrder[k].ratio < 110) || upOrder[k].criterion <= 0)
            continue;
        for (int p = 1; p <= n; ++p) {
            if (downOrder[p].criterion != upOrder[k].criterion)
                continue;
            if (upOrder[k].ratio >= downOrder[p].ratio) {
                upOrder[k].criterion = -upOrder[k].criterion;
                downOrder[p].criterion = -downOrder[p].criterion;
                ++costly;
            }
            break;
        }
    }

    // 11. Handing out the units.
    auto giveUnit = [&](int t) {
        r.normalizedWeight[t] = r.normalizedWeight[t] + oneUnit;
        --v;
    };
    if (v > 0) {
        if (n >= costly + vStart) {
            for (int p = 1; p <= n && v > 0; ++p)
                if (downOrder[p].ratio > -110 && downOrder[p].criterion > 0)
                    giveUnit(downOrder[p].criterion);
        } else {
            for (int k = 1; k <= n && v > 0; ++k)
                if (upOrder[k].ratio < 110 && upOrder[k].criterion > 0)
                    giveUnit(upOrder[k].criterion);
            for (int k = 1; k <= n && v > 0; ++k)
                if (upOrder[k].criterion < 0)
                    giveUnit(-upOrder[k].criterion);
        }
    }
    return r;
}

}  // namespace kardo
