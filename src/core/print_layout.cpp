/*
 * Composes the two printed reports as pages of left-aligned texts at fixed device coordinates. A
 * Page collects texts in drawing order with one point size. The helpers draw a results header at
 * fixed heights, table rows from y 920 at 80-unit steps, and the closing lines.
 * composeResultsReport chooses one page, or two split after 30 + classCount / 2 rows.
 * ResultSetReport keeps its own store holding only the criteria, and refreshes its Format, cursor
 * and working ranking from each set before composing.
 */
#include "print_layout.hpp"

#include <algorithm>
#include <limits>

#include "layout.hpp"
#include "numbers.hpp"
#include "results_table.hpp"

namespace kardo {

namespace {

constexpr int kLeft = 100;
constexpr int kTitleY = 100;
constexpr int kRowStep = 80;
constexpr int kListTopRuleY = 260;
constexpr int kFirstTableRowY = 920;

const char* const kListTitle = "LISTE DES CRIT\xC8" "RES : Num\xE9" "ro - (Code) Intitul\xE9";
const char* const kOnePageTitle = "RAPPORT D'ACTIVIT\xC9 :";
const char* const kPage1Title = "RAPPORT D'ACTIVIT\xC9 (Page 1) :";
const char* const kPage2Title = "RAPPORT D'ACTIVIT\xC9 (Page 2) :";

std::string equalsRule(std::size_t length) { return std::string(length, '='); }
std::string underscoreRule() { return std::string(80, '_'); }

// Row `row` counted from `firstY`, as a device coordinate.
int rowY(int firstY, std::int64_t row)
{
    // Computed in 64 bits so that a huge row count is caught before the narrowing: row 3 from 920
    // gives 1160.
    const std::int64_t y = firstY + row * kRowStep;
    if (row < 0 || y > std::numeric_limits<int>::max())
        throw CalculationError(Message(MessageId::ReportTooLong));
    return static_cast<int>(y);
}

class Page {
public:
    // Every text of a page is placed at x = kLeft, in bold, at the page's point size.
    explicit Page(int pointSize) : pointSize_(pointSize) {}
    void draw(int y, std::string text)
    {
        doc_.texts.push_back(PrintedText{kLeft, y, std::move(text), pointSize_, true});
    }
    // Moves the collected texts out, so each Page yields its document once.
    PrintedDocument take() { return std::move(doc_); }

private:
    int pointSize_;
    PrintedDocument doc_;
};

// The header block of a results page, down to the rule under the column
// header.
void drawResultsHeader(Page& page, const ProjectStore& store, const char* title, const std::string& topRule,
                       char decimalSeparator)
{
    // The header is built once per page with the caller's separator, and its lines sit at fixed
    // heights; the last rule is at 840, one row step above the first table row at 920.
    const ResultsBlockHeader header = resultsBlockHeader(store, decimalSeparator);
    page.draw(100, title);
    page.draw(260, header.actor);
    page.draw(340, header.format);
    page.draw(420, header.z);
    page.draw(600, topRule);
    page.draw(680, header.heading);
    page.draw(760, header.columns);
    page.draw(840, underscoreRule());
}

// Table lines [first, last) on rows from 920 on; returns the number of rows
// used.
std::int64_t drawTableRows(Page& page, const std::vector<std::string>& lines, std::int64_t first, std::int64_t last)
{
    // `row` restarts at 0 whatever `first` is, so the lines of the second page also begin at y
    // 920.
    std::int64_t row = 0;
    for (std::int64_t k = first; k < last; ++k, ++row)
        page.draw(rowY(kFirstTableRowY, row), lines[static_cast<std::size_t>(k)]);
    return row;
}

void drawClosingLines(Page& page, std::int64_t row, const std::string& bottomRule)
{
    // Three rows after the last table row: 5 rows drawn put the rule at 1320, the total line at
    // 1400 and the bottom rule at 1480.
    page.draw(rowY(kFirstTableRowY, row), underscoreRule());
    page.draw(rowY(kFirstTableRowY, row + 1), resultsBlockTotalLine());
    page.draw(rowY(kFirstTableRowY, row + 2), bottomRule);
}

}  // namespace

std::vector<PrintedDocument> composeCriteriaList(const ProjectStore& store)
{
    Page page(kCriteriaListPointSize);
    page.draw(kTitleY, kListTitle);
    page.draw(kListTopRuleY, equalsRule(100));
    // A negative count draws no criterion, but both rules are still drawn.
    const int n = std::max(store.criteriaCount, 0);
    for (int k = 1; k <= n; ++k)
        page.draw(rowY(kListTopRuleY, k), "     " + criteriaListLine(store.criteria[k]));
    // One row below the last criterion; with no criteria the closing rule is at 340.
    page.draw(rowY(kListTopRuleY, static_cast<std::int64_t>(n) + 1), equalsRule(100));
    std::vector<PrintedDocument> docs;
    docs.push_back(page.take());
    return docs;
}

std::vector<PrintedDocument> composeResultsReport(const ProjectStore& store, int classCount,
                                                  const std::vector<std::string>& tableLines,
                                                  char decimalSeparator)
{
    const std::int64_t n = store.criteriaCount;
    const std::int64_t m = classCount;
    // n = 10 criteria and m = 3 classes ask for 12 lines; a negative sum is clamped to 0.
    const std::int64_t wanted = std::max<std::int64_t>(n + m - 1, 0);
    // Never past the end of the table: an emptied table prints what it holds.
    const std::int64_t available = std::min<std::int64_t>(wanted, static_cast<std::int64_t>(tableLines.size()));

    std::vector<PrintedDocument> docs;
    // A single page uses rules of 80 "="; the two-page form uses 100.
    if (n <= 30) {
        Page page(kResultsReportPointSize);
        drawResultsHeader(page, store, kOnePageTitle, equalsRule(80), decimalSeparator);
        const std::int64_t rows = drawTableRows(page, tableLines, 0, available);
        drawClosingLines(page, rows, equalsRule(80));
        docs.push_back(page.take());
        return docs;
    }

    // m >= 0 in every calculation; floor division keeps P defined otherwise.
    const std::int64_t split = std::max<std::int64_t>(30 + (m >= 0 ? m / 2 : (m - 1) / 2), 0);
    const std::int64_t page1End = std::min(split, available);

    Page page1(kResultsReportPointSize);
    drawResultsHeader(page1, store, kPage1Title, equalsRule(100), decimalSeparator);
    const std::int64_t rows1 = drawTableRows(page1, tableLines, 0, page1End);
    // Page 1 ends with the "=" rule alone; the underscore rule and the total line appear only on
    // page 2.
    page1.draw(rowY(kFirstTableRowY, rows1), equalsRule(100));
    docs.push_back(page1.take());

    Page page2(kResultsReportPointSize);
    drawResultsHeader(page2, store, kPage2Title, equalsRule(100), decimalSeparator);
    const std::int64_t rows2 = drawTableRows(page2, tableLines, page1End, available);
    drawClosingLines(page2, rows2, equalsRule(100));
    docs.push_back(page2.take());
    return docs;
}

// The copied criteria are the only content taken from `store`; later changes to `store` are not
// seen.
ResultSetReport::ResultSetReport(const ProjectStore& store, char decimalSeparator)
    : shown_(ProjectStore::allocate()), separator_(decimalSeparator)
{
    shown_->criteria = store.criteria;
    shown_->criteriaCount = store.criteriaCount;
}

std::vector<PrintedDocument> ResultSetReport::pages(const ResultSet& set)
{
    // The Format, cursor and working ranking are overwritten before the table lines and the header
    // are built from `shown`, so nothing from the previous set remains in them.
    ProjectStore& shown = *shown_;
    shown.setFormat(set.digits);
    shown.cursor = {set.actor, set.iteration, set.variant};
    shown.working = set.working;
    return composeResultsReport(shown, set.results.classCount, resultsTableLines(shown, set.results, separator_),
                                separator_);
}

}  // namespace kardo
