/*
 * Builds the fixed-width lines of the results table and its headers from the store's working
 * ranking and a WeightResults. resultsTableLines orders the criteria with criteriaInTableOrder and
 * formats each one with resultsCriterionLine. It puts a white-card line between classes and ends
 * with the rule and the total line. The header helpers read the cursor, the working ranking and
 * the Format; resultsBlockHeader reuses resultsHeader.
 */
#include "results_table.hpp"

#include "layout.hpp"
#include "numbers.hpp"

namespace kardo {

// Scans classCount × n pairs. Example: class starts 1 and 3 with ranks t1 = 3, t2 = 1, t3 = 1 give
// (1,2), (1,3), (2,1). A criterion whose rank matches no class start is left out.
std::vector<TableEntry> criteriaInTableOrder(int n, const WorkingRanking& working, int classCount)
{
    std::vector<TableEntry> out;
    for (int c = 1; c <= classCount; ++c)
        for (int t = 1; t <= n; ++t)
            if (working.rank[t] == working.classStart[c])
                out.push_back({c, t});
    return out;
}

void putOnSeparator(std::string& line, std::size_t separatorColumn, std::string_view number, char decimalSeparator)
{
    // Aligns on the first separator found. Example: "12,5" with the separator column at 62 puts
    // "12" ending in 61 and ",5" from 62.
    const std::size_t p = number.find(decimalSeparator);
    if (p == std::string_view::npos) {
        putRightAligned(line, separatorColumn - 1, number);
        return;
    }
    putRightAligned(line, separatorColumn - 1, number.substr(0, p));
    putAt(line, separatorColumn, number.substr(p));
}

std::string resultsCriterionLine(const CriterionRecord& criterion, std::int32_t enteredClass, Extended weight,
                                 Extended normalizedWeight, char decimalSeparator)
{
    std::string text = criteriaListLine(criterion);
    // The text is cut before padding so that the dots start right after it and run to the last dot
    // column.
    if (text.size() > kResultsTextWidth)
        text.resize(kResultsTextWidth);
    std::string line = text + blankLine(kTableLineWidth - kResultsTextWidth);
    putDots(line, text.size(), kResultsLastDotColumn);
    putRightAligned(line, kResultsClassColumn, decimal(enteredClass));
    putOnSeparator(line, kResultsWeightComma, formatGeneral7(weight, decimalSeparator), decimalSeparator);
    putOnSeparator(line, kResultsNormalizedComma, formatGeneral7(normalizedWeight, decimalSeparator),
                   decimalSeparator);
    return line;
}

std::string resultsWhiteCardLine(std::int32_t whiteCards)
{
    std::string line = blankLine(kTableLineWidth);
    putRightAligned(line, kResultsWhiteCardColumn, decimal(whiteCards));
    return line;
}

std::string resultsRuleLine() { return std::string(kResultsRuleWidth, '_'); }

std::string resultsTotalLine()
{
    std::string line = blankLine(kTableLineWidth);
    putAt(line, kResultsTotalColumn, "100");
    return line;
}

std::vector<std::string> resultsTableLines(const ProjectStore& store, const WeightResults& results,
                                           char decimalSeparator)
{
    const WorkingRanking& w = store.working;
    std::vector<std::string> lines;
    const std::vector<TableEntry> entries = criteriaInTableOrder(store.criteriaCount, w, results.classCount);
    std::size_t i = 0;
    for (int c = 1; c <= results.classCount; ++c) {
        // Entries come grouped by increasing class, so one index walks them. A class without
        // entries still adds its white-card line.
        for (; i < entries.size() && entries[i].classNumber == c; ++i) {
            const int t = entries[i].criterion;
            lines.push_back(resultsCriterionLine(store.criteria[t], w.enteredClass[t], results.weight[t],
                                                 results.normalizedWeight[t], decimalSeparator));
        }
        // whiteCards[c] is written only after classes 1..classCount-1, never after the last one.
        if (c < results.classCount)
            lines.push_back(resultsWhiteCardLine(w.whiteCards[c]));
    }
    lines.push_back(resultsRuleLine());
    lines.push_back(resultsTotalLine());
    return lines;
}

int resultsDataLineCount(int n, int classCount)
{
    if (classCount < 1 || n < 0)
        return 0;
    // Example: 10 criteria in 3 classes give 12 lines. This matches resultsTableLines only when
    // each criterion appears exactly once in table order.
    return n + classCount - 1;
}

ResultsHeader resultsHeader(const ProjectStore& store, char decimalSeparator)
{
    ResultsHeader h;
    // The actor and Z come from the working ranking, while iteration and variant come from the
    // cursor.
    h.actor = Cp1252Text(store.working.actorName.text());
    h.iteration = Cp1252Text(decimal(store.cursor.currentIteration));
    h.variant = Cp1252Text(decimal(store.cursor.currentVariant));
    h.format = Cp1252Text(decimal(store.DecimalDigits));
    h.z = Cp1252Text(formatGeneral7(store.working.zValue, decimalSeparator));
    return h;
}

ResultsBlockHeader resultsBlockHeader(const ProjectStore& store, char decimalSeparator)
{
    const ResultsHeader h = resultsHeader(store, decimalSeparator);
    ResultsBlockHeader b;
    b.heading = "R\xC9" "SULTATS :";
    b.actor = "    Acteur : " + h.actor.bytes() + "  Iteration : " + h.iteration.bytes() + "    Variante : " +
              h.variant.bytes();
    b.format = "    Format : " + h.format.bytes();
    b.z = "    Valeur Z : " + h.z.bytes();
    b.columns = resultsColumnTitles();
    return b;
}

std::string resultsColumnTitles()
{
    std::string line;
    for (const ResultsColumnTitle& t : kResultsColumnTitles) {
        // Example for EndsAt: a 4-character title ending in column C starts at C − 3. For
        // CentredOn, a 10-character title centred on 50 starts at 45.
        const std::size_t first = t.anchor == ResultsColumnTitle::Anchor::StartsAt   ? t.column
                                  : t.anchor == ResultsColumnTitle::Anchor::EndsAt   ? t.column + 1 - t.text.size()
                                                                                     : t.column - t.text.size() / 2;
        putAt(line, first, t.text);
    }
    return line;
}

// The blanks fill columns 1 up to kResultsTotalColumn − 1, so "100" starts in that column with
// nothing after it.
std::string resultsBlockTotalLine() { return blankLine(kResultsTotalColumn - 1) + "100"; }

}  // namespace kardo
