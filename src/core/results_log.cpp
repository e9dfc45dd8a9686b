#include "results_log.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.hpp"
#include "layout.hpp"
#include "numbers.hpp"
#include "results_table.hpp"
#include "text.hpp"

namespace kardo {
namespace {

std::string nameOf(const std::filesystem::path& path)
{
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

Message cannotCreateMessage(const std::filesystem::path& path)
{
    return Message(MessageId::LogCannotCreate, {nameOf(path)});
}

Message writeErrorMessage(const std::filesystem::path& path)
{
    return Message(MessageId::LogWriteError, {nameOf(path)});
}

[[noreturn]] void cannotKeep(const std::filesystem::path& path, const std::filesystem::path& kept)
{
    throw IoError(Message(MessageId::LogCannotKeep, {nameOf(path), nameOf(kept)}));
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

    // Every line of the block is one line of the file.
    requireNoControlByte(store.working.actorName.bytes(), StoredField::WorkingActorName);
    for (int i = 0; i < L; ++i)
        requireNoControlByte(tableLines[static_cast<std::size_t>(i)], StoredField::TableLine, i + 1);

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

    // The old log goes and a new file is created in its place, exclusively:
    // a symbolic link left under this name is replaced, and the file it
    // points at is never touched.
    // Only a regular file or a link is removed: a device or a folder of that
    // name stays and the log cannot be created.
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
            throw IoError(cannotCreateMessage(path));
        if (::unlink(path.c_str()) != 0)
            throw IoError(cannotCreateMessage(path));
    } else if (errno != ENOENT) {
        throw IoError(cannotCreateMessage(path));
    }
    int fd = -1;
    do
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw IoError(cannotCreateMessage(path));
    std::string_view rest = bytes;
    bool ok = true;
    while (ok && !rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0 || !ok)
        throw IoError(writeErrorMessage(path));
}

bool logHoldsResults(std::string_view bytes)
{
    const std::string equals(80, '=');
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line == equals)
            return true;
        pos = end + 1;
    }
    return false;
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
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    const std::filesystem::path folder = path.parent_path();
    const auto keptPath = [&](std::time_t when) {
        std::tm local {};
        if (::localtime_r(&when, &local) == nullptr)
            local = std::tm{};
        return folder / keptLogName(local);
    };
    const auto refuse = [&](const std::filesystem::path& kept) { cannotKeep(path, kept); };

    // The whole log is read to look for a block; a log that cannot be read
    // may hold one and is not dropped.
    std::string bytes;
    {
        int fd = -1;
        do
            fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            refuse(keptPath(now));
        char buffer[65536];
        bool ok = true;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        if (!ok)
            refuse(keptPath(now));
    }
    if (!logHoldsResults(bytes))
        return {};

    // A second name for the same file, taken only when free: no byte is
    // copied, and a file that appears under that name meanwhile is never
    // replaced.
    for (int second = 0; second < 60; ++second) {
        const std::filesystem::path kept = keptPath(now + second);
        if (::link(path.c_str(), kept.c_str()) == 0)
            return kept;
        if (errno == EEXIST)
            continue;
        // Some file systems have no hard links, and a file of another user
        // may not be linked: the log is renamed instead, never over a file.
        if (errno == EPERM || errno == EXDEV || errno == EOPNOTSUPP || errno == EMLINK) {
            if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
                return kept;
            if (errno == EEXIST)
                continue;
        }
        refuse(kept);
    }
    cannotKeep(path, keptPath(now));
}

std::filesystem::path startResultsLog(const std::filesystem::path& path, std::time_t now)
{
    std::filesystem::path kept = keepResultsLog(path, now);
    createResultsLog(path);
    return kept;
}

bool appendResults(const std::filesystem::path& path, const ProjectStore& store, const WeightResults& results,
                   const std::vector<std::string>& tableLines, char decimalSeparator)
{
    if (!store.resultsReady)
        return false;
    std::vector<std::string> block;
    try {
        block = resultsLogBlock(store, results, tableLines, decimalSeparator);
    } catch (const FieldError& e) {
        Message m(MessageId::LogBlockRefused, {nameOf(path)});
        m.numbers = e.message().numbers;
        throw FieldError(std::move(m));
    }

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
