#pragma once
// The 6-byte real: sign bit, 8-bit exponent with bias 129 (exponent byte 0
// is the value 0) and a 40-bit significand with an implicit leading 1.
// Arithmetic runs in the 80-bit extended precision of the x87 unit; every
// store to a 6-byte value keeps 40 significant bits and adds one unit in the
// last place when the first dropped bit is 1.
#include <bit>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Kardo needs the 80-bit extended long double of x86-64: the weights "
              "depend on its 64-bit significand");

namespace kardo {

using Extended = long double;

// keep() for the values its inline path leaves.
Extended keepOutOfLine(Extended x);

// The 6-byte rounding of a double (as keep() rounds, below) done on its
// bits, when the result lies in the 6-byte range: true and the result in
// `kept`. Every 6-byte value is a double.
inline bool keepInRange(double x, double& kept)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    // Half a unit of the 40th bit added to the magnitude rounds away from
    // zero on the first dropped bit; the dropped bits are then cleared. A
    // carry moves into the exponent field by itself.
    const std::uint64_t rounded = (bits + (std::uint64_t{1} << 12)) & ~((std::uint64_t{1} << 13) - 1);
    // Magnitudes from 2^-128 (0x37F0...) to the largest 6-byte value (40
    // ones times 2^87, 0x47DF...E000); not zero, underflow, overflow,
    // infinities or NaN.
    const std::uint64_t magnitude = rounded & ~(std::uint64_t{1} << 63);
    if (magnitude - 0x37F0000000000000u > 0x47DFFFFFFFFFE000u - 0x37F0000000000000u)
        return false;
    kept = std::bit_cast<double>(rounded);
    return true;
}

// The 6-byte value of a double.
inline Extended keepDouble(double x)
{
    double kept = 0;
    if (keepInRange(x, kept))
        return kept;
    return keepOutOfLine(static_cast<Extended>(x));
}

// Rounds an extended value to the 6-byte format. Values below the smallest
// exponent become 0; values above the largest one throw OverflowError.
//
// The inline path goes through the nearest double, whose bits can be read
// and written without the slow round trip of an 80-bit value through
// memory. The rounding needs only the 41 leading bits of x (40 kept, the
// first dropped one deciding): the double keeps them unless rounding to 53
// bits carried into them, and such a carry leaves the double's 12 lowest
// bits at zero; with those bits at zero the double is used only when it is
// x exactly.
inline Extended keep(Extended x)
{
    const double nearest = static_cast<double>(x);
    if ((std::bit_cast<std::uint64_t>(nearest) & 0xFFFu) != 0 || static_cast<Extended>(nearest) == x)
        return keepDouble(nearest);
    return keepOutOfLine(x);
}

// A value that always holds a number representable as a 6-byte real.
class Real6 {
public:
    constexpr Real6() = default;
    Real6(Extended x) : v_(keep(x)) {}  // NOLINT: implicit on purpose, every assignment rounds
    // The same rounding for a result computed in double.
    static Real6 fromDouble(double x)
    {
        Real6 r;
        r.v_ = keepDouble(x);
        return r;
    }
    operator Extended() const { return v_; }  // NOLINT
    Extended value() const { return v_; }

private:
    Extended v_ = 0;
};

// Trunc and Frac of the extended unit: Trunc cuts toward zero, Frac is
// x - Trunc(x) computed in extended precision.
Extended truncX(Extended x);
Extended fracX(Extended x);

// 6-byte limits.
Extended real6Max();
Extended real6MinPositive();

}  // namespace kardo
