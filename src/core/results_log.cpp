#include "results_log.hpp"

#include <cerrno>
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

std::string cannotCreateMessage(const std::filesystem::path& path)
{
    return "Impossible de créer le fichier « " + nameOf(path) + " »";
}

std::string writeErrorMessage(const std::filesystem::path& path)
{
    return "Erreur d'écriture dans le fichier « " + nameOf(path) + " »";
}

std::string blockRefusedMessage(const std::filesystem::path& path, const char* reason)
{
    return "Rien n'a été ajouté au fichier « " + nameOf(path) + " » : " + reason + ".";
}

void writeLines(std::ostream& out, const std::vector<std::string>& lines, const std::filesystem::path& path)
{
    for (const std::string& line : lines) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.write("\r\n", 2);
        if (!out)
            throw IoError(writeErrorMessage(path));
    }
}

void finish(std::fstream& out, const std::filesystem::path& path)
{
    out.flush();
    const bool flushed = static_cast<bool>(out);
    out.close();
    if (!flushed || out.fail())
        throw IoError(writeErrorMessage(path));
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
        throw IndexError("Le tableau des résultats ne contient que " + decimal(static_cast<long long>(tableLines.size())) +
                         " lignes au lieu de " + decimal(L));

    // Every line of the block is one line of the file.
    requireNoControlByte(store.working.actorName.view(), "le nom de l'acteur");
    for (int i = 0; i < L; ++i)
        requireNoControlByte(tableLines[static_cast<std::size_t>(i)],
                             "la ligne " + decimal(i + 1) + " du tableau des résultats");

    const std::string equals(80, '=');
    const std::string underscores(80, '_');
    std::vector<std::string> block;
    block.reserve(static_cast<std::size_t>(L) + 12);
    block.push_back(equals);
    block.push_back("R\xC9" "SULTATS :");
    block.push_back("    Acteur : " + store.working.actorName.str() + "  Iteration : " +
                    decimal(store.cursor.currentIteration) + "    Variante : " + decimal(store.cursor.currentVariant));
    block.push_back("    Format : " + decimal(store.DecimalDigits));
    block.push_back("    Valeur Z : " + formatGeneral7(store.working.zValue, decimalSeparator));
    block.push_back(blankLine(11));
    block.push_back("Num\xE9ro - (Code) Intitul\xE9               Rang Intervalle  P. Non Nor.  P. Norm\xE9s");
    block.push_back(underscores);
    block.insert(block.end(), tableLines.begin(), tableLines.begin() + L);
    block.push_back(underscores);
    block.push_back(blankLine(70) + "100");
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

bool appendResults(const std::filesystem::path& path, const ProjectStore& store, const WeightResults& results,
                   const std::vector<std::string>& tableLines, char decimalSeparator)
{
    if (!store.resultsReady)
        return false;
    std::vector<std::string> block;
    try {
        block = resultsLogBlock(store, results, tableLines, decimalSeparator);
    } catch (const FieldError& e) {
        throw FieldError(blockRefusedMessage(path, e.what()));
    }

    // Opened for reading and writing so that a log that has disappeared is
    // reported instead of being created again without its header.
    std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!out.is_open())
        throw IoError("Impossible d'ouvrir le fichier « " + nameOf(path) +
                      " » pour y ajouter les résultats : il n'existe plus ou n'est pas accessible");
    out.seekp(0, std::ios::end);
    if (!out)
        throw IoError("Impossible d'ouvrir le fichier « " + nameOf(path) +
                      " » pour y ajouter les résultats");
    writeLines(out, block, path);
    finish(out, path);
    return true;
}

}  // namespace kardo
