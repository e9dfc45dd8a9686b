#include "numbers.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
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

namespace {

__extension__ typedef unsigned __int128 U128;

// 7 significant digits of a positive value and its decimal exponent.
struct Digits7 {
    std::uint32_t digits = 0;  // 1000000 to 9999999
    int exp10 = 0;             // the value is digits * 10^(exp10 - 6)
};

constexpr U128 pow10u(int n)
{
    U128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

template <int Base, int Count>
constexpr std::array<U128, Count> powers()
{
    std::array<U128, Count> t{};
    t[0] = 1;
    for (int i = 1; i < Count; ++i)
        t[static_cast<std::size_t>(i)] = t[static_cast<std::size_t>(i - 1)] * Base;
    return t;
}
constexpr auto kPow5 = powers<5, 56>();    // 5^55 < 2^128
constexpr auto kPow10 = powers<10, 39>();  // 10^38 < 2^128

constexpr U128 kTen24 = pow10u(24);
constexpr U128 kTen25 = pow10u(25);
constexpr std::uint64_t kTen18 = 1000000000000000000u;

int bitLength(U128 v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0)
        return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(v);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// The value M * 2^k written with 25 significant digits, rounded to nearest
// with ties to even, as an integer of [10^24, 10^25), assuming its decimal
// exponent is e10: false when 128 bits do not hold the calculation.
// `tooLarge` reports an exponent guessed one too small.
bool digits25(std::uint64_t M, int k, int e10, U128& q, bool& tooLarge)
{
    tooLarge = false;
    const int s = 24 - e10;  // the value times 10^s has 25 digits before the point
    U128 rem = 0;
    U128 half = 0;  // rem compared with half of the divisor
    if (s >= 0) {
        // M * 5^s * 2^(s + k)
        if (s > 55)
            return false;
        const U128 p5 = kPow5[static_cast<std::size_t>(s)];
        if (bitLength(M) + bitLength(p5) > 127)
            return false;
        const U128 p = static_cast<U128>(M) * p5;
        const int shift = s + k;
        if (shift >= 0) {
            if (bitLength(p) + shift > 127)
                return false;
            q = p << shift;
        } else {
            const int right = -shift;
            if (right >= 127)
                return false;
            q = p >> right;
            rem = p & ((U128{1} << right) - 1);
            half = U128{1} << (right - 1);
        }
    } else {
        // M * 2^k / 10^-s, with k >= 0 for every value of 26 digits or more
        if (k < 0 || -s > 38 || bitLength(M) + k > 127)
            return false;
        const U128 p = static_cast<U128>(M) << k;
        const U128 d = kPow10[static_cast<std::size_t>(-s)];
        q = p / d;
        rem = p % d;
        // rem against d / 2: compare 2 * rem with d (d < 2^127)
        half = d;
        rem *= 2;
    }
    if (q >= kTen25) {
        tooLarge = true;
        return true;
    }
    if (rem > half || (rem == half && half != 0 && (q & 1) != 0))
        ++q;
    return true;
}

// The integer path: the exact binary value scaled to 25 decimal digits,
// rounded as the 25-digit scientific text of the value is, then to 7
// digits with halves away from zero. False for values it does not cover
// (below about 10^-13 or above 2^127, and non-normal encodings).
bool digits7(Extended a, Digits7& out)
{
    std::uint64_t M = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&M, &a, 8);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&a) + 8, 2);
    const int field = signExponent & 0x7FFF;
    if (field == 0 || field == 0x7FFF || (M >> 63) == 0)
        return false;
    int k = field - 16383 - 63;
    const int zeros = __builtin_ctzll(M);
    M >>= zeros;
    k += zeros;
    const int b = k + (64 - __builtin_clzll(M)) - 1;  // 2^b <= a < 2^(b+1)
    if (b < -200 || b > 200)
        return false;
    // floor(b * log10(2)), exact over this range
    int e10 = (b * 78913) >> 18;
    U128 q = 0;
    bool tooLarge = false;
    if (!digits25(M, k, e10, q, tooLarge))
        return false;
    if (tooLarge) {
        ++e10;
        if (!digits25(M, k, e10, q, tooLarge) || tooLarge)
            return false;
    }
    if (q == kTen25) {
        q = kTen24;
        ++e10;
    }
    // 7 digits, the 8th and later deciding: halves away from zero.
    auto top = static_cast<std::uint64_t>(q / kTen18);
    const auto rest = static_cast<std::uint64_t>(q - static_cast<U128>(top) * kTen18);
    if (rest >= kTen18 / 2)
        ++top;
    if (top == 10000000) {
        top = 1000000;
        ++e10;
    }
    out.digits = static_cast<std::uint32_t>(top);
    out.exp10 = e10;
    return true;
}

// The same through the 25-digit scientific text of the value.
Digits7 digits7ByText(Extended a)
{
    // 25 significant digits are enough to tell an exact half at the 8th
    // digit from a value near it (the significand has 64 bits).
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 24);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));  // d.ddd...e[+-]XX
    const auto ePos = sci.find('e');
    int exp10 = 0;
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exp10);
    std::uint64_t top = 0;
    int taken = 0;
    char eighth = '0';
    for (std::size_t i = 0; i < ePos; ++i) {
        if (sci[i] == '.')
            continue;
        if (taken < 7)
            top = top * 10 + static_cast<std::uint64_t>(sci[i] - '0');
        else if (taken == 7)
            eighth = sci[i];
        ++taken;
    }
    if (eighth >= '5')
        ++top;
    if (top == 10000000) {
        top = 1000000;
        ++exp10;
    }
    return {static_cast<std::uint32_t>(top), exp10};
}

}  // namespace

std::string formatGeneral7(Extended x, char sep)
{
    if (x == 0 || std::isnan(x))
        return "0";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";

    const bool negative = x < 0;
    const Extended a = std::fabs(x);
    Digits7 d;
    if (!digits7(a, d))
        d = digits7ByText(a);
    const int exp10 = d.exp10;

    // The 7 digits less their trailing zeros.
    char keptBuf[7];
    std::uint32_t v = d.digits;
    for (int i = 6; i >= 0; --i) {
        keptBuf[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    std::size_t keptSize = 7;
    while (keptSize > 1 && keptBuf[keptSize - 1] == '0')
        --keptSize;
    const std::string_view kept(keptBuf, keptSize);

    std::string out;
    if (negative)
        out += '-';
    if (exp10 >= 7 || exp10 < -5) {
        out += kept[0];
        if (kept.size() > 1) {
            out += sep;
            out += kept.substr(1);
        }
        out += 'E';
        out += exp10 < 0 ? '-' : '+';
        const int e = exp10 < 0 ? -exp10 : exp10;
        char eBuf[12];
        const auto r = std::to_chars(eBuf, eBuf + sizeof eBuf, e);
        out.append(static_cast<std::size_t>(4 > r.ptr - eBuf ? 4 - (r.ptr - eBuf) : 0), '0');
        out.append(eBuf, r.ptr);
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

std::string separatorForm(std::string_view text, char decimalSeparator)
{
    std::string s(text);
    for (char& c : s)
        if (c == '.' || c == ',')
            c = decimalSeparator;
    return s;
}

}  // namespace kardo
