#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/text.hpp"
#include "french.hpp"

using namespace kardo;

namespace {

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cp1252ToUtf8(Cp1252View(all));
    EXPECT_EQ(utf8ToCp1252(utf8).bytes(), all);
}

TEST(Windows1252, KnownCharacters)
{
    EXPECT_EQ(cp1252ToUtf8(Cp1252View("R\xC9SULTATS :")), "RÉSULTATS :");
    EXPECT_EQ(cp1252ToUtf8(Cp1252View("\x80")), "€");
    EXPECT_EQ(cp1252ToUtf8(Cp1252View("\x9C")), "œ");
    EXPECT_EQ(utf8ToCp1252("Coûts d'implantation").bytes(), "Co\xFBts d'implantation");
    EXPECT_EQ(utf8ToCp1252("critère €").bytes(), "crit\xE8re \x80");
}

TEST(Windows1252, UnrepresentableAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1252("α").bytes(), "?");         // Greek: not in Windows-1252
    EXPECT_EQ(utf8ToCp1252("😀x").bytes(), "?x");      // outside the BMP
    EXPECT_EQ(utf8ToCp1252("a\xC3").bytes(), "a?");    // cut sequence
    EXPECT_EQ(utf8ToCp1252("\xC3(b").bytes(), "?(b");  // bad continuation keeps the next character
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF").bytes(), "?");  // overlong "/"
    EXPECT_EQ(utf8ToCp1252("\xFF").bytes(), "?");
}

TEST(BoundedString, KeepsTheFirstCharactersSilently)
{
    BoundedString<5> code;
    code = Cp1252View("abcdefgh");
    EXPECT_EQ(code.bytes(), "abcde");
    code = Cp1252View("ab");
    EXPECT_EQ(code.bytes(), "ab");
    code.clear();
    EXPECT_TRUE(code.empty());

    BoundedString<80> title(Cp1252View(std::string(100, 'x')));
    EXPECT_EQ(title.size(), 80u);
    BoundedString<10> name(Cp1252View("  Jean  "));
    EXPECT_EQ(name.bytes(), "  Jean  ");  // blanks kept
}

// Windows-1252 bytes and UTF-8 text meet only through an explicit
// construction or a conversion: handing one where the other is expected
// does not compile.
static_assert(!std::is_convertible_v<std::string, Cp1252View>);
static_assert(!std::is_convertible_v<std::string_view, Cp1252View>);
static_assert(!std::is_convertible_v<const char*, Cp1252View>);
static_assert(!std::is_convertible_v<std::string, Cp1252Text>);
static_assert(!std::is_convertible_v<Cp1252View, Cp1252Text>);
static_assert(!std::is_convertible_v<Cp1252Text, std::string>);
static_assert(!std::is_convertible_v<Cp1252Text, std::string_view>);
static_assert(!std::is_convertible_v<Cp1252View, std::string_view>);
static_assert(std::is_convertible_v<Cp1252Text, Cp1252View>);  // a text is viewed as it is
// The store's fields take Windows-1252 text only, and give their bytes out
// only when asked for them by name.
static_assert(!std::is_assignable_v<BoundedString<10>&, std::string>);
static_assert(!std::is_assignable_v<BoundedString<10>&, std::string_view>);
static_assert(!std::is_assignable_v<BoundedString<10>&, const char*>);
static_assert(std::is_assignable_v<BoundedString<10>&, Cp1252View>);
static_assert(!std::is_convertible_v<BoundedString<10>, std::string_view>);
static_assert(!std::is_convertible_v<BoundedString<10>, Cp1252View>);
// The conversions take and give the right type.
static_assert(std::is_same_v<decltype(cp1252ToUtf8(std::declval<Cp1252View>())), std::string>);
static_assert(std::is_same_v<decltype(utf8ToCp1252(std::declval<std::string_view>())), Cp1252Text>);
static_assert(!std::is_invocable_v<decltype([](auto&& s) -> decltype(cp1252ToUtf8(s)) { return cp1252ToUtf8(s); }),
                                   std::string>);

TEST(BlankText, OnlySpacesCount)
{
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank("   "));
    EXPECT_FALSE(isBlank(" a "));
}

}  // namespace

namespace {

// Single-line fields: what the project file and the results log cannot hold.
TEST(SingleLineField, FirstUnstorableCharacter)
{
    const struct {
        const char* typed;
        char32_t refused;  // 0: every character can be kept
    } cases[] = {
        {"Coûts d'implantation", 0},
        {"€ œ Ÿ « »", 0},               // Windows-1252 beyond Latin-1
        {"Coût\ntotal", U'\n'},
        {"Coût\r\ntotal", U'\r'},
        {"a\tb", U'\t'},
        {"\x1b]0;titre\x07", 0x1B},
        {"a\x7f", 0x7F},
        {"a\xc2\x85", 0x85},            // C1 control (next line)
        {"Erdős", 0x151},
        {"Łódź", 0x141},
        {"a → b", 0x2192},
        {"😀", 0x1F600},
        {"中文", 0x4E2D},
        {"ok ő\t", 0x151},              // the first one counts
        {"\xff", 0xFFFD},               // malformed UTF-8
        {"\xc3", 0xFFFD},               // cut sequence
        {"\xc0\xaf", 0xFFFD},           // overlong form
    };
    for (const auto& c : cases) {
        const std::optional<char32_t> got = firstUnstorableCharacter(c.typed);
        if (c.refused == 0)
            EXPECT_FALSE(got.has_value()) << c.typed;
        else
            EXPECT_EQ(got.value_or(0), c.refused) << c.typed;
    }
}

TEST(SingleLineField, CharacterNamesAndControlBytes)
{
    EXPECT_EQ(text::characterNameUtf8(U'\t'), "une tabulation");
    EXPECT_EQ(text::characterNameUtf8(U'\n'), "un retour à la ligne");
    EXPECT_EQ(text::characterNameUtf8(U'\r'), "un retour chariot");
    EXPECT_EQ(text::characterNameUtf8(0x1B), "un caractère de contrôle (U+001B)");
    EXPECT_EQ(text::characterNameUtf8(0x85), "un caractère de contrôle (U+0085)");
    EXPECT_EQ(text::characterNameUtf8(0x151), "« ő » (U+0151)");
    EXPECT_EQ(text::characterNameUtf8(0x1F600), "« 😀 » (U+1F600)");

    EXPECT_EQ(findControlByte("Co\xFBt total"), std::string_view::npos);
    EXPECT_EQ(findControlByte("\x81\x8D\x8F\x90\x9D"), std::string_view::npos);  // kept as read
    EXPECT_EQ(findControlByte("ab\r\n"), 2u);
    EXPECT_EQ(findControlByte(std::string_view("a\0b", 3)), 1u);
    EXPECT_EQ(findControlByte("a\x7F"), 1u);
}

}  // namespace
