#pragma once
// The 6-byte real: sign bit, 8-bit exponent with bias 129 (exponent byte 0
// is the value 0) and a 40-bit significand with an implicit leading 1.
// Arithmetic runs in the 80-bit extended precision of the x87 unit; every
// store to a 6-byte value keeps 40 significant bits and adds one unit in the
// last place when the first dropped bit is 1.
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Kardo needs the 80-bit extended long double of x86-64: the weights "
              "depend on its 64-bit significand");

namespace kardo {

using Extended = long double;

// Rounds an extended value to the 6-byte format. Values below the smallest
// exponent become 0; values above the largest one throw OverflowError.
Extended keep(Extended x);

// A value that always holds a number representable as a 6-byte real.
class Real6 {
public:
    constexpr Real6() = default;
    Real6(Extended x) : v_(keep(x)) {}  // NOLINT: implicit on purpose, every assignment rounds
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
