#pragma once
// Single-byte Windows-1252 text: bounded strings and conversion to and from
// UTF-8 (the encoding of the screens and of standard output).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kardo {

// A single-byte string of at most N characters. Storing a longer text keeps
// its first N characters and silently drops the rest. Never allocates.
template <std::size_t N>
class BoundedString {
    static_assert(N > 0 && N < 256, "bounded strings hold at most 255 characters");

public:
    BoundedString() = default;
    BoundedString(std::string_view s) { assign(s); }  // NOLINT: a plain assignment truncates

    BoundedString& operator=(std::string_view s)
    {
        assign(s);
        return *this;
    }

    void assign(std::string_view s)
    {
        len_ = static_cast<std::uint8_t>(s.size() < N ? s.size() : N);
        for (std::size_t i = 0; i < len_; ++i)
            buf_[i] = s[i];
    }
    void clear() { len_ = 0; }

    std::string_view view() const { return {buf_.data(), len_}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    static constexpr std::size_t capacity() { return N; }

    friend bool operator==(const BoundedString& a, std::string_view b) { return a.view() == b; }

private:
    std::array<char, N> buf_{};
    std::uint8_t len_ = 0;
};

// Windows-1252 bytes to UTF-8. Every one of the 256 byte values has a
// character: the five bytes that Windows-1252 leaves undefined map to the
// C1 control characters of the same value, so the conversion is reversible.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character that Windows-1252 cannot hold,
// and any malformed UTF-8 sequence, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// Text made of blanks only (or empty).
bool isBlank(std::string_view s);

}  // namespace kardo
