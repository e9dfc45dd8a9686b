/*
 * Converts between Windows-1252 bytes and UTF-8 and checks text before it is stored. Bytes
 * 0x80..0x9F go through the kHigh table, and every other byte is its own code point. fromCodePoint
 * searches the same table in reverse, so a byte read in and written back comes out unchanged.
 * decodeUtf8 reads one UTF-8 character at a time and tells the converter and
 * firstUnstorableCharacter how far to step, even on malformed input. The control checks reject
 * line-breaking bytes in stored fields.
 */
#include "text.hpp"

#include "errors.hpp"

namespace kardo {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t toCodePoint(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    return b;
}

// Encodes one code point as UTF-8. For example, U+00E9 has 11 bits, so it becomes the two bytes
// 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Any code point outside Windows-1252 becomes '?'. The table lookup is a linear search over its 32
// entries.
char fromCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// One UTF-8 character from byte `i` on: its code point, or none when the
// sequence is malformed (a stray byte, a cut or broken sequence, an overlong
// form, a surrogate, beyond U+10FFFF), and how many bytes to go on by (for a
// broken sequence, the lead byte and the continuation bytes read before it).
struct Utf8Char {
    std::optional<char32_t> codePoint;
    std::size_t length = 1;
};

// A continuation byte (0x80..0xBF) or a byte 0xF8..0xFF cannot lead a sequence, so it is skipped
// alone.
Utf8Char decodeUtf8(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (b < 0x80)
        return {b, 1};
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        cp = b & 0x07;
    } else {
        return {std::nullopt, 1};
    }
    for (std::size_t j = 1; j <= extra; ++j) {
        // A sequence that is cut short reports only the bytes read so far. For example, "\xC3A"
        // gives length 1, so the 'A' is decoded as a character of its own.
        if (i + j >= s.size() || (static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80)
            return {std::nullopt, j};
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // kMin rejects overlong forms. For example, C0 80 decodes to 0, which is below 0x80 for one
    // extra byte, so it is malformed and 2 bytes are skipped.
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return {std::nullopt, extra + 1};
    return {cp, extra + 1};
}

}  // namespace

std::string cp1252ToUtf8(Cp1252View text)
{
    const std::string_view bytes = text.bytes();
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes)
        appendUtf8(out, toCodePoint(static_cast<unsigned char>(c)));
    return out;
}

Cp1252Text utf8ToCp1252(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Char c = decodeUtf8(s, i);
        // Each malformed sequence yields a single '?', however many bytes it spans.
        out += c.codePoint ? fromCodePoint(*c.codePoint) : '?';
        i += c.length;
    }
    return Cp1252Text(std::move(out));
}

bool isControlCharacter(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

std::size_t findControlByte(std::string_view cp1252)
{
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp1252[i]);
        // Bytes 0x80..0x9F are allowed through here, since they are Windows-1252 characters or
        // kept as read.
        if (b < 0x20 || b == 0x7F)
            return i;
    }
    return std::string_view::npos;
}

void requireNoControlByte(std::string_view cp1252, StoredField field, int number)
{
    const std::size_t at = findControlByte(cp1252);
    if (at == std::string_view::npos)
        return;
    // The message gets the field, the number and the offending byte as an unsigned value from 0 to
    // 255.
    throw FieldError(Message(MessageId::StoredFieldHoldsControl,
                             {static_cast<std::int64_t>(field), number, static_cast<unsigned char>(cp1252[at])}));
}

std::optional<char32_t> firstUnstorableCharacter(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = decodeUtf8(utf8, i);
        if (!c.codePoint)
            return U'\uFFFD';
        const char32_t cp = *c.codePoint;
        // Checking for '?' only when cp is 0x80 or above means a typed '?' is not reported. C1
        // controls are already caught by isControlCharacter, before the table lookup would map
        // them back.
        if (isControlCharacter(cp) || (cp >= 0x80 && fromCodePoint(cp) == '?'))
            return cp;
        i += c.length;
    }
    return std::nullopt;
}

bool isBlank(std::string_view s)
{
    // Only the space counts as blank, not a tab, and an empty text counts as blank.
    for (char c : s)
        if (c != ' ')
            return false;
    return true;
}

}  // namespace kardo
