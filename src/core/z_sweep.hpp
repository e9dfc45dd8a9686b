#pragma once
// The values of Z asked for outside the Z screen: one value as typed in the
// Z field, or a sweep LOW:HIGH:STEP that gives LOW, LOW + STEP, ... up to
// HIGH included. The steps are added in exact decimal arithmetic on the
// typed digits (2:3:0,1 gives 2,1 and never 2,0999...), and each value is
// then read as if it had been typed in the Z field: a 6-byte real of at
// least 1. Refusals are codes with the offending text; the callers word them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "real6.hpp"

namespace kardo {

enum class ZProblem {
    None,
    Unreadable,        // `text` does not read as a number
    BelowOne,          // `text` reads, but below 1
    TooLarge,          // `text` is beyond the 6-byte real
    RangeSyntax,       // not three parts LOW:HIGH:STEP
    RangeTooPrecise,   // `text` has more digits than the exact sweep can carry
    StepNotPositive,   // STEP is 0 or negative
    HighBelowLow,      // HIGH is below LOW
    TooManyValues,     // the sweep would give more than kMaxZSweepValues values
};

// The largest number of values one sweep may give.
inline constexpr std::size_t kMaxZSweepValues = 10000;

struct ZRefusal {
    ZProblem problem = ZProblem::None;
    std::string text;  // the offending part as given (for TooManyValues: the whole sweep)
};

// One Z as typed in the Z field (a point or a comma as separator): the
// 6-byte value, or the refusal.
struct ZValueReading {
    std::optional<Real6> z;
    ZRefusal refusal;
};
ZValueReading readZValue(std::string_view text);

// A sweep: the values in increasing order, each with the text it was read
// from (written with a point), or the refusal (no value then).
struct ZSweep {
    std::vector<Real6> values;
    std::vector<std::string> texts;
    ZRefusal refusal;
};
ZSweep expandZSweep(std::string_view low, std::string_view high, std::string_view step);

// "LOW:HIGH:STEP" in one text.
ZSweep expandZSweep(std::string_view spec);

}  // namespace kardo
