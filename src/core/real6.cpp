#include "real6.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "errors.hpp"

namespace kardo {

namespace {

[[noreturn]] void tooLarge() { throw OverflowError(Message(MessageId::Overflow)); }

// The 6-byte value with the 40 leading bits `kept` (already rounded, so
// possibly 2^40 after a carry) of a number 0.f * 2^e, written back as an
// extended value.
Extended fromKeptBits(std::uint64_t kept, int e, bool negative)
{
    if (kept == (std::uint64_t{1} << 40)) {
        kept = std::uint64_t{1} << 39;
        ++e;
    }
    // value = 1.f * 2^(E - 129) with 1.f = 2 * 0.f, so E = e + 128.
    const int biased = e + 128;
    if (biased < 1)
        return 0;
    if (biased > 255)
        tooLarge();
    // The 40 bits at the top of a 64-bit significand whose top bit is the
    // integer bit; then the sign and the exponent (bias 16383).
    const std::uint64_t significand = kept << 24;
    const auto signExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (e + 16382));
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    Extended r = 0;
    std::memcpy(&r, bytes, 10);
    return r;
}

// The 40 leading bits by way of frexp, for the encodings that arithmetic
// never produces (an extended value without its integer bit).
Extended keepByScaling(Extended x)
{
    int e = 0;
    const Extended m = std::frexp(std::fabs(x), &e);  // m in [0.5, 1)
    const Extended scaled = std::ldexp(m, 40);         // [2^39, 2^40), exact
    auto kept = static_cast<std::uint64_t>(std::floor(scaled));
    if (scaled - std::floor(scaled) >= 0.5L)  // first dropped bit is 1
        ++kept;
    return fromKeptBits(kept, e, x < 0);
}

}  // namespace

Extended keepOutOfLine(Extended x)
{
    if (std::isnan(x))
        throw CalculationError(Message(MessageId::InvalidOperation));
    if (std::isinf(x))
        tooLarge();
    if (x == 0)
        return 0;
    // The same rounding on the fields of the extended value: a 64-bit
    // significand whose top bit is the integer bit, then the sign and the
    // exponent (bias 16383) in the next two bytes.
    static_assert(sizeof(Extended) >= 10);
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &x, 10);
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    const int exponent = signExponent & 0x7FFF;
    if (exponent == 0)
        return 0;  // below 2^-16382: far under the smallest 6-byte value
    if ((significand >> 63) == 0)
        return keepByScaling(x);
    // x = 0.f * 2^e with 0.f in [0.5, 1), as frexp gives it.
    std::uint64_t kept = significand >> 24;  // the 40 leading bits
    if ((significand >> 23) & 1)             // first dropped bit is 1
        ++kept;
    return fromKeptBits(kept, exponent - 16382, (signExponent & 0x8000) != 0);
}

Extended truncX(Extended x) { return std::trunc(x); }

Extended fracX(Extended x) { return x - std::trunc(x); }

Extended real6Max()
{
    // Largest significand (40 ones) with exponent byte 255.
    return std::ldexp(std::ldexp(Extended(1), 40) - 1, 255 - 128 - 40);
}

Extended real6MinPositive() { return std::ldexp(Extended(1), 1 - 129); }

}  // namespace kardo
