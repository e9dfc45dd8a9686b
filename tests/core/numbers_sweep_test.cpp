// formatGeneral7 against the function as it was first written, through
// the 25-digit scientific text of std::to_chars: the same text for every
// value, whichever path the function takes.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/numbers.hpp"
#include "core/real6.hpp"

using kardo::Extended;

namespace reference {

std::string formatGeneral7(Extended x, char sep)
{
    if (x == 0 || std::isnan(x))
        return "0";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";

    const bool negative = x < 0;
    const Extended a = std::fabs(x);

    // 25 significant digits are enough to tell an exact half at the 8th
    // digit from a value near it (the significand has 64 bits).
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 24);
    std::string sci(buf, res.ptr);  // d.ddd...e[+-]XX
    const auto ePos = sci.find('e');
    int exp10 = std::stoi(sci.substr(ePos + 1));
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];

    // Round to 7 significant digits, halves away from zero.
    std::string kept = digits.substr(0, 7);
    const bool roundUp = digits[7] >= '5';
    if (roundUp) {
        int k = 6;
        while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9') {
            kept[static_cast<std::size_t>(k)] = '0';
            --k;
        }
        if (k < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exp10;
        } else {
            ++kept[static_cast<std::size_t>(k)];
        }
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();

    std::string out = negative ? "-" : "";
    if (exp10 >= 7 || exp10 < -5) {
        out += kept[0];
        if (kept.size() > 1) {
            out += sep;
            out += kept.substr(1);
        }
        out += 'E';
        out += exp10 < 0 ? '-' : '+';
        std::string e = std::to_string(exp10 < 0 ? -exp10 : exp10);
        while (e.size() < 4)
            e.insert(e.begin(), '0');
        out += e;
        return out;
    }
    if (exp10 >= 0) {
        const auto intDigits = static_cast<std::size_t>(exp10) + 1;
        if (kept.size() <= intDigits) {
            out += kept;
            out.append(intDigits - kept.size(), '0');
        } else {
            out += kept.substr(0, intDigits);
            out += sep;
            out += kept.substr(intDigits);
        }
    } else {
        out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-exp10 - 1), '0');
        out += kept;
    }
    return out;
}

}  // namespace reference

namespace {

// Same text for the value and its negative, under both separators.
::testing::AssertionResult sameText(Extended x)
{
    for (const Extended v : {x, -x})
        for (const char sep : {',', '.'}) {
            const std::string expected = reference::formatGeneral7(v, sep);
            const std::string actual = kardo::formatGeneral7(v, sep);
            if (actual != expected)
                return ::testing::AssertionFailure()
                       << "formatGeneral7(" << static_cast<double>(v) << " [" << std::hexfloat
                       << static_cast<double>(v) << std::defaultfloat << "]) gives " << actual << ", not "
                       << expected;
        }
    return ::testing::AssertionSuccess();
}

#define EXPECT_SAME_TEXT(x, failures)          \
    do {                                       \
        const auto result = sameText(x);       \
        if (!result && ++(failures) <= 5)      \
            ADD_FAILURE() << result.message(); \
    } while (false)

TEST(FormatGeneral7Sweep, SixByteValuesOfEveryExponent)
{
    std::mt19937_64 random(4242);
    int failures = 0;
    for (int exponent = -128; exponent <= 126; ++exponent)
        for (int k = 0; k < 1500; ++k) {
            const std::uint64_t significand = (random() >> 24) | (std::uint64_t{1} << 39);
            EXPECT_SAME_TEXT(std::ldexp(static_cast<Extended>(significand), exponent - 39), failures);
        }
    EXPECT_EQ(failures, 0);
}

TEST(FormatGeneral7Sweep, ExtendedValuesOfEveryExponent)
{
    // Full 64-bit significands (scale labels, products not kept), from far
    // below to far above the 6-byte range.
    std::mt19937_64 random(99);
    int failures = 0;
    for (int exponent = -400; exponent <= 400; ++exponent)
        for (int k = 0; k < 200; ++k) {
            const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
            EXPECT_SAME_TEXT(std::ldexp(static_cast<Extended>(significand), exponent - 63), failures);
        }
    EXPECT_EQ(failures, 0);
}

TEST(FormatGeneral7Sweep, ValuesOfOrdinaryUse)
{
    int failures = 0;
    // Weights with 0, 1 and 2 decimals, as kept and as computed.
    for (int units = 0; units <= 20000; ++units)
        for (const Extended scale : {1.0L, 10.0L, 100.0L}) {
            EXPECT_SAME_TEXT(units / scale, failures);
            EXPECT_SAME_TEXT(kardo::keep(units / scale), failures);
        }
    // Z as typed with up to 3 decimals, kept; the steps of an interval.
    for (int z = 1000; z <= 200000; z += 7) {
        const Extended kept = kardo::keep(z / 1000.0L);
        EXPECT_SAME_TEXT(kept, failures);
        EXPECT_SAME_TEXT(kardo::keep(kept * 1.025L), failures);
        EXPECT_SAME_TEXT(kardo::keep(kept * 0.975L), failures);
    }
    // Scale labels of the charts.
    for (int top = 10; top <= 20000; top += 10)
        for (const Extended f : {1.0L, 0.75L, 0.5L, 0.25L})
            EXPECT_SAME_TEXT(Extended(top) * f, failures);
    EXPECT_EQ(failures, 0);
}

TEST(FormatGeneral7Sweep, RoundingBoundaries)
{
    int failures = 0;
    // Around every power of ten of the range and the halves at the 8th
    // digit: the neighbours of each, a few units in the last place away.
    for (int p = -40; p <= 40; ++p)
        for (const Extended mantissa : {1.0L, 9.9999995L, 9.9999994999L, 1.00000005L, 5.0L, 2.5L, 1.2345675L}) {
            Extended v = mantissa * std::pow(10.0L, static_cast<Extended>(p));
            for (int i = 0; i < 8; ++i)
                v = std::nextafter(v, 0.0L);
            for (int i = 0; i < 16; ++i, v = std::nextafter(v, 1e300L)) {
                EXPECT_SAME_TEXT(v, failures);
                if (v < kardo::real6Max())
                    EXPECT_SAME_TEXT(kardo::keep(v), failures);
            }
        }
    // Exact ties at the 25th digit: 2^-36 and 2^-37 have 26 significant
    // digits, the last a 5; so have their odd multiples of a few bits.
    for (int j : {36, 37})
        for (int m = 1; m < 64; m += 2)
            EXPECT_SAME_TEXT(std::ldexp(static_cast<Extended>(m), -j), failures);
    EXPECT_EQ(failures, 0);
}

}  // namespace
