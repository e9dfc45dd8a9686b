#include "save_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>
#include <utility>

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

constexpr SaveFailure kNoTemporary = SaveFailure::CannotCreate;
constexpr SaveFailure kWriteError = SaveFailure::WriteError;
constexpr SaveFailure kNotReplaced = SaveFailure::CannotReplace;
constexpr SaveFailure kModeNotKept = SaveFailure::ModeNotKept;
constexpr SaveFailure kLinkLoop = SaveFailure::LinkLoop;
constexpr SaveFailure kNoAccess = SaveFailure::NoAccess;

// ------------------------------------------------------------- helpers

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

// The file a path names once symbolic links are followed (the last one may
// point at a file that does not exist yet, which is then created).
fs::path resolveLinks(const fs::path& path)
{
    fs::path p = path;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::error_code ec;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec)
            notWritten(path, kNoAccess);
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    notWritten(path, kLinkLoop);
}

// A new file beside `target`, created exclusively; -1 when the folder takes
// none.
int createTemporary(const fs::path& target, fs::path& temporary)
{
    const fs::path directory = target.parent_path();
    const std::string base = "." + target.filename().string() + ".kardo-tmp";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = directory / (attempt == 0 ? base : base + decimal(attempt));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST && errno != EINTR)
            return -1;
    }
    return -1;
}

void syncDirectory(const fs::path& target)
{
    const fs::path directory = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename is done either way
        ::close(fd);
    }
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

void SaveFile::writeWhole(const std::filesystem::path& path, std::string_view bytes)
{
    SaveFile f(path);
    f.write(bytes);
    f.commit();
}

void SaveFile::commit()
{
    inPlace_ = false;
    const fs::path target = resolveLinks(path_);

    struct stat old {};
    bool exists = false;
    if (::stat(target.c_str(), &old) == 0) {
        exists = true;
        if (!S_ISREG(old.st_mode))
            notARegularFile(path_);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            writeProtected(path_);
    } else if (errno != ENOENT) {
        notWritten(path_, kNoAccess);
    }

    // Another user's file that we may write keeps its owner: written in
    // place rather than replaced by a file of ours.
    bool inPlace = exists && old.st_uid != ::geteuid();
    if (!inPlace) {
        fs::path temporary;
        const int fd = createTemporary(target, temporary);
        if (fd < 0) {
            if (!exists)
                notWritten(path_, kNoTemporary);
            inPlace = true;
        } else {
            const auto discard = [&](SaveFailure reason) {
                ::close(fd);
                ::unlink(temporary.c_str());
                notWritten(path_, reason);
            };
            if (!writeAll(fd, content_))
                discard(kWriteError);
            if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
                discard(kModeNotKept);
            if (::fsync(fd) != 0)
                discard(kWriteError);
            if (::close(fd) != 0) {
                ::unlink(temporary.c_str());
                notWritten(path_, kWriteError);
            }
            if (::rename(temporary.c_str(), target.c_str()) != 0) {
                ::unlink(temporary.c_str());
                notWritten(path_, kNotReplaced);
            }
            syncDirectory(target);
            return;
        }
    }

    // Direct write: the content over the old one, then cut to its length.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        writeProtected(path_);
    inPlace_ = true;
    const bool ok = writeAll(fd, content_) && ::ftruncate(fd, static_cast<off_t>(content_.size())) == 0 &&
                    ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok)
        inPlaceFailed(path_, kWriteError);
}

}  // namespace kardo
