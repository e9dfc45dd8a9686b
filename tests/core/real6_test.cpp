#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.hpp"
#include "core/real6.hpp"

using namespace kardo;

namespace {

Extended bits(long double significand, int exponent) { return std::ldexp(significand, exponent); }

TEST(Real6, KeepsFortySignificantBits)
{
    // 1 + 2^-39 is representable; 1 + 2^-41 is below half a unit and drops.
    EXPECT_EQ(keep(1 + bits(1, -39)), 1 + bits(1, -39));
    EXPECT_EQ(keep(1 + bits(1, -41)), 1);
    // Just above half a unit rounds up.
    EXPECT_EQ(keep(1 + bits(1, -40) + bits(1, -60)), 1 + bits(1, -39));
}

TEST(Real6, ExactHalvesRoundAwayFromZero)
{
    // 1 + 2^-40 is exactly half a unit above 1: round to nearest even would
    // give 1, the 6-byte store gives 1 + 2^-39; the same for negatives.
    EXPECT_EQ(keep(1 + bits(1, -40)), 1 + bits(1, -39));
    EXPECT_EQ(keep(-(1 + bits(1, -40))), -(1 + bits(1, -39)));
    // A carry out of the significand moves to the next power of two.
    EXPECT_EQ(keep(2 - bits(1, -40)), 2);
}

TEST(Real6, UnderflowBecomesZero)
{
    EXPECT_EQ(keep(real6MinPositive()), real6MinPositive());
    EXPECT_EQ(keep(real6MinPositive() / 2), 0);
    EXPECT_EQ(keep(-real6MinPositive() / 4), 0);
    EXPECT_EQ(keep(0), 0);
}

TEST(Real6, OverflowIsAnErrorNeverInfinity)
{
    EXPECT_EQ(keep(real6Max()), real6Max());
    EXPECT_THROW(keep(real6Max() * 2), OverflowError);
    // Rounds up past the largest significand.
    EXPECT_THROW(keep(bits(1, 127) - bits(1, 127 - 42)), OverflowError);
    EXPECT_THROW(keep(std::numeric_limits<Extended>::infinity()), OverflowError);
}

TEST(Real6, StoredZOf1085LiesBelow1085)
{
    const Real6 z = 1.085L;
    EXPECT_LT(z.value(), 1.085L);
    // (Z - 1) truncated to 6 decimals is 0.084999, not 0.085.
    EXPECT_EQ(std::trunc((z - 1) * 1000000), 84999);
}

TEST(Real6, AssignmentAlwaysRounds)
{
    Real6 x = 0.1L;
    EXPECT_NE(x.value(), 0.1L);
    EXPECT_EQ(x.value(), keep(0.1L));
    EXPECT_EQ(fracX(-2.75L), -0.75L);
    EXPECT_EQ(truncX(-2.75L), -2);
}

}  // namespace
