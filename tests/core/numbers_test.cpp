/*
 * Checks the core number routines against tables of input text and expected result. parseInteger
 * and parseInteger64 accept leading spaces, then either a sign with decimal digits or a '$' with
 * hex digits, and refuse everything else. parseDecimal reads point-separated decimals with an
 * optional exponent, formatGeneral7 prints seven significant digits in fixed or scientific form,
 * and pointForm and separatorForm swap the decimal separator. Every table row is checked
 * independently, and a failure message echoes its input between quotes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/numbers.hpp"

using namespace kardo;

namespace {

// An empty value is the expectation that the text is refused.
struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST(IntegerInputRule, TableOfInputs)
{
    // The rows cover the int32 edges on both sides, hex that would need the sign bit ("$80000000"
    // is refused, not wrapped to negative), and whitespace other than leading spaces. The minimum
    // is written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so
    // "-2147483648" would be a negated wider literal.
    const IntCase cases[] = {
        {"7", 7},
        {"07", 7},
        {"$7", 7},
        {" 7", 7},
        {"   42", 42},
        {"+3", 3},
        {"-1", -1},
        {"0", 0},
        {"$ff", 255},
        {"$Ff", 255},
        {"$7FFFFFFF", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"7 ", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"$g", std::nullopt},
        {"-$7", std::nullopt},
        {"+-3", std::nullopt},
        {"1a", std::nullopt},
        {"a", std::nullopt},
        {"1.5", std::nullopt},
        {"\t7", std::nullopt},
        {"7\n", std::nullopt},
    };
    // Each row is checked even after an earlier one fails; the quotes show leading or trailing
    // blanks.
    for (const auto& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.value) << "'" << c.text << "'";
}

// Totals can pass the int32 range (4000000000 does), so they get the 64-bit reader with the same
// syntax rules.
TEST(IntegerInputRule, SixtyFourBitRangeForTotals)
{
    EXPECT_EQ(parseInteger64("4000000000"), 4000000000LL);
    EXPECT_EQ(parseInteger64("-9223372036854775808"), INT64_MIN);
    // INT64_MAX + 1 is refused, and a trailing space is refused here just as in the 32-bit reader.
    EXPECT_EQ(parseInteger64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(parseInteger64(" 7 "), std::nullopt);
}

// As for integers, an empty value means the text is refused.
struct DecimalCase {
    const char* text;
    std::optional<long double> value;
};

TEST(DecimalReading, TableOfInputs)
{
    // A digit on one side of the point is enough ("+4." and ".5"), but a lone point, a bare
    // exponent mark, a second point, a comma and an exponent that overflows ("1e99999") are all
    // refused.
    const DecimalCase cases[] = {
        {"2.5", 2.5L},      {"2", 2.0L},        {" 2.5", 2.5L},    {"-3", -3.0L},     {"+4.", 4.0L},
        {".5", 0.5L},       {"1e3", 1000.0L},   {"1.5E-1", 0.15L}, {"2e+2", 200.0L},  {"1.085", 1.085L},
        {"2.5 ", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt},
        {".", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt}, {"2,5", std::nullopt},
        {"1e99999", std::nullopt}, {"- 1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimal(c.text), c.value) << "'" << c.text << "'";
}

// Exponents from -5 to 6 print in fixed form, others as one digit, the separator and a signed
// four-digit exponent; trailing zeros are dropped. 9999999.6 rounds to 10000000, whose exponent 7
// switches it to "1E+0007"; 0.0000099 has exponent -6 and goes scientific while 0.00001 stays
// fixed.
TEST(FormatGeneral7, TableOfValues)
{
    const struct {
        long double value;
        char sep;
        const char* text;
    } cases[] = {
        {0, ',', "0"},
        {2.33L, ',', "2,33"},
        {18.75L, ',', "18,75"},
        {20, ',', "20"},
        {100, ',', "100"},
        {2.33L, '.', "2.33"},
        {1.3333333333L, ',', "1,333333"},
        {4.9999999L, ',', "5"},
        {0.084999L, ',', "0,084999"},
        {1234567.4L, ',', "1234567"},
        {1234567.5L, ',', "1234568"},  // exact half: away from zero
        {1234566.5L, ',', "1234567"},
        {9999999.4L, ',', "9999999"},
        {9999999.6L, ',', "1E+0007"},
        {12345678, ',', "1,234568E+0007"},
        {0.00001L, ',', "0,00001"},
        {0.000012345678L, ',', "0,00001234568"},
        {0.0000099L, ',', "9,9E-0006"},
        {-2.5L, ',', "-2,5"},
        {1.7e38L, ',', "1,7E+0038"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral7(c.value, c.sep), c.text) << static_cast<double>(c.value);
}

TEST(FormatGeneral7, SixByteValuesPrintAsTyped)
{
    // A kept value is close to, but not exactly, its decimal: seven digits
    // hide the difference.
    for (const char* t : {"0.1", "1.085", "9.4", "21.8", "46.9", "33.33", "0.01", "51.92"}) {
        // The text is read, then narrowed to Real6, so the printed value is the six-byte one, not
        // the exact decimal.
        const Real6 v = *parseDecimal(t);
        EXPECT_EQ(formatGeneral7(v, '.'), t);
    }
}

// Every comma and point becomes the requested separator, with no check that the result is a valid
// number: "1,2.3e4" gives "1,2,3e4".
TEST(SeparatorForms, CommaAndPoint)
{
    EXPECT_EQ(pointForm("2,5"), "2.5");
    EXPECT_EQ(pointForm("1,2.3"), "1.2.3");
    EXPECT_EQ(separatorForm("2.5", ','), "2,5");
    EXPECT_EQ(separatorForm("2,5", '.'), "2.5");
    EXPECT_EQ(separatorForm("1,2.3e4", ','), "1,2,3e4");
    EXPECT_EQ(separatorForm("1,2.3e4", '.'), "1.2.3e4");
}

}  // namespace
