#include "weights.hpp"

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

struct OrderEntry {
    int criterion = 0;  // negative once marked
    Extended ratio = 0;
};

}  // namespace

WeightResults computeWeights(int n, const WorkingRanking& w, int D)
{
    if (n < 1 || n > kMaxCriteria)
        throw CalculationError(Message(MessageId::CriteriaCountOutOfRange, {static_cast<std::int64_t>(n)}));
    if (D != 1 && D != 10 && D != 100)
        throw CalculationError(Message(MessageId::UnknownWeightFormat));

    WeightResults r;
    const Extended oneUnit = Extended(1) / D;

    // 1. Classes: the positive class starts, less the closing entry n+1.
    int m = -1;
    for (int c = 1; c <= kEntries; ++c)
        if (w.classStart[c] > 0)
            ++m;
    if (m > kEntries - 1)
        m = kEntries - 1;
    r.classCount = m;

    // 2. Gaps between successive classes, one more than their white cards.
    std::int64_t e = 0;
    for (int c = 1; c <= m - 1; ++c)
        e = checkedAdd(e, checkedAdd(w.whiteCards[c], 1));

    // 3. Unit value, truncated to 6 decimals.
    const Real6 z = w.zValue;
    Real6 u = divide(z - 1, static_cast<Extended>(e));
    u = u * 1000000;
    u = u - fracX(u);
    u = truncX(u) * 0.000001L;
    r.unitValue = u;

    // 4. Class weights, rounded to 2 decimals with an exact half rounding down.
    std::int64_t s = 0;
    for (int c = 1; c <= m; ++c) {
        Real6 k = u * static_cast<Extended>(s) + 1;
        k = k * 100;
        if (fracX(k) > 0.5L)
            k = (k - fracX(k)) + 1;
        else
            k = k - fracX(k);
        k = k * 0.01L;
        r.classWeight[c] = k;
        s = checkedAdd(s, checkedAdd(w.whiteCards[c], 1));
    }

    // 5. Criterion weights, summed class by class.
    Real6 sum = 0;
    for (int c = 1; c <= m; ++c)
        for (int t = 1; t <= n; ++t)
            if (w.rank[t] == w.classStart[c]) {
                r.weight[t] = r.classWeight[c];
                sum = sum + r.weight[t];
            }

    // 6. Truncated normalized weights and the relative errors of rounding up
    // or staying truncated.
    Array1<Real6, kEntries> exactShare;
    Array1<Real6, kEntries> upRatio;
    Array1<Real6, kEntries> downRatio;
    Real6 truncatedSum = 0;
    for (int t = 1; t <= n; ++t) {
        const Real6 x = divide(r.weight[t] * 100, sum);
        exactShare[t] = x;
        Real6 a = x * static_cast<Extended>(D);
        a = a - fracX(a);
        a = a / static_cast<Extended>(D);
        r.normalizedWeight[t] = a;
        upRatio[t] = divide(a + (oneUnit - x), x);
        downRatio[t] = divide(x - a, x);
        truncatedSum = truncatedSum + a;
    }

    // 7. Units still to hand out.
    Real6 residue = 100 - truncatedSum;
    if (residue < 0)
        residue = 0;
    const Extended scaled = residue * static_cast<Extended>(D);
    std::int64_t v = static_cast<std::int64_t>(truncX(scaled));
    if (fracX(scaled) > 0.5L)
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
    Array1<OrderEntry, kEntries> upOrder;
    Array1<OrderEntry, kEntries> downOrder;
    for (int k = 1; k <= n; ++k) {
        Extended bestUp = 110;
        int takenUp = 0;
        Extended bestDown = -110;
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
