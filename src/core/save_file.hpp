#pragma once
// The one way Kardo replaces a whole file (project files, exports, a log
// that is started again): the new content never leaves a half-written file
// behind it.
//
//   SaveFile f(path);
//   f.write(bytes);   // as many times as needed; kept in memory
//   f.commit();       // the file is replaced here, or IoError
//
// commit():
// - the symbolic links of the path are followed by the rule of WritePlace
//   below: its target is written and the link stays;
// - an existing file that the user may not write (read-only, another
//   user's) is refused, and so is anything that is no regular file;
// - the bytes go to a temporary file beside the target, are flushed to the
//   disk and the temporary file is renamed over the target; before the
//   rename it is given the group, the access list and the permissions of
//   the file it replaces;
// - the file is written in place instead (direct write: it is then not
//   replaced atomically) when the folder cannot take a temporary file but
//   the existing file may be written, when the file belongs to another user
//   who lets us write it (a rename would make it ours), and when its group
//   or its access list cannot be given to a new file (a group the user is
//   no member of): the file keeps who may read and write it;
// - the temporary file is locked while it is written; one left behind by a
//   save that was killed (of the user's, and locked by no running save) is
//   removed by the next save of the same file.
// A SaveFile destroyed without commit() leaves the disk as it was.
//
// SaveFile::Kind::Fresh makes a new file instead (the results log that
// "Nouveau" starts again): nothing of the old file is kept, neither its
// owner nor its permissions, and it is never written in place.
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace kardo {

// Where a write lands once the symbolic links of its path are followed:
// the folder, held open, and the name in it. A link met in a folder that
// its group or others may write is followed only when it belongs to the
// user or to the folder's owner: any other link there may have been put by
// someone else to have the user write one of the user's own files, and is
// refused (IoError naming the link). Links elsewhere are followed (at most
// 40). Throws IoError when a folder on the way cannot be reached, or when
// the folder in which the file would be written no longer exists (a
// working folder deleted since it was entered).
class WritePlace {
public:
    explicit WritePlace(const std::filesystem::path& path);
    ~WritePlace();
    WritePlace(const WritePlace&) = delete;
    WritePlace& operator=(const WritePlace&) = delete;

    // The folder (a descriptor for the *at calls) and the file's name in it.
    int folder() const { return folder_; }
    const std::string& name() const { return name_; }
    // The file's path once the links are followed: relative when `path`
    // was relative and met no absolute link.
    std::filesystem::path resolved() const { return folderPath_ / name_; }
    const std::filesystem::path& folderPath() const { return folderPath_; }
    // Whether something exists under that name, and what (not followed:
    // it is no symbolic link when the place was resolved).
    bool exists() const { return exists_; }
    const struct stat& status() const { return status_; }

private:
    int folder_ = -1;
    std::string name_;
    std::filesystem::path folderPath_;
    bool exists_ = false;
    struct stat status_ {};
};

class SaveFile {
public:
    enum class Kind {
        Update,  // the same file with a new content (owner, group, permissions kept)
        Fresh,   // a new file in place of the old one
    };

    explicit SaveFile(std::filesystem::path path, Kind kind = Kind::Update);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Adds bytes to the new content.
    void write(std::string_view bytes) { content_.append(bytes); }

    // Writes the content to the file, as described above. Throws IoError,
    // with a message naming the path, when the file cannot be
    // written; the old file is then left whole (except after a failed
    // direct write, which the message says).
    void commit();

    // Whether the last commit() wrote the file in place.
    bool wroteInPlace() const { return inPlace_; }

    // The whole file in one call.
    static void writeWhole(const std::filesystem::path& path, std::string_view bytes, Kind kind = Kind::Update);

    // The name of the temporary file of the first attempt at saving
    // `fileName` (a bare name): ".NAME.kardo-tmp".
    static std::string temporaryName(std::string_view fileName);

private:
    std::filesystem::path path_;
    Kind kind_;
    std::string content_;
    bool inPlace_ = false;
};

// The call that forces a file's bytes to the disk before commit() counts
// it written (fsync). A test puts one that fails in its place, as a disk
// that does not take the bytes would; returns the call it replaces.
using FileSync = int (*)(int fd);
FileSync replaceFileSyncForTesting(FileSync sync);

}  // namespace kardo
