/*
 * Gathers per-criterion statistics of the normalized weights over result sets, once for all actors
 * together and once per actor, and writes them as an export or as report lines.
 * SummaryBuilder::add reads each weight back from the text the results table shows, in integer
 * units of 10^-(digits+2). addTo keeps a value-count map, a checked sum and a count for each
 * criterion. groupRows derives the minimum, maximum, rounded mean and median from these, and rows
 * puts the all-actors rows first. exportSummary and summaryReportLines turn the rows into text,
 * and scaledText turns the units back into decimals.
 */
#include "summary.hpp"

#include <iterator>
#include <limits>
#include <stdexcept>

#include "layout.hpp"
#include "results_table.hpp"
#include "summary_layout.hpp"
#include "text.hpp"

namespace kardo {
namespace {

std::int64_t pow10(int k)
{
    std::int64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// It throws instead of wrapping, so a sum or a median pair beyond int64 stops the summary.
std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("summary: sum of weights out of range");
    return r;
}

// num / den rounded to the nearest integer, halves away from zero (den > 0).
std::int64_t roundedQuotient(std::int64_t num, std::int64_t den)
{
    // Example: -7 / 2 gives q -3 and r -1, so ar 1 >= 2 - 1 and the result is -4; 7 / 3 gives q 2
    // and r 1, and 1 < 2 keeps 2.
    const std::int64_t q = num / den;
    const std::int64_t r = num % den;
    // |r| * 2 >= den, computed without overflow.
    const std::int64_t ar = r < 0 ? -r : r;
    if (ar >= den - ar)
        return r < 0 ? q - 1 : q + 1;
    return q;
}

// A shown value (digits, one point, no exponent) in units of 10^-decimals.
// The normalized weights are multiples of the Format's unit below 100, so
// their text never has more decimals than the Format.
std::int64_t unitsOf(std::string_view shown, int decimals)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < shown.size() && shown[i] == '-') {
        negative = true;
        ++i;
    }
    std::int64_t units = 0;
    // A fraction of -1 means no point has been seen yet; after a point it counts the decimals
    // read. A second point, a digit beyond `decimals` decimals, or a value that would overflow all
    // throw.
    int fraction = -1;
    for (; i < shown.size(); ++i) {
        const char c = shown[i];
        if (c == '.' && fraction < 0) {
            fraction = 0;
        } else if (c >= '0' && c <= '9' && fraction < decimals && units <= (std::numeric_limits<std::int64_t>::max() - 9) / 10) {
            units = units * 10 + (c - '0');
            if (fraction >= 0)
                ++fraction;
        } else {
            throw std::invalid_argument("summary: a shown weight that is not a plain decimal: " + std::string(shown));
        }
    }
    // This pads to exactly `decimals` places. With decimals 3, "12.5" reads 125 with fraction 1
    // and becomes 12500, and "7" becomes 7000. An empty text reads as 0.
    units *= pow10(decimals - (fraction < 0 ? 0 : fraction));
    return negative ? -units : units;
}

}  // namespace

std::string scaledText(std::int64_t units, int decimals, char separator, bool trim)
{
    const bool negative = units < 0;
    // Negating in unsigned arithmetic keeps the most negative int64 representable.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    std::string digits = std::to_string(magnitude);
    const auto d = static_cast<std::size_t>(decimals);
    // Zero-padding to d + 1 digits leaves at least one integer digit: 5 with d 3 becomes "0005",
    // which is written as "0.005".
    if (digits.size() <= d)
        digits.insert(0, d + 1 - digits.size(), '0');
    std::string out = negative ? "-" : "";
    out += digits.substr(0, digits.size() - d);
    std::string frac = digits.substr(digits.size() - d);
    // With trim, 12500 at d 3 gives "12.5", and 7000 gives "7" with no separator.
    if (trim)
        while (!frac.empty() && frac.back() == '0')
            frac.pop_back();
    if (!frac.empty()) {
        out += separator;
        out += frac;
    }
    return out;
}

SummaryBuilder::SummaryBuilder(int digits) : digits_(digits) {}

void SummaryBuilder::addTo(Group& g, int t, std::int64_t value)
{
    // The vector grows to t so that criterion t sits at index t - 1; skipped criteria keep count
    // 0, and groupRows leaves them out.
    if (g.criteria.size() < static_cast<std::size_t>(t))
        g.criteria.resize(static_cast<std::size_t>(t));
    Criterion& c = g.criteria[static_cast<std::size_t>(t - 1)];
    ++c.counts[value];
    c.sum = checkedAdd(c.sum, value);
    ++c.count;
}

void SummaryBuilder::add(const ResultSet& set)
{
    Group& actor = actors_[set.actor];
    // The group is created on first sight, and its name comes from the first set that gives it any
    // criterion.
    if (actor.criteria.empty())
        actor.actorName = Cp1252Text(set.working.actorName.text());
    // The weights are read back from the text the results table shows.
    for (int t = 1; t <= set.criteriaCount; ++t) {
        // With Format 1 the unit is 10^-3, so a shown 12.5 becomes 12500.
        const std::int64_t v = unitsOf(shown_.text(set.results.normalizedWeight[t]), digits_ + 2);
        addTo(all_, t, v);
        addTo(actor, t, v);
    }
}

std::vector<SummaryRow> SummaryBuilder::groupRows(const Group& g, bool all, int actor) const
{
    std::vector<SummaryRow> rows;
    for (std::size_t k = 0; k < g.criteria.size(); ++k) {
        const Criterion& c = g.criteria[k];
        if (c.count == 0)
            continue;
        SummaryRow r;
        r.allActors = all;
        r.actor = actor;
        r.actorName = all ? Cp1252Text() : g.actorName;
        r.criterion = static_cast<int>(k) + 1;
        r.count = c.count;
        // counts is kept in value order, so its first and last keys are the minimum and the
        // maximum.
        r.minimum = c.counts.begin()->first;
        r.maximum = c.counts.rbegin()->first;
        r.mean = roundedQuotient(c.sum, static_cast<std::int64_t>(c.count));
        // The middle value (1-based rank (count + 1) / 2), and the next one
        // when the count is even.
        const std::uint64_t lowRank = (c.count + 1) / 2;
        // Example: for count 4, ranks 2 and 3; for values {10:1, 20:2, 30:1}, seen reaches 3 at
        // 20, so both low and high are 20. For an odd count both ranks are equal. Since count > 0
        // both are always found.
        const std::uint64_t highRank = c.count / 2 + 1;
        std::uint64_t seen = 0;
        std::optional<std::int64_t> low, high;
        for (const auto& [value, times] : c.counts) {
            seen += times;
            if (!low && seen >= lowRank)
                low = value;
            if (!high && seen >= highRank) {
                high = value;
                break;
            }
        }
        // Halves round away from zero: 10 and 15 give 12.5, which becomes 13.
        r.median = roundedQuotient(checkedAdd(*low, *high), 2);
        rows.push_back(r);
    }
    return rows;
}

std::vector<SummaryRow> SummaryBuilder::rows() const
{
    // The all-actors group comes first, with actor 0, and then each actor group in the order
    // actors_ yields them.
    std::vector<SummaryRow> rows = groupRows(all_, true, 0);
    for (const auto& [actor, group] : actors_) {
        std::vector<SummaryRow> more = groupRows(group, false, actor);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

// ------------------------------------------------------------------ writing

std::string exportSummary(ExportFormat format, const ProjectStore& store, const std::vector<SummaryRow>& rows,
                          int digits)
{
    const ExportFormatInfo& f = exportFormat(format);
    if (!f.summary)
        throw std::invalid_argument("exportSummary: no summary in " + std::string(f.id));
    const char dec = f.decimalSeparator;
    // The units are in 10^-(digits+2), matching SummaryBuilder's reading.
    const int d = digits + 2;
    // The fields of a row: texts through the format's one writer of texts,
    // numbers as they are.
    struct Field {
        std::string text;
        bool isText;
    };
    auto fields = [&](const SummaryRow& r) {
        const CriterionRecord& c = store.criteria[r.criterion];
        // The minimum and maximum are trimmed of trailing zeros. The median and mean keep all d
        // decimals, since rounding made them.
        return std::vector<Field>{
            {r.allActors ? kSummaryAllGroup : cp1252ToUtf8(r.actorName), true},
            {decimal(r.actor), false},
            {decimal(r.criterion), false},
            {cp1252ToUtf8(c.code.text()), true},
            {cp1252ToUtf8(c.title.text()), true},
            {std::to_string(r.count), false},
            {scaledText(r.minimum, d, dec, true), false},
            {scaledText(r.median, d, dec, false), false},
            {scaledText(r.mean, d, dec, false), false},
            {scaledText(r.maximum, d, dec, true), false},
        };
    };
    static_assert(std::size(kSummaryColumns) == 10, "one field per column");

    std::string out;
    switch (f.writer) {
    case ExportWriter::Json:
        // Each row becomes an object keyed by the column names. An empty list gives "[]" and a
        // newline.
        out = "[";
        for (std::size_t k = 0; k < rows.size(); ++k) {
            out += k == 0 ? "\n{" : ",\n{";
            const std::vector<Field> values = fields(rows[k]);
            for (std::size_t c = 0; c < values.size(); ++c) {
                if (c > 0)
                    out += ',';
                out += jsonString(kSummaryColumns[c]);
                out += ':';
                if (values[c].isText)
                    appendExportText(out, f, values[c].text);
                else
                    out += values[c].text;
            }
            out += '}';
        }
        out += rows.empty() ? "]\n" : "\n]\n";
        return out;
    case ExportWriter::Delimited:
        // The header row writes the column names as they are, not through appendExportText.
        for (std::size_t k = 0; k < std::size(kSummaryColumns); ++k) {
            if (k > 0)
                out += f.separator;
            out += kSummaryColumns[k];
        }
        out += f.lineEnd;
        for (const SummaryRow& r : rows) {
            const std::vector<Field> values = fields(r);
            for (std::size_t c = 0; c < values.size(); ++c) {
                if (c > 0)
                    out += f.separator;
                if (values[c].isText)
                    appendExportText(out, f, values[c].text);
                else
                    out += values[c].text;
            }
            out += f.lineEnd;
        }
        return out;
    case ExportWriter::Xmcda:
        // It falls out of the switch to the throw below, as any writer with no summary form does.
        break;
    }
    throw std::invalid_argument("exportSummary: no summary writer for " + std::string(f.id));
}

std::vector<std::string> summaryReportLines(const ProjectStore& store, const std::vector<SummaryRow>& rows,
                                            int digits, std::uint64_t setCount, char decimalSeparator)
{
    std::vector<std::string> lines;
    lines.push_back("SYNTH\xC8SE DES POIDS NORM\xC9S :");
    lines.push_back("    Format : " + decimal(digits) + "    Calculs : " + std::to_string(setCount));
    lines.push_back(summaryHeadingLine());
    lines.push_back(std::string(kSummaryLineWidth, '_'));
    // The listing's lines sit between two rules of kSummaryLineWidth underscores.
    SummaryListing listing = summaryListing(store, rows, digits, decimalSeparator);
    lines.insert(lines.end(), std::make_move_iterator(listing.lines.begin()),
                 std::make_move_iterator(listing.lines.end()));
    lines.push_back(std::string(kSummaryLineWidth, '_'));
    return lines;
}

}  // namespace kardo
