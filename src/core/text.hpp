#pragma once
// Single-byte Windows-1252 text: bounded strings and conversion to and from
// UTF-8 (the encoding of the screens and of standard output).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "messages.hpp"

namespace kardo {

// Windows-1252 bytes: what the project file, the results log, the printed
// pages and the store hold, one byte per character. UTF-8 text (the screens,
// standard output, the messages) stays a plain std::string, so a text of one
// encoding cannot be handed where the other is expected: the two types meet
// only through explicit construction and the conversions below. Both are
// thin wrappers over the standard types, with no cost beyond them.
class Cp1252View {
public:
    constexpr Cp1252View() = default;
    constexpr explicit Cp1252View(std::string_view bytes) : bytes_(bytes) {}

    constexpr std::string_view bytes() const { return bytes_; }
    constexpr std::size_t size() const { return bytes_.size(); }
    constexpr bool empty() const { return bytes_.empty(); }

    friend constexpr bool operator==(Cp1252View a, Cp1252View b) { return a.bytes_ == b.bytes_; }

private:
    std::string_view bytes_;
};

class Cp1252Text {
public:
    Cp1252Text() = default;
    explicit Cp1252Text(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit Cp1252Text(Cp1252View v) : bytes_(v.bytes()) {}

    const std::string& bytes() const& { return bytes_; }
    // The bytes themselves, moved out of a text that is no longer needed.
    std::string bytes() && { return std::move(bytes_); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }

    operator Cp1252View() const { return Cp1252View(bytes_); }  // NOLINT: a text is viewed as it is

    friend bool operator==(const Cp1252Text& a, const Cp1252Text& b) = default;

private:
    std::string bytes_;
};

// A single-byte Windows-1252 string of at most N characters. Storing a
// longer text keeps its first N characters and silently drops the rest.
// Never allocates.
template <std::size_t N>
class BoundedString {
    static_assert(N > 0 && N < 256, "bounded strings hold at most 255 characters");

public:
    BoundedString() = default;
    explicit BoundedString(Cp1252View s) { assign(s); }

    BoundedString& operator=(Cp1252View s)  // a plain assignment truncates
    {
        assign(s);
        return *this;
    }

    void assign(Cp1252View text)
    {
        const std::string_view s = text.bytes();
        len_ = static_cast<std::uint8_t>(s.size() < N ? s.size() : N);
        for (std::size_t i = 0; i < len_; ++i)
            buf_[i] = s[i];
    }
    void clear() { len_ = 0; }

    // The text, for what takes Windows-1252 text (the screens' conversion,
    // another store field).
    Cp1252View text() const { return Cp1252View(bytes()); }
    // The raw bytes, for the column layouts and the file writers.
    std::string_view bytes() const { return {buf_.data(), len_}; }
    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    static constexpr std::size_t capacity() { return N; }

    friend bool operator==(const BoundedString& a, Cp1252View b) { return a.text() == b; }

private:
    std::array<char, N> buf_{};
    std::uint8_t len_ = 0;
};

// Windows-1252 bytes to UTF-8. Every one of the 256 byte values has a
// character: the five bytes that Windows-1252 leaves undefined map to the
// C1 control characters of the same value, so the conversion is reversible.
std::string cp1252ToUtf8(Cp1252View text);

// UTF-8 to Windows-1252 bytes. A character that Windows-1252 cannot hold,
// and any malformed UTF-8 sequence, becomes "?".
Cp1252Text utf8ToCp1252(std::string_view utf8);

// Text made of blanks only (or empty).
bool isBlank(std::string_view s);

// Control characters: U+0000..U+001F, U+007F and U+0080..U+009F. In
// Windows-1252 bytes, 0x00..0x1F and 0x7F (the bytes 0x81, 0x8D, 0x8F, 0x90
// and 0x9D, which Windows-1252 leaves undefined, are kept as read).
bool isControlCharacter(char32_t cp);

// The position of the first byte 0x00..0x1F or 0x7F of Windows-1252 text,
// or npos. No field of a project file or of the results log may hold one:
// a line end would split its line.
std::size_t findControlByte(std::string_view cp1252);

// Throws FieldError (StoredFieldHoldsControl) when `cp1252` holds a
// control byte; `field` and `number` (the criterion's, the actor's, the
// table line's) name it in the message, which the writers place in their
// own.
void requireNoControlByte(std::string_view cp1252, StoredField field, int number = 0);

// The first character of text typed in a single-line field (UTF-8) that
// the project file and the results log cannot hold: a control character or
// a character outside Windows-1252. A malformed UTF-8 sequence gives
// U+FFFD. Nothing when every character can be kept.
std::optional<char32_t> firstUnstorableCharacter(std::string_view utf8);

}  // namespace kardo
