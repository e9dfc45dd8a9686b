#pragma once
// The results log: a text file recreated with a two-line header for every
// new or opened project, to which "Enregistrer" appends one block per
// press. Lines are Windows-1252 and end with carriage return and line feed.
#include <filesystem>
#include <string>
#include <vector>

#include "store.hpp"
#include "weights.hpp"

namespace kardo {

// The log's bare file name: it lives in the current working directory.
inline constexpr const char* kResultsLogName = "Pondois.log";

// The two header lines (without line ends).
std::vector<std::string> resultsLogHeader();

// The block appended by "Enregistrer", without line ends: 8 heading lines,
// the first L = criteriaCount + classCount - 1 lines of the results table
// copied as they are, and 4 closing lines. Throws IndexError, before
// anything is built, when the table holds fewer than L lines, and
// FieldError when the actor's name or a table line holds a control
// character.
std::vector<std::string> resultsLogBlock(const ProjectStore& store, const WeightResults& results,
                                         const std::vector<std::string>& tableLines, char decimalSeparator);

// Creates the log anew and writes the header: an existing file of that
// name is removed and a new one created exclusively, so that a symbolic
// link is replaced by a regular file and its target left alone. Throws
// IoError when the file cannot be created or written.
void createResultsLog(const std::filesystem::path& path);

// "Enregistrer": does nothing and returns false when no results are ready;
// otherwise appends the block to the existing log and returns true. A log
// that no longer exists is not created again: IoError. Every write is
// checked; the first failure throws IoError naming the file. A block that
// cannot be composed (FieldError) writes nothing.
bool appendResults(const std::filesystem::path& path, const ProjectStore& store, const WeightResults& results,
                   const std::vector<std::string>& tableLines, char decimalSeparator);

}  // namespace kardo
