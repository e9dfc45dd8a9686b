#include "save_file.hpp"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <system_error>
#include <utility>
#include <vector>

#include "errors.hpp"
#include "layout.hpp"

namespace kardo {
namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------------- failures

[[noreturn]] void notWritten(const fs::path& path, SaveFailure reason)
{
    throw IoError(Message(MessageId::SaveFailed, {static_cast<std::int64_t>(reason)}, {path.string()}));
}

[[noreturn]] void writeProtected(const fs::path& path)
{
    throw IoError(Message(MessageId::SaveProtected, {path.string()}));
}

[[noreturn]] void notARegularFile(const fs::path& path)
{
    throw IoError(Message(MessageId::SaveNotRegular, {path.string()}));
}

[[noreturn]] void inPlaceFailed(const fs::path& path, SaveFailure reason)
{
    throw IoError(Message(MessageId::SaveInPlaceFailed, {static_cast<std::int64_t>(reason)}, {path.string()}));
}

[[noreturn]] void linkRefused(const fs::path& link)
{
    throw IoError(Message(MessageId::LinkRefused, {link.string()}));
}

constexpr SaveFailure kNoTemporary = SaveFailure::CannotCreate;
constexpr SaveFailure kWriteError = SaveFailure::WriteError;
constexpr SaveFailure kNotReplaced = SaveFailure::CannotReplace;
constexpr SaveFailure kModeNotKept = SaveFailure::ModeNotKept;
constexpr SaveFailure kLinkLoop = SaveFailure::LinkLoop;
constexpr SaveFailure kNoAccess = SaveFailure::NoAccess;
constexpr SaveFailure kFolderGone = SaveFailure::FolderGone;

constexpr int kMaxLinks = 40;
constexpr const char* kAccessList = "system.posix_acl_access";

// ------------------------------------------------------------- helpers

// A descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Fd& operator=(Fd&& o) noexcept
    {
        if (this != &o) {
            reset();
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

int openAt(int at, const char* name, int flags, mode_t mode = 0)
{
    int fd = -1;
    do
        fd = ::openat(at, name, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// A folder, for the *at calls (never a link: those are followed by hand).
int openFolder(int at, const char* name) { return openAt(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW); }

// Writes every byte, through partial writes and interruptions.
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

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The names of a path, without its root, empty names and ".".
std::vector<std::string> namesOf(const fs::path& p)
{
    std::vector<std::string> names;
    for (const fs::path& part : p.relative_path()) {
        std::string s = part.string();
        if (!s.empty() && s != ".")
            names.push_back(std::move(s));
    }
    return names;
}

// The text of the link `name` in `folder`; empty when it cannot be read.
std::string linkText(int folder, const std::string& name, std::size_t size)
{
    std::string text(size + 1, '\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t n = ::readlinkat(folder, name.c_str(), text.data(), text.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(text.size() * 2);  // the link changed meanwhile
    }
    return {};
}

// ------------------------------------------------------ temporary files

// The lock a save holds on its temporary file while it writes it. A file
// just created is locked at once; only a save that is removing an old
// temporary file of that name can hold it meanwhile, for a moment.
bool lockNew(int fd)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        const struct timespec pause {0, 5'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

// A temporary file left under `name` by a save that did not finish (it was
// killed): the user's, a regular file, and locked by no running save. It is
// removed; true when the name may be tried again.
bool removeLeftBehind(int folder, const std::string& name)
{
    Fd f(openAt(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (f.get() < 0 && errno == EACCES)
        f = Fd(openAt(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (f.get() < 0)
        return errno == ENOENT;  // gone meanwhile
    struct stat st {};
    if (::fstat(f.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if (::flock(f.get(), LOCK_EX | LOCK_NB) != 0)
        return false;  // a save is writing it
    struct stat now {};
    if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!sameFile(st, now))
        return true;  // removed and made again by another save: look again
    return ::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT;
}

// A new file beside the target, created exclusively and locked; -1 (with
// errno) when the folder takes none.
int createTemporary(int folder, const std::string& target, mode_t mode, std::string& temporary)
{
    const std::string base = SaveFile::temporaryName(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = attempt == 0 ? base : base + decimal(attempt);
        for (int tries = 0; tries < 3; ++tries) {
            const int fd = openAt(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
            if (fd < 0) {
                if (errno != EEXIST)
                    return -1;
                if (!removeLeftBehind(folder, temporary))
                    break;  // another save's, or not ours: the next name
                continue;
            }
            struct stat mine {};
            struct stat named {};
            const bool locked = lockNew(fd);
            const bool held = ::fstat(fd, &mine) == 0 && mine.st_nlink > 0 &&
                              ::fstatat(folder, temporary.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                              sameFile(mine, named);
            if (locked && held)
                return fd;
            if (held)
                ::unlinkat(folder, temporary.c_str(), 0);
            ::close(fd);
            if (!locked)
                break;
        }
    }
    errno = EEXIST;
    return -1;
}

// Gives the temporary file `fd` the group and the access list of the file
// it replaces, `name` in `folder`. False when it cannot: a group the user
// is no member of, an access list that cannot be read or set.
bool takeAccessOf(int folder, const std::string& name, const struct stat& old, int fd)
{
    struct stat mine {};
    if (::fstat(fd, &mine) != 0)
        return false;
    if (mine.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        return false;

    // The access list (beyond owner, group and others) of the old file, or
    // none when it has none (the folder may give one to new files).
    Fd f(openAt(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    const std::string byPath = "/proc/self/fd/" + std::to_string(folder) + "/" + name;
    const auto get = [&](void* into, std::size_t size) {
        return f.get() >= 0 ? ::fgetxattr(f.get(), kAccessList, into, size)
                            : ::lgetxattr(byPath.c_str(), kAccessList, into, size);
    };
    std::vector<char> list;
    ssize_t n = -1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        n = get(nullptr, 0);
        if (n <= 0)
            break;
        list.resize(static_cast<std::size_t>(n));
        n = get(list.data(), list.size());
        if (n >= 0 || errno != ERANGE)
            break;  // ERANGE: the list grew meanwhile
    }
    if (n < 0) {
        if (errno != ENODATA && errno != ENOTSUP)
            return false;
        return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP;
    }
    return n == 0 || ::fsetxattr(fd, kAccessList, list.data(), static_cast<std::size_t>(n), 0) == 0;
}

std::atomic<FileSync> fileSync{&::fsync};

int syncFile(int fd) { return fileSync.load()(fd); }

void syncDirectory(int folder)
{
    const int fd = openAt(folder, ".", O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename is done either way
        ::close(fd);
    }
}

}  // namespace

FileSync replaceFileSyncForTesting(FileSync sync) { return fileSync.exchange(sync); }

// ------------------------------------------------------------- WritePlace

WritePlace::WritePlace(const fs::path& path)
{
    const auto unreachable = [&]() { notWritten(path, kNoAccess); };
    Fd here(openFolder(AT_FDCWD, path.is_absolute() ? "/" : "."));
    if (here.get() < 0)
        unreachable();
    fs::path shown = path.is_absolute() ? fs::path("/") : fs::path();
    const std::vector<std::string> names = namesOf(path);
    std::deque<std::string> rest(names.begin(), names.end());
    if (rest.empty())
        notARegularFile(path);

    int links = 0;
    while (!rest.empty()) {
        std::string part = std::move(rest.front());
        rest.pop_front();
        const bool last = rest.empty();
        if (part == "..") {
            if (last)
                notARegularFile(path);
            Fd up(openFolder(here.get(), ".."));
            if (up.get() < 0)
                unreachable();
            here = std::move(up);
            shown = !shown.has_filename() || shown.filename() == ".." ? shown / ".." : shown.parent_path();
            continue;
        }
        struct stat st {};
        if (::fstatat(here.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last) {
                name_ = std::move(part);
                break;
            }
            unreachable();
        }
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks)
                notWritten(path, kLinkLoop);
            // In a folder that others may write, a link that is neither the
            // user's nor the folder owner's is not followed.
            struct stat holder {};
            if (::fstat(here.get(), &holder) != 0)
                unreachable();
            if ((holder.st_mode & (S_IWGRP | S_IWOTH)) != 0 && st.st_uid != ::geteuid() &&
                st.st_uid != holder.st_uid)
                linkRefused(shown / part);
            const fs::path target(linkText(here.get(), part, static_cast<std::size_t>(st.st_size)));
            if (target.empty())
                unreachable();
            if (target.is_absolute()) {
                here = Fd(openFolder(AT_FDCWD, "/"));
                if (here.get() < 0)
                    unreachable();
                shown = "/";
            }
            const std::vector<std::string> more = namesOf(target);
            if (more.empty() && last)
                notARegularFile(path);
            rest.insert(rest.begin(), more.begin(), more.end());
            continue;
        }
        if (!last) {
            if (!S_ISDIR(st.st_mode))
                unreachable();
            Fd next(openFolder(here.get(), part.c_str()));
            if (next.get() < 0)
                unreachable();
            here = std::move(next);
            shown /= part;
            continue;
        }
        name_ = std::move(part);
        exists_ = true;
        status_ = st;
    }

    // A folder removed while it was the working folder is still open, but
    // takes no file any more.
    struct stat folder {};
    if (::fstat(here.get(), &folder) != 0)
        unreachable();
    if (folder.st_nlink == 0)
        notWritten(path, kFolderGone);
    folder_ = here.release();
    folderPath_ = std::move(shown);
}

WritePlace::~WritePlace()
{
    if (folder_ >= 0)
        ::close(folder_);
}

// ------------------------------------------------------------- SaveFile

SaveFile::SaveFile(std::filesystem::path path, Kind kind) : path_(std::move(path)), kind_(kind) {}

std::string SaveFile::temporaryName(std::string_view fileName)
{
    return "." + std::string(fileName) + ".kardo-tmp";
}

void SaveFile::writeWhole(const std::filesystem::path& path, std::string_view bytes, Kind kind)
{
    SaveFile f(path, kind);
    f.write(bytes);
    f.commit();
}

void SaveFile::commit()
{
    inPlace_ = false;
    const WritePlace place(path_);
    const int folder = place.folder();
    const std::string& name = place.name();
    const struct stat& old = place.status();
    const bool exists = place.exists();
    if (exists) {
        if (!S_ISREG(old.st_mode))
            notARegularFile(path_);
        if (kind_ == Kind::Update && ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0)
            writeProtected(path_);
    }
    const bool update = exists && kind_ == Kind::Update;

    // Another user's file that we may write keeps its owner: written in
    // place rather than replaced by a file of ours.
    bool inPlace = update && old.st_uid != ::geteuid();
    if (!inPlace) {
        std::string temporary;
        // Until it has the old file's permissions, the new one is the
        // user's alone.
        const int fd = createTemporary(folder, name, update ? 0600 : 0666, temporary);
        if (fd < 0) {
            if (!update)
                notWritten(path_, errno == ENOENT ? kFolderGone : kNoTemporary);
            inPlace = true;
        } else {
            const auto drop = [&]() {
                ::unlinkat(folder, temporary.c_str(), 0);  // still locked: no other save takes it meanwhile
                ::close(fd);
            };
            const auto discard = [&](SaveFailure reason) {
                drop();
                notWritten(path_, reason);
            };
            if (update && !takeAccessOf(folder, name, old, fd)) {
                // Its group or access list cannot be kept by a new file.
                drop();
                inPlace = true;
            } else {
                if (update && ::fchmod(fd, old.st_mode & 07777) != 0)
                    discard(kModeNotKept);
                if (!writeAll(fd, content_))
                    discard(kWriteError);
                if (syncFile(fd) != 0)
                    discard(kWriteError);
                if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
                    discard(kNotReplaced);
                // Closed once it has its name, so that the lock holds until
                // then; its bytes are on the disk already.
                ::close(fd);
                syncDirectory(folder);
                return;
            }
        }
    }

    // Direct write: the content over the old one, then cut to its length.
    const int fd = openAt(folder, name.c_str(), O_WRONLY | O_NOFOLLOW);
    if (fd < 0)
        writeProtected(path_);
    inPlace_ = true;
    const bool ok = writeAll(fd, content_) && ::ftruncate(fd, static_cast<off_t>(content_.size())) == 0 &&
                    syncFile(fd) == 0;
    if (::close(fd) != 0 || !ok)
        inPlaceFailed(path_, kWriteError);
}

}  // namespace kardo
