#include "log_block_text.hpp"

#include <algorithm>
#include <cstring>

#include "layout.hpp"
#include "results_log.hpp"
#include "results_table.hpp"
#include "text.hpp"

namespace kardo {
namespace {

constexpr std::size_t kHeadColumns = kResultsLastDotColumn;  // columns 1..39 come from the template

void appendLine(std::string& out, std::string_view cp1252)
{
    out += cp1252ToUtf8(Cp1252View(cp1252));
    out += '\n';
}

}  // namespace

LogBlockText::LogBlockText(const ProjectStore& store, char decimalSeparator)
    : store_(store),
      separator_(decimalSeparator),
      n_(store.criteriaCount),
      blanks_(std::string(200, ' ') + '\n'),
      numbers_(decimalSeparator)
{
    for (int t = 1; t <= n_ && t <= kCriteriaSlots; ++t) {
        std::string text = criteriaListLine(store.criteria[t]);
        if (text.size() > kResultsTextWidth)
            text.resize(kResultsTextWidth);
        CriterionTemplate c;
        c.clean = findControlByte(text) == std::string_view::npos;
        c.length = text.size() + 166;
        std::string head = text;
        putDots(head, text.size(), kResultsLastDotColumn);
        c.line = cp1252ToUtf8(Cp1252View(head));
        c.tail = c.line.size();
        c.line.append(c.length - kHeadColumns, ' ');
        c.line += '\n';
        criteria_.push_back(std::move(c));
    }
    const std::string equals(80, '=');
    const std::string underscores(80, '_');
    opening_ = equals + "\n" + cp1252ToUtf8(Cp1252View("R\xC9" "SULTATS :")) + "\n";
    columns_ = blankLine(11) + "\n" + cp1252ToUtf8(Cp1252View(resultsColumnTitles())) + "\n" + underscores + "\n";
    closing_ = underscores + "\n" + resultsBlockTotalLine() + "\n" + equals + "\n" + blankLine(10) + "\n";
    for (int k = 0; k < 1000; ++k)
        smallNumbers_.push_back(decimal(k));
    order_.reserve(kEntries);
}

void LogBlockText::append(std::string& out, const ResultSet& set)
{
    const std::size_t mark = out.size();
    if (appendFast(out, set))
        return;
    out.resize(mark);
    appendPlain(out, set);
}

void LogBlockText::appendPlain(std::string& out, const ResultSet& set)
{
    if (!shown_) {
        shown_ = ProjectStore::allocate();
        shown_->criteria = store_.criteria;
        shown_->criteriaCount = store_.criteriaCount;
    }
    ProjectStore& shown = *shown_;
    shown.setFormat(set.digits);
    shown.cursor = {set.actor, set.iteration, set.variant};
    shown.working = set.working;
    const std::vector<std::string> block =
        resultsLogBlock(shown, set.results, resultsTableLines(shown, set.results, separator_), separator_);
    for (const std::string& line : block)
        appendLine(out, line);
}

bool LogBlockText::appendFast(std::string& out, const ResultSet& set)
{
    const WorkingRanking& w = set.working;
    const int m = set.results.classCount;
    if (set.criteriaCount != n_ || n_ < 1 || n_ > kMaxCriteria || m < 1 || m > n_ || set.digits < 0 ||
        set.digits > 2)
        return false;
    if (findControlByte(w.actorName.bytes()) != std::string_view::npos)
        return false;

    // The table order: class by class, the criteria whose rank is the
    // class's start, by number. Only when every criterion has exactly one
    // line (distinct class starts, every rank one of them).
    int classOfPosition[kEntries + 1] = {};
    for (int c = 1; c <= m; ++c) {
        const std::int32_t s = w.classStart[c];
        if (s < 1 || s > kEntries || classOfPosition[s] != 0)
            return false;
        classOfPosition[s] = c;
    }
    int count[kEntries + 2] = {};
    int classOf[kEntries + 1] = {};
    for (int t = 1; t <= n_; ++t) {
        const std::int32_t r = w.rank[t];
        const int c = r >= 1 && r <= kEntries ? classOfPosition[r] : 0;
        if (c == 0 || !criteria_[static_cast<std::size_t>(t - 1)].clean)
            return false;
        classOf[t] = c;
        ++count[c + 1];
    }
    for (int c = 1; c <= m; ++c)
        count[c + 1] += count[c];
    order_.assign(static_cast<std::size_t>(n_), 0);
    for (int t = 1; t <= n_; ++t)
        order_[static_cast<std::size_t>(count[classOf[t]]++)] = t;
    // count[c] is now the end of class c's criteria in order_.

    out += opening_;
    out += "    Acteur : ";
    out += cp1252ToUtf8(w.actorName.text());
    out += "  Iteration : ";
    out += smallNumberText(set.iteration);
    out += "    Variante : ";
    out += smallNumberText(set.variant);
    out += "\n    Format : ";
    out += smallNumbers_[static_cast<std::size_t>(set.digits)];
    out += "\n    Valeur Z : ";
    out += numbers_.text(w.zValue).text;
    out += '\n';
    out += columns_;

    std::size_t i = 0;
    for (int c = 1; c <= m; ++c) {
        for (; i < static_cast<std::size_t>(count[c]); ++i) {
            const int t = order_[i];
            if (!appendCriterionLine(out, t, w.enteredClass[t], set.results.weight[t],
                                     set.results.normalizedWeight[t]))
                return false;
        }
        if (c < m) {
            // 200 blanks, the count ending in column 50.
            const std::string_view cards = smallNumberText(w.whiteCards[c]);
            if (cards.size() > kResultsWhiteCardColumn)
                return false;
            const std::size_t at = out.size();
            out += blanks_;  // with its line feed
            std::memcpy(out.data() + at + kResultsWhiteCardColumn - cards.size(), cards.data(), cards.size());
        }
    }
    out += closing_;
    return true;
}

std::string_view LogBlockText::smallNumberText(long long value)
{
    if (value >= 0 && value < static_cast<long long>(smallNumbers_.size()))
        return smallNumbers_[static_cast<std::size_t>(value)];
    scratch_ = decimal(value);
    return scratch_;
}

namespace {

// putAt on the part of a line from column 40 on, held at out[base]: false,
// writing nothing, when the text would fall outside columns 40..length.
bool putInTail(std::string& out, std::size_t base, std::size_t length, std::size_t first, std::string_view text)
{
    if (first <= kHeadColumns || first - 1 + text.size() > length)
        return false;
    std::memcpy(out.data() + base + (first - kHeadColumns - 1), text.data(), text.size());
    return true;
}

bool putRightAlignedInTail(std::string& out, std::size_t base, std::size_t length, std::size_t last,
                           std::string_view text)
{
    if (text.size() > last)
        text = text.substr(text.size() - last);
    return putInTail(out, base, length, last - text.size() + 1, text);
}

// putOnSeparator, on the tail. The part before the separator ends in the
// column before `separatorColumn` and the rest starts in it: the whole text
// starts in separatorColumn - (its length before the separator), in one
// piece.
bool putOnSeparatorInTail(std::string& out, std::size_t base, std::size_t length, std::size_t separatorColumn,
                          NumberTexts::Text number)
{
    const std::size_t before = number.separator == std::string_view::npos ? number.text.size() : number.separator;
    if (before > separatorColumn - 1)
        return false;  // it would be cut on the left: the plain builder
    return putInTail(out, base, length, separatorColumn - before, number.text);
}

}  // namespace

bool LogBlockText::appendCriterionLine(std::string& out, int t, std::int32_t enteredClass, Extended weight,
                                       Extended normalized)
{
    // As resultsCriterionLine: the text and its dots, blanks to the line's
    // length, the class ending in column 43, the weights on their
    // separators in columns 62 and 74, written in that order.
    const CriterionTemplate& c = criteria_[static_cast<std::size_t>(t - 1)];
    const std::size_t base = out.size() + c.tail;
    out += c.line;
    if (enteredClass >= 1 && enteredClass <= 9) {
        out[base + (kResultsClassColumn - kHeadColumns - 1)] = static_cast<char>('0' + enteredClass);
    } else if (!putRightAlignedInTail(out, base, c.length, kResultsClassColumn, smallNumberText(enteredClass))) {
        return false;
    }
    return putOnSeparatorInTail(out, base, c.length, kResultsWeightComma, numbers_.text(weight)) &&
           putOnSeparatorInTail(out, base, c.length, kResultsNormalizedComma, numbers_.text(normalized));
}

}  // namespace kardo
