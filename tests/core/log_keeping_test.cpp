// An old results log that holds results is kept under a dated name before
// "Nouveau" or a load recreates it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/errors.hpp"
#include "core/results_log.hpp"
#include "french.hpp"
#include "temp_dir.hpp"

using namespace kardo;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

const std::string kHeader = "Ce fichier contient les r\xE9sultats sous forme de tableaux\r\n          \r\n";
const std::string kEquals(80, '=');
// The start of a block as "Enregistrer" appends it.
const std::string kBlock = kEquals + "\r\nR\xC9SULTATS :\r\n    Acteur : Jean  Iteration : 1    Variante : 1\r\n";

std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// 15 December 2026, 10:45:30 local time.
std::time_t rotationTime()
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 15;
    t.tm_hour = 10;
    t.tm_min = 45;
    t.tm_sec = 30;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

}  // namespace

TEST(LogKeeping, ABlockIsALineOfEqualSigns)
{
    const struct {
        const char* what;
        std::string bytes;
        bool holds;
    } cases[] = {
        {"empty", "", false},
        {"header only", kHeader, false},
        {"header and a block", kHeader + kBlock, true},
        {"a block, lines ended by LF alone", "Ce fichier\n" + kEquals + "\nR\xC9SULTATS :\n", true},
        {"a block at the very end without a line end", kHeader + kEquals, true},
        {"79 equal signs", kHeader + std::string(79, '=') + "\r\n", false},
        {"81 equal signs", kHeader + std::string(81, '=') + "\r\n", false},
        {"equal signs inside a line", kHeader + " " + kEquals + "\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(logHoldsResults(c.bytes), c.holds);
    }
}

TEST(LogKeeping, NameFromTheLocalTime)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 3;
    t.tm_sec = 9;
    EXPECT_EQ(keptLogName(t), "Pondois-20260105-070309.log");
}

TEST(LogKeeping, KeptBeforeTheLogIsRecreated)
{
    test::TempDir dir("kardo-keep-");
    const fs::path log = dir.path() / kResultsLogName;
    const std::string old = kHeader + kBlock + kBlock;
    writeBytes(log, old);

    const fs::path kept = startResultsLog(log, rotationTime());
    EXPECT_EQ(kept, dir.path() / "Pondois-20261215-104530.log");
    EXPECT_EQ(readBytes(kept), old);
    EXPECT_EQ(readBytes(log), kHeader);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Pondois-20261215-104530.log", "Pondois.log"}));
}

TEST(LogKeeping, NothingKeptWithoutResults)
{
    test::TempDir dir("kardo-keep-");
    const fs::path log = dir.path() / kResultsLogName;
    // No log yet.
    EXPECT_EQ(startResultsLog(log, rotationTime()), fs::path());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Pondois.log"});
    // A log with its header only.
    EXPECT_EQ(startResultsLog(log, rotationTime()), fs::path());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Pondois.log"});
    // A file that is no log, without results.
    writeBytes(log, "notes\r\n");
    EXPECT_EQ(startResultsLog(log, rotationTime()), fs::path());
    EXPECT_EQ(readBytes(log), kHeader);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Pondois.log"});
}

// The user's own link named like the log is followed: the log it leads to
// is kept in its own folder, then started again there; the link stays.
TEST(LogKeeping, ThroughTheUsersOwnLink)
{
    test::TempDir dir("kardo-keep-");
    fs::create_directory(dir.path() / "journaux");
    const fs::path target = dir.path() / "journaux" / "kardo.log";
    writeBytes(target, kHeader + kBlock);
    const fs::path log = dir.path() / kResultsLogName;
    fs::create_symlink("journaux/kardo.log", log);

    EXPECT_EQ(startResultsLog(log, rotationTime()), dir.path() / "journaux" / "Pondois-20261215-104530.log");
    EXPECT_TRUE(fs::is_symlink(log));
    EXPECT_EQ(readBytes(target), kHeader);
    EXPECT_EQ(readBytes(dir.path() / "journaux" / "Pondois-20261215-104530.log"), kHeader + kBlock);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Pondois.log", "journaux"}));
}

// The search for a block does not depend on how the bytes come in pieces.
TEST(LogKeeping, TheSearchGoesPieceByPiece)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {kHeader + kBlock, true},
        {"Ce fichier\n" + kEquals + "\nR\xC9SULTATS :\n", true},
        {kHeader + kEquals, true},
        {kHeader + kEquals + "\r", true},
        {kHeader + std::string(79, '=') + "\r\n", false},
        {kHeader + std::string(81, '=') + "\r\n", false},
        {kHeader + kEquals + "\r=\r\n", false},
        {kHeader + kEquals + "\r\r\n", false},
        {kHeader + " " + kEquals + "\r\n", false},
    };
    for (const auto& [bytes, holds] : cases) {
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            ResultsBlockFinder finder;
            finder.feed(std::string_view(bytes).substr(0, cut));
            finder.feed(std::string_view(bytes).substr(cut));
            finder.finish();
            ASSERT_EQ(finder.found(), holds) << "cut at " << cut << " of " << bytes.size();
        }
        ResultsBlockFinder byteByByte;
        for (const char c : bytes)
            byteByByte.feed(std::string_view(&c, 1));
        byteByByte.finish();
        EXPECT_EQ(byteByByte.found(), holds);
        EXPECT_EQ(logHoldsResults(bytes), holds);
    }
}

// A log larger than 2 GiB (a sparse file: a header, a hole, then a block at
// the very end) is read a piece at a time; the result is the same as for a
// small one.
TEST(LogKeeping, ALogOfAnySize)
{
    test::TempDir dir("kardo-keep-");
    const fs::path log = dir.path() / kResultsLogName;
    const off_t hole = (off_t{1} << 31) + 4096;
    writeBytes(log, kHeader);
    ASSERT_EQ(::truncate(log.c_str(), hole), 0);
    {
        std::ofstream out(log, std::ios::binary | std::ios::app);
        out << "\r\n" << kBlock;
    }
    const fs::path kept = startResultsLog(log, rotationTime());
    EXPECT_EQ(readBytes(log), kHeader);
    EXPECT_EQ(kept, dir.path() / "Pondois-20261215-104530.log");
    EXPECT_EQ(fs::file_size(kept), static_cast<std::uintmax_t>(hole) + 2 + kBlock.size());

    // The block just across the end of the first piece read.
    fs::remove(dir.path() / "Pondois-20261215-104530.log");
    writeBytes(log, kHeader + std::string(65536 - kHeader.size() - 40, 'x') + "\r\n" + kBlock);
    EXPECT_EQ(startResultsLog(log, rotationTime()), dir.path() / "Pondois-20261215-104530.log");
}

TEST(LogKeeping, ATakenNameIsNeverOverwritten)
{
    test::TempDir dir("kardo-keep-");
    const fs::path log = dir.path() / kResultsLogName;
    const std::time_t now = rotationTime();
    writeBytes(log, kHeader + kBlock);
    writeBytes(dir.path() / "Pondois-20261215-104530.log", "autre");
    writeBytes(dir.path() / "Pondois-20261215-104531.log", "autre");

    EXPECT_EQ(startResultsLog(log, now), dir.path() / "Pondois-20261215-104532.log");
    EXPECT_EQ(readBytes(dir.path() / "Pondois-20261215-104530.log"), "autre");
    EXPECT_EQ(readBytes(dir.path() / "Pondois-20261215-104531.log"), "autre");
    EXPECT_EQ(readBytes(dir.path() / "Pondois-20261215-104532.log"), kHeader + kBlock);

    // Every name of the next minute taken: an error, and the log stays
    // as it was.
    writeBytes(log, kHeader + kBlock + "fin\r\n");
    for (int s = 0; s < 60; ++s) {
        std::tm t{};
        const std::time_t when = now + 100 + s;
        localtime_r(&when, &t);
        writeBytes(dir.path() / keptLogName(t), "autre");
    }
    try {
        startResultsLog(log, now + 100);
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(french(e.message()), "Impossible de garder l'ancien fichier « " + log.string() + " » sous le nom « " +
                                           (dir.path() / "Pondois-20261215-104710.log").string() +
                                           " » : rien n'a été changé.");
    }
    EXPECT_EQ(readBytes(log), kHeader + kBlock + "fin\r\n");
}

// In a folder the user may not write, the old log cannot be kept: an
// error, and it is not recreated either.
TEST(LogKeeping, ReadOnlyFolder)
{
    test::TempDir dir("kardo-keep-");
    const fs::path log = dir.path() / kResultsLogName;
    writeBytes(log, kHeader + kBlock);
    const auto attempt = [&]() -> int {
        try {
            startResultsLog(log, rotationTime());
            return 0;
        } catch (const IoError& e) {
            return e.message().id == MessageId::LogCannotKeep ? 1 : 2;
        } catch (...) {
            return 3;
        }
    };
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    int outcome = 0;
    if (::geteuid() != 0) {
        outcome = attempt();
    } else {
        // Root may write anywhere: the attempt is made as nobody.
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(4);
            ::_exit(attempt());
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        outcome = WIFEXITED(status) ? WEXITSTATUS(status) : 5;
    }
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(outcome, 1);
    EXPECT_EQ(readBytes(log), kHeader + kBlock);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Pondois.log"});
}
