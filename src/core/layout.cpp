#include "layout.hpp"

namespace kardo {

std::string blankLine(std::size_t length) { return std::string(length, ' '); }

void putAt(std::string& line, std::size_t first, std::string_view text)
{
    if (first == 0)
        first = 1;
    const std::size_t end = first - 1 + text.size();
    if (line.size() < end)
        line.resize(end, ' ');
    line.replace(first - 1, text.size(), text);
}

void putRightAligned(std::string& line, std::size_t last, std::string_view text)
{
    if (text.size() > last)
        text = text.substr(text.size() - last);
    putAt(line, last - text.size() + 1, text);
}

void putDots(std::string& line, std::size_t textLength, std::size_t lastDotColumn)
{
    if (line.size() < lastDotColumn)
        line.resize(lastDotColumn, ' ');
    for (std::size_t col = textLength + 1; col <= lastDotColumn; ++col)
        line[col - 1] = '.';
}

std::string decimal(long long value)
{
    if (value == 0)
        return "0";
    const bool negative = value < 0;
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
    std::string s(c.number.view());
    s += opening;
    s += c.code.view();
    s += ") ";
    s += c.title.view();
    return s;
}

std::string criteriaListLine(const CriterionRecord& c) { return criterionText(c, " - ("); }

std::string classedCriterionLine(std::string text, std::int32_t enteredClass)
{
    if (text.size() > 34)
        text.resize(34);
    std::string line = text + blankLine(200 - text.size());
    putDots(line, text.size(), 39);
    putRightAligned(line, 44, decimal(enteredClass));
    return line;
}

std::string rankTableLine(const CriterionRecord& c)
{
    std::string text = criterionText(c, " (");
    if (text.size() > 39)
        text.resize(39);
    std::string line = text + blankLine(200 - text.size());
    putDots(line, text.size(), 50);
    return line;
}

void writeRankColumn(std::string& line, std::string_view classText)
{
    if (line.size() < 56)
        line.resize(56, ' ');
    if (classText.size() >= 2) {
        line[54] = classText[0];
        line[55] = classText[1];
    } else {
        line[54] = ' ';
        line[55] = classText.empty() ? ' ' : classText[0];
    }
}

void clearRankColumn(std::string& line) { writeRankColumn(line, ""); }

}  // namespace kardo
