#include "zfields.hpp"

#include <charconv>

#include "errors.hpp"
#include "numbers.hpp"
#include "store.hpp"

namespace kardo {
namespace {

// Tracks the error indicator through one action: the action clears it,
// then may show it.
// Fields are written back with `separator`.
struct Indicator {
    char separator;
    ErrorIndicator state = ErrorIndicator::Unchanged;
    void clear() { state = ErrorIndicator::Cleared; }
    void show() { state = ErrorIndicator::Shown; }
    void check(std::string& field, Extended& value, std::string_view text)
    {
        ZFieldCheck c = validateZField(text, separator);
        if (c.error)
            show();
        field = std::move(c.text);
        value = c.value;
    }
};

// The interval check shared by "Afficher" and the two step buttons: bounds
// checked and ordered, the current value checked and brought inside.
struct IntervalCheck {
    Extended lower = 1;
    Extended upper = 1;
    Extended current = 1;
};

IntervalCheck checkInterval(ZFields& f, Indicator& ind)
{
    IntervalCheck v;
    ind.clear();
    ind.check(f.lower, v.lower, f.lower);
    ind.check(f.upper, v.upper, f.upper);
    if (v.upper < v.lower) {
        ind.show();
        f.lower = "1";
        f.upper = "1";
        v.lower = 1;
        v.upper = 1;
    }
    ind.check(f.intervalCurrent, v.current, f.intervalCurrent);
    if (v.current < v.lower || v.current > v.upper) {
        f.intervalCurrent = f.lower;
        v.current = v.lower;
    }
    return v;
}

enum class Direction { Up, Down };

ZStepOutcome step(const ZFields& fields, ZMode mode, char sep, Direction dir)
{
    ZStepOutcome out;
    out.fields = fields;
    if (mode != ZMode::Interval)
        return out;
    out.acted = true;
    Indicator ind{sep};
    const IntervalCheck v = checkInterval(out.fields, ind);
    out.indicator = ind.state;

    const Extended f = dir == Direction::Up ? 1.025L : 0.975L;
    Real6 z;
    try {
        z = v.current;
        z = z * f;
        z = z * 100;
        z = z - fracX(z);
        z = z * 0.01L;
    } catch (const OverflowError&) {
        // Only a current value close to the largest 6-byte real gets here.
        // Going up, the step leaves the 6-byte range, hence every bound:
        // the value stops on the upper bound. Going down, the value is so
        // large that cutting it to two decimals changes nothing.
        if (dir == Direction::Up) {
            out.fields.intervalCurrent = out.fields.upper;
            return out;
        }
        z = Real6(v.current) * f;
    }

    if (z > v.lower && z < v.upper)
        out.fields.intervalCurrent = formatGeneral7(z, sep);
    else
        out.fields.intervalCurrent = dir == Direction::Up ? out.fields.upper : out.fields.lower;
    return out;
}

// One normalization of the current value among the three: its text with
// the separator, emptied with the error shown when it does not read.
void normalizeThreeCurrent(std::string& field, Indicator& ind)
{
    ZReading r = readZField(field, ind.separator);
    if (r.value) {
        field = std::move(r.text);
    } else {
        ind.show();
        field.clear();
    }
}

}  // namespace

ZReading readZField(std::string_view text, char decimalSeparator)
{
    ZReading r;
    r.text = separatorForm(text, decimalSeparator);
    const std::optional<Extended> v = parseDecimal(pointForm(text));
    if (!v)
        return r;
    try {
        keep(*v);  // a Z must fit the 6-byte real
    } catch (const OverflowError&) {
        return r;
    }
    r.value = *v;
    return r;
}

ZFieldCheck validateZField(std::string_view text, char decimalSeparator)
{
    ZReading r = readZField(text, decimalSeparator);
    ZFieldCheck c;
    if (!r.value || *r.value < 1) {
        c.text = "1";
        c.error = true;
        c.value = 1;
        return c;
    }
    c.text = std::move(r.text);
    c.value = *r.value;
    return c;
}

ZDisplayOutcome checkZForDisplay(const ZFields& fields, ZMode mode, char decimalSeparator)
{
    ZDisplayOutcome out;
    out.fields = fields;
    if (mode == ZMode::None) {
        out.showHelp = true;
        return out;
    }
    Indicator ind{decimalSeparator};
    ZFields& f = out.fields;
    Extended z = 1;
    switch (mode) {
    case ZMode::Three: {
        ind.clear();
        for (std::string& value : f.three) {
            Extended ignored = 1;
            ind.check(value, ignored, value);
        }
        if (f.threeCurrent.empty()) {
            ind.show();
            f.threeCurrent = f.three[0];
        }
        ind.check(f.threeCurrent, z, f.threeCurrent);
        break;
    }
    case ZMode::Interval:
        z = checkInterval(f, ind).current;
        break;
    case ZMode::Single:
        ind.clear();
        ind.check(f.single, z, f.single);
        break;
    case ZMode::None:
        break;
    }
    out.zText = mode == ZMode::Single ? f.single : mode == ZMode::Interval ? f.intervalCurrent : f.threeCurrent;
    out.indicator = ind.state;
    out.z = z;
    return out;
}

std::string recordedZText(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const ZFieldCheck c = validateZField(text, ',');
    if (c.error)
        return {};
    if (c.text.size() <= kRecordedZCapacity)
        return c.text;
    return recordedZTextOf(c.value);
}

std::string recordedZTextOf(Real6 z)
{
    // Every 6-byte value is a double: its shortest text reads back as the
    // same double, hence as the same 6-byte value.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(z.value()));
    if (ec != std::errc())
        return {};
    return separatorForm(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), ',');
}

Real6 recordedZValue(std::string_view text)
{
    return validateZField(text, ',').value;
}

ZStepOutcome stepZUp(const ZFields& fields, ZMode mode, char decimalSeparator)
{
    return step(fields, mode, decimalSeparator, Direction::Up);
}

ZStepOutcome stepZDown(const ZFields& fields, ZMode mode, char decimalSeparator)
{
    return step(fields, mode, decimalSeparator, Direction::Down);
}

ZStepOutcome cycleZ(const ZFields& fields, ZMode mode, char decimalSeparator)
{
    ZStepOutcome out;
    out.fields = fields;
    if (mode != ZMode::Three)
        return out;
    out.acted = true;
    ZFields& f = out.fields;

    Indicator ind{decimalSeparator};
    ind.clear();
    normalizeThreeCurrent(f.threeCurrent, ind);

    // The position among the three values is the exact text of the field.
    if (f.threeCurrent == f.three[0])
        f.threeCurrent = f.three[1];
    else if (f.threeCurrent == f.three[1])
        f.threeCurrent = f.three[2];
    else if (f.threeCurrent == f.three[2])
        f.threeCurrent = f.three[0];
    else
        f.threeCurrent.clear();

    ind.clear();
    normalizeThreeCurrent(f.threeCurrent, ind);
    out.indicator = ind.state;
    return out;
}

ZFields resetZCurrent(const ZFields& fields, ZMode mode)
{
    ZFields f = fields;
    if (mode == ZMode::Interval)
        f.intervalCurrent = f.lower;
    else if (mode == ZMode::Three)
        f.threeCurrent = f.three[0];
    return f;
}

ZFields clickZMode(const ZFields& fields, ZMode clicked)
{
    ZFields f = fields;
    const auto clearInterval = [&f] {
        f.lower.clear();
        f.upper.clear();
        f.intervalCurrent.clear();
    };
    const auto clearThree = [&f] {
        for (std::string& s : f.three)
            s.clear();
        f.threeCurrent.clear();
    };
    switch (clicked) {
    case ZMode::Single:
        clearInterval();
        clearThree();
        break;
    case ZMode::Interval:
        f.single.clear();
        clearThree();
        break;
    case ZMode::Three:
        clearInterval();
        f.single.clear();
        break;
    case ZMode::None:
        break;
    }
    return f;
}

}  // namespace kardo
