/*
 * Expands a sweep LOW:HIGH:STEP into Z values without binary rounding drift. readExact turns each
 * part into an integer mantissa and a decimal scale, and rescale brings all three to the largest
 * scale so that they count in the same unit. The number of values then comes from plain integer
 * arithmetic. Each value is turned back into text by exactText and read through readZValue, so it
 * meets the same rules as a Z typed in the field. Any refusal returns a sweep with no values, even
 * when it comes partway through the expansion.
 */
#include "z_sweep.hpp"

#include <limits>

#include "errors.hpp"
#include "numbers.hpp"

namespace kardo {
namespace {

// 10^18 - 1: twice this still fits int64, so a difference of two mantissas cannot overflow.
constexpr std::int64_t kMaxMantissa = 999'999'999'999'999'999;  // 18 digits

// A decimal number held exactly: mantissa x 10^-scale.
struct ExactDecimal {
    std::int64_t mantissa = 0;
    int scale = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Refuses, leaving m unchanged, when the product would leave the 18-digit range; m = kMaxMantissa
// / 10 gives 999'999'999'999'999'990, still inside it.
bool timesTen(std::int64_t& m)
{
    if (m > kMaxMantissa / 10 || m < -kMaxMantissa / 10)
        return false;
    m *= 10;
    return true;
}

// The Z field's syntax (point form): blanks, sign, digits with at most one
// point, optional exponent. Empty when it does not read; `tooPrecise` set
// when it reads but has more than 18 significant digits or an exponent the
// exact form cannot carry.
std::optional<ExactDecimal> readExact(std::string_view s, bool& tooPrecise)
{
    tooPrecise = false;
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    ExactDecimal d;
    bool digits = false, point = false, significant = false;
    int significantDigits = 0;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digits = true;
            // Leading zeros are not significant, but after the point they still raise the scale:
            // "0.05" gives mantissa 5, scale 2.
            if (s[i] != '0')
                significant = true;
            if (significant) {
                // With at most 18 significant digits the mantissa stays within kMaxMantissa, so
                // the accumulation below cannot overflow.
                if (++significantDigits > 18) {
                    tooPrecise = true;
                    return std::nullopt;
                }
                d.mantissa = d.mantissa * 10 + (s[i] - '0');
            }
            if (point)
                ++d.scale;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            expNegative = s[i++] == '-';
        if (i >= s.size() || !isDigit(s[i]))
            return std::nullopt;
        int exponent = 0;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            // The exponent stops growing once it reaches 1000 (9999 at most), so the int cannot
            // overflow and the scale loops below stay bounded.
            if (exponent < 1000)
                exponent = exponent * 10 + (s[i] - '0');
        }
        // Nothing may follow the exponent digits.
        if (i < s.size())
            return std::nullopt;
        d.scale += expNegative ? exponent : -exponent;
    }
    // A trailing character other than an exponent also refuses the whole text.
    if (i < s.size())
        return std::nullopt;
    // Whole numbers are held at scale 0.
    while (d.scale < 0) {
        if (!timesTen(d.mantissa)) {
            tooPrecise = true;
            return std::nullopt;
        }
        ++d.scale;
    }
    // For example "1e-19" reads but cannot be carried at 18 decimals.
    if (d.scale > 18) {
        tooPrecise = true;
        return std::nullopt;
    }
    // The sign is applied last; the magnitude is within kMaxMantissa, so negation is exact.
    if (negative)
        d.mantissa = -d.mantissa;
    return d;
}

// Only raises the scale, never lowers it; false when the mantissa would pass 18 digits.
bool rescale(ExactDecimal& d, int scale)
{
    while (d.scale < scale) {
        if (!timesTen(d.mantissa))
            return false;
        ++d.scale;
    }
    return true;
}

// The text of an exact decimal with a point, without trailing zeros.
std::string exactText(ExactDecimal d)
{
    const bool negative = d.mantissa < 0;
    // |mantissa| <= 18 digits, so the negation cannot overflow.
    std::string digits = std::to_string(negative ? -d.mantissa : d.mantissa);
    // Pads so at least one digit stays before the point: mantissa 5 at scale 2 becomes "005",
    // giving "0.05"; 210 at scale 2 gives "2.1".
    if (static_cast<int>(digits.size()) <= d.scale)
        digits.insert(0, static_cast<std::size_t>(d.scale) + 1 - digits.size(), '0');
    std::string out = digits.substr(0, digits.size() - static_cast<std::size_t>(d.scale));
    std::string frac = digits.substr(digits.size() - static_cast<std::size_t>(d.scale));
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty())
        out += "." + frac;
    return negative ? "-" + out : out;
}

// The returned sweep has empty values and texts.
ZSweep refused(ZProblem problem, std::string_view text)
{
    ZSweep s;
    s.refusal = {problem, std::string(text)};
    return s;
}

}  // namespace

ZValueReading readZValue(std::string_view text)
{
    ZValueReading r;
    const std::optional<Extended> value = parseDecimal(pointForm(text));
    if (!value) {
        r.refusal = {ZProblem::Unreadable, std::string(text)};
        return r;
    }
    // Only values of at least 1 are Z values; construction of the 6-byte real throws OverflowError
    // beyond its range.
    if (*value < 1) {
        r.refusal = {ZProblem::BelowOne, std::string(text)};
        return r;
    }
    try {
        r.z = Real6(*value);
    } catch (const OverflowError&) {
        r.refusal = {ZProblem::TooLarge, std::string(text)};
    }
    return r;
}

ZSweep expandZSweep(std::string_view low, std::string_view high, std::string_view step)
{
    ExactDecimal parts[3];
    const std::string_view texts[3] = {low, high, step};
    for (int k = 0; k < 3; ++k) {
        // Each bound must be a Z the field takes; the step only a number.
        if (k < 2) {
            // Bounds are checked as Z values first, so BelowOne or TooLarge wins over exact-form
            // problems; the step may be below 1.
            const ZValueReading bound = readZValue(texts[k]);
            if (!bound.z)
                return refused(bound.refusal.problem, texts[k]);
        }
        bool tooPrecise = false;
        const auto d = readExact(pointForm(texts[k]), tooPrecise);
        if (!d)
            return refused(tooPrecise ? ZProblem::RangeTooPrecise : ZProblem::Unreadable, texts[k]);
        parts[k] = *d;
    }
    // For 2:3:0,1 the scales 0, 0, 1 give mantissas 20, 30, 1 at scale 1.
    int scale = 0;
    for (const ExactDecimal& d : parts)
        scale = std::max(scale, d.scale);
    for (int k = 0; k < 3; ++k)
        if (!rescale(parts[k], scale))
            return refused(ZProblem::RangeTooPrecise, texts[k]);
    const ExactDecimal& lo = parts[0];
    const ExactDecimal& hi = parts[1];
    const ExactDecimal& st = parts[2];
    // Checked after rescaling, so a step such as "0.0" is caught as zero.
    if (st.mantissa <= 0)
        return refused(ZProblem::StepNotPositive, step);
    if (hi.mantissa < lo.mantissa)
        return refused(ZProblem::HighBelowLow, high);
    // Both bounds hold at most 18 digits, so their difference fits.
    const std::int64_t count = (hi.mantissa - lo.mantissa) / st.mantissa + 1;
    if (count > static_cast<std::int64_t>(kMaxZSweepValues))
        return refused(ZProblem::TooManyValues,
                       std::string(low) + ":" + std::string(high) + ":" + std::string(step));

    ZSweep sweep;
    for (std::int64_t k = 0; k < count; ++k) {
        // lo + k * st <= hi, so neither the product nor the sum overflows.
        const ExactDecimal value{lo.mantissa + k * st.mantissa, scale};
        // The exact text is kept for display; readZValue gives the 6-byte value, refusing the
        // sweep if one value fails.
        std::string text = exactText(value);
        const ZValueReading z = readZValue(text);
        if (!z.z)
            return refused(z.refusal.problem, text);
        sweep.values.push_back(*z.z);
        sweep.texts.push_back(std::move(text));
    }
    return sweep;
}

ZSweep expandZSweep(std::string_view spec)
{
    const std::size_t first = spec.find(':');
    const std::size_t second = first == std::string_view::npos ? first : spec.find(':', first + 1);
    // Exactly two colons are needed: "1:2" and "1:2:3:4" are both refused.
    if (second == std::string_view::npos || spec.find(':', second + 1) != std::string_view::npos)
        return refused(ZProblem::RangeSyntax, spec);
    return expandZSweep(spec.substr(0, first), spec.substr(first + 1, second - first - 1),
                        spec.substr(second + 1));
}

}  // namespace kardo
