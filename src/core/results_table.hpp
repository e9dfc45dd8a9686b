#pragma once
// The results table: one line per criterion, class by class, a white-card
// line between successive classes, then a rule and a total line; and the
// header fields of the three results windows. Lines hold Windows-1252
// bytes, one byte per column, columns counted from 1.
#include <cstdint>
#include <string>
#include <vector>

#include "real6.hpp"
#include "store.hpp"
#include "weights.hpp"

namespace kardo {

// Columns of the table.
inline constexpr std::size_t kResultsTextWidth = 34;        // criterion text cut here
inline constexpr std::size_t kResultsLastDotColumn = 39;
inline constexpr std::size_t kResultsClassColumn = 43;      // last digit of the class
inline constexpr std::size_t kResultsWhiteCardColumn = 50;  // last digit of the count
inline constexpr std::size_t kResultsWeightComma = 62;      // non-normalized weight
inline constexpr std::size_t kResultsNormalizedComma = 74;  // normalized weight
inline constexpr std::size_t kResultsTotalColumn = 71;      // first digit of "100"

// One criterion of the table, in table order.
struct TableEntry {
    int classNumber;  // c, 1..classCount
    int criterion;    // t, 1..n
};

// The criteria in table order: for c = 1..classCount, the criteria t = 1..n
// whose position rank is the class start of c, by increasing number.
std::vector<TableEntry> criteriaInTableOrder(int n, const WorkingRanking& working, int classCount);

// Writes a number so that a comma in it stands in `commaColumn`, the
// characters before it ending in the column before. A number without a
// comma ends in the column before `commaColumn`. Only a comma character
// counts, whatever the decimal separator.
void putOnComma(std::string& line, std::size_t commaColumn, std::string_view number);

// The line of one criterion: number " - (" code ") " title, cut to 34
// characters and followed by 166 blanks; dots up to column 39; the class
// ending in column 43; the two weights written with `decimalSeparator` and
// aligned on the commas of columns 62 and 74.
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

// The texts of the header fields of the results window and of both charts.
// `actor` is Windows-1252 as the store holds it.
struct ResultsHeader {
    std::string actor;
    std::string iteration;
    std::string variant;
    std::string format;
    std::string z;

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

}  // namespace kardo
