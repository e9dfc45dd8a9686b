#pragma once
// Fixed-column text lines. Lines hold Windows-1252 bytes, one byte per
// column; columns are counted from 1.
#include <cstdint>
#include <string>
#include <string_view>

#include "store.hpp"

namespace kardo {

// A line of `length` blanks.
std::string blankLine(std::size_t length);

// Writes `text` into `line` so that it starts at column `first`, growing the
// line with blanks when needed.
void putAt(std::string& line, std::size_t first, std::string_view text);

// Writes `text` so that its last character stands in column `last`; a text
// longer than the room before that column is cut on the left.
void putRightAligned(std::string& line, std::size_t last, std::string_view text);

// Dots from the column after `textLength` through column `lastDotColumn`.
void putDots(std::string& line, std::size_t textLength, std::size_t lastDotColumn);

// A whole number in decimal, without locale.
std::string decimal(long long value);

// Number, `opening`, code, ") ", title: the text of a criterion in every
// table (the opening is " (" or " - (").
std::string criterionText(const CriterionRecord& c, std::string_view opening);

// The criteria list line: number, " - (", code, ") ", title.
std::string criteriaListLine(const CriterionRecord& c);

// The rank table line of a criterion slot: number, " (", code, ") ", title
// (at most 91 characters), cut to 39, padded with blanks to 200, dots from
// the column after the text through column 50; columns 55 and 56 (the rank
// column) blank.
std::string rankTableLine(const CriterionRecord& c);

// A criterion line of the white-card tables: the text cut to 34
// characters, dots from the column after it through column 39, the class
// right-aligned in columns 43 and 44, blanks to 200 columns.
std::string classedCriterionLine(std::string text, std::int32_t enteredClass);

// The rank column of a rank table line, written as typed: two characters
// fill columns 55 and 56, one goes to column 56 with a blank in 55.
void writeRankColumn(std::string& line, std::string_view classText);
void clearRankColumn(std::string& line);

}  // namespace kardo
