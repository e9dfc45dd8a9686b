/*
 * Exercises the results log, a CP1252 file with CRLF lines: createResultsLog truncates it to a
 * fixed header, and appendResults adds one block per call, built from the store, the weight
 * results and the results table lines, but only while resultsReady is set. The fixture builds one
 * store in SetUp, derives ranks, class starts, weights and table lines from it, and gives each
 * test its own folder. The tests also check failing and refused writes, which throw IoError,
 * FieldError or IndexError and leave the file byte for byte as it was. They cover links followed
 * or refused, and a disk made full for a forked child.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/errors.hpp"
#include "core/ranking.hpp"
#include "core/results_log.hpp"
#include "core/results_table.hpp"
#include "core/weights.hpp"
#include "french.hpp"

using namespace kardo;
namespace fs = std::filesystem;

namespace {

// Reads in binary so the CRLF pairs stay; a file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits on CRLF and drops the separators, so "a\r\nb\r\n" gives {"a", "b"} with start ending at
// 6, the size. Bytes after the last CRLF are never returned; the EXPECT reports them instead.
std::vector<std::string> splitCrlf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    EXPECT_EQ(start, bytes.size()) << "the file must end with CRLF";
    return lines;
}

// The first line is CP1252 text (\xE9 is é); the second line is ten spaces.
const std::string kHeaderBytes = "Ce fichier contient les r\xE9sultats sous forme de tableaux\r\n          \r\n";

// Four criteria in three classes (1, 2, 2, 3), white cards 0 and 1, Z = 5,
// actor "Dupont", iteration 2, variant 1, one decimal.
class ResultsLog : public ::testing::Test {
protected:
    // The folder is named after the running test so tests never share a log; remove_all first
    // clears what an interrupted run left.
    void SetUp() override
    {
        dir = fs::path(::testing::TempDir()) /
              ("kardo_log_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        log = dir / kResultsLogName;

        s = std::make_unique<ProjectStore>();
        s->resetForNewProject();
        // The literal is split after "S\xE9" because a hex escape takes every hex digit that
        // follows, and "\xE9c" would read as one escape.
        const char* titles[] = {"Co\xFBts", "Impact", "Acc\xE8s", "S\xE9" "curit\xE9"};
        const char* codes[] = {"C", "I", "A", "S"};
        const char* numbers[] = {"1", "2", "3", "4"};
        // Criteria are indexed from 1.
        for (int t = 1; t <= 4; ++t) {
            s->criteria[t].number = Cp1252View(numbers[t - 1]);
            s->criteria[t].code = Cp1252View(codes[t - 1]);
            s->criteria[t].title = Cp1252View(titles[t - 1]);
        }
        s->criteriaCount = 4;
        s->addActor(Cp1252View("Dupont"));
        s->cursor.currentIteration = 2;
        s->cursor.currentVariant = 1;
        const int classes[] = {1, 2, 2, 3};
        for (int t = 1; t <= 4; ++t)
            s->working.enteredClass[t] = classes[t - 1];
        // Ranks must be derived before class starts, since class starts are computed from the
        // ranks.
        deriveRanks(4, s->working.enteredClass, s->working.rank, nullptr);
        deriveClassStarts(4, s->working.rank, s->working.classStart);
        s->working.whiteCards[2] = 1;
        s->working.zValue = 5;
        r = computeWeights(*s);
        table = resultsTableLines(*s, r, ',');
        // Without this flag appendResults writes nothing and returns false, as
        // NothingWrittenWithoutResults checks.
        s->resultsReady = true;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path log;
    std::unique_ptr<ProjectStore> s;
    WeightResults r;
    std::vector<std::string> table;
};

TEST_F(ResultsLog, CreateWritesTheHeaderAndTruncates)
{
    {
        std::ofstream old(log, std::ios::binary);
        old << "old content that must go";
    }
    createResultsLog(log);
    EXPECT_EQ(readBytes(log), kHeaderBytes);
}

TEST_F(ResultsLog, BlockOfFourCriteriaInThreeClasses)
{
    createResultsLog(log);
    ASSERT_TRUE(appendResults(log, *s, r, table, ','));
    const std::string bytes = readBytes(log);
    ASSERT_EQ(bytes.substr(0, kHeaderBytes.size()), kHeaderBytes);
    const std::vector<std::string> lines = splitCrlf(bytes.substr(kHeaderBytes.size()));

    const std::vector<std::string> expectedHead = {
        std::string(80, '='),
        "R\xC9SULTATS :",
        "    Acteur : Dupont  Iteration : 2    Variante : 1",
        "    Format : 1",
        "    Valeur Z : 5",
        std::string(11, ' '),
        "Num\xE9ro - (Code) Intitul\xE9               Rang Intervalle  P. Non Nor.  P. Norm\xE9s",
        std::string(80, '_'),
    };
    const std::vector<std::string> expectedTail = {
        std::string(80, '_'),
        std::string(70, ' ') + "100",
        std::string(80, '='),
        std::string(10, ' '),
    };
    // 18 lines: 8 of head, 6 of table, 4 of tail.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), expectedHead);
    // The six table lines as the table holds them, trailing blanks included.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 14),
              std::vector<std::string>(table.begin(), table.begin() + 6));
    EXPECT_EQ(lines[8].size(), 13u + 166u);  // "1 - (C) Co\xFBts" is 13 characters: not 200
    EXPECT_EQ(lines[9].size(), 200u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.end()), expectedTail);

    // "Rang" ends in column 43 like the class numbers.
    EXPECT_EQ(lines[6].substr(39, 4), "Rang");
    // Column 43 counted from 1 is index 42, where "Rang" (indices 39 to 42) ends.
    EXPECT_EQ(lines[8][42], '1');
    // The block handed to other writers is the same.
    EXPECT_EQ(resultsLogBlock(*s, r, table, ','), lines);
}

TEST_F(ResultsLog, EachPressAppendsTheSameBlock)
{
    createResultsLog(log);
    appendResults(log, *s, r, table, ',');
    const std::string once = readBytes(log);
    // Z stepped on the screen but not recalculated: the block still shows the last results.
    appendResults(log, *s, r, table, ',');
    // The second press adds the block again without a second header.
    EXPECT_EQ(readBytes(log), once + once.substr(kHeaderBytes.size()));
}

TEST_F(ResultsLog, NothingWrittenWithoutResults)
{
    createResultsLog(log);
    s->resultsReady = false;
    EXPECT_FALSE(appendResults(log, *s, r, table, ','));
    EXPECT_EQ(readBytes(log), kHeaderBytes);
}

TEST_F(ResultsLog, DisappearedLogIsAnErrorNotANewFile)
{
    createResultsLog(log);
    // Once the log is gone, appendResults must fail rather than create a file without its header.
    fs::remove(log);
    try {
        appendResults(log, *s, r, table, ',');
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("Pondois.log"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(log));
}

TEST_F(ResultsLog, MissingTableLinesWriteNothing)
{
    createResultsLog(log);
    // The block needs six table lines; with five the call throws IndexError before writing, so the
    // header stays alone.
    table.resize(5);
    EXPECT_THROW(appendResults(log, *s, r, table, ','), IndexError);
    EXPECT_EQ(readBytes(log), kHeaderBytes);
}

TEST_F(ResultsLog, CreationAndWriteFailures)
{
    try {
        createResultsLog(dir / "absent" / kResultsLogName);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("Pondois.log"), std::string::npos) << e.what();
    }
    EXPECT_THROW(createResultsLog(dir), IoError);  // a directory
    EXPECT_THROW(appendResults(dir, *s, r, table, ','), IoError);
    // On Linux, /dev/full opens but every write to it fails as if the disk were full.
    if (fs::exists("/dev/full")) {
        EXPECT_THROW(createResultsLog("/dev/full"), IoError);  // a device is never removed
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
        EXPECT_THROW(appendResults("/dev/full", *s, r, table, ','), IoError);
    }
}

// The user's own link named like the log (in a folder only the user
// writes) is followed: the log lives where it leads, the link stays.
TEST_F(ResultsLog, TheUsersOwnLinkIsFollowed)
{
    fs::create_directory(dir / "journaux");
    const fs::path target = dir / "journaux" / "kardo.log";
    // A relative link target resolves from the link's folder; it dangles here, so creating the log
    // must create the target through it.
    fs::create_symlink("journaux/kardo.log", log);  // to nowhere yet
    createResultsLog(log);
    EXPECT_TRUE(fs::is_symlink(log));
    EXPECT_EQ(readBytes(target), kHeaderBytes);
    ASSERT_TRUE(appendResults(log, *s, r, table, ','));
    const std::string once = readBytes(target);
    EXPECT_GT(once.size(), kHeaderBytes.size());
    // Creating again truncates the target back to the header and leaves the link in place.
    createResultsLog(log);
    EXPECT_TRUE(fs::is_symlink(log));
    EXPECT_EQ(readBytes(target), kHeaderBytes);
}

// A link that another user put in a folder that others may write is not
// followed, by any write to the log: the file it leads to stays as it was.
TEST_F(ResultsLog, AnotherUsersLinkInASharedFolderIsRefused)
{
    // Changing a link's owner to another user needs root, so without root the test is skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a link of another user (made with lchown, as root)";
    const fs::path victim = dir / "victime.txt";
    {
        std::ofstream other(victim, std::ios::binary);
        other << "un fichier de l'utilisateur";
    }
    const fs::path shared = dir / "partage";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 0777);
    const fs::path planted = shared / kResultsLogName;
    fs::create_symlink(victim, planted);
    ASSERT_EQ(::lchown(planted.c_str(), 4242, 4242), 0);
    const std::string refused = "« " + planted.string() +
                                " » est un lien symbolique qu'un autre utilisateur a pu placer dans ce dossier, où "
                                "d'autres que vous peuvent écrire : Kardo ne le suit pas et n'a rien écrit.";

    // Each of the three writers must refuse; the message is compared by prefix, so any text after
    // it is allowed.
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"Enregistrer", [&] { appendResults(planted, *s, r, table, ','); }},
        {"Nouveau", [&] { startResultsLog(planted, 0); }},
        {"the log created", [&] { createResultsLog(planted); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        try {
            write();
            ADD_FAILURE() << "written";
        } catch (const IoError& e) {
            const std::string text = french(e.message());
            EXPECT_EQ(text.substr(0, refused.size()), refused);
        }
        EXPECT_EQ(readBytes(victim), "un fichier de l'utilisateur");
        EXPECT_TRUE(fs::is_symlink(planted));
    }
    // Only the planted link remains, so no writer left a file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
}

// "Nouveau" on a full disk: the log is left as it was, with nothing kept
// beside it, and the message says that the project is unchanged. The disk
// is made full for the process by a limit on the size of the files it
// writes.
TEST_F(ResultsLog, ALogThatCannotBeWrittenIsLeftAsItWas)
{
    const std::string block = std::string(80, '=') + "\r\nR\xC9SULTATS :\r\n";
    for (const std::string& old : {kHeaderBytes, kHeaderBytes + block}) {
        SCOPED_TRACE(old.size());
        {
            std::ofstream f(log, std::ios::binary | std::ios::trunc);
            f << old;
        }
        // The size limit and the ignored signal are set in a forked child so they never reach the
        // test process. With SIGXFSZ ignored, a write past the limit fails with an error instead
        // of killing the child.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small {};
            ::getrlimit(RLIMIT_FSIZE, &small);
            // Sixteen bytes is below the header's size, so writing the new log always fails
            // partway.
            small.rlim_cur = 16;
            ::setrlimit(RLIMIT_FSIZE, &small);
            // Exit code 0 means the expected message, 1 means another message, and 2 means nothing
            // was thrown.
            try {
                startResultsLog(log, 0);
            } catch (const IoError& e) {
                const std::string expected = "Le fichier « " + log.string() +
                                             " » n'a pas pu être créé à nouveau : erreur d'écriture (disque plein ?). "
                                             "Il est resté tel qu'il était, et le projet en cours n'a pas changé.";
                ::_exit(french(e.message()) == expected ? 0 : 1);
            }
            ::_exit(2);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // The old bytes survive whether the log held a header only or a header and part of a
        // block.
        EXPECT_EQ(readBytes(log), old);
        // The log is the folder's only entry, so no partial or temporary file was left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
}

TEST_F(ResultsLog, ControlCharacterInALineWritesNothing)
{
    createResultsLog(log);
    // A newline inside a field would split a log line, so it is refused with a FieldError naming
    // the field.
    s->working.actorName = Cp1252View("Du\npont");
    try {
        appendResults(log, *s, r, table, ',');
        FAIL() << "no error";
    } catch (const FieldError& e) {
        EXPECT_EQ(french(e.message()), "Rien n'a été ajouté au fichier « " + log.string() +
                                             " » : erreur interne : le nom de l'acteur contient un retour à la ligne.");
    }
    s->working.actorName = Cp1252View("Dupont");
    // A tab in a table line is refused too; after both failures the log still holds only its
    // header.
    table[0][20] = '\t';
    EXPECT_THROW(appendResults(log, *s, r, table, ','), FieldError);
    EXPECT_EQ(readBytes(log), kHeaderBytes);
}

}  // namespace
