#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/zfields.hpp"

using namespace kardo;

namespace {

TEST(ValidateZField, CorrectionsAndValues)
{
    // A point or a comma may be typed; the field is written back with the
    // separator of the regional settings: a comma under French ones, a
    // point under English ones.
    const struct {
        const char* typed;
        const char* french;   // the field afterwards under French settings
        const char* english;  // ... under English settings
        bool error;
        const char* value;    // formatGeneral7 of the value, point separator
    } cases[] = {
        {"2.5", "2,5", "2.5", false, "2.5"},
        {"2,5", "2,5", "2.5", false, "2.5"},
        {"6.5", "6,5", "6.5", false, "6.5"},
        {"1", "1", "1", false, "1"},
        {" 3", " 3", " 3", false, "3"},             // leading blanks are allowed and kept
        {"+4", "+4", "+4", false, "4"},
        {"1e2", "1e2", "1e2", false, "100"},
        {"1,5E+1", "1,5E+1", "1.5E+1", false, "15"},
        {"1e38", "1e38", "1e38", false, "1E+0038"},   // still a 6-byte real
        {"0,5", "1", "1", true, "1"},                 // below 1
        {"0.5", "1", "1", true, "1"},
        {"0", "1", "1", true, "1"},
        {"-2", "1", "1", true, "1"},
        {"0,99999999", "1", "1", true, "1"},
        {"", "1", "1", true, "1"},                    // empty
        {"   ", "1", "1", true, "1"},
        {"abc", "1", "1", true, "1"},                 // letters
        {"3 ", "1", "1", true, "1"},                  // trailing blank
        {"1,2,3", "1", "1", true, "1"},               // second separator
        {"1.5,", "1", "1", true, "1"},
        {"2e", "1", "1", true, "1"},
        {"1e39", "1", "1", true, "1"},                // too large for the 6-byte real
        {"1e5000", "1", "1", true, "1"},
    };
    for (const auto& c : cases) {
        for (const char separator : {',', '.'}) {
            const ZFieldCheck r = validateZField(c.typed, separator);
            EXPECT_EQ(r.text, separator == ',' ? c.french : c.english) << '"' << c.typed << "\" " << separator;
            EXPECT_EQ(r.error, c.error) << '"' << c.typed << "\" " << separator;
            EXPECT_EQ(formatGeneral7(r.value, '.'), c.value) << '"' << c.typed << "\" " << separator;
        }
    }
}

ZFields singleValue(const char* v)
{
    ZFields f;
    f.single = v;
    return f;
}

ZFields interval(const char* lower, const char* upper, const char* current)
{
    ZFields f;
    f.lower = lower;
    f.upper = upper;
    f.intervalCurrent = current;
    return f;
}

ZFields threeValues(const char* a, const char* b, const char* c, const char* current)
{
    ZFields f;
    f.three = {a, b, c};
    f.threeCurrent = current;
    return f;
}

struct DisplayCase {
    const char* name;
    ZMode mode;
    ZFields before;
    ZFields after;
    ErrorIndicator indicator;
    const char* z;
};

TEST(CheckZForDisplay, CorrectionsOfEachMode)
{
    const DisplayCase cases[] = {
        {"single with a point", ZMode::Single, singleValue("2.5"), singleValue("2,5"), ErrorIndicator::Cleared, "2,5"},
        {"single below 1", ZMode::Single, singleValue("0,5"), singleValue("1"), ErrorIndicator::Shown, "1"},
        {"single with letters", ZMode::Single, singleValue("z"), singleValue("1"), ErrorIndicator::Shown, "1"},
        {"interval, current inside", ZMode::Interval, interval("2", "5", "3.5"), interval("2", "5", "3,5"),
         ErrorIndicator::Cleared, "3,5"},
        // An empty current value becomes "1" (error), is outside and takes the lower bound.
        {"interval, empty current", ZMode::Interval, interval("2", "5", ""), interval("2", "5", "2"),
         ErrorIndicator::Shown, "2"},
        // Outside the interval: silently replaced by the lower bound's text.
        {"interval, current above", ZMode::Interval, interval("2.5", "5", "7"), interval("2,5", "5", "2,5"),
         ErrorIndicator::Cleared, "2,5"},
        {"interval, current on the bounds", ZMode::Interval, interval("2", "5", "5"), interval("2", "5", "5"),
         ErrorIndicator::Cleared, "5"},
        {"interval reversed", ZMode::Interval, interval("5", "2", "3"), interval("1", "1", "1"),
         ErrorIndicator::Shown, "1"},
        {"interval, bad lower bound", ZMode::Interval, interval("x", "3", "2"), interval("1", "3", "2"),
         ErrorIndicator::Shown, "2"},
        {"three, empty current", ZMode::Three, threeValues("2", "3", "4", ""), threeValues("2", "3", "4", "2"),
         ErrorIndicator::Shown, "2"},
        {"three, current kept", ZMode::Three, threeValues("2", "3.5", "4", "3,5"),
         threeValues("2", "3,5", "4", "3,5"), ErrorIndicator::Cleared, "3,5"},
        // Every value field is checked, even when Z comes from another one.
        {"three, bad second value", ZMode::Three, threeValues("2", "0,1", "4", "4"), threeValues("2", "1", "4", "4"),
         ErrorIndicator::Shown, "4"},
        // The empty current value takes the first value after its check.
        {"three, bad first value", ZMode::Three, threeValues("a", "3", "4", ""), threeValues("1", "3", "4", "1"),
         ErrorIndicator::Shown, "1"},
    };
    for (const DisplayCase& c : cases) {
        const ZDisplayOutcome out = checkZForDisplay(c.before, c.mode, ',');
        EXPECT_FALSE(out.showHelp) << c.name;
        EXPECT_EQ(out.fields, c.after) << c.name;
        EXPECT_EQ(out.indicator, c.indicator) << c.name;
        EXPECT_EQ(formatGeneral7(out.z, ','), c.z) << c.name;

        // Under English settings the same, with points where the French
        // fields have commas.
        const ZDisplayOutcome english = checkZForDisplay(c.before, c.mode, '.');
        ZFields after = c.after;
        for (std::string* f : {&after.single, &after.lower, &after.upper, &after.intervalCurrent, &after.three[0],
                               &after.three[1], &after.three[2], &after.threeCurrent})
            std::replace(f->begin(), f->end(), ',', '.');
        EXPECT_EQ(english.fields, after) << c.name;
        EXPECT_EQ(english.indicator, c.indicator) << c.name;
        EXPECT_EQ(english.z.value(), out.z.value()) << c.name;
    }
}

TEST(CheckZForDisplay, NoModeShowsHelpAndTouchesNothing)
{
    const ZFields f = interval("5", "2", "");
    const ZDisplayOutcome out = checkZForDisplay(f, ZMode::None, ',');
    EXPECT_TRUE(out.showHelp);
    EXPECT_EQ(out.fields, f);
    EXPECT_EQ(out.indicator, ErrorIndicator::Unchanged);
}

TEST(CheckZForDisplay, OnlyTheCheckedModeIsTouched)
{
    ZFields f = interval("5", "2", "x");
    f.single = "3.25";
    const ZDisplayOutcome out = checkZForDisplay(f, ZMode::Single, ',');
    ZFields expected = f;
    expected.single = "3,25";
    EXPECT_EQ(out.fields, expected);
}

TEST(CheckZForDisplay, ZIsStoredAsASixByteReal)
{
    // 1,085 kept in 6 bytes lies just below 1.085.
    const ZDisplayOutcome out = checkZForDisplay(singleValue("1,085"), ZMode::Single, ',');
    EXPECT_EQ(out.z.value(), keep(1.085L));
    EXPECT_LT(out.z.value(), 1.085L);
}

std::vector<std::string> stepUntil(ZFields f, bool up, const std::string& stop, char sep = ',')
{
    std::vector<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const ZStepOutcome out = up ? stepZUp(f, ZMode::Interval, sep) : stepZDown(f, ZMode::Interval, sep);
        EXPECT_TRUE(out.acted);
        EXPECT_EQ(out.indicator, ErrorIndicator::Cleared);
        f = out.fields;
        seen.push_back(f.intervalCurrent);
        if (f.intervalCurrent == stop)
            break;
    }
    return seen;
}

TEST(StepZ, UpFromOneToTwoEndsOnTheUpperBound)
{
    const std::vector<std::string> expected = {
        "1,02", "1,04", "1,06", "1,08", "1,1",  "1,12", "1,14", "1,16", "1,18", "1,2",  "1,23", "1,26",
        "1,29", "1,32", "1,35", "1,38", "1,41", "1,44", "1,47", "1,5",  "1,53", "1,56", "1,59", "1,62",
        "1,66", "1,7",  "1,74", "1,78", "1,82", "1,86", "1,9",  "1,94", "1,98", "2"};
    EXPECT_EQ(stepUntil(interval("1", "2", "1"), true, "2"), expected);
}

TEST(StepZ, DownFromTwoToOneEndsOnTheLowerBound)
{
    const std::vector<std::string> expected = {"1,95", "1,9",  "1,85", "1,8",  "1,75", "1,7",  "1,65", "1,6",
                                               "1,56", "1,52", "1,48", "1,44", "1,4",  "1,36", "1,32", "1,28",
                                               "1,24", "1,2",  "1,17", "1,14", "1,11", "1,08", "1,05", "1,02", "1"};
    EXPECT_EQ(stepUntil(interval("1", "2", "2"), false, "1"), expected);
}

TEST(StepZ, BoundTextsAreCopiedAsChecked)
{
    // The step lands on the bound's text as checked (with the separator),
    // not on a formatted value.
    EXPECT_EQ(stepZUp(interval("1", "1.50", "1,48"), ZMode::Interval, ',').fields.intervalCurrent, "1,50");
    EXPECT_EQ(stepZDown(interval("1.00", "3", "1,02"), ZMode::Interval, ',').fields.intervalCurrent, "1,00");
    EXPECT_EQ(stepZUp(interval("1", "1,50", "1.48"), ZMode::Interval, '.').fields.intervalCurrent, "1.50");
    EXPECT_EQ(stepZDown(interval("1,00", "3", "1.02"), ZMode::Interval, '.').fields.intervalCurrent, "1.00");
}

TEST(StepZ, StepsWithThePointSeparator)
{
    // The stepped value and the checked bounds carry the given separator;
    // the next step reads the value back.
    const std::vector<std::string> expected = {"1.02", "1.04"};
    ZFields f = interval("1", "2,5", "1");
    std::vector<std::string> seen;
    for (int i = 0; i < 2; ++i) {
        f = stepZUp(f, ZMode::Interval, '.').fields;
        seen.push_back(f.intervalCurrent);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(f.upper, "2.5");
}

TEST(StepZ, ChecksTheIntervalFirst)
{
    // Reversed bounds become "1": the step starts from 1 and cannot leave [1, 1].
    ZStepOutcome out = stepZUp(interval("5", "2", "3"), ZMode::Interval, ',');
    EXPECT_EQ(out.fields, interval("1", "1", "1"));
    EXPECT_EQ(out.indicator, ErrorIndicator::Shown);

    // A current value outside the interval restarts from the lower bound.
    out = stepZUp(interval("2", "5", "9"), ZMode::Interval, ',');
    EXPECT_EQ(out.fields.intervalCurrent, "2,05");
    EXPECT_EQ(out.indicator, ErrorIndicator::Cleared);

    // An empty current value is an error, then the lower bound.
    out = stepZDown(interval("2", "5", ""), ZMode::Interval, ',');
    EXPECT_EQ(out.fields.intervalCurrent, "2");
    EXPECT_EQ(out.indicator, ErrorIndicator::Shown);
}

TEST(StepZ, NearTheLargestSixByteReal)
{
    // Going up leaves the 6-byte range: the value stops on the upper bound.
    ZStepOutcome out = stepZUp(interval("1", "1,7e38", "1,7e38"), ZMode::Interval, ',');
    EXPECT_EQ(out.fields.intervalCurrent, "1,7e38");
    // Going down, the cut to two decimals cannot be taken in 6 bytes and changes nothing.
    out = stepZDown(interval("1", "1,7e38", "1,7e38"), ZMode::Interval, ',');
    EXPECT_EQ(out.fields.intervalCurrent, "1,6575E+0038");
}

TEST(StepZ, ButtonsDoNothingOutsideTheirMode)
{
    const ZFields f = interval("1", "2", "1,5");
    for (ZMode mode : {ZMode::None, ZMode::Single, ZMode::Three}) {
        EXPECT_FALSE(stepZUp(f, mode, ',').acted);
        EXPECT_EQ(stepZDown(f, mode, ',').fields, f);
        EXPECT_EQ(stepZDown(f, mode, ',').indicator, ErrorIndicator::Unchanged);
    }
    const ZFields g = threeValues("2", "3", "4", "2");
    for (ZMode mode : {ZMode::None, ZMode::Single, ZMode::Interval}) {
        const ZStepOutcome out = cycleZ(g, mode, ',');
        EXPECT_FALSE(out.acted);
        EXPECT_EQ(out.fields, g);
    }
}

std::vector<std::string> cycle(ZFields f, int times, std::vector<ErrorIndicator>* indicators = nullptr,
                               char separator = ',')
{
    std::vector<std::string> seen;
    for (int i = 0; i < times; ++i) {
        const ZStepOutcome out = cycleZ(f, ZMode::Three, separator);
        EXPECT_TRUE(out.acted);
        if (indicators)
            indicators->push_back(out.indicator);
        f = out.fields;
        seen.push_back(f.threeCurrent);
    }
    return seen;
}

TEST(CycleZ, GoesRoundTheThreeTexts)
{
    std::vector<ErrorIndicator> ind;
    EXPECT_EQ(cycle(threeValues("2", "3", "4", "2"), 4, &ind), (std::vector<std::string>{"3", "4", "2", "3"}));
    EXPECT_EQ(ind, std::vector<ErrorIndicator>(4, ErrorIndicator::Cleared));

    // The current value is written with the separator before the comparison.
    EXPECT_EQ(cycle(threeValues("2,5", "3", "4", "2.5"), 1), std::vector<std::string>{"3"});
    EXPECT_EQ(cycle(threeValues("2.5", "3", "4.5", "2,5"), 3, nullptr, '.'),
              (std::vector<std::string>{"3", "4.5", "2.5"}));

    // Two equal first texts: the third value is never reached.
    EXPECT_EQ(cycle(threeValues("2", "2", "4", "2"), 3), (std::vector<std::string>{"2", "2", "2"}));
}

TEST(CycleZ, MismatchesAndUnreadableValuesEmptyTheField)
{
    // A value field with a point never matches the normalized current value.
    std::vector<ErrorIndicator> ind;
    EXPECT_EQ(cycle(threeValues("2.5", "3", "4", "2,5"), 1, &ind), std::vector<std::string>{""});
    EXPECT_EQ(ind.back(), ErrorIndicator::Shown);

    // An unreadable current value is emptied; then "" matches an empty first value...
    EXPECT_EQ(cycle(threeValues("", "3", "4", "abc"), 1, &ind), std::vector<std::string>{"3"});
    EXPECT_EQ(ind.back(), ErrorIndicator::Cleared);

    // ...and an unreadable next value is emptied with the error shown.
    EXPECT_EQ(cycle(threeValues("2", "x", "4", "2"), 1, &ind), std::vector<std::string>{""});
    EXPECT_EQ(ind.back(), ErrorIndicator::Shown);

    // No test against 1 here: 0,5 is a value like any other.
    EXPECT_EQ(cycle(threeValues("2", "0.5", "4", "2"), 1, &ind), std::vector<std::string>{"0,5"});
    EXPECT_EQ(ind.back(), ErrorIndicator::Cleared);
}

TEST(ZModeBoxes, ClickEmptiesTheOtherModesAndActualiserResets)
{
    ZFields all;
    all.single = "s";
    all.lower = "l";
    all.upper = "u";
    all.intervalCurrent = "ic";
    all.three = {"a", "b", "c"};
    all.threeCurrent = "tc";

    ZFields onlySingle;
    onlySingle.single = "s";
    EXPECT_EQ(clickZMode(all, ZMode::Single), onlySingle);
    EXPECT_EQ(clickZMode(all, ZMode::Interval), interval("l", "u", "ic"));
    EXPECT_EQ(clickZMode(all, ZMode::Three), threeValues("a", "b", "c", "tc"));

    EXPECT_EQ(resetZCurrent(all, ZMode::Interval).intervalCurrent, "l");
    EXPECT_EQ(resetZCurrent(all, ZMode::Three).threeCurrent, "a");
    EXPECT_EQ(resetZCurrent(all, ZMode::Single), all);
}

}  // namespace
