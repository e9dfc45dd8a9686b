#pragma once
// The columns of every fixed-column table, in one place: the builders lay
// their lines out by these names, and whatever must line up with a column
// (the column titles of the results log and of the printed report, the
// headings of the screens over a table) is placed, or checked, by the same
// names. Columns are counted from 1, one Windows-1252 byte each.
#include <cstddef>

namespace kardo {

// The width of the padded lines of the tables shown in list boxes.
inline constexpr std::size_t kTableLineWidth = 200;

// The results table (results window, results log, printed report).
inline constexpr std::size_t kResultsTextWidth = 34;        // criterion text cut here
inline constexpr std::size_t kResultsLastDotColumn = 39;
inline constexpr std::size_t kResultsClassColumn = 43;      // last digit of the class
inline constexpr std::size_t kResultsWhiteCardColumn = 50;  // last digit of the count
// The weights stand on their decimal separators (a comma under French
// regional settings, whence the names), whatever the separator.
inline constexpr std::size_t kResultsWeightComma = 62;      // non-normalized weight
inline constexpr std::size_t kResultsNormalizedComma = 74;  // normalized weight
inline constexpr std::size_t kResultsTotalColumn = 71;      // first digit of "100"
inline constexpr std::size_t kResultsRuleWidth = 150;

// The rank table (rank screen): the criterion text, dots, and the class
// typed for it in the two columns of the rank column.
inline constexpr std::size_t kRankTextWidth = 39;
inline constexpr std::size_t kRankLastDotColumn = 50;
inline constexpr std::size_t kRankColumnFirst = 55;
inline constexpr std::size_t kRankColumnLast = 56;

// The white-card tables (entry and refilled from the archive): the
// criterion text, dots, the class, and on a gap line its white cards.
inline constexpr std::size_t kWhiteCardTextWidth = 34;
inline constexpr std::size_t kWhiteCardLastDotColumn = 39;
inline constexpr std::size_t kWhiteCardClassColumn = 44;       // last digit of the class
inline constexpr std::size_t kWhiteCardGapTitleColumn = 44;    // "#cartes blanches"
inline constexpr std::size_t kWhiteCardEnteredCountColumn = 55;  // last character of a count as typed
inline constexpr std::size_t kWhiteCardStoredCountColumn = 55;   // first digit of a stored count

}  // namespace kardo
