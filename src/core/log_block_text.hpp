#pragma once
// The results log's block of a calculated result set as pondo-calc's report
// writes it: the lines of resultsLogBlock over resultsTableLines, for a
// store holding the set as working ranking, with the decimal separator of
// the regional settings, in UTF-8, each ended by a line feed, appended
// straight to the caller's buffer.
//
// The parts of every line that do not change from one set to the next (the
// criterion texts and their dots, the blanks, the headings) are composed
// once per project; a set only fills in its classes, white cards and number
// texts (remembered by value). Whatever falls outside what the templates
// hold (a control byte, a ranking whose table is not one line per criterion,
// a text that would not fit its columns) goes through the plain builders,
// so the text is the same byte for byte and a refusal the same refusal.
#include <string>
#include <string_view>
#include <vector>

#include "number_texts.hpp"
#include "results_model.hpp"
#include "store.hpp"

namespace kardo {

class LogBlockText {
public:
    // `store` gives the criteria; it must outlive the writer. Numbers are
    // written with `decimalSeparator`.
    LogBlockText(const ProjectStore& store, char decimalSeparator);

    // Appends the block of `set`. Throws what resultsLogBlock throws for
    // it, with nothing appended.
    void append(std::string& out, const ResultSet& set);

    // The same block through the plain builders.
    void appendPlain(std::string& out, const ResultSet& set);

private:
    struct CriterionTemplate {
        std::string line;     // in UTF-8: the text cut to 34, dots to column 39,
                              // blanks to the line's length, the line feed
        std::size_t tail;     // where column 40 is in `line`
        std::size_t length;   // the line's length in columns
        bool clean;           // no control byte in the text
    };

    bool appendFast(std::string& out, const ResultSet& set);
    bool appendCriterionLine(std::string& out, int t, std::int32_t enteredClass, Extended weight,
                             Extended normalized);
    // The decimal text of a whole number; valid until the next call.
    std::string_view smallNumberText(long long value);

    const ProjectStore& store_;
    char separator_;
    int n_;
    std::vector<CriterionTemplate> criteria_;  // index t - 1
    std::string blanks_;                       // 200 blanks and a line feed: a white-card line
    std::string opening_;                      // the first two lines of a block
    std::string columns_;                      // blank line, column titles, rule
    std::string closing_;                      // rule, total, rule, blank line
    std::vector<std::string> smallNumbers_;    // 0..999
    NumberTexts numbers_;
    std::vector<int> order_;                   // the criteria in table order
    StorePtr shown_;                           // for the plain builders
    std::string scratch_;
};

}  // namespace kardo
