/*
 * Builds the fixed-width Windows-1252 lines shown in the screens' lists: blank lines, text placed
 * at 1-based columns, right-aligned numbers, dot leaders, and criterion texts for the criteria
 * list, the rank table and the white-card table. Columns count from 1, and a line grows with
 * blanks whenever written text reaches past its end.
 */
#include "layout.hpp"

#include "table_columns.hpp"

namespace kardo {

std::string blankLine(std::size_t length) { return std::string(length, ' '); }

void putAt(std::string& line, std::size_t first, std::string_view text)
{
    // Column 0 is treated as column 1, so the replace offset below never underflows.
    if (first == 0)
        first = 1;
    const std::size_t end = first - 1 + text.size();
    if (line.size() < end)
        line.resize(end, ' ');
    line.replace(first - 1, text.size(), text);
}

void putRightAligned(std::string& line, std::size_t last, std::string_view text)
{
    // A text longer than `last` keeps only its last `last` characters. For example, "12345" with
    // last 3 puts "345" in columns 1-3.
    if (text.size() > last)
        text = text.substr(text.size() - last);
    putAt(line, last - text.size() + 1, text);
}

void putDots(std::string& line, std::size_t textLength, std::size_t lastDotColumn)
{
    if (line.size() < lastDotColumn)
        line.resize(lastDotColumn, ' ');
    // Dots fill columns textLength+1 through lastDotColumn. A text that already reaches
    // lastDotColumn gets no dots.
    for (std::size_t col = textLength + 1; col <= lastDotColumn; ++col)
        line[col - 1] = '.';
}

std::string decimal(long long value)
{
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also covers the most negative long long, whose positive
    // value a long long cannot hold.
    unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string s;
    while (u > 0) {
        s.insert(s.begin(), static_cast<char>('0' + u % 10));
        u /= 10;
    }
    return negative ? "-" + s : s;
}

std::string criterionText(const CriterionRecord& c, std::string_view opening)
{
    std::string s(c.number.bytes());
    s += opening;
    s += c.code.bytes();
    s += ") ";
    s += c.title.bytes();
    return s;
}

std::string criteriaListLine(const CriterionRecord& c) { return criterionText(c, " - ("); }

std::string classedCriterionLine(std::string text, std::int32_t enteredClass)
{
    if (text.size() > kWhiteCardTextWidth)
        text.resize(kWhiteCardTextWidth);
    std::string line = text + blankLine(kTableLineWidth - text.size());
    putDots(line, text.size(), kWhiteCardLastDotColumn);
    putRightAligned(line, kWhiteCardClassColumn, decimal(enteredClass));
    return line;
}

std::string rankTableLine(const CriterionRecord& c)
{
    std::string text = criterionText(c, " (");
    if (text.size() > kRankTextWidth)
        text.resize(kRankTextWidth);
    std::string line = text + blankLine(kTableLineWidth - text.size());
    putDots(line, text.size(), kRankLastDotColumn);
    return line;
}

void writeRankColumn(std::string& line, std::string_view classText)
{
    static_assert(kRankColumnLast == kRankColumnFirst + 1, "the rank column holds two characters");
    if (line.size() < kRankColumnLast)
        line.resize(kRankColumnLast, ' ');
    char& first = line[kRankColumnFirst - 1];
    char& last = line[kRankColumnLast - 1];
    // A longer text writes only its first two characters. A single character goes in the last
    // column, so "7" gives " 7".
    if (classText.size() >= 2) {
        first = classText[0];
        last = classText[1];
    } else {
        first = ' ';
        last = classText.empty() ? ' ' : classText[0];
    }
}

void clearRankColumn(std::string& line) { writeRankColumn(line, ""); }

}  // namespace kardo
