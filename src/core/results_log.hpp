#pragma once
// The results log: a text file recreated with a two-line header for every
// new or opened project, to which "Enregistrer" appends one block per
// press. Lines are Windows-1252 and end with carriage return and line feed.
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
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

// Whether the bytes of a log hold at least one results block: a line of
// 80 equal signs, with which every block begins (lines may end with CR LF
// or LF alone).
bool logHoldsResults(std::string_view bytes);

// The same search over bytes given a piece at a time (a log of any size is
// read through a small buffer): feed() the pieces in order, then finish().
class ResultsBlockFinder {
public:
    void feed(std::string_view piece);
    void finish();
    // Whether a block was found (final once finish() is called; a block
    // found stays found, and the pieces after it need not be given).
    bool found() const { return found_; }

private:
    int run_ = 0;      // equal signs since the line began; -1: the line holds something else
    bool cr_ = false;  // a carriage return after 80 of them
    bool found_ = false;
};

// The name an old log is kept under: "Pondois-AAAAMMJJ-HHMMSS.log" for the
// local time `t`.
std::string keptLogName(const std::tm& t);

// Every write to the log (creating, keeping, appending) reaches it through
// the links of its path as WritePlace (save_file.hpp) follows them: a link
// that another user may have put in a folder others can write is refused.

// Keeps the log `path` before it is recreated, when it is a regular file
// that holds at least one results block: it is given, in its folder, the
// name keptLogName of the local time of `now`. It is read a piece at a
// time, however large. The name is taken exclusively (a hard link, or
// where the file system or the file's owner refuses one, a rename that
// never replaces), so nothing is ever overwritten: when a file of that
// name exists, the next seconds are tried (at most 60 names). Returns the
// kept file's path, or an empty path when there was nothing to keep (no
// log, no results block, not a regular file). Throws IoError (LogCannotKeep)
// when the log cannot be read or kept; the log is then left as it was.
std::filesystem::path keepResultsLog(const std::filesystem::path& path, std::time_t now);

// "Nouveau" and a load: keepResultsLog, then createResultsLog. A log that
// cannot be kept is not recreated. When it cannot be recreated (a full
// disk...), the name it was kept under is given up again, so that the log
// is as it was, and IoError LogNotStarted is thrown with the reason.
// Returns what keepResultsLog returned.
std::filesystem::path startResultsLog(const std::filesystem::path& path, std::time_t now);

// Creates the log anew and writes the header, through SaveFile (Fresh): a
// new file replaces the old one only once it is complete, so that a
// failure leaves the old one whole. Throws IoError when the file cannot be
// created or written.
void createResultsLog(const std::filesystem::path& path);

// "Enregistrer": does nothing and returns false when no results are ready;
// otherwise appends the block to the existing log and returns true. A log
// that no longer exists is not created again: IoError. Every write is
// checked; the first failure throws IoError naming the file. A block that
// cannot be composed (FieldError) writes nothing.
bool appendResults(const std::filesystem::path& path, const ProjectStore& store, const WeightResults& results,
                   const std::vector<std::string>& tableLines, char decimalSeparator);

// "Enregistrer", once the block is in the log: the variant the cursor
// points at records the working Z (the text the last "Afficher" read, or
// the shortest text of the value when that text is missing or reads
// otherwise) and the Format, replacing what it held (ProjectStore::recordZ).
// Returns false, changing nothing, when the cursor points at no variant of
// the archive.
bool recordWorkingZ(ProjectStore& store);

}  // namespace kardo
