/*
 * Keeps recovery copies of the project in a folder of the user's own. A running program claims an
 * id, its process number or that number with ".n", by holding an flock on "<id>.lock", and writes
 * each copy as "<encoded folder>~<id>.pdo": the project file followed by an "r" line with the
 * write time and the percent-encoded working folder. At start, findEndedCopies returns the copies
 * whose lock nobody holds, each as a FoundCopy that keeps that lock until the copy is set aside
 * under a dated name or removed. readCopyLine reads the "r" line back from a copy.
 */
#include "recovery.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "layout.hpp"
#include "project_file.hpp"
#include "save_file.hpp"

namespace kardo::recovery {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLockExtension = ".lock";
constexpr std::size_t kFolderNameBytes = 120;

// The error defaults to errno as it stands at the call, before anything else can change it.
[[noreturn]] void fail(RecoveryError::Reason reason, const fs::path& path, int error = errno)
{
    throw RecoveryError(reason, path, error);
}

bool isIdText(std::string_view id)
{
    // <digits> or <digits>.<digits>
    const std::size_t dot = id.find('.');
    const auto digits = [](std::string_view s) {
        // Each part has 1 to 12 digits: "123" and "123.4" pass, "123." and ".4" fail.
        return !s.empty() && s.size() <= 12 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dot == std::string_view::npos)
        return digits(id);
    return digits(id.substr(0, dot)) && digits(id.substr(dot + 1));
}

// The id of a copy's name <folder>~<id>.pdo, or empty when the name is no
// copy of a program.
std::string idOfCopyName(std::string_view name)
{
    // Hidden names and names that are ".pdo" alone are no copies.
    if (name.empty() || name.front() == '.' || name.size() <= kProjectFileExtension.size() ||
        name.substr(name.size() - kProjectFileExtension.size()) != kProjectFileExtension)
        return {};
    const std::string_view stem = name.substr(0, name.size() - kProjectFileExtension.size());
    // nameForFolder turns '~' into "%7E", so the last tilde is the one before the id.
    const std::size_t tilde = stem.rfind('~');
    if (tilde == std::string_view::npos)
        return {};
    const std::string_view id = stem.substr(tilde + 1);
    return isIdText(id) ? std::string(id) : std::string();
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    // A folder that cannot be opened reads as empty, so it holds no copies.
    DIR* d = ::opendir(folder.c_str());
    if (d == nullptr)
        return names;
    while (const dirent* e = ::readdir(d))
        names.emplace_back(e->d_name);
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

bool holdsCopyOf(const fs::path& folder, std::string_view id)
{
    for (const std::string& n : namesIn(folder))
        if (idOfCopyName(n) == id)
            return true;
    return false;
}

// Opens and locks `path` without waiting; -1 when another holds it. The file
// locked is the one under that name (not one removed meanwhile).
int lockFile(const fs::path& path, bool& madeNoFile)
{
    madeNoFile = false;
    // Up to 8 tries, for when the file under the name changes between open and lock; O_NOFOLLOW
    // refuses a link at the name.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0) {
            // madeNoFile tells a file that cannot be opened apart from one whose lock another
            // program holds.
            madeNoFile = true;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        struct stat held {};
        struct stat named {};
        // The lock only counts when the open file is still the regular file named by `path`; an
        // owner that unlinked it after our open leaves us locking a removed file.
        if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino && S_ISREG(held.st_mode))
            return fd;
        ::close(fd);  // removed by its owner meanwhile: again
    }
    // A name that keeps changing is reported as though no file could be made.
    madeNoFile = true;
    return -1;
}

std::string hex2(unsigned char c)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Two uppercase hex digits: 0x2F gives "2F".
    return {digits[c >> 4], digits[c & 15]};
}

std::string dateForName(std::time_t when)
{
    std::tm local{};
    // A time localtime cannot convert prints from an all-zero tm, as "1900-01-00_00-00-00".
    if (::localtime_r(&when, &local) == nullptr)
        local = std::tm{};
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace

fs::path copiesFolder()
{
    // XDG_STATE_HOME counts only when absolute; otherwise HOME/.local/state/kardo, and a missing
    // or relative HOME throws NoHome.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return fs::path(state) / "kardo";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        fail(RecoveryError::Reason::NoHome, fs::path(), 0);
    return fs::path(home) / ".local" / "state" / "kardo";
}

void prepareFolder(const fs::path& folder)
{
    // The folders above it as the system makes them for the user alone.
    fs::path partial;
    // Each prefix is made with mode 0700; folders that exist already are left as they are.
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            fail(RecoveryError::Reason::CannotCreate, partial);
    }
    // With O_NOFOLLOW a link or non-folder at the last part fails with ELOOP or ENOTDIR, reported
    // as NotAFolder.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        fail(errno == ENOTDIR || errno == ELOOP ? RecoveryError::Reason::NotAFolder : RecoveryError::Reason::CannotCreate,
             folder);
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    // errno is saved before close can change it.
    const int error = errno;
    if (!statted) {
        ::close(fd);
        fail(RecoveryError::Reason::CannotCreate, folder, error);
    }
    // A folder owned by another user is refused.
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        fail(RecoveryError::Reason::NotOurs, folder, 0);
    }
    // The copies hold the interview: nobody else reads them.
    if ((st.st_mode & 077) != 0)
        ::fchmod(fd, 0700);
    ::close(fd);
}

std::string nameForFolder(std::string_view folder)
{
    std::string out;
    for (const char ch : folder) {
        const auto c = static_cast<unsigned char>(ch);
        // Letters, digits, '.' and '-' stay, '/' becomes '+', any other byte becomes %XX: "/home/u
        // x" gives "+home+u%20x".
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-')
            out += ch;
        else if (c == '/')
            out += '+';
        else
            out += '%' + hex2(c);
    }
    // Only the last 120 bytes are kept; a cut landing one or two characters after a '%' moves
    // forward past that escape.
    if (out.size() > kFolderNameBytes) {
        // Its end, the folder's own name, and no %XX cut in two ("%" only
        // ever begins one).
        std::size_t cut = out.size() - kFolderNameBytes;
        while (cut < out.size() && (out[cut - 1] == '%' || (cut >= 2 && out[cut - 2] == '%')))
            ++cut;
        out.erase(0, cut);
    }
    // A leading '+' keeps the name from being empty or hidden.
    if (out.empty() || out.front() == '.')
        out.insert(0, "+");
    return out;
}

Cp1252Text copyBytes(const ProjectStore& store, std::string_view workingFolder, std::int64_t writtenAt)
{
    return copyBytes(std::string(projectFileBytes(store).bytes()), workingFolder, writtenAt);
}

Cp1252Text copyBytes(std::string bytes, std::string_view workingFolder, std::int64_t writtenAt)
{
    // The line is "r <time>|<folder>|" and CRLF; in the folder, bytes outside 0x21..0x7E and '%'
    // and '|' are written as %XX.
    std::string line = "r " + decimal(writtenAt) + "|";
    for (const char ch : workingFolder) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x21 || c > 0x7E || c == '%' || c == '|')
            line += '%' + hex2(c);
        else
            line += ch;
    }
    line += "|\r\n";
    bytes += line;
    return Cp1252Text(std::move(bytes));
}

std::optional<CopyLine> readCopyLine(std::string_view bytes)
{
    // The copy must end in CRLF; its last line is what follows the final line feed before it.
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n")
        return std::nullopt;
    bytes.remove_suffix(2);
    const std::size_t start = bytes.rfind('\n');
    std::string_view line = start == std::string_view::npos ? bytes : bytes.substr(start + 1);
    // It follows the two end markers.
    const std::string_view before = start == std::string_view::npos ? std::string_view() : bytes.substr(0, start + 1);
    // The "r" line counts only right after the two end markers "e\r\ne\r\n".
    if (before.size() < 6 || before.substr(before.size() - 6) != "e\r\ne\r\n")
        return std::nullopt;
    if (line.size() < 4 || line.substr(0, 2) != "r " || line.back() != '|')
        return std::nullopt;
    line.remove_prefix(2);
    line.remove_suffix(1);
    const std::size_t bar = line.find('|');
    // The time must have 1 to 19 digits before the first bar.
    if (bar == std::string_view::npos || bar == 0 || bar > 19)
        return std::nullopt;
    CopyLine out;
    for (const char c : line.substr(0, bar)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        out.writtenAt = out.writtenAt * 10 + (c - '0');
    }
    const std::string_view folder = line.substr(bar + 1);
    // Only uppercase hex is accepted, as hex2 writes it.
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < folder.size(); ++i) {
        const char c = folder[i];
        if (c == '|' || static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
            return std::nullopt;
        if (c != '%') {
            out.folder += c;
            continue;
        }
        // A '%' needs two more characters after it.
        if (i + 2 >= folder.size())
            return std::nullopt;
        const int hi = digit(folder[i + 1]);
        const int lo = digit(folder[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out.folder += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    // The decoded folder must be absolute and free of NUL bytes.
    if (out.folder.empty() || out.folder.front() != '/' || out.folder.find('\0') != std::string::npos)
        return std::nullopt;
    return out;
}

// ------------------------------------------------------------------ OwnCopy

OwnCopy::OwnCopy(fs::path folder) : folder_(std::move(folder)) {}

// Only a program that claimed an id holds a lock.
OwnCopy::~OwnCopy()
{
    if (lock_ < 0)
        return;
    // The number is given back; the copy (if any) stays for the next start.
    if (path_.empty())
        ::unlink((folder_ / (id_ + std::string(kLockExtension))).c_str());
    ::close(lock_);
}

// Ids are tried in order: the process number, then "<pid>.2" up to "<pid>.999".
void OwnCopy::claim()
{
    prepareFolder(folder_);
    const std::string pid = decimal(static_cast<std::int64_t>(::getpid()));
    for (int n = 1; n < 1000; ++n) {
        const std::string id = n == 1 ? pid : pid + "." + decimal(n);
        const fs::path lockPath = folder_ / (id + std::string(kLockExtension));
        bool noFile = false;
        const int fd = lockFile(lockPath, noFile);
        if (fd < 0) {
            // A lock file that cannot be made throws; a lock held elsewhere moves on to the next
            // id.
            if (noFile)
                fail(RecoveryError::Reason::CannotLock, lockPath);
            continue;  // another program, or another copy of this one
        }
        // A copy of an ended program that had the same number waits for an
        // answer: it is not taken over.
        if (holdsCopyOf(folder_, id)) {
            ::close(fd);
            continue;
        }
        id_ = id;
        lock_ = fd;
        return;
    }
    // Every id tried is busy or taken: CannotLock on the folder, with no system error.
    fail(RecoveryError::Reason::CannotLock, folder_, 0);
}

void OwnCopy::write(const ProjectStore& store, std::string_view workingFolder, std::int64_t writtenAt)
{
    write(std::string(projectFileBytes(store).bytes()), workingFolder, writtenAt);
}

void OwnCopy::write(std::string projectFile, std::string_view workingFolder, std::int64_t writtenAt)
{
    // The bytes are built before any claim, so a store that cannot be written throws before a lock
    // is taken.
    const Cp1252Text bytes = copyBytes(std::move(projectFile), workingFolder, writtenAt);
    if (lock_ < 0)
        claim();
    // The name follows the working folder, so a new folder gives a new name; the old copy is
    // unlinked only after the new one is written whole.
    const fs::path target = folder_ / (nameForFolder(workingFolder) + "~" + id_ + std::string(kProjectFileExtension));
    SaveFile::writeWhole(target, bytes.bytes(), SaveFile::Kind::Fresh);
    if (!path_.empty() && path_ != target)
        ::unlink(path_.c_str());
    path_ = target;
}

void OwnCopy::remove()
{
    if (path_.empty())
        return;
    // A copy already gone counts as removed; the lock stays held, so the id stays claimed.
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
        fail(RecoveryError::Reason::CannotRemove, path_);
    path_.clear();
}

// ---------------------------------------------------------------- FoundCopy

FoundCopy::FoundCopy(fs::path file, fs::path lockFile, int lock)
    : file_(std::move(file)), lockFile_(std::move(lockFile)), lock_(lock)
{
}

FoundCopy::~FoundCopy()
{
    if (lock_ >= 0)
        ::close(lock_);
}

// The moved-from object gets -1, so its destructor closes nothing.
FoundCopy::FoundCopy(FoundCopy&& other) noexcept
    : file_(std::move(other.file_)), lockFile_(std::move(other.lockFile_)), lock_(std::exchange(other.lock_, -1))
{
}

// The lock file is unlinked while still locked; a program then locking the name finds the inode
// changed in lockFile and tries again.
void FoundCopy::dropLock()
{
    if (lock_ < 0)
        return;
    ::unlink(lockFile_.c_str());
    ::close(lock_);
    lock_ = -1;
}

fs::path FoundCopy::keepAside(std::time_t writtenAt)
{
    // The new name drops "~<id>" and adds "_" and the date, as "<folder>_YYYY-MM-DD_hh-mm-ss.pdo",
    // with "-2" up to "-999" on a clash; without the tilde, idOfCopyName no longer sees it as a
    // copy.
    const std::string name = file_.filename().string();
    std::string stem = name.substr(0, name.size() - kProjectFileExtension.size());
    stem = stem.substr(0, stem.rfind('~')) + "_" + dateForName(writtenAt);
    for (int n = 1; n < 1000; ++n) {
        const fs::path kept =
            file_.parent_path() / (stem + (n == 1 ? std::string() : "-" + decimal(n)) + std::string(kProjectFileExtension));
        // RENAME_NOREPLACE never overwrites a kept copy; EEXIST tries the next suffix, any other
        // error stops.
        if (::renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
            dropLock();
            file_ = kept;
            return kept;
        }
        if (errno != EEXIST)
            break;
    }
    fail(RecoveryError::Reason::CannotRename, file_);
}

void FoundCopy::removeTakenOver()
{
    // The copy goes before the lock, so nobody takes it for an ended copy in between.
    if (::unlink(file_.c_str()) != 0 && errno != ENOENT)
        fail(RecoveryError::Reason::CannotRemove, file_);
    dropLock();
}

std::vector<FoundCopy> findEndedCopies(const fs::path& folder)
{
    std::vector<FoundCopy> found;
    const std::vector<std::string> names = namesIn(folder);
    // The locks of ended programs whose copy went with a save: removed.
    for (const std::string& name : names) {
        if (name.size() <= kLockExtension.size() || name.substr(name.size() - kLockExtension.size()) != kLockExtension)
            continue;
        const std::string id = name.substr(0, name.size() - kLockExtension.size());
        if (!isIdText(id) || holdsCopyOf(folder, id))
            continue;
        bool noFile = false;
        // Getting the lock shows its program has ended.
        const int fd = lockFile(folder / name, noFile);
        if (fd < 0)
            continue;  // its program runs
        ::unlink((folder / name).c_str());
        ::close(fd);
    }
    for (const std::string& name : names) {
        const std::string id = idOfCopyName(name);
        if (id.empty())
            continue;
        const fs::path file = folder / name;
        struct stat st {};
        // Only regular files count, not links.
        if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const fs::path lockPath = folder / (id + std::string(kLockExtension));
        bool noFile = false;
        const int fd = lockFile(lockPath, noFile);
        // The lock held here is carried by the FoundCopy.
        if (fd < 0)
            continue;  // its program runs (or the folder takes no lock: nothing can be told)
        // Looked at again under the lock: its program may have ended
        // normally meanwhile, removing it.
        if (::lstat(file.c_str(), &st) != 0) {
            ::unlink(lockPath.c_str());
            ::close(fd);
            continue;
        }
        found.emplace_back(file, lockPath, fd);
    }
    return found;
}

std::optional<std::string> readCopy(const fs::path& file, int& error)
{
    error = 0;
    // O_NONBLOCK keeps the open from waiting on a pipe; O_NOFOLLOW refuses a link.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A file that is not regular gives EINVAL.
        error = S_ISREG(st.st_mode) ? errno : EINVAL;
        ::close(fd);
        return std::nullopt;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            break;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Reading stops once past kMaxProjectFileBytes, with EFBIG.
        if (bytes.size() > kMaxProjectFileBytes) {
            error = EFBIG;
            break;
        }
    }
    ::close(fd);
    if (error != 0)
        return std::nullopt;
    return bytes;
}

// Counts actors 1..actorCount, at most kMaxActors, whose name is not blank.
int namedActors(const ProjectStore& store)
{
    int n = 0;
    for (int a = 1; a <= store.actorCount && a <= kMaxActors; ++a)
        if (!isBlank(store.actors[a].name.bytes()))
            ++n;
    return n;
}

}  // namespace kardo::recovery
