#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/errors.hpp"
#include "core/save_file.hpp"
#include "french.hpp"
#include "temp_dir.hpp"

using namespace kardo;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

std::string readWhole(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWhole(const fs::path& p, const std::string& bytes, mode_t mode)
{
    std::ofstream(p, std::ios::binary) << bytes;
    ::chmod(p.c_str(), mode);
}

mode_t modeOf(const fs::path& p)
{
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// A fresh directory for one test, which the ordinary user of the test owns.
struct TempDir : kardo::test::TempDir {
    TempDir() : kardo::test::TempDir("kardo-save-") { giveToUser(path()); }

    // When the tests run as root, the ordinary user is nobody.
    static void giveToUser(const fs::path& p)
    {
        if (::geteuid() == 0) {
            ASSERT_EQ(::lchown(p.c_str(), kNobody, kNobody), 0);
        }
    }
};

enum Outcome { kWritten = 0, kRefused = 1, kOther = 2, kNotRun = 3 };

// Saves as an ordinary user would: when the tests run as root (who may
// write any file), in a child process that has given root up.
Outcome saveAsUser(const fs::path& path, const std::string& bytes)
{
    const auto save = [&]() -> int {
        try {
            SaveFile::writeWhole(path, bytes);
            return kWritten;
        } catch (const IoError&) {
            return kRefused;
        } catch (...) {
            return kOther;
        }
    };
    if (::geteuid() != 0)
        return static_cast<Outcome>(save());
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(kNotRun);
        ::_exit(save());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? static_cast<Outcome>(WEXITSTATUS(status)) : kNotRun;
}

TEST(SaveFile, NewFileAndReplacementKeepingThePermissions)
{
    TempDir dir;
    const fs::path fresh = dir.path() / "NEUF.pdo";
    SaveFile::writeWhole(fresh, "neuf");
    EXPECT_EQ(readWhole(fresh), "neuf");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(fresh), 0666 & ~mask);

    const fs::path old = dir.path() / "VIEUX.pdo";
    writeWhole(old, "ancien contenu plus long", 0640);
    SaveFile f(old);
    f.write("nou");
    f.write("veau");
    f.commit();
    EXPECT_FALSE(f.wroteInPlace());
    EXPECT_EQ(readWhole(old), "nouveau");
    EXPECT_EQ(modeOf(old), 0640u);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"NEUF.pdo", "VIEUX.pdo"}));

    // Without commit() nothing happens.
    {
        SaveFile g(old);
        g.write("jamais");
    }
    EXPECT_EQ(readWhole(old), "nouveau");
}

TEST(SaveFile, SymbolicLinksWriteTheirTarget)
{
    TempDir dir;
    fs::create_directory(dir.path() / "projets");
    const fs::path target = dir.path() / "projets" / "VRAI.pdo";
    writeWhole(target, "ancien", 0600);
    const fs::path link = dir.path() / "LIEN.pdo";
    fs::create_symlink("projets/VRAI.pdo", link);  // relative to the link's folder
    const fs::path second = dir.path() / "LIEN2.pdo";
    fs::create_symlink(link, second);  // a link to the link

    SaveFile::writeWhole(second, "nouveau");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(second));
    EXPECT_EQ(readWhole(target), "nouveau");
    EXPECT_EQ(modeOf(target), 0600u);

    // A link to a file that does not exist yet creates it.
    const fs::path dangling = dir.path() / "ORPHELIN.pdo";
    fs::create_symlink("projets/CREE.pdo", dangling);
    SaveFile::writeWhole(dangling, "cree");
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(readWhole(dir.path() / "projets" / "CREE.pdo"), "cree");

    // A loop of links is refused.
    fs::create_symlink("BOUCLE2.pdo", dir.path() / "BOUCLE1.pdo");
    fs::create_symlink("BOUCLE1.pdo", dir.path() / "BOUCLE2.pdo");
    EXPECT_THROW(SaveFile::writeWhole(dir.path() / "BOUCLE1.pdo", "x"), IoError);
}

TEST(SaveFile, FilesTheUserMayNotWriteAreRefused)
{
    TempDir dir;
    const fs::path readOnly = dir.path() / "LECTURE.pdo";
    writeWhole(readOnly, "protégé", 0444);
    TempDir::giveToUser(readOnly);
    EXPECT_EQ(saveAsUser(readOnly, "nouveau"), kRefused);
    EXPECT_EQ(readWhole(readOnly), "protégé");
    EXPECT_EQ(modeOf(readOnly), 0444u);

    try {
        SaveFile::writeWhole(dir.path() / "sous-dossier.pdo", "x");
        fs::remove(dir.path() / "sous-dossier.pdo");
    } catch (const IoError&) {
        ADD_FAILURE() << "a new file in the user's folder must be written";
    }

    // Not a regular file: a folder, a FIFO (which would block a writer).
    fs::create_directory(dir.path() / "DOSSIER.pdo");
    ASSERT_EQ(::mkfifo((dir.path() / "TUBE.pdo").c_str(), 0600), 0);
    for (const char* name : {"DOSSIER.pdo", "TUBE.pdo"}) {
        try {
            SaveFile::writeWhole(dir.path() / name, "x");
            ADD_FAILURE() << name << " accepted";
        } catch (const IoError& e) {
            EXPECT_EQ(french(e.message()), "« " + (dir.path() / name).string() +
                                                 " » n'est pas un fichier ordinaire : il n'a pas été remplacé.");
        }
    }
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DOSSIER.pdo", "LECTURE.pdo", "TUBE.pdo"}));

    if (::geteuid() == 0)
        return;  // root may write it; the refusal was seen as nobody above
    try {
        SaveFile::writeWhole(readOnly, "x");
        ADD_FAILURE() << "read-only file replaced";
    } catch (const IoError& e) {
        EXPECT_EQ(french(e.message()),
                  "Le fichier « " + readOnly.string() +
                      " » est protégé en écriture ou appartient à un autre utilisateur : il n'a pas été remplacé. "
                      "Choisissez un autre nom ou un autre dossier.");
    }
}

TEST(SaveFile, AnotherUsersFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user (run as root, the test saves as nobody)";
    TempDir dir;
    // Another user's file that the user may not write: refused, untouched.
    const fs::path theirs = dir.path() / "AUTRE.pdo";
    writeWhole(theirs, "à quelqu'un d'autre", 0644);
    EXPECT_EQ(saveAsUser(theirs, "nouveau"), kRefused);
    EXPECT_EQ(readWhole(theirs), "à quelqu'un d'autre");

    // One that they let everyone write: written in place, so that it stays
    // theirs with its permissions.
    const fs::path shared = dir.path() / "PARTAGE.pdo";
    writeWhole(shared, "contenu partagé plus long que le nouveau", 0666);
    EXPECT_EQ(saveAsUser(shared, "nouveau"), kWritten);
    EXPECT_EQ(readWhole(shared), "nouveau");
    struct stat st {};
    ASSERT_EQ(::stat(shared.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"AUTRE.pdo", "PARTAGE.pdo"}));
}

TEST(SaveFile, FolderThatTakesNoNewFileWritesInPlace)
{
    TempDir dir;
    const fs::path folder = dir.path() / "fige";
    fs::create_directory(folder);
    TempDir::giveToUser(folder);
    const fs::path file = folder / "P.pdo";
    writeWhole(file, "ancien contenu, plus long", 0644);
    TempDir::giveToUser(file);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    EXPECT_EQ(saveAsUser(file, "nouveau"), kWritten);
    EXPECT_EQ(readWhole(file), "nouveau");
    // No file can be created there.
    EXPECT_EQ(saveAsUser(folder / "NEUF.pdo", "x"), kRefused);
    EXPECT_FALSE(fs::exists(folder / "NEUF.pdo"));
    ::chmod(folder.c_str(), 0755);
}

// Each reason a save can fail for, as the messages say it: the failures
// that no test can bring about on purpose (a full disk, a loop of links)
// are checked against their text here.
TEST(SaveFile, EveryReasonHasItsText)
{
    struct Case {
        SaveFailure reason;
        std::string text;
    };
    const std::vector<Case> cases = {
        {SaveFailure::CannotCreate, "impossible de créer un fichier dans ce dossier"},
        {SaveFailure::WriteError, "erreur d'écriture (disque plein ?)"},
        {SaveFailure::CannotReplace, "le fichier n'a pas pu être remplacé"},
        {SaveFailure::ModeNotKept, "ses droits d'accès n'ont pas pu être conservés"},
        {SaveFailure::LinkLoop, "trop de liens symboliques à suivre"},
        {SaveFailure::NoAccess, "son dossier n'est pas accessible"},
    };
    for (const Case& c : cases) {
        const auto reason = static_cast<std::int64_t>(c.reason);
        EXPECT_EQ(french(Message(MessageId::SaveFailed, {"P.pdo"}, {reason})),
                  "Le fichier « P.pdo » n'a pas pu être enregistré : " + c.text +
                      ". Un fichier de ce nom déjà présent reste inchangé.");
        EXPECT_EQ(french(Message(MessageId::SaveInPlaceFailed, {"P.pdo"}, {reason})),
                  "Le fichier « P.pdo » n'a pas pu être enregistré : " + c.text +
                      ". Il était écrit sur place (le dossier n'accepte pas de nouveau fichier) et peut être "
                      "incomplet.");
    }
}

}  // namespace
