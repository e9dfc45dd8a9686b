#pragma once
// The Z fields of the Z screen: the check of one field, the corrections that
// "Afficher" makes before a calculation, and the three stepping buttons.
// Every function here is pure: it takes the texts of the fields and returns
// the texts the fields must show, what the error indicator must do and, for
// "Afficher", the Z to store. The screen only copies texts in and out.
//
// Field values are read the way the fields are typed: a point or a comma as
// decimal separator. What the program writes back into a field carries the
// separator of the regional settings, `decimalSeparator` (a point typed
// under French settings becomes a comma, a comma typed under English ones a
// point). Values are compared as read, in extended precision; Z and the
// stepped value are 6-byte reals.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "real6.hpp"

namespace kardo {

// The eight number fields of the Z screen.
struct ZFields {
    std::string single;           // "1 valeur "
    std::string lower;            // interval, lower bound
    std::string upper;            // interval, upper bound
    std::string intervalCurrent;  // current value inside the interval (read-only)
    std::array<std::string, 3> three;  // "3 valeurs"
    std::string threeCurrent;     // current value among the three (read-only)

    bool operator==(const ZFields&) const = default;
};

// The checked mode box (at most one is checked at any time).
enum class ZMode { None, Single, Interval, Three };

// What an action does to the error indicator. Cleared: empty text on grey.
// Shown: the indicator was cleared first, then shows "  Erreur!" on aqua
// (the screen writes it in its language).
enum class ErrorIndicator { Unchanged, Cleared, Shown };

// A field read as in the first steps of the check, without the test
// against 1: the text with every point and comma turned into
// `decimalSeparator`, and its value, absent when the text does not read as
// a number or is too large for the 6-byte real.
struct ZReading {
    std::string text;
    std::optional<Extended> value;
};
ZReading readZField(std::string_view text, char decimalSeparator);

// The check of one Z field. The field takes its text with
// `decimalSeparator` (as readZField); a text that does not read, or a value
// below 1, sets the field to "1" and shows the error indicator. `value` is
// the value of the field afterwards.
struct ZFieldCheck {
    std::string text;
    bool error = false;
    Extended value = 1;
};
ZFieldCheck validateZField(std::string_view text, char decimalSeparator);

// "Afficher", before the calculation: the fields of the checked mode are
// checked and corrected and Z is taken from them. With no mode checked
// `showHelp` is set: the Z help is shown and nothing else happens (fields,
// indicator and z untouched).
struct ZDisplayOutcome {
    bool showHelp = false;
    ZFields fields;
    ErrorIndicator indicator = ErrorIndicator::Unchanged;
    Real6 z;  // the Z to store in working.zValue (when showHelp is false)
    // The text of the field that gave z, as corrected (the single value, the
    // current value of the interval or of the three).
    std::string zText;
};
ZDisplayOutcome checkZForDisplay(const ZFields& fields, ZMode mode, char decimalSeparator);

// The text in which a Z is recorded with a variant and written in the
// project file: blanks around it dropped, every point written as a comma.
// Empty when the text is no Z (it does not read, is below 1 or beyond the
// 6-byte real). A text longer than a recorded Z holds (kRecordedZCapacity)
// gives way to the shortest text that reads as the same 6-byte value.
std::string recordedZText(std::string_view text);

// The shortest text of that form that reads as `z` (a Z of at least 1).
std::string recordedZTextOf(Real6 z);

// The 6-byte value of a text of that form (1 for a text that reads as no Z).
Real6 recordedZValue(std::string_view text);

// The stepping buttons. `acted` is false, and nothing changes, when the
// button's mode is not the checked one (">" and "<" need "Intervalle",
// "<>" needs "3 valeurs"). The fields they check and the stepped value
// take `decimalSeparator`.
struct ZStepOutcome {
    bool acted = false;
    ZFields fields;
    ErrorIndicator indicator = ErrorIndicator::Unchanged;
};
ZStepOutcome stepZUp(const ZFields& fields, ZMode mode, char decimalSeparator);    // ">"
ZStepOutcome stepZDown(const ZFields& fields, ZMode mode, char decimalSeparator);  // "<"
ZStepOutcome cycleZ(const ZFields& fields, ZMode mode, char decimalSeparator);      // "<>"

// "Actualiser": the current value goes back to the lower bound or to the
// first of the three values, as the mode says; nothing is checked.
ZFields resetZCurrent(const ZFields& fields, ZMode mode);

// A click on a mode box empties the fields of the two other modes. The
// clicked box keeps the state the user gave it; the two others are
// unchecked. Returns the fields after the click.
ZFields clickZMode(const ZFields& fields, ZMode clicked);

}  // namespace kardo
