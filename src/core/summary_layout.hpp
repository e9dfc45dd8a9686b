#pragma once
// The layouts of the summary window ("Synthèse des acteurs"): the lines of
// its list in the fixed-pitch style of the results table, the chart of
// ranges (a drawing list like the two bar charts, so that the screen, the
// SVG writer and printing draw it alike) and its printed pages.
//
// Every text of these layouts is here. On-screen headings are the column
// titles of the list (`SummaryColumnTitles`, which the screen may pass
// translated) and the chart's axis titles, which belong to the chart frame
// shared with the bar charts. The printed pages are page content and keep
// their French texts.
#include <cstdint>
#include <string>
#include <vector>

#include "chart.hpp"
#include "print_layout.hpp"
#include "real6.hpp"
#include "store.hpp"
#include "summary.hpp"

namespace kardo {

// ------------------------------------------------------------------ list

// Columns of a summary line (100 characters, columns counted from 1): the
// group (actor name cut to 10 characters, or "tous") from column 1; the
// criterion text cut to 34 characters from column 12, dots up to column
// 49; the count ending in column 57; minimum, median, mean and maximum
// with their decimal separators in columns 64, 74, 84 and 94.
inline constexpr std::size_t kSummaryLineWidth = 100;
inline constexpr std::size_t kSummaryGroupWidth = 10;
inline constexpr std::size_t kSummaryTextColumn = 12;
inline constexpr std::size_t kSummaryLastDotColumn = 49;
inline constexpr std::size_t kSummaryCountColumn = 57;
inline constexpr std::size_t kSummaryMinimumComma = 64;
inline constexpr std::size_t kSummaryMedianComma = 74;
inline constexpr std::size_t kSummaryMeanComma = 84;
inline constexpr std::size_t kSummaryMaximumComma = 94;

// The column titles of the list, Windows-1252. Each title starts in a fixed
// column and is cut where the next one starts: the group in column 1 (at
// most 10 characters), the criterion in column 12 (38), the count ends in
// column 57 (6), the minimum starts in 61 (8), the median in 70 (9), the
// mean in 80 (10), the maximum in 91 (10).
struct SummaryColumnTitles {
    std::string group = "Groupe";
    std::string criterion = "Num\xE9ro - (Code) Intitul\xE9";
    std::string count = "n";
    std::string minimum = "Min.";
    std::string median = "M\xE9" "diane";
    std::string mean = "Moyenne";
    std::string maximum = "Max.";
};

// The heading line over the list, 100 characters.
std::string summaryHeadingLine(const SummaryColumnTitles& titles = {});

// The lines of the list: one line per summary row, in the rows' order
// ("tous" first, then each actor), a blank line between two groups. Minimum
// and maximum as shown values, median and mean with digits + 2 decimals,
// all written with `decimalSeparator` and aligned on it. `allGroup` names
// the all-actors group (cut to the group's 10 characters): "tous" on the
// printed pages, the screen's word on screen.
struct SummaryListing {
    std::vector<std::string> lines;
    std::vector<int> rowOfLine;  // index into the rows, -1 for a blank line
};
SummaryListing summaryListing(const ProjectStore& store, const std::vector<SummaryRow>& rows, int digits,
                              char decimalSeparator, const std::string& allGroup = kSummaryAllGroup);

// ------------------------------------------------------------------ chart

// Why a chart of ranges cannot be drawn; `value` says which.
enum class RangeChartProblem {
    None,
    BadFormat,       // a Format other than 0, 1 or 2 (value: the Format)
    NoRows,          // the group has no row (value: the group asked for)
    BadCriterion,    // a criterion number outside 1..49, or not 1, 2, 3... in order (value: the number)
    BadRange,        // a minimum below 0, or a mean or maximum out of order with it (value: the criterion)
    OutOfScale,      // a maximum above 1 000 000 (value: the criterion)
};

struct RangeChart {
    std::vector<ChartOp> ops;  // empty when refused
    RangeChartProblem problem = RangeChartProblem::None;
    long long value = 0;
};

// The chart of ranges of one group (0: "tous", otherwise the actor number)
// on a 350 x 200 image, in the vocabulary of the bar charts: the frame of
// the chart by criterion (drawChartFrame(ChartKind::ByCriterion) is the
// empty chart); per criterion t, in the slot of its bar in the chart by
// criterion, a bar in the criterion's palette colour from the minimum up to
// the maximum, inset by a quarter of the slot on each side, then a black
// mark three pixels high at the mean, inset by an eighth of the slot (half
// the bar's inset, so that marks at one height stay apart); the criterion
// numbers under the slots up to 30 criteria; the scale lines and labels.
// The scale top is the smallest multiple of 5 above the largest maximum.
// A value v stands at row Trunc(180 - v x 160 / top) - 1, the top row of a
// bar of height v in the bar charts, worked out exactly from the rows'
// decimal values. A range too narrow to show its colour beside the mean
// mark (a single calculation, for one) is drawn five rows high, up from
// the minimum's row.
RangeChart drawRangeChart(const std::vector<SummaryRow>& rows, int group, int digits, char decimalSeparator);

// ------------------------------------------------------------------ pages

// The header of the printed summary.
struct SummaryPrintHeader {
    Real6 z;
    // Each variant calculated with its recorded Z: the Z line says so
    // instead of giving z.
    bool recordedZ = false;
    int digits = 1;
    std::uint64_t calculations = 0;  // variants calculated and counted
    std::uint64_t failures = 0;      // variants whose calculation failed (not counted)
};

inline constexpr int kSummaryReportPointSize = 7;
// Table rows per page: from y = 920, 60 rows and the two closing rules end
// at y = 5800 + one line, inside the printable height of A4 and US Letter
// at 600 dots per inch (the printing back end draws in 1/600 inch).
inline constexpr int kSummaryRowsPerPage = 60;

// The printed summary, one document per page, in the style of the results
// report (Courier New bold 7, x = 100, rows 80 units apart). Each page:
// the title at y = 100 ("SYNTHÈSE DES ACTEURS :", or "SYNTHÈSE DES ACTEURS
// (Page k/N) :" when there are several pages), the Z line at 260, the
// Format line at 340, the calculations line at 420 (with the failures when
// there are some), a rule of 100 "=" at 600, "POIDS NORMÉS :" at 680, the
// heading line at 760, a rule of 100 "_" at 840, then the lines of the list
// from 920 on, at most 60 rows a page. A group that does not fit in what
// remains of a page starts the next page when it fits on a page of its own
// (a group longer than a page is split); a page never starts with a blank
// line. The last page closes with a rule of 100 "_" and a rule of 100 "="
// on the two following rows, every other page with a rule of 100 "=".
// Numbers in the header and in the list use `decimalSeparator`.
std::vector<PrintedDocument> composeSummaryReport(const ProjectStore& store, const std::vector<SummaryRow>& rows,
                                                  const SummaryPrintHeader& header, char decimalSeparator);

}  // namespace kardo
