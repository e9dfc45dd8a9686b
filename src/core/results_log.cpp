#include "results_log.hpp"

#include <fstream>

#include "errors.hpp"
#include "layout.hpp"
#include "numbers.hpp"
#include "results_table.hpp"

namespace kardo {
namespace {

std::string nameOf(const std::filesystem::path& path)
{
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

void writeLines(std::ostream& out, const std::vector<std::string>& lines, const std::filesystem::path& path)
{
    for (const std::string& line : lines) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.write("\r\n", 2);
        if (!out)
            throw IoError(Message(MessageId::LogWriteError, {nameOf(path)}));
    }
}

void finish(std::fstream& out, const std::filesystem::path& path)
{
    out.flush();
    const bool flushed = static_cast<bool>(out);
    out.close();
    if (!flushed || out.fail())
        throw IoError(Message(MessageId::LogWriteError, {nameOf(path)}));
}

}  // namespace

std::vector<std::string> resultsLogHeader()
{
    return {"Ce fichier contient les r\xE9sultats sous forme de tableaux", blankLine(10)};
}

std::vector<std::string> resultsLogBlock(const ProjectStore& store, const WeightResults& results,
                                         const std::vector<std::string>& tableLines, char decimalSeparator)
{
    const int L = resultsDataLineCount(store.criteriaCount, results.classCount);
    if (tableLines.size() < static_cast<std::size_t>(L))
        throw IndexError(Message(MessageId::ResultsTableTooShort,
                                 {static_cast<std::int64_t>(tableLines.size()), static_cast<std::int64_t>(L)}));

    const std::string equals(80, '=');
    const std::string underscores(80, '_');
    std::vector<std::string> block;
    block.reserve(static_cast<std::size_t>(L) + 12);
    const ResultsBlockHeader header = resultsBlockHeader(store, decimalSeparator);
    block.push_back(equals);
    block.push_back(header.heading);
    block.push_back(header.actor);
    block.push_back(header.format);
    block.push_back(header.z);
    block.push_back(blankLine(11));
    block.push_back(header.columns);
    block.push_back(underscores);
    block.insert(block.end(), tableLines.begin(), tableLines.begin() + L);
    block.push_back(underscores);
    block.push_back(blankLine(kResultsTotalColumn - 1) + "100");
    block.push_back(equals);
    block.push_back(blankLine(10));
    return block;
}

void createResultsLog(const std::filesystem::path& path)
{
    std::fstream out(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out.is_open())
        throw IoError(Message(MessageId::LogCannotCreate, {nameOf(path)}));
    writeLines(out, resultsLogHeader(), path);
    finish(out, path);
}

bool appendResults(const std::filesystem::path& path, const ProjectStore& store, const WeightResults& results,
                   const std::vector<std::string>& tableLines, char decimalSeparator)
{
    if (!store.resultsReady)
        return false;
    const std::vector<std::string> block = resultsLogBlock(store, results, tableLines, decimalSeparator);

    // Opened for reading and writing so that a log that has disappeared is
    // reported instead of being created again without its header.
    std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!out.is_open())
        throw IoError(Message(MessageId::LogVanished, {nameOf(path)}));
    out.seekp(0, std::ios::end);
    if (!out)
        throw IoError(Message(MessageId::LogCannotAppend, {nameOf(path)}));
    writeLines(out, block, path);
    finish(out, path);
    return true;
}

}  // namespace kardo
