/*
 * Checks the fixed-column text helpers. rankTableLine lays out a criterion as its number, its code
 * in parentheses and its title, cut to 39 characters, then dots through column 50 and spaces to
 * 200. writeRankColumn puts a typed rank right-aligned in columns 55 and 56. putRightAligned,
 * decimal and criteriaListLine are checked on single values.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/layout.hpp"

using namespace kardo;

namespace {

CriterionRecord criterion(const char* number, const char* code, const char* title)
{
    CriterionRecord c;
    c.number = Cp1252View(number);
    c.code = Cp1252View(code);
    c.title = Cp1252View(title);
    return c;
}

TEST(RankTableLine, ColumnByColumn)
{
    // "1 (Cti) Co\xFBts d'implantation" is 28 characters: dots in 29..50.
    const std::string line = rankTableLine(criterion("1", "Cti", "Co\xFBts d'implantation"));
    ASSERT_EQ(line.size(), 200u);
    EXPECT_EQ(line.substr(0, 28), "1 (Cti) Co\xFBts d'implantation");
    EXPECT_EQ(line.substr(28, 22), std::string(22, '.'));
    EXPECT_EQ(line.substr(50), std::string(150, ' '));
}

TEST(RankTableLine, LongTextCutTo39AndEmptySlot)
{
    const std::string line = rankTableLine(criterion("12", "ABCDE", std::string(80, 'x').c_str()));
    // Text longer than 39 characters is cut, leaving 11 dots in columns 40 to 50.
    EXPECT_EQ(line.substr(0, 39), "12 (ABCDE) " + std::string(28, 'x'));
    EXPECT_EQ(line.substr(39, 11), std::string(11, '.'));
    // An empty slot inside 1..n shows its parentheses and dots.
    const std::string empty = rankTableLine(CriterionRecord{});
    EXPECT_EQ(empty.substr(0, 4), " () ");
    EXPECT_EQ(empty.substr(4, 46), std::string(46, '.'));
}

TEST(RankColumn, WrittenAsTypedRightAligned)
{
    const struct {
        const char* typed;
        const char* columns55and56;
    } cases[] = {{"3", " 3"}, {"05", "05"}, {" 5", " 5"}, {"12", "12"}, {"", "  "}};
    for (const auto& c : cases) {
        std::string line = rankTableLine(criterion("1", "C", "T"));
        writeRankColumn(line, c.typed);
        // The text is kept as typed, leading zero or space included; empty text leaves both
        // columns blank.
        EXPECT_EQ(line.substr(54, 2), c.columns55and56) << c.typed;
        EXPECT_EQ(line.size(), 200u);
    }
}

TEST(Columns, RightAlignmentAndDecimal)
{
    std::string line = blankLine(10);
    // The last character lands in column 5.
    putRightAligned(line, 5, "42");
    EXPECT_EQ(line, "   42     ");
    // The smallest 64-bit value must print without overflow.
    EXPECT_EQ(decimal(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(decimal(0), "0");
    EXPECT_EQ(criteriaListLine(criterion("7", "Cti", "Co\xFBts")), "7 - (Cti) Co\xFBts");
}

}  // namespace
