#include "numbers.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kardo {
namespace {

template <typename Int>
std::optional<Int> parseIntegerAs(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i == s.size())
        return std::nullopt;

    bool negative = false;
    int base = 10;
    if (s[i] == '$') {
        base = 16;
        ++i;
    } else if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size())
        return std::nullopt;

    // Accumulate the magnitude in 64 unsigned bits, stopping at the first
    // digit that takes it past what the target type can hold.
    constexpr std::uint64_t maxPositive = static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    const std::uint64_t limit = negative ? maxPositive + 1 : maxPositive;
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return std::nullopt;
        if (value > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base))
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    if (negative) {
        if (value == maxPositive + 1)
            return std::numeric_limits<Int>::min();
        return -static_cast<Int>(value);
    }
    return static_cast<Int>(value);
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) { return parseIntegerAs<std::int32_t>(text); }

std::optional<std::int64_t> parseInteger64(std::string_view text) { return parseIntegerAs<std::int64_t>(text); }

std::optional<Extended> parseDecimal(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    std::string clean;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            clean += '-';
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            clean += c;
        } else if (c == '.' && !point) {
            point = true;
            clean += c;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        clean += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            clean += s[i++];
        int expDigits = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++expDigits)
            clean += s[i];
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;

    Extended value = 0;
    const char* first = clean.data();
    const char* last = clean.data() + clean.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large does not read.
        // Decide by the exponent's sign: a huge mantissa with a negative
        // exponent cannot overflow, a tiny one cannot underflow.
        const auto e = clean.find('e');
        if (e != std::string::npos && e + 1 < clean.size() && clean[e + 1] == '-')
            return Extended(0);
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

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

std::string pointForm(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c == ',')
            c = '.';
    return s;
}

std::string commaForm(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

}  // namespace kardo
