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
// - a symbolic link is followed: its target is written and the link stays;
// - an existing file that the user may not write (read-only, another
//   user's) is refused, and so is anything that is no regular file;
// - the bytes go to a temporary file beside the target, are flushed to the
//   disk and the temporary file is renamed over the target, which keeps the
//   permissions of the file it replaces;
// - when the folder cannot take a temporary file but the existing file may
//   be written, or when the file belongs to another user who lets us write
//   it (a rename would make it ours), the file is written in place (direct
//   write: it is then not replaced atomically).
// A SaveFile destroyed without commit() leaves the disk as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace kardo {

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);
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
    static void writeWhole(const std::filesystem::path& path, std::string_view bytes);

private:
    std::filesystem::path path_;
    std::string content_;
    bool inPlace_ = false;
};

}  // namespace kardo
