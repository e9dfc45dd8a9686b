/*
 * Writes the results log named in results_log.hpp. startResultsLog opens a WritePlace on the path,
 * lets keepLog scan the old log with ResultsBlockFinder and give it a dated second name, then
 * recreates the log with its header through SaveFile; if that fails, unkeep undoes the second
 * name. appendResults composes one block with resultsLogBlock and appends it with O_APPEND to a
 * log that must already exist. All file access goes through the WritePlace's folder descriptor and
 * the name inside it.
 */
#include "results_log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.hpp"
#include "layout.hpp"
#include "numbers.hpp"
#include "results_table.hpp"
#include "save_file.hpp"
#include "text.hpp"
#include "zfields.hpp"

namespace kardo {
namespace {

// The path's UTF-8 bytes as a plain string, for the texts of messages.
std::string nameOf(const std::filesystem::path& path)
{
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

[[noreturn]] void cannotKeep(const std::filesystem::path& path, const std::filesystem::path& kept)
{
    throw IoError(Message(MessageId::LogCannotKeep, {nameOf(path), nameOf(kept)}));
}

// Retried while a signal interrupts the call. O_NOFOLLOW refuses a final link, and O_NONBLOCK
// keeps an open of a FIFO from waiting for its other end.
int openAt(int folder, const std::string& name, int flags)
{
    int fd = -1;
    do
        fd = ::openat(folder, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Loops over partial writes and retries after EINTR; any other error returns false at once.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Where an old log went: a second name in its folder, or its only one.
struct KeptLog {
    std::filesystem::path path;  // empty: nothing kept
    std::string name;
    bool renamed = false;
};

// place.status() describes the file the WritePlace found. A missing file or any non-regular file
// gives an empty KeptLog, so nothing is kept and nothing is undone later.
KeptLog keepLog(const WritePlace& place, const std::filesystem::path& path, std::time_t now)
{
    const struct stat& st = place.status();
    if (!place.exists() || !S_ISREG(st.st_mode))
        return {};
    const int folder = place.folder();
    // If localtime_r fails, the zeroed tm gives "Pondois-19000100-000000.log".
    const auto keptName = [](std::time_t when) {
        std::tm local {};
        if (::localtime_r(&when, &local) == nullptr)
            local = std::tm{};
        return keptLogName(local);
    };
    const auto refuse = [&](const std::string& name) { cannotKeep(path, place.folderPath() / name); };

    // The log is read a piece at a time up to its first block; one that
    // cannot be read may hold one and is not dropped.
    {
        const int fd = openAt(folder, place.name(), O_RDONLY);
        if (fd < 0)
            refuse(keptName(now));
        ResultsBlockFinder finder;
        char buffer[65536];
        bool ok = true;
        // Reading stops at the first block, so a large log is not read to its end. A return of 0
        // is the end of the file; any error other than EINTR leaves ok false.
        while (!finder.found()) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            finder.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
        }
        // Needed for a last line of 80 equal signs with no line feed after it.
        finder.finish();
        ::close(fd);
        if (!ok)
            refuse(keptName(now));
        if (!finder.found())
            return {};
    }

    // A second name for the same file, taken only when free: no byte is
    // copied, and a file that appears under that name meanwhile is never
    // replaced.
    const char* name = place.name().c_str();
    // Names for now, now+1 … now+59 seconds. If the name ending -101500 exists, the one ending
    // -101501 is tried next.
    for (int second = 0; second < 60; ++second) {
        const std::string kept = keptName(now + second);
        // Flags 0: a link at the log's name is linked itself, not followed.
        if (::linkat(folder, name, folder, kept.c_str(), 0) == 0)
            return {place.folderPath() / kept, kept, false};
        if (errno == EEXIST)
            continue;
        // Some file systems have no hard links, and a file of another user
        // may not be linked: the log is renamed instead, never over a file.
        if (errno == EPERM || errno == EXDEV || errno == EOPNOTSUPP || errno == EMLINK) {
            if (::renameat2(folder, name, folder, kept.c_str(), RENAME_NOREPLACE) == 0)
                return {place.folderPath() / kept, kept, true};
            if (errno == EEXIST)
                continue;
        }
        // Any other error gives up at once, naming the name that failed.
        refuse(kept);
    }
    // Reached only when all 60 names were taken.
    refuse(keptName(now));
    return {};
}

// Gives up the name an old log was kept under: the log is as it was.
void unkeep(const WritePlace& place, const KeptLog& kept)
{
    // Nothing was kept, so there is nothing to undo.
    if (kept.path.empty())
        return;
    const int folder = place.folder();
    if (kept.renamed) {
        ::renameat2(folder, kept.name.c_str(), folder, place.name().c_str(), RENAME_NOREPLACE);
        return;
    }
    struct stat log {};
    struct stat second {};
    // The second name is removed only while it is still the same file (device and inode) as the
    // log, so a different file that now stands under that name is left in place.
    if (::fstatat(folder, place.name().c_str(), &log, AT_SYMLINK_NOFOLLOW) == 0 &&
        ::fstatat(folder, kept.name.c_str(), &second, AT_SYMLINK_NOFOLLOW) == 0 && log.st_dev == second.st_dev &&
        log.st_ino == second.st_ino)
        ::unlinkat(folder, kept.name.c_str(), 0);
}

// "Nouveau" or a load stopped before anything changed, for `reason`.
Message notStarted(const Message& reason)
{
    // The reason's id comes first among the numbers, followed by the reason's own numbers; its
    // texts are carried over unchanged.
    Message m(MessageId::LogNotStarted, {static_cast<std::int64_t>(reason.id)});
    m.numbers.insert(m.numbers.end(), reason.numbers.begin(), reason.numbers.end());
    m.texts = reason.texts;
    return m;
}

}  // namespace

std::vector<std::string> resultsLogHeader()
{
    return {"Ce fichier contient les r\xE9sultats sous forme de tableaux", blankLine(10)};
}

std::vector<std::string> resultsLogBlock(const ProjectStore& store, const WeightResults& results,
                                         const std::vector<std::string>& tableLines, char decimalSeparator)
{
    // For 5 criteria and 3 classes, L is 7: at least 7 table lines are required, and any lines
    // after the seventh are left out.
    const int L = resultsDataLineCount(store.criteriaCount, results.classCount);
    if (tableLines.size() < static_cast<std::size_t>(L))
        throw IndexError(Message(MessageId::ResultsTableTooShort,
                                 {static_cast<std::int64_t>(tableLines.size()), static_cast<std::int64_t>(L)}));

    // Every line of the block is one line of the file.
    requireNoControlByte(store.working.actorName.bytes(), StoredField::WorkingActorName);
    for (int i = 0; i < L; ++i)
        requireNoControlByte(tableLines[static_cast<std::size_t>(i)], StoredField::TableLine, i + 1);

    const std::string equals(80, '=');
    const std::string underscores(80, '_');
    std::vector<std::string> block;
    // 12 is the 8 heading lines plus the 4 closing lines.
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
    block.push_back(resultsBlockTotalLine());
    block.push_back(equals);
    block.push_back(blankLine(10));
    return block;
}

void createResultsLog(const std::filesystem::path& path)
{
    std::string bytes;
    for (const std::string& line : resultsLogHeader())
        bytes += line + "\r\n";
    // A new file in place of the old one, renamed over it once complete.
    SaveFile::writeWhole(path, bytes, SaveFile::Kind::Fresh);
}

bool logHoldsResults(std::string_view bytes)
{
    ResultsBlockFinder finder;
    finder.feed(bytes);
    finder.finish();
    return finder.found();
}

// run_ counts equal signs from the start of a line, and -1 means the rest of the line is skipped
// up to its line feed. With 80 equal signs, then CR, then LF, the block is found at the LF. An
// 81st equal sign, a CR before the 80th, or any byte after the CR sets run_ to -1.
void ResultsBlockFinder::feed(std::string_view piece)
{
    constexpr int kEquals = 80;
    while (!found_ && !piece.empty()) {
        if (run_ < 0) {
            // The rest of a line that is no block's first.
            const void* nl = std::memchr(piece.data(), '\n', piece.size());
            if (nl == nullptr)
                return;
            piece.remove_prefix(static_cast<std::size_t>(static_cast<const char*>(nl) - piece.data()) + 1);
            run_ = 0;
            cr_ = false;
            continue;
        }
        const char c = piece.front();
        piece.remove_prefix(1);
        if (c == '\n') {
            // Only a line of exactly 80 equal signs, with or without CR, is a block's first line.
            found_ = run_ == kEquals;
            run_ = 0;
            cr_ = false;
        } else if (cr_) {
            run_ = -1;
        } else if (c == '\r' && run_ == kEquals) {
            cr_ = true;
        } else if (c == '=' && run_ < kEquals) {
            ++run_;
        } else {
            run_ = -1;
        }
    }
}

void ResultsBlockFinder::finish()
{
    // A final line of 80 equal signs with no line feed, possibly with a CR, is still found.
    if (run_ == 80)
        found_ = true;
    // Resets the line state, so the finder starts a fresh line if it is fed again.
    run_ = 0;
    cr_ = false;
}

std::string keptLogName(const std::tm& t)
{
    char name[64];
    std::snprintf(name, sizeof name, "Pondois-%04d%02d%02d-%02d%02d%02d.log", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return name;
}

std::filesystem::path keepResultsLog(const std::filesystem::path& path, std::time_t now)
{
    const WritePlace place(path);
    return keepLog(place, path, now).path;
}

std::filesystem::path startResultsLog(const std::filesystem::path& path, std::time_t now)
{
    // A path that cannot be reached is reported as LogNotStarted before anything is touched.
    std::unique_ptr<WritePlace> place;
    try {
        place = std::make_unique<WritePlace>(path);
    } catch (const IoError& e) {
        throw IoError(notStarted(e.message()));
    }
    const KeptLog kept = keepLog(*place, path, now);
    try {
        // The log is recreated only after it has been kept; keepLog throws first if keeping fails.
        createResultsLog(path);
    } catch (const IoError& e) {
        unkeep(*place, kept);
        throw IoError(notStarted(e.message()));
    }
    return kept.path;
}

bool appendResults(const std::filesystem::path& path, const ProjectStore& store, const WeightResults& results,
                   const std::vector<std::string>& tableLines, char decimalSeparator)
{
    if (!store.resultsReady)
        return false;
    std::vector<std::string> block;
    // The block is composed before anything is opened, so a refused block writes nothing.
    try {
        block = resultsLogBlock(store, results, tableLines, decimalSeparator);
    } catch (const FieldError& e) {
        Message m(MessageId::LogBlockRefused, {nameOf(path)});
        m.numbers = e.message().numbers;
        throw FieldError(std::move(m));
    }

    std::string bytes;
    for (const std::string& line : block)
        bytes += line + "\r\n";

    // A log that has disappeared is reported instead of being created
    // again without its header.
    std::unique_ptr<WritePlace> place;
    try {
        place = std::make_unique<WritePlace>(path);
    } catch (const IoError& e) {
        // A refused link is reported as it is; any other failure to reach the path counts as the
        // log having vanished.
        if (e.message().id == MessageId::LinkRefused)
            throw;
        throw IoError(Message(MessageId::LogVanished, {nameOf(path)}));
    }
    if (!place->exists())
        throw IoError(Message(MessageId::LogVanished, {nameOf(path)}));
    if (!S_ISREG(place->status().st_mode))
        throw IoError(Message(MessageId::LogCannotAppend, {nameOf(path)}));
    // Without O_CREAT, a log removed since the check gives ENOENT and is reported as vanished, not
    // recreated.
    const int fd = openAt(place->folder(), place->name(), O_WRONLY | O_APPEND);
    if (fd < 0)
        throw IoError(Message(errno == ENOENT ? MessageId::LogVanished : MessageId::LogCannotAppend, {nameOf(path)}));
    const bool written = writeAll(fd, bytes);
    // The descriptor is always closed, and a failing close counts as a write error.
    if (::close(fd) != 0 || !written)
        throw IoError(Message(MessageId::LogWriteError, {nameOf(path)}));
    return true;
}

bool recordWorkingZ(ProjectStore& store)
{
    const WorkingRanking& w = store.working;
    std::string text(w.zText.bytes());
    // The text the last "Afficher" read is kept only when it still reads back to the working
    // value; otherwise the value's own text replaces it.
    if (text.empty() || recordedZValue(text).value() != w.zValue.value())
        text = recordedZTextOf(w.zValue);
    const SessionCursor& c = store.cursor;
    // The variant is the one at the cursor's actor, iteration and variant; the result of recordZ
    // is returned as it is.
    return store.recordZ(c.currentActor, c.currentIteration, c.currentVariant, Cp1252View(text), store.DecimalDigits);
}

}  // namespace kardo
