#include "save_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "errors.hpp"
#include "layout.hpp"

namespace kardo {
namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------------- messages

std::string quoted(const fs::path& path) { return "« " + path.string() + " »"; }

[[noreturn]] void notWritten(const fs::path& path, std::string_view reason)
{
    throw IoError("Le fichier " + quoted(path) + " n'a pas pu être enregistré : " + std::string(reason) +
                  ". Un fichier de ce nom déjà présent reste inchangé.");
}

[[noreturn]] void writeProtected(const fs::path& path)
{
    throw IoError("Le fichier " + quoted(path) +
                  " est protégé en écriture ou appartient à un autre utilisateur : il n'a pas été remplacé. "
                  "Choisissez un autre nom ou un autre dossier.");
}

[[noreturn]] void notARegularFile(const fs::path& path)
{
    throw IoError(quoted(path) + " n'est pas un fichier ordinaire : il n'a pas été remplacé.");
}

[[noreturn]] void inPlaceFailed(const fs::path& path, std::string_view reason)
{
    throw IoError("Le fichier " + quoted(path) + " n'a pas pu être enregistré : " + std::string(reason) +
                  ". Il était écrit sur place (le dossier n'accepte pas de nouveau fichier) et peut être incomplet.");
}

constexpr std::string_view kNoTemporary = "impossible de créer un fichier dans ce dossier";
constexpr std::string_view kWriteError = "erreur d'écriture (disque plein ?)";
constexpr std::string_view kNotReplaced = "le fichier n'a pas pu être remplacé";
constexpr std::string_view kModeNotKept = "ses droits d'accès n'ont pas pu être conservés";
constexpr std::string_view kLinkLoop = "trop de liens symboliques à suivre";
constexpr std::string_view kNoAccess = "son dossier n'est pas accessible";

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
            const auto discard = [&](std::string_view reason) {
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
