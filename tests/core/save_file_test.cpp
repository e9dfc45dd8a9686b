#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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
        {SaveFailure::FolderGone, "le dossier où il devait être écrit n'existe plus"},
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

namespace {

constexpr uid_t kSomeoneElse = 4242;  // another user, who owns nothing on the machine
constexpr uid_t kFolderOwner = 4343;

std::string refusedLink(const fs::path& link)
{
    return "« " + link.string() +
           " » est un lien symbolique qu'un autre utilisateur a pu placer dans ce dossier, où d'autres que vous "
           "peuvent écrire : Kardo ne le suit pas et n'a rien écrit.";
}

}  // namespace

// A link in a folder that others may write is followed only when it is the
// user's own or the folder owner's: another one may have been put there to
// have the user's save replace one of the user's files.
TEST(WritePlace, LinksOfOtherUsersInSharedFolders)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs links of other users (made with lchown, as root)";
    const uid_t me = ::geteuid();
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    const std::vector<Case> cases = {
        {"anyone may write the folder, another user's link", 0777, me, kSomeoneElse, false},
        {"the same with the sticky bit", 01777, me, kSomeoneElse, false},
        {"the folder's group may write it", 0775, me, kSomeoneElse, false},
        {"a folder only its owner writes", 0755, me, kSomeoneElse, true},
        {"the user's own link", 0777, kFolderOwner, me, true},
        {"the folder owner's link", 0777, kFolderOwner, kFolderOwner, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kardo::test::TempDir dir("kardo-links-");
        const fs::path mine = dir.path() / "mine";
        fs::create_directory(mine);
        const fs::path victim = mine / "victime.pdo";
        writeWhole(victim, "à garder", 0644);
        const fs::path shared = dir.path() / "partage";
        fs::create_directory(shared);
        const fs::path link = shared / "trap.pdo";
        fs::create_symlink(victim, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);

        try {
            SaveFile::writeWhole(link, "nouveau");
            EXPECT_TRUE(c.followed) << "followed";
            EXPECT_EQ(readWhole(victim), "nouveau");
        } catch (const IoError& e) {
            EXPECT_FALSE(c.followed) << french(e.message());
            EXPECT_EQ(french(e.message()), refusedLink(link));
            EXPECT_EQ(readWhole(victim), "à garder");
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(mine), fs::directory_iterator()), 1);
    }
}

// Every link on the way is judged, in the folder that holds it: the user's
// own link that leads to another user's link in a shared folder, and a
// shared folder reached through a link.
TEST(WritePlace, EveryLinkOnTheWay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs links of other users (made with lchown, as root)";
    kardo::test::TempDir dir("kardo-links-");
    const fs::path victim = dir.path() / "victime.pdo";
    writeWhole(victim, "à garder", 0644);
    const fs::path shared = dir.path() / "partage";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 0777);
    const fs::path relay = shared / "relais";
    fs::create_symlink(victim, relay);
    ASSERT_EQ(::lchown(relay.c_str(), kSomeoneElse, kSomeoneElse), 0);
    const fs::path own = dir.path() / "mien.pdo";
    fs::create_symlink("partage/relais", own);

    try {
        SaveFile::writeWhole(own, "nouveau");
        ADD_FAILURE() << "followed";
    } catch (const IoError& e) {
        EXPECT_EQ(french(e.message()), refusedLink(relay));
    }
    // The shared folder reached through the user's link to it.
    const fs::path toShared = dir.path() / "vers-partage";
    fs::create_symlink("partage", toShared);
    try {
        SaveFile::writeWhole(toShared / "relais", "nouveau");
        ADD_FAILURE() << "followed";
    } catch (const IoError& e) {
        EXPECT_EQ(french(e.message()), refusedLink(relay));
    }
    EXPECT_EQ(readWhole(victim), "à garder");

    // A new file in the shared folder, through the user's own links, is
    // written.
    SaveFile::writeWhole(toShared / "neuf.pdo", "neuf");
    EXPECT_EQ(readWhole(shared / "neuf.pdo"), "neuf");
}

// "Sauver" keeps the group of the file it replaces, as well as its mode.
TEST(SaveFile, TheGroupIsKept)
{
    // A group the test may give a file: any, as root; otherwise one of the
    // user's supplementary groups.
    gid_t team = 0;
    if (::geteuid() == 0) {
        team = 4444;
    } else {
        std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        const int n = ::getgroups(static_cast<int>(groups.size()), groups.data());
        for (int i = 0; i < n; ++i)
            if (groups[static_cast<std::size_t>(i)] != ::getegid())
                team = groups[static_cast<std::size_t>(i)];
        if (team == 0)
            GTEST_SKIP() << "the user belongs to no other group";
    }
    kardo::test::TempDir dir("kardo-group-");
    const fs::path shared = dir.path() / "shared.pdo";
    writeWhole(shared, "ancien", 0664);
    ASSERT_EQ(::chown(shared.c_str(), static_cast<uid_t>(-1), team), 0);
    struct stat before {};
    ::stat(shared.c_str(), &before);

    SaveFile f(shared);
    f.write("nouveau");
    f.commit();
    EXPECT_FALSE(f.wroteInPlace());
    struct stat after {};
    ASSERT_EQ(::stat(shared.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written over
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, team);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(readWhole(shared), "nouveau");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"shared.pdo"});
}

// A group that the user cannot give a new file (the user is no member of
// it): the file is written in place, and keeps it.
TEST(SaveFile, AGroupThatCannotBeGivenIsKeptByWritingInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file of the user's in a group the user is no member of (set as root)";
    TempDir dir;
    const fs::path shared = dir.path() / "shared.pdo";
    writeWhole(shared, "ancien contenu, plus long", 0664);
    ASSERT_EQ(::chown(shared.c_str(), kNobody, 4444), 0);
    struct stat before {};
    ::stat(shared.c_str(), &before);

    EXPECT_EQ(saveAsUser(shared, "nouveau"), kWritten);
    struct stat after {};
    ASSERT_EQ(::stat(shared.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, 4444u);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(readWhole(shared), "nouveau");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"shared.pdo"});
}

// A temporary file left by a save that was killed is removed by the next
// save of the same file, unless a running save holds it or it is not the
// user's.
TEST(SaveFile, TemporaryFilesLeftBehind)
{
    const std::string stale = SaveFile::temporaryName("largest.pdo");
    ASSERT_EQ(stale, ".largest.pdo.kardo-tmp");
    struct Case {
        const char* what;
        bool locked;        // held by a running save
        bool anotherUsers;  // needs root
        bool link;          // a link under that name
        bool removed;
    };
    const std::vector<Case> cases = {
        {"left by a killed save", false, false, false, true},
        {"held by a save still running", true, false, false, false},
        {"another user's", false, true, false, false},
        {"a link under that name", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.anotherUsers && ::geteuid() != 0)
            continue;  // a file of another user needs root
        kardo::test::TempDir dir("kardo-tmp-");
        const fs::path file = dir.path() / "largest.pdo";
        writeWhole(file, "ancien", 0644);
        const fs::path left = dir.path() / stale;
        const fs::path victim = dir.path() / "victime";
        int holder = -1;
        if (c.link) {
            writeWhole(victim, "à garder", 0644);
            fs::create_symlink(victim, left);
        } else {
            writeWhole(left, std::string(100000, 'x'), 0600);
            if (c.anotherUsers) {
                ASSERT_EQ(::chown(left.c_str(), kNobody, kNobody), 0);
            }
            if (c.locked) {
                holder = ::open(left.c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_EQ(::flock(holder, LOCK_EX), 0);
            }
        }

        SaveFile::writeWhole(file, "nouveau");
        EXPECT_EQ(readWhole(file), "nouveau");
        EXPECT_EQ(fs::exists(fs::symlink_status(left)), !c.removed);
        std::vector<std::string> expected = {"largest.pdo"};
        if (!c.removed)
            expected.insert(expected.begin(), stale);
        if (c.link) {
            expected.push_back("victime");
            EXPECT_EQ(readWhole(victim), "à garder");
        }
        EXPECT_EQ(dir.entries(), expected);
        if (holder >= 0)
            ::close(holder);
    }
}

// A disk that does not take the bytes (fsync fails, as after an I/O error
// or on a full disk that accepted the writes into its cache): the save is
// an error, the old file stays whole and no temporary file is left. Without
// the forced write, a power cut right after the rename could leave an empty
// file in place of both.
TEST(SaveFile, BytesThatDoNotReachTheDiskAreAnError)
{
    static int syncs = 0;
    const FileSync failing = [](int) -> int {
        ++syncs;
        errno = EIO;
        return -1;
    };
    struct Restore {
        FileSync previous;
        ~Restore() { replaceFileSyncForTesting(previous); }
    };
    struct Case {
        const char* what;
        bool oldFile;
        SaveFile::Kind kind;
    };
    const std::vector<Case> cases = {
        {"a project saved again", true, SaveFile::Kind::Update},
        {"a new file", false, SaveFile::Kind::Update},
        {"a log started again", true, SaveFile::Kind::Fresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kardo::test::TempDir dir("kardo-sync-");
        const fs::path file = dir.path() / "PROJET.pdo";
        const std::string old = "ancien contenu, " + std::string(10000, 'a');
        if (c.oldFile)
            writeWhole(file, old, 0640);
        syncs = 0;
        {
            const Restore restore{replaceFileSyncForTesting(failing)};
            try {
                SaveFile::writeWhole(file, "nouveau", c.kind);
                ADD_FAILURE() << "a save whose bytes did not reach the disk succeeded";
            } catch (const IoError& e) {
                EXPECT_EQ(french(e.message()), "Le fichier « " + file.string() +
                                                   " » n'a pas pu être enregistré : erreur d'écriture (disque plein ?). "
                                                   "Un fichier de ce nom déjà présent reste inchangé.");
            }
        }
        EXPECT_EQ(syncs, 1);
        if (c.oldFile) {
            EXPECT_EQ(readWhole(file), old);
            EXPECT_EQ(modeOf(file), 0640u);
            EXPECT_EQ(dir.entries(), std::vector<std::string>{"PROJET.pdo"});
        } else {
            EXPECT_EQ(dir.entries(), std::vector<std::string>{});
        }
    }
    // The real call is back: the same save goes through.
    kardo::test::TempDir dir("kardo-sync-");
    SaveFile::writeWhole(dir.path() / "PROJET.pdo", "nouveau");
    EXPECT_EQ(readWhole(dir.path() / "PROJET.pdo"), "nouveau");
}

// The working folder removed (and perhaps made again under the same name):
// the save says that the folder no longer exists, and writes nothing.
TEST(SaveFile, WorkingFolderRemoved)
{
    for (const bool madeAgain : {false, true}) {
        SCOPED_TRACE(madeAgain ? "made again" : "removed");
        kardo::test::TempDir dir("kardo-gone-");
        const fs::path work = dir.path() / "travail";
        fs::create_directory(work);
        const fs::path before = fs::current_path();
        ASSERT_EQ(::chdir(work.c_str()), 0);
        fs::remove(work);
        if (madeAgain)
            fs::create_directory(work);
        try {
            SaveFile::writeWhole("P.pdo", "x");
            ADD_FAILURE() << "written";
        } catch (const IoError& e) {
            EXPECT_EQ(french(e.message()), "Le fichier « P.pdo » n'a pas pu être enregistré : le dossier où il devait "
                                           "être écrit n'existe plus. Un fichier de ce nom déjà présent reste "
                                           "inchangé.");
        }
        fs::current_path(before);
        EXPECT_EQ(dir.entries(), madeAgain ? std::vector<std::string>{"travail"} : std::vector<std::string>{});
        if (madeAgain) {
            EXPECT_TRUE(fs::is_empty(work));
        }
    }
}

namespace {

// An access list as the kernel stores it (version 2, then entries of tag,
// permissions and id, in order of tag and id).
std::string accessList(std::initializer_list<std::array<std::uint32_t, 3>> entries)
{
    std::string bytes;
    const auto put = [&bytes](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const auto& e : entries) {
        put(e[0], 2);
        put(e[1], 2);
        put(e[2], 4);
    }
    return bytes;
}

std::string accessListOf(const fs::path& p, const char* name)
{
    std::string bytes(1024, '\0');
    const ssize_t n = ::getxattr(p.c_str(), name, bytes.data(), bytes.size());
    return n < 0 ? std::string() : bytes.substr(0, static_cast<std::size_t>(n));
}

constexpr std::uint32_t kNoId = 0xFFFFFFFF;

}  // namespace

// A file shared through an access list (a colleague named in it) keeps the
// list when it is replaced; a file without one gets none, even in a folder
// that gives one to new files.
TEST(SaveFile, TheAccessListIsKept)
{
    TempDir dir;
    const fs::path shared = dir.path() / "shared.pdo";
    writeWhole(shared, "ancien", 0644);
    // Owner rw, user 4242 rw, group r, mask rw, others r.
    const std::string list = accessList({{0x01, 6, kNoId}, {0x02, 6, 4242}, {0x04, 4, kNoId}, {0x10, 6, kNoId},
                                         {0x20, 4, kNoId}});
    if (::setxattr(shared.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "the file system of " << dir.path() << " keeps no access lists";
    const std::string before = accessListOf(shared, "system.posix_acl_access");
    ASSERT_FALSE(before.empty());

    SaveFile f(shared);
    f.write("nouveau");
    f.commit();
    EXPECT_FALSE(f.wroteInPlace());
    EXPECT_EQ(readWhole(shared), "nouveau");
    EXPECT_EQ(accessListOf(shared, "system.posix_acl_access"), before);
    EXPECT_EQ(modeOf(shared), 0664u);

    // A folder that gives every new file an access list.
    const fs::path folder = dir.path() / "equipe";
    fs::create_directory(folder);
    const fs::path plain = folder / "simple.pdo";
    writeWhole(plain, "ancien", 0640);
    const std::string inherited = accessList({{0x01, 7, kNoId}, {0x02, 7, 4242}, {0x04, 5, kNoId},
                                              {0x10, 7, kNoId}, {0x20, 5, kNoId}});
    ASSERT_EQ(::setxattr(folder.c_str(), "system.posix_acl_default", inherited.data(), inherited.size(), 0), 0);
    SaveFile::writeWhole(plain, "nouveau");
    EXPECT_EQ(readWhole(plain), "nouveau");
    EXPECT_EQ(accessListOf(plain, "system.posix_acl_access"), "");
    EXPECT_EQ(modeOf(plain), 0640u);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"equipe", "shared.pdo"}));
}
