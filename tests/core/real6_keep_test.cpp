// keep() works on the fields of the extended value; here it is held to the
// rounding rule written with frexp and ldexp, over every exponent around
// the 6-byte range and the significand bits that decide the rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "core/errors.hpp"
#include "core/real6.hpp"

using namespace kardo;

namespace {

// The rule: 40 leading bits, one unit more when the first dropped bit is 1,
// 0 below the smallest exponent, an error above the largest.
Extended keepByRule(Extended x)
{
    if (std::isnan(x))
        throw CalculationError(Message(MessageId::InvalidOperation));
    if (std::isinf(x) || std::fabs(x) > real6Max() * 2)
        throw OverflowError(Message(MessageId::Overflow));
    if (x == 0)
        return 0;
    int e = 0;
    const Extended m = std::frexp(std::fabs(x), &e);
    const Extended scaled = std::ldexp(m, 40);
    Extended kept = std::floor(scaled);
    if (scaled - kept >= 0.5L)
        kept += 1;
    const Extended r = std::ldexp(kept, e - 40);
    if (r < real6MinPositive())
        return 0;
    if (r > real6Max())
        throw OverflowError(Message(MessageId::Overflow));
    return x < 0 ? -r : r;
}

enum class Outcome { Value, Overflow, Invalid };

Outcome run(Extended (*f)(Extended), Extended x, Extended& r)
{
    try {
        r = f(x);
        return Outcome::Value;
    } catch (const OverflowError&) {
        return Outcome::Overflow;
    } catch (const CalculationError&) {
        return Outcome::Invalid;
    }
}

Extended fromFields(std::uint64_t significand, std::uint16_t signExponent)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    Extended x = 0;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// Same outcome, and for a value the same ten bytes (so +0, never -0).
::testing::AssertionResult agrees(Extended x)
{
    Extended a = 0;
    Extended b = 0;
    const Outcome oa = run(keep, x, a);
    const Outcome ob = run(keepByRule, x, b);
    if (oa == ob && (oa != Outcome::Value || std::memcmp(&a, &b, 10) == 0))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "keep(" << static_cast<double>(x) << ") differs from the rule";
}

TEST(Real6Keep, AgreesWithTheRuleAroundEveryExponent)
{
    std::mt19937_64 random(20240611);
    const std::uint64_t low24 = (std::uint64_t{1} << 24) - 1;
    const std::uint64_t top = std::uint64_t{1} << 63;
    int failures = 0;
    // Exponent fields from far below to far above the 6-byte range (which
    // is 16383 - 128 .. 16383 + 126), both signs.
    for (int exponent = 16383 - 200; exponent <= 16383 + 200; ++exponent) {
        for (int sign = 0; sign < 2; ++sign) {
            for (int k = 0; k < 48; ++k) {
                std::uint64_t s = random() | top;
                switch (k % 8) {
                case 0: s &= ~low24; break;                                   // exactly 40 bits
                case 1: s = (s & ~low24) | (std::uint64_t{1} << 23); break;  // exact half
                case 2: s |= top - 1; break;                                  // carry to the next power
                case 3: s = top | (s & low24); break;                         // just above a power of two
                // Bits 42 to 54 all ones: rounding to a double carries into
                // the 41 bits that decide the result.
                case 4: s |= std::uint64_t{0x7FFC00}; break;
                // Bits 42 to 53 all zero, the rest of the tail random.
                case 5: s &= ~std::uint64_t{0x7FF800}; break;
                default: break;
                }
                const auto field = static_cast<std::uint16_t>(exponent | (sign << 15));
                if (!agrees(fromFields(s, field)) && ++failures > 5)
                    FAIL() << "too many differences";
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(Real6Keep, AgreesOnZerosSubnormalsAndUnnormals)
{
    EXPECT_TRUE(agrees(0.0L));
    EXPECT_TRUE(agrees(-0.0L));
    EXPECT_TRUE(agrees(std::numeric_limits<Extended>::denorm_min()));
    EXPECT_TRUE(agrees(-std::numeric_limits<Extended>::min()));
    EXPECT_TRUE(agrees(std::numeric_limits<Extended>::max()));
    EXPECT_TRUE(agrees(std::numeric_limits<Extended>::quiet_NaN()));
    EXPECT_TRUE(agrees(-std::numeric_limits<Extended>::infinity()));
    // Encodings without the integer bit, which arithmetic never makes.
    for (std::uint64_t s : {std::uint64_t{1}, std::uint64_t{0x4000000000800000}, std::uint64_t{0x7FFFFFFFFFFFFFFF}})
        EXPECT_TRUE(agrees(fromFields(s, 16383)));
}

TEST(Real6Keep, AgreesOnOrdinaryArithmetic)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<long double> value(-1000000.0L, 1000000.0L);
    int failures = 0;
    for (int k = 0; k < 200000 && failures < 5; ++k) {
        const Extended x = value(random);
        failures += agrees(x) ? 0 : 1;
        failures += agrees(x / 3) ? 0 : 1;
        failures += agrees(x * 1e-36L) ? 0 : 1;
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
