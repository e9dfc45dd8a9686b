/*
 * Turns summary rows into three outputs: the fixed-column text lines of the summary list, a
 * drawing list for the chart of ranges of one group, and printed pages. summaryListing builds one
 * line per row and a blank line between groups. composeSummaryReport passes that listing to
 * paginate, which regroups the lines and fills pages of at most kSummaryRowsPerPage rows. Each
 * page is then framed with the header texts and rules. drawRangeChart checks the rows of one group
 * before drawing anything; any failed check returns a RangeChart with no ops and a problem code
 * instead.
 */
#include "summary_layout.hpp"

#include <algorithm>

#include "layout.hpp"
#include "numbers.hpp"
#include "results_table.hpp"

namespace kardo {

// ------------------------------------------------------------------ list

namespace {

// Keeps the first `width` bytes, which are the first `width` characters of Windows-1252 text.
std::string cut(std::string s, std::size_t width)
{
    if (s.size() > width)
        s.resize(width);
    return s;
}

// Actor names are not compared, so two actors that share a name still form two groups.
bool sameGroup(const SummaryRow& a, const SummaryRow& b)
{
    return a.allActors == b.allActors && a.actor == b.actor;
}

std::string summaryLine(const ProjectStore& store, const SummaryRow& r, int digits, char sep,
                        const std::string& allGroup)
{
    const int d = digits + 2;
    std::string line = blankLine(kSummaryLineWidth);
    putAt(line, 1, cut(r.allActors ? allGroup : r.actorName.bytes(), kSummaryGroupWidth));
    // A criterion number with a store entry is shown as its list text cut to 34 characters; any
    // other number is written bare.
    const std::string text =
        r.criterion >= 1 && r.criterion <= kMaxCriteria
            ? cut(criteriaListLine(store.criteria[r.criterion]), kResultsTextWidth)
            : decimal(r.criterion);
    putAt(line, kSummaryTextColumn, text);
    // Columns count from 1, hence col - 1. For example, a 20-character text fills columns 12 to
    // 31, and dots fill columns 32 to 49. A 34-character text ends in column 45 and leaves four
    // dots.
    for (std::size_t col = kSummaryTextColumn + text.size(); col <= kSummaryLastDotColumn; ++col)
        line[col - 1] = '.';
    putRightAligned(line, kSummaryCountColumn, std::to_string(r.count));
    // Values carry digits + 2 decimals. With Format 1, a minimum of 12300 units prints as "12.3"
    // because trailing zeros are trimmed, while a median of 12345 prints as "12.345".
    putOnSeparator(line, kSummaryMinimumComma, scaledText(r.minimum, d, sep, true), sep);
    putOnSeparator(line, kSummaryMedianComma, scaledText(r.median, d, sep, false), sep);
    putOnSeparator(line, kSummaryMeanComma, scaledText(r.mean, d, sep, false), sep);
    putOnSeparator(line, kSummaryMaximumComma, scaledText(r.maximum, d, sep, true), sep);
    return line;
}

}  // namespace

std::string summaryHeadingLine(const SummaryColumnTitles& t)
{
    std::string heading = blankLine(kSummaryLineWidth);
    putAt(heading, 1, cut(t.group, kSummaryGroupWidth));
    putAt(heading, kSummaryTextColumn, cut(t.criterion, kSummaryLastDotColumn - kSummaryTextColumn + 1));
    putRightAligned(heading, kSummaryCountColumn, cut(t.count, 6));
    // Each number title starts 3 or 4 columns before its separator column, so that it stands over
    // its numbers.
    putAt(heading, kSummaryMinimumComma - 3, cut(t.minimum, 8));
    putAt(heading, kSummaryMedianComma - 4, cut(t.median, 9));
    putAt(heading, kSummaryMeanComma - 4, cut(t.mean, 10));
    putAt(heading, kSummaryMaximumComma - 3, cut(t.maximum, 10));
    return heading;
}

SummaryListing summaryListing(const ProjectStore& store, const std::vector<SummaryRow>& rows, int digits,
                              char decimalSeparator, const std::string& allGroup)
{
    SummaryListing listing;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The blank line's rowOfLine is -1, so a caller mapping a list line back to its row can
        // tell it apart from a row.
        if (k > 0 && !sameGroup(rows[k - 1], rows[k])) {
            listing.lines.push_back(blankLine(kSummaryLineWidth));
            listing.rowOfLine.push_back(-1);
        }
        listing.lines.push_back(summaryLine(store, rows[k], digits, decimalSeparator, allGroup));
        listing.rowOfLine.push_back(static_cast<int>(k));
    }
    return listing;
}

// ------------------------------------------------------------------ chart

namespace {

constexpr std::int64_t kLargestChartedValue = 1'000'000;

std::int64_t unitsPerWhole(int digits)
{
    // This is the number of row units in one whole. With Format 2, that is 10^4.
    std::int64_t s = 1;
    for (int k = 0; k < digits + 2; ++k)
        s *= 10;
    return s;
}

RangeChart refused(RangeChartProblem p, long long value)
{
    RangeChart c;
    c.problem = p;
    c.value = value;
    return c;
}

}  // namespace

RangeChart drawRangeChart(const std::vector<SummaryRow>& rows, int group, int digits, char decimalSeparator)
{
    // Limiting the Format to 0..2 keeps unit at or below 10^4. The largest accepted maximum is
    // then 10^10 units, and even times 160 it stays well inside int64.
    if (digits < 0 || digits > 2)
        return refused(RangeChartProblem::BadFormat, digits);
    std::vector<const SummaryRow*> picked;
    for (const SummaryRow& r : rows)
        if (group == 0 ? r.allActors : !r.allActors && r.actor == group)
            picked.push_back(&r);
    if (picked.empty())
        return refused(RangeChartProblem::NoRows, group);
    const int n = static_cast<int>(std::min<std::size_t>(picked.size(), kMaxCriteria + 1));
    const std::int64_t unit = unitsPerWhole(digits);
    std::int64_t largest = 0;
    for (std::size_t k = 0; k < picked.size(); ++k) {
        const SummaryRow& r = *picked[k];
        // Rows must carry criteria 1, 2, 3 and so on in order, with no gap and no repeat. At most
        // kMaxCriteria rows get past this check, so n equals picked.size().
        if (k >= static_cast<std::size_t>(kMaxCriteria) || r.criterion != static_cast<int>(k) + 1)
            return refused(RangeChartProblem::BadCriterion, r.criterion);
        if (r.minimum < 0 || r.mean < r.minimum || r.maximum < r.mean)
            return refused(RangeChartProblem::BadRange, r.criterion);
        if (r.maximum > kLargestChartedValue * unit)
            return refused(RangeChartProblem::OutOfScale, r.criterion);
        largest = std::max(largest, r.maximum);
    }

    // Exactly: top = 5 (floor(M / 5) + 1); row(v) = 179 - ceil(v 160 / top).
    const std::int64_t top = 5 * (largest / (5 * unit) + 1);
    // For example, with Format 1 the unit is 1000, and a largest maximum of 37.25 (37250 units)
    // gives top = 5 × (7 + 1) = 40. A maximum of exactly 40 would give top = 45. The ceiling comes
    // from adding den - 1 before dividing. With top 40, v = 20000 gives row 179 - 80 = 99, zero
    // gives row 179, and top × unit gives row 19.
    const auto rowOf = [&](std::int64_t v) {
        const std::int64_t den = top * unit;
        return static_cast<int>(179 - (v * 160 + den - 1) / den);
    };
    // The slot width is 280 / n, truncated. For example, 7 criteria give w = 40, a bar inset of 10
    // and a mark inset of 5.
    const int w = static_cast<int>(truncX(Real6(Extended(280) / n)));
    const int inset = w / 4;
    const int markInset = inset / 2;  // neighbouring marks at one height stay apart

    ChartRecorder r;
    recordChartFrame(r, ChartKind::ByCriterion);
    for (int t = 1; t <= n; ++t) {
        const SummaryRow& s = *picked[static_cast<std::size_t>(t - 1)];
        const int left = (t - 1) * w + 35;
        const int low = rowOf(s.minimum);
        // At least five rows, so that some colour shows beside the mark.
        const int high = std::min(rowOf(s.maximum), low - 4);
        // The palette repeats every ten criteria.
        r.solidBrush(kBarPalette[static_cast<std::size_t>((t - 1) % 10)]);
        // Rows grow downward, so high is at or above low. The rectangle ends at low + 1 so that
        // the minimum's own row is painted.
        r.rectangle(left + inset, high, left + w - inset, low + 1);
        const int mean = rowOf(s.mean);
        r.solidBrush(kBlack);
        // The mark covers rows mean - 1 to mean + 1 and is wider than the bar on both sides.
        r.rectangle(left + markInset, mean - 1, left + w - markInset, mean + 2);
    }
    recordCriterionNumbers(r, n, w);
    recordScaleLines(r, static_cast<int>(top), decimalSeparator);

    RangeChart chart;
    // Only this path fills ops; the problem stays None.
    chart.ops = r.take();
    return chart;
}

// ------------------------------------------------------------------ pages

namespace {

constexpr int kLeft = 100;
constexpr int kRowStep = 80;
constexpr int kFirstRowY = 920;

const char* const kSummaryTitle = "SYNTH\xC8SE DES ACTEURS";
const char* const kSummaryHeading = "POIDS NORM\xC9S :";

// The rows of one page; an empty text is a blank row, left undrawn.
using PageRows = std::vector<std::string>;

std::vector<PageRows> paginate(const SummaryListing& listing)
{
    // The lines of each group, without the blank lines between them.
    std::vector<PageRows> groups;
    for (std::size_t k = 0; k < listing.lines.size(); ++k) {
        // A blank line (rowOfLine -1) closes one group and opens the next. The first line also
        // opens a group, so groups never holds the blank lines themselves.
        if (listing.rowOfLine[k] < 0 || groups.empty())
            groups.emplace_back();
        if (listing.rowOfLine[k] >= 0)
            groups.back().push_back(listing.lines[k]);
    }

    constexpr std::size_t perPage = kSummaryRowsPerPage;
    // Paging starts with one empty page, so an empty listing still yields one page. A group placed
    // on an empty page gets no blank line before it.
    std::vector<PageRows> pages(1);
    for (const PageRows& g : groups) {
        PageRows* page = &pages.back();
        if (!page->empty()) {
            // The group fits after a blank separator here. With 60 rows per page, a page of 40
            // rows and a group of 12 gives 53, so it stays on this page.
            if (page->size() + 1 + g.size() <= perPage) {
                page->push_back(std::string());
            } else if (g.size() <= perPage || page->size() + 2 > perPage) {
                pages.emplace_back();
                page = &pages.back();
            } else {
                page->push_back(std::string());
            }
        }
        for (const std::string& line : g) {
            // A full page opens the next one, so a page never starts with a blank line.
            if (page->size() == perPage) {
                pages.emplace_back();
                page = &pages.back();
            }
            page->push_back(line);
        }
    }
    return pages;
}

}  // namespace

std::vector<PrintedDocument> composeSummaryReport(const ProjectStore& store, const std::vector<SummaryRow>& rows,
                                                  const SummaryPrintHeader& header, char decimalSeparator)
{
    // The listing names the all-actors group with its default "tous".
    const std::vector<PageRows> pages = paginate(summaryListing(store, rows, header.digits, decimalSeparator));
    const std::string heading = summaryHeadingLine();
    std::vector<PrintedDocument> docs;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        PrintedDocument doc;
        const auto draw = [&doc](int y, std::string text) {
            doc.texts.push_back(PrintedText{kLeft, y, std::move(text), kSummaryReportPointSize, true});
        };
        std::string title = kSummaryTitle;
        // The page count appears only when there are several pages.
        if (pages.size() > 1)
            title += " (Page " + decimal(static_cast<long long>(p) + 1) + "/" +
                     decimal(static_cast<long long>(pages.size())) + ")";
        draw(100, title + " :");
        draw(260, "    Valeur Z : " + (header.recordedZ ? std::string("Z enregistr\xE9 de chaque variante")
                                                           : formatGeneral7(header.z, decimalSeparator)));
        draw(340, "    Format : " + decimal(header.digits));
        std::string counts = "    Calculs : " + std::to_string(header.calculations);
        if (header.failures > 0)
            counts += "    \xC9" "checs : " + std::to_string(header.failures);
        draw(420, counts);
        draw(600, std::string(100, '='));
        draw(680, kSummaryHeading);
        draw(760, heading);
        draw(840, std::string(100, '_'));
        const PageRows& lines = pages[p];
        // Blank rows are not drawn, but they still take their 80 units of height.
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (!lines[k].empty())
                draw(kFirstRowY + static_cast<int>(k) * kRowStep, lines[k]);
        // For example, a page of 60 rows gives next = 920 + 4800 = 5720, so a last page puts its
        // "_" rule at 5720 and its "=" rule at 5800.
        const int next = kFirstRowY + static_cast<int>(lines.size()) * kRowStep;
        if (p + 1 == pages.size()) {
            draw(next, std::string(100, '_'));
            draw(next + kRowStep, std::string(100, '='));
        } else {
            draw(next, std::string(100, '='));
        }
        docs.push_back(std::move(doc));
    }
    return docs;
}

}  // namespace kardo
