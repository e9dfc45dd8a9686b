#include <gtest/gtest.h>

#include <string>

#include "core/text.hpp"

using namespace kardo;

namespace {

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8ToCp1252(utf8), all);
}

TEST(Windows1252, KnownCharacters)
{
    EXPECT_EQ(cp1252ToUtf8("R\xC9SULTATS :"), "RÉSULTATS :");
    EXPECT_EQ(cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(cp1252ToUtf8("\x9C"), "œ");
    EXPECT_EQ(utf8ToCp1252("Coûts d'implantation"), "Co\xFBts d'implantation");
    EXPECT_EQ(utf8ToCp1252("critère €"), "crit\xE8re \x80");
}

TEST(Windows1252, UnrepresentableAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1252("α"), "?");         // Greek: not in Windows-1252
    EXPECT_EQ(utf8ToCp1252("😀x"), "?x");      // outside the BMP
    EXPECT_EQ(utf8ToCp1252("a\xC3"), "a?");    // cut sequence
    EXPECT_EQ(utf8ToCp1252("\xC3(b"), "?(b");  // bad continuation keeps the next character
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "?");  // overlong "/"
    EXPECT_EQ(utf8ToCp1252("\xFF"), "?");
}

TEST(BoundedString, KeepsTheFirstCharactersSilently)
{
    BoundedString<5> code;
    code = "abcdefgh";
    EXPECT_EQ(code.view(), "abcde");
    code = "ab";
    EXPECT_EQ(code.view(), "ab");
    code.clear();
    EXPECT_TRUE(code.empty());

    BoundedString<80> title(std::string(100, 'x'));
    EXPECT_EQ(title.size(), 80u);
    BoundedString<10> name("  Jean  ");
    EXPECT_EQ(name.view(), "  Jean  ");  // blanks kept
}

TEST(BlankText, OnlySpacesCount)
{
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank("   "));
    EXPECT_FALSE(isBlank(" a "));
}

}  // namespace
