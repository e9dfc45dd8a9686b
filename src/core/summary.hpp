#pragma once
// The summary of a campaign: per criterion, the statistics of its
// normalized weight over every calculated variant and Z, first for all
// actors together (group "tous"), then for each actor in actor order.
//
// The statistics are worked out from the weights as the results table shows
// them (the text of 7 significant digits), held as exact scaled integers:
// the minimum and maximum are shown values; the median (the middle value,
// or the mean of the two middle ones) and the mean are exact fractions
// rounded, halves away from zero, to two more decimals than the Format.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exports.hpp"
#include "results_model.hpp"
#include "store.hpp"

namespace kardo {

inline constexpr const char* kSummaryAllGroup = "tous";

// One line of the summary. Values are integers in units of
// 10^-(digits + 2).
struct SummaryRow {
    bool allActors = false;
    int actor = 0;          // 0 for "tous"
    Cp1252Text actorName;  // empty for "tous"
    int criterion = 0;
    std::uint64_t count = 0;
    std::int64_t minimum = 0;
    std::int64_t median = 0;
    std::int64_t mean = 0;
    std::int64_t maximum = 0;
};

class SummaryBuilder {
public:
    // `digits` is the Format of the sets that will be added.
    explicit SummaryBuilder(int digits);

    void add(const ResultSet& set);

    // "tous" first, then the actors that have at least one set, each with
    // its criteria 1..n.
    std::vector<SummaryRow> rows() const;

    int digits() const { return digits_; }

private:
    struct Criterion {
        std::map<std::int64_t, std::uint64_t> counts;  // value -> how many times
        std::int64_t sum = 0;
        std::uint64_t count = 0;
    };
    struct Group {
        Cp1252Text actorName;
        std::vector<Criterion> criteria;
    };
    void addTo(Group& g, int t, std::int64_t value);
    std::vector<SummaryRow> groupRows(const Group& g, bool all, int actor) const;

    int digits_;
    ShownNumbers shown_{'.'};
    Group all_;
    std::map<int, Group> actors_;
};

// The text of a value in units of 10^-decimals: `decimals` decimals, or
// without trailing zeros (and without a trailing separator) when `trim`.
std::string scaledText(std::int64_t units, int decimals, char separator, bool trim);

// The column names of the summary, in order (the keys of json):
//   groupe,num_acteur,numero,code,intitule,n,min,mediane,moyenne,max
// num_acteur is the actor's number (0 for "tous"), so that a group is known
// even when two actors have one name or an actor is named "tous"; min and
// max are shown values, median and mean have digits + 2 decimals.
inline constexpr const char* kSummaryColumns[] = {"groupe", "num_acteur", "numero",  "code",    "intitule",
                                                  "n",      "min",        "mediane", "moyenne", "max"};

// The summary in a format whose description says it takes one
// (std::invalid_argument otherwise).
std::string exportSummary(ExportFormat format, const ProjectStore& store, const std::vector<SummaryRow>& rows,
                          int digits);

// The summary as a fixed-pitch table in the style of the results table
// (Windows-1252 lines, numbers written with `decimalSeparator` and aligned
// on it): a title line, a heading line, a rule, then one line per row with
// a blank line between groups.
std::vector<std::string> summaryReportLines(const ProjectStore& store, const std::vector<SummaryRow>& rows,
                                            int digits, std::uint64_t setCount, char decimalSeparator);

}  // namespace kardo
