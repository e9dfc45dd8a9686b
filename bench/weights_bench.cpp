// computeWeights on the largest ranking (49 criteria, each in its own
// class), and the same steps carried out in plain double without the 6-byte
// rounding: the yardstick for what the 6-byte arithmetic costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/ranking.hpp"
#include "core/store.hpp"
#include "core/weights.hpp"

namespace {

// Criterion t is typed into class n + 1 - t, so every criterion has a class of its own and
// criterion 1 lies in the last one. The white-card entries cycle 1, 2, 0 from t = 1. Ranks and
// class starts are then derived from those classes, and Z is 37.5.
std::unique_ptr<kardo::ProjectStore> largestRanking()
{
    auto store = std::make_unique<kardo::ProjectStore>();
    const int n = kardo::kMaxCriteria;
    store->criteriaCount = n;
    store->setFormat(2);
    for (int t = 1; t <= n; ++t) {
        store->working.enteredClass[t] = n + 1 - t;
        store->working.whiteCards[t] = t % 3;
    }
    kardo::deriveRanks(n, store->working.enteredClass, store->working.rank, nullptr);
    kardo::deriveClassStarts(n, store->working.rank, store->working.classStart);
    store->working.zValue = 37.5L;
    return store;
}

// The yardstick: every step of computeWeights in the same order and the
// same shape (the classes in one pass, the quadratic selection of the two
// orderings, the search of the costly set), in double, nothing rounded to
// the 6-byte format and no error checks.
struct PlainResults {
    int classCount = 0;
    double unitValue = 0;
    double classWeight[kardo::kEntries + 1] = {};
    double weight[kardo::kEntries + 1] = {};
    double normalizedWeight[kardo::kEntries + 1] = {};
};

struct PlainOrderEntry {
    int criterion = 0;
    double ratio = 0;
};

// D is the store's decimal scale: one unit of the Format is 1/D. Normalized weights are truncated
// to whole units, and the leftover units are then handed out one by one.
PlainResults plainDoubleWeights(int n, const kardo::WorkingRanking& w, int D)
{
    using kardo::kEntries;
    PlainResults r;
    const double oneUnit = 1.0 / D;
    const double scale = D;

    // These are plain int32 copies, so the class lookup below can binary-search classStart
    // directly.
    std::int32_t rank[kEntries + 1] = {};
    std::int32_t classStart[kEntries + 1] = {};
    std::int32_t white[kEntries + 1] = {};
    for (int i = 1; i <= kEntries; ++i) {
        rank[i] = w.rank[i];
        classStart[i] = w.classStart[i];
        white[i] = w.whiteCards[i];
    }

    // m is the number of positive class starts less one, capped at kEntries - 1, and it bounds
    // every class loop below.
    int m = -1;
    for (int c = 1; c <= kEntries; ++c)
        if (classStart[c] > 0)
            ++m;
    if (m > kEntries - 1)
        m = kEntries - 1;
    r.classCount = m;

    // e counts the steps from the first class to class m: the gap between classes c and c + 1 is
    // worth its white cards plus one.
    std::int64_t e = 0;
    for (int c = 1; c <= m - 1; ++c)
        e += std::int64_t{white[c]} + 1;

    const double z = static_cast<double>(w.zValue.value());
    // The unit value is (Z - 1) / e truncated to six decimals. For instance, Z = 37.5 and e = 96
    // give 36.5 / 96 = 0.3802083..., so u = 0.380208.
    double u = (z - 1) / static_cast<double>(e);
    u = u * 1000000;
    u = u - (u - std::trunc(u));
    u = std::trunc(u) * 0.000001;
    r.unitValue = u;

    std::int64_t s = 0;
    // Class c weighs 1 + u·s, where s is the steps before it, rounded to two decimals with a
    // fraction of exactly one half rounded down. With u = 0.380208 and s = 2, k becomes 176.0416
    // and the class weight is 1.76.
    for (int c = 1; c <= m; ++c) {
        double k = u * static_cast<double>(s) + 1;
        k = k * 100;
        const double fraction = k - std::trunc(k);
        const double whole = fraction > 0.5 ? (k - fraction) + 1 : k - fraction;
        r.classWeight[c] = whole * 0.01;
        s += std::int64_t{white[c]} + 1;
    }

    double sum = 0;
    int members[kEntries + 1] = {};
    const std::int32_t* first = classStart + 1;
    const std::int32_t* last = classStart + 1 + std::max(m, 0);
    // A criterion whose rank is a class start takes that class's weight, and lower_bound needs
    // starts 1..m in ascending order. A criterion whose rank matches no start keeps weight 0 and
    // is not counted in any class.
    for (int t = 1; t <= n; ++t) {
        const std::int32_t* found = std::lower_bound(first, last, rank[t]);
        if (found != last && *found == rank[t]) {
            const auto c = static_cast<int>(found - classStart);
            r.weight[t] = r.classWeight[c];
            ++members[c];
        }
    }
    // The sum is added class by class, one class weight per member.
    for (int c = 1; c <= m; ++c)
        for (int i = 0; i < members[c]; ++i)
            sum = sum + r.classWeight[c];

    double upRatio[kEntries + 1] = {};
    double downRatio[kEntries + 1] = {};
    double truncatedSum = 0;
    // x is the criterion's percentage and a is that percentage truncated to whole units. upRatio
    // is the relative error if one unit is added, downRatio the relative error of keeping the
    // truncation. With D = 100 and x = 3.14159: a = 3.14, upRatio ≈ 0.00268, downRatio ≈ 0.00051.
    for (int t = 1; t <= n; ++t) {
        const double x = r.weight[t] * 100 / sum;
        const double scaled = x * scale;
        const double a = (scaled - (scaled - std::trunc(scaled))) / scale;
        r.normalizedWeight[t] = a;
        upRatio[t] = (a + (oneUnit - x)) / x;
        downRatio[t] = (x - a) / x;
        truncatedSum = truncatedSum + a;
    }

    // v is the leftover percentage in whole units, with a fraction above one half rounded up and a
    // negative leftover counted as none.
    double residue = 100 - truncatedSum;
    if (residue < 0)
        residue = 0;
    const double scaledResidue = residue * scale;
    auto v = static_cast<std::int64_t>(std::trunc(scaledResidue));
    if (scaledResidue - std::trunc(scaledResidue) > 0.5)
        ++v;
    const std::int64_t vStart = v;

    // Going from the last criterion back, a criterion truncated to zero gets one unit while units
    // remain. The ratios 110 and -110 then mark it as taken in both orderings.
    for (int t = n; t >= 1; --t) {
        if (oneUnit > r.normalizedWeight[t] && v > 0) {
            r.normalizedWeight[t] = oneUnit;
            upRatio[t] = 110;
            downRatio[t] = -110;
            --v;
        }
    }

    PlainOrderEntry upOrder[kEntries + 1] = {};
    PlainOrderEntry downOrder[kEntries + 1] = {};
    // This is a selection sort in n rounds. Each round picks the smallest remaining upRatio and
    // the largest remaining downRatio, the later criterion winning ties, then marks both as taken.
    // Marked entries are still picked, with their sentinel ratios, once nothing else is left.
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

    std::int64_t costly = 0;
    // A criterion is costly when rounding it up costs at least as much as leaving it truncated,
    // that is, its up ratio is not below its down ratio; both of its entries are then negated.
    // Only its first place in downOrder is compared.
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

    auto giveUnit = [&](int t) {
        r.normalizedWeight[t] = r.normalizedWeight[t] + oneUnit;
        --v;
    };
    // When the criteria outnumber the costly ones plus the leftover units, units go by largest
    // truncation loss, skipping taken and costly criteria. Otherwise they go first by smallest up
    // ratio among the non-costly criteria, then to the costly ones in up order. Each giveUnit
    // spends one unit.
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

// This times the 6-byte computeWeights on the same store; DoNotOptimize keeps the result from
// being discarded.
void BM_ComputeWeights49Classes(benchmark::State& state)
{
    const auto store = largestRanking();
    for (auto _ : state) {
        auto r = kardo::computeWeights(*store);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ComputeWeights49Classes);

void BM_PlainDoubleWeights49Classes(benchmark::State& state)
{
    const auto store = largestRanking();
    const int n = store->criteriaCount;
    // The yardstick must do the same work: its weights are the 6-byte ones
    // up to the last unit of the Format.
    const kardo::WeightResults kept = kardo::computeWeights(*store);
    const PlainResults plain = plainDoubleWeights(n, store->working, store->DecimalScale);
    // A criterion differing by more than 0.0101 reports the benchmark as an error, and returning
    // before the loop leaves it untimed.
    for (int t = 1; t <= n; ++t)
        if (std::fabs(static_cast<double>(kept.normalizedWeight[t]) - plain.normalizedWeight[t]) > 0.0101) {
            state.SkipWithError("the plain double calculation gives other weights");
            return;
        }
    for (auto _ : state) {
        auto r = plainDoubleWeights(n, store->working, store->DecimalScale);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PlainDoubleWeights49Classes);

}  // namespace

// This runs every benchmark registered above.
BENCHMARK_MAIN();
