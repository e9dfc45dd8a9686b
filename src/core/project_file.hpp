#pragma once
// The project file (.pdo): the criteria and the actor archive as tagged
// text lines in Windows-1252, each ended by carriage return and line feed.
//
//   c title|code|number      one per criterion 1..criteriaCount
//   a a|  d name|  n count|  per actor 1..actorCount
//   iI r r ...|  pI s s ...| per iteration (positive ranks, class starts)
//   k count|  vV w w ...|    per iteration that has variants
//   zV|Z|decimals|           right after a "v" line: the Z ("6,5") and the
//                            Format recorded with that variant, when any
//   e  e                     end marker, twice
//
// In the actor part a line whose tag the reader does not know is skipped,
// so that a reader knowing only the earlier lines still opens a file that
// holds later ones.
//
// A load never touches the project in hand until the whole file has been
// read: the file goes into a second store (allocated once by the caller),
// which is copied over the live one only at the end.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "errors.hpp"
#include "store.hpp"

namespace kardo {

// A project file whose content cannot be taken into the store. Its message
// names the file and the line.
class ProjectFileError : public CoreError {
public:
    using CoreError::CoreError;
};

inline constexpr std::string_view kProjectFileExtension = ".pdo";


// Largest file the reader takes in; a project at full capacity stays far
// below it.
inline constexpr std::size_t kMaxProjectFileBytes = 32u * 1024u * 1024u;

// Save names: 1 to 8 characters, each an ASCII letter or digit.
bool isValidSaveName(std::string_view name);

// The file name of a save name: the name followed by ".pdo".
std::string projectFileName(std::string_view saveName);

// The bytes of the project file of `store`. Throws IndexError when a count
// of the store lies beyond its capacity, FieldError when a title, code,
// number or name holds a control character.
Cp1252Text projectFileBytes(const ProjectStore& store);

// Writes the project file to `path` through SaveFile (a symbolic link is
// followed, a file the user may not write is refused, the new content
// replaces the old one only once complete and keeps its permissions). On
// any failure nothing is written and IoError is thrown with a message
// naming `path`.
void saveProjectFile(const ProjectStore& store, const std::filesystem::path& path);

// Reads a project file into `staging`: its cursor is first set to the one
// of `live` and it is cleared for loading (clearForLoad), so the iteration
// and variant of the cursor carry over when the file names none. Returns
// the names of the "d" lines in file order, whole (the store keeps their
// first 10 characters), for the browser's actor list. `live` is only read;
// `staging` must be another object. Throws ProjectFileError (content) or
// IoError (the file cannot be opened or read), with a message naming
// `fileName` and, for content, the line; `staging` then holds a partial
// load and must not be used.
std::vector<Cp1252Text> readProjectBytes(Cp1252View file, std::string_view fileName,
                                          const ProjectStore& live, ProjectStore& staging);
std::vector<Cp1252Text> readProjectFile(const std::filesystem::path& path, const ProjectStore& live,
                                        ProjectStore& staging);

}  // namespace kardo
