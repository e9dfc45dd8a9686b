#pragma once
// The results table: one line per criterion, class by class, a white-card
// line between successive classes, then a rule and a total line; and the
// header fields of the three results windows. Lines hold Windows-1252
// bytes, one byte per column, columns counted from 1.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "real6.hpp"
#include "store.hpp"
#include "table_columns.hpp"
#include "weights.hpp"

namespace kardo {

// One criterion of the table, in table order.
struct TableEntry {
    int classNumber;  // c, 1..classCount
    int criterion;    // t, 1..n
};

// The criteria in table order: for c = 1..classCount, the criteria t = 1..n
// whose position rank is the class start of c, by increasing number.
std::vector<TableEntry> criteriaInTableOrder(int n, const WorkingRanking& working, int classCount);

// Writes a number so that its decimal separator `decimalSeparator` stands
// in `separatorColumn`, the characters before it ending in the column
// before. A number without a separator ends in the column before
// `separatorColumn`.
void putOnSeparator(std::string& line, std::size_t separatorColumn, std::string_view number, char decimalSeparator);

// The line of one criterion: number " - (" code ") " title, cut to 34
// characters and followed by 166 blanks; dots up to column 39; the class
// ending in column 43; the two weights written with `decimalSeparator` and
// aligned on their separators in columns 62 and 74.
std::string resultsCriterionLine(const CriterionRecord& criterion, std::int32_t enteredClass, Extended weight,
                                 Extended normalizedWeight, char decimalSeparator);

// 200 blanks with the count ending in column 50.
std::string resultsWhiteCardLine(std::int32_t whiteCards);

// 150 underscores.
std::string resultsRuleLine();

// 200 blanks with "100" in columns 71 to 73.
std::string resultsTotalLine();

// The whole table: n + classCount - 1 data lines, the rule and the total.
std::vector<std::string> resultsTableLines(const ProjectStore& store, const WeightResults& results,
                                           char decimalSeparator);

// The number of data lines (criterion and white-card lines) at the head of
// the table: n + classCount - 1, or 0 when there is no class.
int resultsDataLineCount(int n, int classCount);

// The texts of the header fields of the results window and of both charts,
// in Windows-1252 (the actor's name as the store holds it).
struct ResultsHeader {
    Cp1252Text actor;
    Cp1252Text iteration;
    Cp1252Text variant;
    Cp1252Text format;
    Cp1252Text z;

    bool operator==(const ResultsHeader&) const = default;
};
ResultsHeader resultsHeader(const ProjectStore& store, char decimalSeparator);

// The lines that head a results table in the results log and on the printed
// report (Windows-1252), from the same fields as the windows' header.
struct ResultsBlockHeader {
    std::string heading;  // "RÉSULTATS :"
    std::string actor;    // actor, iteration and variant
    std::string format;
    std::string z;
    std::string columns;  // the column titles over the table
};
ResultsBlockHeader resultsBlockHeader(const ProjectStore& store, char decimalSeparator);

// The column titles over the table in the results log and on the printed
// report, each placed by the column it stands over: the start of the
// criterion texts, the end of the classes, the middle of the white cards and
// the decimal separators of the two weights.
struct ResultsColumnTitle {
    enum class Anchor { StartsAt, EndsAt, CentredOn };
    std::string_view text;  // Windows-1252
    std::size_t column;
    Anchor anchor;
};
inline constexpr ResultsColumnTitle kResultsColumnTitles[] = {
    {"Num\xE9ro - (Code) Intitul\xE9", 1, ResultsColumnTitle::Anchor::StartsAt},
    {"Rang", kResultsClassColumn, ResultsColumnTitle::Anchor::EndsAt},
    {"Intervalle", kResultsWhiteCardColumn, ResultsColumnTitle::Anchor::CentredOn},
    {"P. Non Nor.", kResultsWeightComma, ResultsColumnTitle::Anchor::CentredOn},
    {"P. Norm\xE9s", kResultsNormalizedComma, ResultsColumnTitle::Anchor::CentredOn},
};
// The line of these titles (a text of n characters centred on a column
// starts n / 2 columns before it).
std::string resultsColumnTitles();

// The total under the table in the results log and on the printed report:
// "100" from the total's column, without the table's padding.
std::string resultsBlockTotalLine();

}  // namespace kardo
