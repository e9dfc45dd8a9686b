#pragma once
// Recovery copies: while a project holds changes that were never saved,
// each running program keeps a copy of it in the project-file format in a
// folder of its own ($XDG_STATE_HOME/kardo, by default
// ~/.local/state/kardo), so that an interview survives a crash or a power
// cut. The next start finds the copies whose program has ended and offers
// them.
//
// In the folder:
//   <folder>~<id>.pdo        the copy of the program <id>; <folder> is the
//                             working folder, written safely for a file
//                             name (see nameForFolder);
//   <id>.lock                locked (flock) by that program while it runs;
//   <folder>_<date>.pdo      a copy kept aside ("Non" at start, or one
//                             that cannot be read); never offered again.
// <id> is the process number, followed by ".2", ".3"... for a second copy
// in one process or when a copy of an ended program with that number is
// still waiting for an answer.
//
// A copy is a whole project file, its end markers included, followed by one
// line that every reader of project files passes over (nothing after the
// end markers is read):
//   r <time written, seconds since 1970>|<working folder, %XX for bytes outside ! to ~ and for % and |>|
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "store.hpp"
#include "text.hpp"

namespace kardo::recovery {

// Why the folder of the copies, or one of its files, cannot be used.
class RecoveryError : public std::runtime_error {
public:
    enum class Reason {
        NoHome,          // neither XDG_STATE_HOME (absolute) nor HOME is set
        CannotCreate,    // the folder cannot be made
        NotAFolder,      // something else, or a symbolic link, stands in its place
        NotOurs,         // the folder belongs to another user
        CannotLock,      // no lock file can be made in it
        CannotRename,    // a copy cannot be renamed
        CannotRemove,    // a copy cannot be removed
    };
    RecoveryError(Reason reason, std::filesystem::path path, int error)
        : std::runtime_error("recovery: " + path.string()), reason_(reason), path_(std::move(path)), error_(error)
    {
    }
    Reason reason() const { return reason_; }
    const std::filesystem::path& path() const { return path_; }
    int systemError() const { return error_; }

private:
    Reason reason_;
    std::filesystem::path path_;
    int error_;
};

// The folder of the copies from the environment: $XDG_STATE_HOME/kardo
// when XDG_STATE_HOME is an absolute path, else $HOME/.local/state/kardo.
// RecoveryError NoHome when neither is known.
std::filesystem::path copiesFolder();

// Makes the folder (and the missing folders above it) readable by the user
// alone, or checks the one there: a folder of the user's, not a link; one
// that others may read is made the user's alone.
void prepareFolder(const std::filesystem::path& folder);

// The working folder written for a file name: letters, digits, ".", "-"
// kept, "/" as "+", any other byte as %XX; at most its last 120 bytes
// (the full folder is in the copy's last line).
std::string nameForFolder(std::string_view folder);

// The copy of `store`: its project file and the line above.
Cp1252Text copyBytes(const ProjectStore& store, std::string_view workingFolder, std::int64_t writtenAt);
// The same from the project file's bytes, already made.
Cp1252Text copyBytes(std::string projectFile, std::string_view workingFolder, std::int64_t writtenAt);

struct CopyLine {
    std::string folder;  // bytes as the system names it
    std::int64_t writtenAt = 0;
};
// The last line of a copy, when it is one.
std::optional<CopyLine> readCopyLine(std::string_view bytes);

// This program's copy. It claims its number (its lock) at the first
// write, and keeps it until it is destroyed.
class OwnCopy {
public:
    explicit OwnCopy(std::filesystem::path folder);
    ~OwnCopy();
    OwnCopy(const OwnCopy&) = delete;
    OwnCopy& operator=(const OwnCopy&) = delete;

    // Writes the copy of `store` through SaveFile (its name follows the
    // working folder: a copy under another folder's name is removed once
    // the new one is written). IoError or RecoveryError when it cannot be
    // written; the copy written before, if any, is left as it was.
    void write(const ProjectStore& store, std::string_view workingFolder, std::int64_t writtenAt);
    // The same from the project file's bytes, already made.
    void write(std::string projectFile, std::string_view workingFolder, std::int64_t writtenAt);
    // Removes the copy (nothing when none was written).
    void remove();
    // The copy's path; empty before the first write and after remove().
    const std::filesystem::path& path() const { return path_; }
    const std::string& id() const { return id_; }

private:
    void claim();

    std::filesystem::path folder_;
    std::string id_;
    int lock_ = -1;
    std::filesystem::path path_;
};

// A copy whose program has ended, found at start. Its lock is held from
// the moment it is found until it is let go (released, kept aside, taken
// over or the object destroyed): no other program starting meanwhile
// offers it too.
class FoundCopy {
public:
    FoundCopy(std::filesystem::path file, std::filesystem::path lockFile, int lock);
    ~FoundCopy();
    FoundCopy(FoundCopy&& other) noexcept;
    FoundCopy& operator=(FoundCopy&&) = delete;
    FoundCopy(const FoundCopy&) = delete;
    FoundCopy& operator=(const FoundCopy&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Renames it to <folder>_<date of `writtenAt`, local time>.pdo (with
    // -2, -3... when that name is taken) and returns the new path; its lock
    // file is removed. RecoveryError CannotRename.
    std::filesystem::path keepAside(std::time_t writtenAt);
    // Removes it and its lock file once its project lives on in this
    // program (its own copy already written). RecoveryError CannotRemove.
    void removeTakenOver();

private:
    void dropLock();

    std::filesystem::path file_;
    std::filesystem::path lockFile_;
    int lock_ = -1;
};

// The copies in `folder` whose lock is free, oldest name first; each is
// locked by the caller until its FoundCopy goes. A folder that does not
// exist holds none.
std::vector<FoundCopy> findEndedCopies(const std::filesystem::path& folder);

// The bytes of a copy (a regular file, not followed through a link, of at
// most kMaxProjectFileBytes); empty with `error` set (an errno value, or
// EFBIG) when it cannot be read.
std::optional<std::string> readCopy(const std::filesystem::path& file, int& error);

// The number of actors a project shows (the blank placeholder of a new
// project not counted).
int namedActors(const ProjectStore& store);

}  // namespace kardo::recovery
