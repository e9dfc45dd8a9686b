#pragma once
// Reading and writing numbers the way the screens and files do, independent
// of the C library's locale. The decimal separator of displayed values comes
// from the caller (the screens take it from the system's regional settings).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "real6.hpp"

namespace kardo {

// Whole-number fields: leading blanks skipped; then an optional "+" or "-"
// followed by decimal digits, or "$" followed by hexadecimal digits, or
// decimal digits alone; nothing may follow. The value must fit a signed
// 32-bit integer. Empty or blank-only text does not read.
std::optional<std::int32_t> parseInteger(std::string_view text);

// The same syntax with a signed 64-bit range, for totals of counts.
std::optional<std::int64_t> parseInteger64(std::string_view text);

// A decimal number written with a point: optional leading blanks, optional
// sign, digits with at most one point among them (at least one digit), an
// optional exponent (E or e, optional sign, at least one digit), nothing
// after. Returns the nearest extended value.
std::optional<Extended> parseDecimal(std::string_view pointForm);

// The text of a real with at most 7 significant digits: rounded to 7
// significant digits (halves away from zero), trailing zeros and a trailing
// separator removed. Values of 10 000 000 or more, or below 0.00001, are
// written in scientific notation with at least four exponent digits.
std::string formatGeneral7(Extended x, char decimalSeparator);

// Every comma replaced by a point.
std::string pointForm(std::string_view text);

// Every point and every comma replaced by `decimalSeparator`: a text typed
// with either, written back with the separator of the regional settings.
std::string separatorForm(std::string_view text, char decimalSeparator);

}  // namespace kardo
