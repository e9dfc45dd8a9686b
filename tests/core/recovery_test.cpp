// Recovery copies: a whole project file with one line after its end, named
// after the working folder and the program, locked while the program runs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/project_file.hpp"
#include "core/recovery.hpp"
#include "core/store.hpp"
#include "temp_dir.hpp"

namespace {

using namespace kardo;
using namespace kardo::recovery;
namespace fs = std::filesystem;

const std::string kProject =
    "c Coût|C|1\r\nc Délai|D|2\r\nc Qualité|Q|3\r\n"
    "a 1|\r\nd |\r\nn 0|\r\n"
    "a 2|\r\nd Alpha|\r\nn 1|\r\ni1 2 1 2|\r\np1 1 2 4|\r\nk 2|\r\nv1 3|\r\nv2 5|\r\n"
    "e\r\ne\r\n";

StorePtr loaded(const std::string& bytes)
{
    StorePtr live = ProjectStore::allocate();
    StorePtr s = ProjectStore::allocate();
    readProjectBytes(Cp1252View(bytes), "test.pdo", *live, *s);
    return s;
}

std::string readWhole(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TempDir : kardo::test::TempDir {
    TempDir() : kardo::test::TempDir("kardo-recovery-") {}
};

std::vector<std::string> pdoNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".pdo")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The copy is the project file, then its own line; every reader stops at
// the end markers, so it reads as the project itself.
TEST(RecoveryCopy, IsTheProjectFileAndReadsAsIt)
{
    const StorePtr s = loaded(kProject);
    const std::string copy(copyBytes(*s, "/home/ana/Mes projets", 1700000000).bytes());
    EXPECT_EQ(copy, kProject + "r 1700000000|/home/ana/Mes%20projets|\r\n");
    const StorePtr again = loaded(copy);
    EXPECT_EQ(projectFileBytes(*again).bytes(), kProject);
    EXPECT_EQ(namedActors(*again), 1);
}

TEST(RecoveryCopy, LineGivesTheFolderBackWhateverItsBytes)
{
    const StorePtr s = loaded(kProject);
    for (const std::string& folder : {std::string("/"), std::string("/tmp/a|b%c d"), std::string("/été/\x01\xff/x~1.pdo"),
                                     std::string("/r 12|/e\r\ne\r\n")}) {
        const std::optional<CopyLine> line = readCopyLine(copyBytes(*s, folder, 42).bytes());
        ASSERT_TRUE(line.has_value()) << folder;
        EXPECT_EQ(line->folder, folder);
        EXPECT_EQ(line->writtenAt, 42);
    }
}

TEST(RecoveryCopy, DamagedLinesAreNoCopy)
{
    for (const std::string& bytes : {kProject, kProject + "r 12|/tmp|", kProject + "r 12|/tmp\r\n",
                                    kProject + "r x|/tmp|\r\n", kProject + "r 12|tmp|\r\n", kProject + "r 12|/a%4|\r\n",
                                    kProject + "r 12|/a%zz|\r\n", kProject + "r 12|/a b|\r\n",
                                    std::string("r 12|/tmp|\r\n"), kProject.substr(0, 20) + "r 12|/tmp|\r\n"})
        EXPECT_FALSE(readCopyLine(bytes).has_value()) << bytes;
}

TEST(RecoveryCopy, FolderNames)
{
    struct Case {
        std::string folder;
        std::string name;
    };
    const Case cases[] = {
        {"/home/ana/projets", "+home+ana+projets"},
        {"/home/ana/Mes projets d'été", "+home+ana+Mes%20projets%20d%27%C3%A9t%C3%A9"},
        {"/x~12", "+x%7E12"},  // never taken for a program's number
        {"/", "+"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameForFolder(c.folder), c.name);
    // A long folder keeps its end, no %XX cut in two.
    const std::string longName = nameForFolder("/" + std::string(200, 'a') + "/été");
    EXPECT_LE(longName.size(), 120u);
    EXPECT_EQ(longName.substr(longName.size() - 14), "+%C3%A9t%C3%A9");
    for (int n = 0; n < 6; ++n) {
        const std::string cut = nameForFolder("/" + std::string(static_cast<std::size_t>(150 + n), 'a') + std::string(40, ' '));
        EXPECT_NE(cut.front(), '0') << cut;  // starts a whole %20 or a letter
        EXPECT_TRUE(cut.front() == '%' || cut.front() == 'a') << cut;
    }
}

// The folder is made for the user alone; a link in its place is refused.
TEST(RecoveryFolder, MadeForTheUserAlone)
{
    TempDir d;
    const fs::path folder = d.path() / "state" / "kardo";
    prepareFolder(folder);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::chmod(folder.c_str(), 0755);
    prepareFolder(folder);
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    fs::create_directory(d.path() / "elsewhere");
    fs::create_directory_symlink(d.path() / "elsewhere", d.path() / "link");
    try {
        prepareFolder(d.path() / "link");
        ADD_FAILURE() << "a link taken for the folder";
    } catch (const RecoveryError& e) {
        EXPECT_EQ(e.reason(), RecoveryError::Reason::NotAFolder);
    }
}

TEST(RecoveryFolder, FromTheEnvironment)
{
    const char* state = std::getenv("XDG_STATE_HOME");
    const std::string saved = state != nullptr ? state : "";
    ::setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(copiesFolder(), fs::path("/somewhere/state/kardo"));
    // A relative one counts as none.
    ::setenv("XDG_STATE_HOME", "state", 1);
    EXPECT_EQ(copiesFolder(), fs::path(std::getenv("HOME")) / ".local/state/kardo");
    if (state != nullptr)
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

// Two copies in one process (and thus in one folder) have two numbers; a
// copy held by its program is never found; once the program has gone
// without removing it, it is.
TEST(RecoveryCopies, HeldCopiesAreNeverFoundEndedOnesAre)
{
    TempDir d;
    const fs::path folder = d.path() / "kardo";
    const StorePtr s = loaded(kProject);
    const std::string pid = std::to_string(::getpid());
    {
        OwnCopy first(folder);
        OwnCopy second(folder);
        first.write(*s, "/work/p", 10);
        second.write(*s, "/work/p", 11);
        EXPECT_EQ(first.id(), pid);
        EXPECT_EQ(second.id(), pid + ".2");
        EXPECT_EQ(pdoNames(folder), (std::vector<std::string>{"+work+p~" + pid + ".2.pdo", "+work+p~" + pid + ".pdo"}));
        EXPECT_TRUE(findEndedCopies(folder).empty());
        // Another folder: the copy follows it.
        second.write(*s, "/work/q", 12);
        EXPECT_EQ(pdoNames(folder), (std::vector<std::string>{"+work+p~" + pid + ".pdo", "+work+q~" + pid + ".2.pdo"}));
        second.remove();
        EXPECT_EQ(pdoNames(folder), (std::vector<std::string>{"+work+p~" + pid + ".pdo"}));
    }
    // `first` ended without removing its copy: it is found, locked by the
    // finder, and a new program of the same number takes another one.
    std::vector<FoundCopy> found = findEndedCopies(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file(), folder / ("+work+p~" + pid + ".pdo"));
    EXPECT_TRUE(findEndedCopies(folder).empty());
    const std::string copy = readWhole(found[0].file());
    EXPECT_EQ(readCopyLine(copy)->writtenAt, 10);
    {
        OwnCopy next(folder);
        next.write(*s, "/work/p", 13);
        EXPECT_EQ(next.id(), pid + ".2");
        next.remove();
    }
    // Kept aside under its date: never found again, its bytes whole.
    const fs::path kept = found[0].keepAside(0);
    EXPECT_EQ(readWhole(kept), copy);
    EXPECT_EQ(kept.filename().string().find('~'), std::string::npos);
    EXPECT_TRUE(findEndedCopies(folder).empty());
    // A second copy kept under the same date gets another name.
    {
        OwnCopy again(folder);
        again.write(*s, "/work/p", 14);
    }
    std::vector<FoundCopy> more = findEndedCopies(folder);
    ASSERT_EQ(more.size(), 1u);
    const fs::path kept2 = more[0].keepAside(0);
    EXPECT_NE(kept2, kept);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_TRUE(fs::exists(kept2));
}

TEST(RecoveryCopies, TakenOverCopyGoesWithItsLock)
{
    TempDir d;
    const fs::path folder = d.path() / "kardo";
    const StorePtr s = loaded(kProject);
    { OwnCopy gone(folder); gone.write(*s, "/w", 1); }
    std::vector<FoundCopy> found = findEndedCopies(folder);
    ASSERT_EQ(found.size(), 1u);
    found[0].removeTakenOver();
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder))
        left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.front();
}

// The lock of a program killed after its copy went (a save) is removed by
// the next look; the lock of a running program stays.
TEST(RecoveryCopies, LocksWithoutCopiesGo)
{
    TempDir d;
    const fs::path folder = d.path() / "kardo";
    prepareFolder(folder);
    std::ofstream(folder / "4242.lock") << "";
    OwnCopy running(folder);
    running.write(*loaded(kProject), "/w", 1);
    running.remove();
    EXPECT_TRUE(findEndedCopies(folder).empty());
    EXPECT_FALSE(fs::exists(folder / "4242.lock"));
    EXPECT_TRUE(fs::exists(folder / (running.id() + ".lock")));
}

TEST(RecoveryCopies, ReadCopyRefusesWhatIsNoFile)
{
    TempDir d;
    int error = 0;
    EXPECT_FALSE(readCopy(d.path() / "none.pdo", error).has_value());
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(readCopy(d.path(), error).has_value());
    std::ofstream(d.path() / "real.pdo", std::ios::binary) << kProject;
    fs::create_symlink(d.path() / "real.pdo", d.path() / "link.pdo");
    EXPECT_FALSE(readCopy(d.path() / "link.pdo", error).has_value());
    EXPECT_EQ(readCopy(d.path() / "real.pdo", error).value_or(""), kProject);
}

}  // namespace
