// computeWeights against the calculation as it was first written: one
// 6-byte rounding function built on the fields of the extended value, every
// kept quantity stored through it, the classes scanned for their members
// class by class, the orderings compared on the extended values. Both must
// give the same ten bytes in every kept field, and the same error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>

#include "core/errors.hpp"
#include "core/ranking.hpp"
#include "core/store.hpp"
#include "core/weights.hpp"

using namespace kardo;

namespace reference {

using kardo::Extended;

[[noreturn]] void tooLarge() { throw OverflowError(Message(MessageId::Overflow)); }

// Packs 40 kept significand bits and a binary exponent into the 10-byte extended layout. The kept
// value has bit 39 as its leading bit, and the value is kept times 2 to the power (e - 40). A
// rounding carry to exactly 2^40 is brought back to 2^39 with one more in the exponent.
Extended fromKeptBits(std::uint64_t kept, int e, bool negative)
{
    if (kept == (std::uint64_t{1} << 40)) {
        kept = std::uint64_t{1} << 39;
        ++e;
    }
    // The 6-byte range is checked on e + 128: below 1 the value becomes zero, above 255 it throws
    // the overflow error.
    const int biased = e + 128;
    if (biased < 1)
        return 0;
    if (biased > 255)
        tooLarge();
    // Shifting left by 24 puts bit 39 at bit 63, the explicit leading bit of the extended
    // significand, and leaves the 24 low bits zero.
    const std::uint64_t significand = kept << 24;
    const auto signExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (e + 16382));
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    Extended r = 0;
    std::memcpy(&r, bytes, 10);
    return r;
}

// Used for extended values whose leading significand bit is clear. frexp gives m in [0.5, 1), so m
// times 2^40 lies in [2^39, 2^40). Its fraction is rounded half up, as in keep.
Extended keepByScaling(Extended x)
{
    int e = 0;
    const Extended m = std::frexp(std::fabs(x), &e);
    const Extended scaled = std::ldexp(m, 40);
    auto kept = static_cast<std::uint64_t>(std::floor(scaled));
    if (scaled - std::floor(scaled) >= 0.5L)
        ++kept;
    return fromKeptBits(kept, e, x < 0);
}

// Rounds an extended value to the 40 significand bits the 6-byte form keeps. NaN and infinity
// throw, and zero or a zero exponent field gives 0. Otherwise the top 40 of the 64 significand
// bits are kept, and bit 23, the highest dropped bit, rounds the kept bits up, so an exact half
// rounds away from zero.
Extended keep(Extended x)
{
    if (std::isnan(x))
        throw CalculationError(Message(MessageId::InvalidOperation));
    if (std::isinf(x))
        tooLarge();
    if (x == 0)
        return 0;
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &x, 10);
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    const int exponent = signExponent & 0x7FFF;
    if (exponent == 0)
        return 0;
    if ((significand >> 63) == 0)
        return keepByScaling(x);
    std::uint64_t kept = significand >> 24;
    if ((significand >> 23) & 1)
        ++kept;
    // The biased field minus 16382 is the exponent that fromKeptBits expects; the sign comes from
    // the top bit of the field.
    return fromKeptBits(kept, exponent - 16382, (signExponent & 0x8000) != 0);
}

// Every construction and assignment from an extended value passes through keep. Arithmetic on two
// Real6 values therefore runs in extended precision through the implicit conversion, and the
// result is rounded only where it is stored.
class Real6 {
public:
    Real6() = default;
    Real6(Extended x) : v_(keep(x)) {}  // NOLINT
    operator Extended() const { return v_; }  // NOLINT

private:
    Extended v_ = 0;
};

Extended truncX(Extended x) { return std::trunc(x); }
Extended fracX(Extended x) { return x - std::trunc(x); }

struct WeightResults {
    std::int32_t classCount = 0;
    Real6 unitValue;
    Array1<Real6, kEntries> classWeight;
    Array1<Real6, kEntries> weight;
    Array1<Real6, kEntries> normalizedWeight;
};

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
    int criterion = 0;
    Extended ratio = 0;
};

WeightResults computeWeights(int n, const WorkingRanking& w, int D)
{
    if (n < 1 || n > kMaxCriteria)
        throw CalculationError(Message(MessageId::CriteriaCountOutOfRange, {static_cast<std::int64_t>(n)}));
    if (D != 1 && D != 10 && D != 100)
        throw CalculationError(Message(MessageId::UnknownWeightFormat));

    WeightResults r;
    const Extended oneUnit = Extended(1) / D;

    // Counts the positive class starts and takes one away, giving the class count m. A ranking of
    // two classes with three positive starts gives m = 2. The count is capped at kEntries - 1.
    int m = -1;
    for (int c = 1; c <= kEntries; ++c)
        if (w.classStart[c] > 0)
            ++m;
    if (m > kEntries - 1)
        m = kEntries - 1;
    r.classCount = m;

    std::int64_t e = 0;
    // e is the sum of (whiteCards[c] + 1) over the gaps between consecutive classes. With a single
    // class the sum stays 0, and the division below throws the division-by-zero error.
    for (int c = 1; c <= m - 1; ++c)
        e = checkedAdd(e, checkedAdd(w.whiteCards[c], 1));

    const Real6 z = w.zValue.value();
    // u is (Z - 1) / e cut to six decimals: times a million, fraction dropped, times 0.000001,
    // each result kept to 6 bytes. For Z = 2 and 4 white cards in the only gap, e = 5 and u = 0.2.
    Real6 u = divide(z - 1, static_cast<Extended>(e));
    u = u * 1000000;
    u = u - fracX(u);
    u = truncX(u) * 0.000001L;
    r.unitValue = u;

    std::int64_t s = 0;
    for (int c = 1; c <= m; ++c) {
        // Class c weighs 1 + u times the steps before it, rounded to two decimals. A fraction of
        // exactly 0.5 rounds down, since only a fraction above 0.5 rounds up. In the example
        // above, class 1 weighs 1 and class 2 weighs 1 + 0.2 times 5 = 2.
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

    Real6 sum = 0;
    // A criterion takes the weight of the class whose start equals its rank; one matching no start
    // keeps weight 0. If nothing matches, sum is 0 and the division below throws.
    for (int c = 1; c <= m; ++c)
        for (int t = 1; t <= n; ++t)
            if (w.rank[t] == w.classStart[c]) {
                r.weight[t] = r.classWeight[c];
                sum = sum + r.weight[t];
            }

    Array1<Real6, kEntries> exactShare;
    Array1<Real6, kEntries> upRatio;
    Array1<Real6, kEntries> downRatio;
    Real6 truncatedSum = 0;
    for (int t = 1; t <= n; ++t) {
        const Real6 x = divide(r.weight[t] * 100, sum);
        exactShare[t] = x;
        // a is the percentage x cut down to whole units of 1/D. upRatio is the relative error if a
        // is raised by one unit, and downRatio is the share of x lost by the cut.
        Real6 a = x * static_cast<Extended>(D);
        a = a - fracX(a);
        a = a / static_cast<Extended>(D);
        r.normalizedWeight[t] = a;
        upRatio[t] = divide(a + (oneUnit - x), x);
        downRatio[t] = divide(x - a, x);
        truncatedSum = truncatedSum + a;
    }

    // Whatever the truncated shares leave of 100, never below zero, counted in whole units of 1/D.
    // A fraction above 0.5 counts as one more unit.
    Real6 residue = 100 - truncatedSum;
    if (residue < 0)
        residue = 0;
    const Extended scaled = residue * static_cast<Extended>(D);
    std::int64_t v = static_cast<std::int64_t>(truncX(scaled));
    if (fracX(scaled) > 0.5L)
        ++v;
    const std::int64_t vStart = v;

    // From the last criterion back, a share below one unit is raised to one unit while units
    // remain. Its ratios are set to the 110 and -110 markers, so the orderings treat it as already
    // served.
    for (int t = n; t >= 1; --t) {
        if (oneUnit > r.normalizedWeight[t] && v > 0) {
            r.normalizedWeight[t] = oneUnit;
            upRatio[t] = 110;
            downRatio[t] = -110;
            --v;
        }
    }

    Array1<OrderEntry, kEntries> upOrder;
    Array1<OrderEntry, kEntries> downOrder;
    // A selection sort repeated n times: upOrder takes the smallest remaining upRatio and
    // downOrder the largest remaining downRatio. Each taken entry is overwritten with its marker.
    // On ties, <= and >= let the later criterion win.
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

    std::int64_t costly = 0;
    // A criterion is costly when its error if raised is at least what its truncation lost. It is
    // then marked by negating its number in both orders, and counted.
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
    if (v > 0) {
        // With at least as many criteria as costly ones plus the starting units, units go down
        // downOrder to unmarked criteria, largest loss first. Otherwise they go along upOrder to
        // unmarked criteria first, then to the costly ones.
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

}  // namespace reference

namespace {

// The outcome of one calculation: the kept fields as bytes, or the error.
struct Outcome {
    std::string error;  // type and message; empty for a result
    std::int32_t classCount = 0;
    // Slot 0 holds the unit value. Slots 1 to kEntries hold classWeight, the next kEntries weight,
    // and the last kEntries normalizedWeight, each as its 10 value bytes.
    unsigned char bytes[1 + 3 * kEntries][10] = {};

    bool operator==(const Outcome& o) const
    {
        // memcmp compares the stored bits, so the two results must agree in every bit, signs of
        // zeros included, not just in value.
        return error == o.error && classCount == o.classCount && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
    }
};

// Only the 10 value bytes are copied; any padding of the extended type never enters the
// comparison.
void put(unsigned char (&to)[10], Extended x) { std::memcpy(to, &x, 10); }

template <typename Results>
Outcome outcomeOf(const Results& r)
{
    Outcome o;
    o.classCount = r.classCount;
    put(o.bytes[0], r.unitValue);
    for (int i = 1; i <= kEntries; ++i) {
        put(o.bytes[i], r.classWeight[i]);
        put(o.bytes[kEntries + i], r.weight[i]);
        put(o.bytes[2 * kEntries + i], r.normalizedWeight[i]);
    }
    return o;
}

template <typename Compute>
Outcome run(Compute compute)
{
    // Only CoreError is caught; the dynamic type name in the error string makes two different
    // error classes with the same message compare unequal.
    try {
        return outcomeOf(compute());
    } catch (const CoreError& e) {
        Outcome o;
        o.error = std::string(typeid(e).name()) + ": " + e.what();
        return o;
    }
}

// Where two outcomes first differ, for the failure message.
std::string firstDifference(const Outcome& a, const Outcome& b)
{
    if (a.error != b.error)
        return "error « " + a.error + " » against « " + b.error + " »";
    if (a.classCount != b.classCount)
        return "classCount";
    for (int i = 0; i <= 3 * kEntries; ++i)
        if (std::memcmp(a.bytes[i], b.bytes[i], 10) != 0) {
            if (i == 0)
                return "unitValue";
            const char* field = i <= kEntries ? "classWeight" : i <= 2 * kEntries ? "weight" : "normalizedWeight";
            // Maps a slot back to its field: slot kEntries + 3, for example, gives "weight[3]".
            return std::string(field) + "[" + std::to_string((i - 1) % kEntries + 1) + "]";
        }
    return "nothing";
}

// A random 6-byte value of [lo, hi) on a logarithmic scale, so that every
// binary exponent of the interval is met.
Extended randomReal6(std::mt19937_64& random, int lowExponent, int highExponent)
{
    std::uniform_int_distribution<int> exponent(lowExponent, highExponent - 1);
    // The top 40 random bits with bit 39 forced give a significand in [2^39, 2^40). Scaled by
    // 2^(exponent - 39), the value lies in [2^exponent, 2^(exponent + 1)), and keep leaves it
    // unchanged.
    const std::uint64_t significand = (random() >> 24) | (std::uint64_t{1} << 39);
    return keep(std::ldexp(static_cast<Extended>(significand), exponent(random) - 39));
}

// Z as users give it: whole numbers, two decimals, the 6-byte values of
// the whole range above 1, and the values just above 1.
Extended randomZ(std::mt19937_64& random)
{
    switch (random() % 6) {
    case 0:
        return static_cast<Extended>(1 + random() % 100);
    case 1:
        return static_cast<Extended>(100 + random() % 9900) / 100;  // 1,00 to 99,99
    case 2:
        return randomReal6(random, 0, 8);
    case 3:
        return randomReal6(random, 0, 127);  // up to the top of the range: overflows
    case 4:
        // One plus k times 2^-30 for k from 1 to 1000.
        return 1 + std::ldexp(static_cast<Extended>(random() % 1000 + 1), -30);
    default:
        // 1.001 to 3.000 in steps of a thousandth.
        return static_cast<Extended>(1 + random() % 2000) / 1000 + 1;
    }
}

// A ranking as the rank screen and the white-card table leave it: n
// criteria in m classes, every class used.
void randomRanking(std::mt19937_64& random, ProjectStore& s)
{
    // n criteria from 1 to kMaxCriteria, and m classes from 1 to n.
    const int n = 1 + static_cast<int>(random() % kMaxCriteria);
    const int m = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(n));
    s.criteriaCount = n;
    s.working.enteredClass.fill(0);
    s.working.rank.fill(0);
    s.working.classStart.fill(0);
    s.working.whiteCards.fill(0);
    // Each class gets one criterion, the others a random class.
    for (int t = 1; t <= n; ++t)
        s.working.enteredClass[t] = t <= m ? t : 1 + static_cast<int>(random() % static_cast<std::uint64_t>(m));
    // Fisher-Yates shuffle over criteria 1 to n, so the classes that fill every class land on
    // random criteria.
    for (int t = n; t > 1; --t) {
        const int j = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(t));
        std::swap(s.working.enteredClass[t], s.working.enteredClass[j]);
    }
    deriveRanks(n, s.working.enteredClass, s.working.rank, nullptr);
    deriveClassStarts(n, s.working.rank, s.working.classStart);
    const int whiteKind = static_cast<int>(random() % 4);
    // White cards only for the gaps after classes 1 to m - 1. The widest kind goes up to
    // 2147483647 per gap, which makes u tiny and the sums large.
    for (int c = 1; c < m; ++c) {
        switch (whiteKind) {
        case 0: break;  // no white cards
        case 1: s.working.whiteCards[c] = static_cast<std::int32_t>(random() % 4); break;
        case 2: s.working.whiteCards[c] = static_cast<std::int32_t>(random() % 100); break;
        default: s.working.whiteCards[c] = static_cast<std::int32_t>(random() % 2147483648ULL); break;
        }
    }
}

// The rankings a project file can bring: a criterion outside every class,
// class starts out of order or repeated, stray entries after the closing one.
void spoilRanking(std::mt19937_64& random, ProjectStore& s)
{
    const int n = s.criteriaCount;
    switch (random() % 4) {
    case 0:
        // A rank of n + 7 is put on one criterion.
        s.working.rank[1 + static_cast<int>(random() % static_cast<std::uint64_t>(n))] = n + 7;
        break;
    case 1: {
        const int c = 1 + static_cast<int>(random() % kEntries);
        const int d = 1 + static_cast<int>(random() % kEntries);
        std::swap(s.working.classStart[c], s.working.classStart[d]);
        break;
    }
    case 2: {
        // c runs from 2 to kEntries, so c - 1 is always a valid entry to copy from.
        const int c = 2 + static_cast<int>(random() % (kEntries - 1));
        s.working.classStart[c] = s.working.classStart[c - 1];
        break;
    }
    default:
        // A start from -5 to 54 written into any entry, which can also change the count of
        // positive starts.
        s.working.classStart[1 + static_cast<int>(random() % kEntries)] = static_cast<std::int32_t>(random() % 60) - 5;
        break;
    }
}

TEST(CalculationSweep, EveryKeptFieldMatchesTheFirstImplementationBitForBit)
{
    // A fixed seed makes every round, and any failure it reports, repeat from run to run.
    std::mt19937_64 random(1609);
    auto s = std::make_unique<ProjectStore>();
    int failures = 0;
    int errors = 0;
    const int rounds = 60000;
    // The run stops after five mismatches so that the report stays short.
    for (int round = 0; round < rounds && failures < 5; ++round) {
        randomRanking(random, *s);
        // Every tenth round gets a spoiled ranking.
        if (round % 10 == 9)
            spoilRanking(random, *s);
        s->setFormat(static_cast<int>(round % 3));
        s->working.zValue = randomZ(random);
        const int n = s->criteriaCount;
        // Both versions read the same store and the same DecimalScale as set by setFormat. Each
        // runs inside run, so an error becomes part of its outcome.
        const Outcome expected = run([&] { return reference::computeWeights(n, s->working, s->DecimalScale); });
        const Outcome actual = run([&] { return computeWeights(n, s->working, s->DecimalScale); });
        if (!expected.error.empty())
            ++errors;
        if (!(actual == expected)) {
            ++failures;
            ADD_FAILURE() << "round " << round << ", n = " << n << ", D = " << s->DecimalScale
                          << ", Z = " << static_cast<double>(s->working.zValue) << ": "
                          << firstDifference(actual, expected);
        }
    }
    // The sweep must reach the errors as well as the results.
    EXPECT_GT(errors, rounds / 100);
    // The sweep must also give results in at least half the rounds.
    EXPECT_LT(errors, rounds / 2);
}

}  // namespace
