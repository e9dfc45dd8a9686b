/*
 * Tests the project file writer, reader and saver against a known example store and its exact
 * bytes. Tests build a store with exampleStore, write it with projectFileBytes and compare with
 * kExampleFile. Reads go through readProjectBytes or readProjectFile into a staging store, which
 * the load helpers then copy over the live store, as the open dialog does. Refused, unreadable and
 * unsaveable inputs must throw with an exact French message, and must leave the live store or the
 * old file as it was. firstDifference checks the live store field by field against a snapshot.
 * Some tests use POSIX calls (rlimit, fork, mkfifo) or glibc's mallinfo2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#if defined(__unix__)
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/errors.hpp"
#include "core/project_file.hpp"
#include "core/ranking.hpp"
#include "french.hpp"
#include "temp_dir.hpp"
#include "core/store.hpp"

using namespace kardo;
namespace fs = std::filesystem;

namespace {

// The names of the "d" lines as bytes.
std::vector<std::string> namesOf(const std::vector<Cp1252Text>& names)
{
    // Keeps the order of the list, so a test can compare it with the expected d lines one by one.
    std::vector<std::string> out;
    for (const Cp1252Text& n : names)
        out.push_back(n.bytes());
    return out;
}

// A load as the open dialog makes it: the file read into the staging store,
// then the staging store copied over the live one.
std::vector<std::string> loadProjectBytes(std::string_view bytes, std::string_view fileName, ProjectStore& live,
                                          ProjectStore& staging)
{
    // The reader is given both stores and can read the live one; the test "iteration and variant
    // carried over" shows the live cursor feeding the read. The copy below runs only if the read
    // returns, so a throw leaves the live store as it was. The refusal tests rely on that.
    std::vector<std::string> names = namesOf(readProjectBytes(Cp1252View(bytes), fileName, live, staging));
    // Whole-store copy assignment. After it, live and staging hold the same project.
    live = staging;
    return names;
}

std::vector<std::string> loadProjectFile(const fs::path& path, ProjectStore& live, ProjectStore& staging)
{
    // Same two steps as loadProjectBytes, but the reader opens the path itself. Its error messages
    // then name the path instead of a bare file name.
    std::vector<std::string> names = namesOf(readProjectFile(path, live, staging));
    live = staging;
    return names;
}

// The first field in which two stores differ, or "" when they are the same.
std::string firstDifference(const ProjectStore& a, const ProjectStore& b)
{
    // Slots are 1-based and all kCriteriaSlots are compared, not just the first criteriaCount.
    // Leftover text in an unused slot therefore counts as a difference.
    for (int t = 1; t <= kCriteriaSlots; ++t) {
        const CriterionRecord& x = a.criteria[t];
        const CriterionRecord& y = b.criteria[t];
        if (x.title.bytes() != y.title.bytes() || x.code.bytes() != y.code.bytes() || x.number.bytes() != y.number.bytes())
            return "criteria[" + std::to_string(t) + "]";
    }
    if (a.criteriaCount != b.criteriaCount)
        return "criteriaCount";
    if (a.actorCount != b.actorCount)
        return "actorCount";
    // Every actor slot is walked, whatever actorCount says. This catches a reader that writes into
    // a slot it did not count, such as "a 5" filling slot 5.
    for (int k = 1; k <= kMaxActors; ++k) {
        const ActorRecord& x = a.actors[k];
        const ActorRecord& y = b.actors[k];
        const std::string at = "actors[" + std::to_string(k) + "]";
        if (x.name.bytes() != y.name.bytes())
            return at + ".name";
        if (x.iterationCount != y.iterationCount)
            return at + ".iterationCount";
        for (int i = 1; i <= kMaxIterations; ++i) {
            const IterationRecord& p = x.iterations[i];
            const IterationRecord& q = y.iterations[i];
            const std::string it = at + ".iterations[" + std::to_string(i) + "]";
            if (p.variantCount != q.variantCount)
                return it + ".variantCount";
            if (!(p.rank == q.rank))
                return it + ".rank";
            if (!(p.classStart == q.classStart))
                return it + ".classStart";
            // Each variant slot compares both its white-card counts and its recorded Z, including
            // slots beyond variantCount.
            for (int v = 1; v <= kMaxVariants; ++v)
                if (!(p.variants[v].whiteCards == q.variants[v].whiteCards) ||
                    !(p.variants[v].recordedZ == q.variants[v].recordedZ))
                    return it + ".variants[" + std::to_string(v) + "]";
        }
    }
    if (a.cursor.currentActor != b.cursor.currentActor || a.cursor.currentIteration != b.cursor.currentIteration ||
        a.cursor.currentVariant != b.cursor.currentVariant)
        return "cursor";
    // Digits and scale are reported under one name, since setFormat sets them together in
    // liveStore.
    if (a.DecimalDigits != b.DecimalDigits || a.DecimalScale != b.DecimalScale)
        return "Format";
    const WorkingRanking& w = a.working;
    const WorkingRanking& z = b.working;
    // The working ranking is compared on every field, with the Z value compared by its numeric
    // value and its text by bytes.
    if (w.actorName.bytes() != z.actorName.bytes() || !(w.enteredClass == z.enteredClass) || !(w.rank == z.rank) ||
        !(w.classStart == z.classStart) || !(w.whiteCards == z.whiteCards) || w.zValue.value() != z.zValue.value() ||
        w.zText.bytes() != z.zText.bytes())
        return "working";
    if (a.resultsReady != b.resultsReady)
        return "resultsReady";
    // An empty result is what the tests expect. On failure gtest prints the path of the first
    // differing field, e.g. "actors[2].iterations[1].rank".
    return "";
}

// Three criteria, the placeholder actor 1 and actor 2 whose one ranking has
// criterion 2 below criteria 1 and 3, with two variants (3, then 5 white
// cards between the classes).
std::unique_ptr<ProjectStore> exampleStore()
{
    auto s = std::make_unique<ProjectStore>();
    // Per kExampleFile, the reset project holds a placeholder actor 1 with an empty name and no
    // iteration ("a 1|", "d |", "n 0|"). addActor therefore fills slot 2.
    s->resetForNewProject();
    // Windows-1252 bytes, since Cp1252View takes the bytes as they are. The writer must emit these
    // same single bytes in the c lines.
    const char* titles[] = {"Co\xFBt", "D\xE9lai", "Qualit\xE9"};
    const char* codes[] = {"C1", "D", "Q"};
    for (int t = 1; t <= 3; ++t) {
        s->criteria[t].title = Cp1252View(titles[t - 1]);
        s->criteria[t].code = Cp1252View(codes[t - 1]);
        // The criterion number is stored as text, and the writer puts it in the third field of
        // each c line ("|1").
        s->criteria[t].number = Cp1252View(std::to_string(t));
    }
    s->criteriaCount = 3;
    // The file shows "n 1|" for this actor, so the added actor starts with one iteration, the one
    // filled below.
    s->addActor(Cp1252View("Alpha"));
    IterationRecord& it = s->actors[2].iterations[1];
    // Ranks 2, 1, 2 give the line "i1 2 1 2". Criterion 2 is alone in class 1, and criteria 1 and
    // 3 share class 2.
    it.rank[1] = 2;
    it.rank[2] = 1;
    it.rank[3] = 2;
    // Class starts 1, 2, 4 mean class 1 begins at position 1, class 2 at position 2, and 4 is one
    // past the three criteria. That gives two classes and one gap, hence one white-card count per
    // variant ("v1 3", "v2 5").
    it.classStart[1] = 1;
    it.classStart[2] = 2;
    it.classStart[3] = 4;
    // variantCount is written as the k line ("k 2"), and each variant follows as a v line.
    it.variantCount = 2;
    it.variants[1].whiteCards[1] = 3;
    it.variants[2].whiteCards[1] = 5;
    return s;
}

// One CRLF-ended line per record: c title|code|number, then for each actor a, d name, n iteration
// count, and per iteration i ranks, p class starts, k and v. Two e lines close the file.
const std::string kExampleFile =
    "c Co\xFBt|C1|1\r\n"
    "c D\xE9lai|D|2\r\n"
    "c Qualit\xE9|Q|3\r\n"
    "a 1|\r\n"
    "d |\r\n"
    "n 0|\r\n"
    "a 2|\r\n"
    "d Alpha|\r\n"
    "n 1|\r\n"
    "i1 2 1 2|\r\n"
    "p1 1 2 4|\r\n"
    "k 2|\r\n"
    "v1 3|\r\n"
    "v2 5|\r\n"
    "e\r\n"
    "e\r\n";

// What loading the example file gives: the archive and criteria of the
// example, the working ranking empty but for the last name read, the
// cursor on the last "a", "i" and "v" lines.
std::unique_ptr<ProjectStore> exampleAfterLoad()
{
    // The load leaves the working ranking cleared except for the name of the last d line read. The
    // cursor ends on the last a (2), i (1) and v (2) lines.
    auto s = exampleStore();
    s->clearWorking();
    s->working.actorName = Cp1252View("Alpha");
    s->cursor = {2, 1, 2};
    return s;
}

// A project in hand that a load must not disturb when it fails.
std::unique_ptr<ProjectStore> liveStore(SessionCursor cursor)
{
    // Every value set here differs from what a load writes: format 2 against the 1 digit / scale
    // 10 a load sets, a rank, a Z value, resultsReady and the cursor. A load that touches the live
    // store when it must not then shows up in firstDifference.
    auto s = exampleStore();
    s->setFormat(2);
    s->working.rank[1] = 2;
    s->working.zValue = 3.5L;
    s->resultsReady = true;
    s->cursor = cursor;
    return s;
}

std::string repeat(const std::string& s, int times)
{
    // Gives an empty string when times is zero or negative.
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

std::string readWhole(const fs::path& p)
{
    // Binary mode, so CR bytes reach the comparison unchanged on every platform.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWhole(const fs::path& p, const std::string& bytes)
{
    // Binary mode, so the CRLF or CR-only line ends of a case are written exactly.
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

struct TempDir : kardo::test::TempDir {
    // Each test gets its own fresh directory, so dir.entries() lists only what the test and the
    // saver created.
    TempDir() : kardo::test::TempDir("kardo-pdo-") {}
};

const std::string kTwoCriteria = "c A|a|1\r\nc B|b|2\r\n";
// The two e lines that close a file. The reader stops at the first e of the actor part.
const std::string kEnd = "e\r\ne\r\n";

// ------------------------------------------------------------------ writer

TEST(ProjectFileWriter, ExampleByteForByte) { EXPECT_EQ(projectFileBytes(*exampleStore()).bytes(), kExampleFile); }

// The expected tail shows three rules. An iteration with no class starts gets a bare "p2|" and no
// k or v line. A gap with no white card is written as 0 ("v1 0 4"). n counts every iteration.
TEST(ProjectFileWriter, IterationWithoutWhiteCardTableAndZeroCounts)
{
    // Actor 2 has a second ranking whose white-card table was never built,
    // and a third with three classes and no white card in its first gap.
    auto s = exampleStore();
    ActorRecord& a = s->actors[2];
    // Raising the count alone makes iterations 2 and 3 written, giving "n 3|".
    a.iterationCount = 3;
    a.iterations[2].rank[1] = 1;
    a.iterations[2].rank[2] = 2;
    a.iterations[2].rank[3] = 2;
    a.iterations[3].rank[1] = 3;
    a.iterations[3].rank[2] = 1;
    a.iterations[3].rank[3] = 2;
    // Starts 1, 2, 3, 4 make three one-criterion classes and two gaps. Only gap 2 holds white
    // cards, so the variant writes "0 4".
    for (int j = 1; j <= 4; ++j)
        a.iterations[3].classStart[j] = j;
    a.iterations[3].variantCount = 1;
    a.iterations[3].variants[1].whiteCards[2] = 4;
    const std::string bytes = projectFileBytes(*s).bytes();
    EXPECT_NE(bytes.find("n 3|\r\n"), std::string::npos);
    // The expected tail runs from the last v line of iteration 1 to the end mark, so the order of
    // i, p, k, v and e lines is checked too.
    EXPECT_NE(bytes.find("v2 5|\r\ni2 1 2 2|\r\np2|\r\ni3 3 1 2|\r\np3 1 2 3 4|\r\nk 1|\r\nv1 0 4|\r\ne\r\ne\r\n"),
              std::string::npos);
}

TEST(ProjectFileWriter, ProjectWithoutActors)
{
    auto s = exampleStore();
    // With actorCount 0, no a line is written, although the actor slots still hold the placeholder
    // and Alpha.
    s->actorCount = 0;
    EXPECT_EQ(projectFileBytes(*s).bytes(), "c Co\xFBt|C1|1\r\nc D\xE9lai|D|2\r\nc Qualit\xE9|Q|3\r\ne\r\ne\r\n");
}

TEST(ProjectFileReader, ExampleReadBackToTheSameStore)
{
    // The cursor {7, 5, 4} differs from the one the file sets ({2, 1, 2}), so the comparison
    // proves the load overwrote it.
    auto live = liveStore({7, 5, 4});
    auto staging = std::make_unique<ProjectStore>();
    const std::vector<std::string> names = loadProjectBytes(kExampleFile, "exemple.pdo", *live, *staging);
    EXPECT_EQ(firstDifference(*live, *exampleAfterLoad()), "");
    // One name per d line, in file order, with the placeholder's empty name first.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Alpha"}));
    // And what is read writes the same file again.
    EXPECT_EQ(projectFileBytes(*live).bytes(), kExampleFile);
}

TEST(ProjectFileReader, ShippedExamplesAreWhatSauverWrites)
{
    // The example projects of examples/ that the README runs: read, they
    // write the same bytes again, and every stored ranking's class starts
    // are those of its ranks, as the rank screen leaves them.
    for (const char* name : {"route.pdo", "campagne.pdo"}) {
        // KARDO_EXAMPLES comes from the build, not from this file.
        const fs::path path = fs::path(KARDO_EXAMPLES) / name;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Fails outright if an example is missing, instead of comparing an empty file with an
        // empty write.
        ASSERT_FALSE(bytes.empty()) << path;
        auto live = std::make_unique<ProjectStore>();
        auto staging = std::make_unique<ProjectStore>();
        loadProjectFile(path, *live, *staging);
        EXPECT_EQ(projectFileBytes(*live).bytes(), bytes) << name;
        int variants = 0;
        for (int a = 1; a <= live->actorCount; ++a)
            for (int i = 1; i <= live->actors[a].iterationCount; ++i) {
                const IterationRecord& it = live->actors[a].iterations[i];
                // A ranking with no class starts (a "p" line with no values) has nothing to check.
                if (classCount(it.classStart) == 0)
                    continue;
                IntArray starts{};
                // Recomputes the class starts from the stored ranks. The test requires a return of
                // at least 2 and the same starts, entry by entry, as the stored ones.
                EXPECT_GE(deriveClassStarts(live->criteriaCount, it.rank, starts), 2) << name << " " << a << "/" << i;
                // All kEntries slots are compared, so the zeros after the last start must match as
                // well.
                for (int j = 1; j <= kEntries; ++j)
                    EXPECT_EQ(starts[j], it.classStart[j]) << name << " actor " << a << " iteration " << i;
                variants += it.variantCount;
            }
        // Guards that the examples really hold variants, so the checks above were not run on empty
        // rankings.
        EXPECT_GT(variants, 0) << name;
    }
}

// ------------------------------------------------------------- save name

TEST(SaveName, OneToEightAsciiLettersOrDigits)
{
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"A", true},         {"Zz09", true},       {"abcdefgh", true},  {"a1B2c3D4", true},
        {"", false},         {"abcdefghi", false}, {"a.b", false},      {"projet 1", false},
        {"caf\xC3\xA9", false},  // UTF-8 accented letter
        {"caf\xE9", false},      // Windows-1252 accented letter
        {"a-b", false},      {"a/b", false},       {"..", false},
    };
    // The rule shown by the cases: one to eight characters, each an ASCII letter or digit. Blanks,
    // dots, dashes, slashes and any byte of 0x80 or above are refused.
    for (const auto& c : cases)
        EXPECT_EQ(isValidSaveName(c.name), c.accepted) << c.name;
    // The name is kept as given, in its case, and ".pdo" is appended.
    EXPECT_EQ(projectFileName("Projet1"), "Projet1.pdo");
}

// ------------------------------------------------------------------ save

TEST(ProjectFileSave, WritesTheFileAndReplacesAnOldOne)
{
    TempDir dir;
    const fs::path file = dir.path() / "PROJET.pdo";
    // A file of that name already exists, so the save must replace it.
    writeWhole(file, "ancien contenu");
    saveProjectFile(*exampleStore(), file);
    EXPECT_EQ(readWhole(file), kExampleFile);
    // Only the target file remains, so the saver leaves no side file behind in the directory.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"PROJET.pdo"});

    // The saved file loads back.
    auto live = liveStore({1, 1, 1});
    auto staging = std::make_unique<ProjectStore>();
    loadProjectFile(file, *live, *staging);
    EXPECT_EQ(firstDifference(*live, *exampleAfterLoad()), "");
}

TEST(ProjectFileSave, FailureLeavesTheOldFileWhole)
{
    // A store beyond the capacity of the archive cannot be written.
    TempDir dir;
    const fs::path file = dir.path() / "PROJET.pdo";
    writeWhole(file, "ancien contenu");
    auto s = exampleStore();
    // One iteration more than the archive holds makes the save throw an IoError naming the path,
    // and the old file must stay as it was.
    s->actors[2].iterationCount = kMaxIterations + 1;
    try {
        saveProjectFile(*s, file);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(readWhole(file), "ancien contenu");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"PROJET.pdo"});

    // The name of a directory cannot be replaced by the file.
    const fs::path taken = dir.path() / "DOSSIER.pdo";
    // A non-empty directory sits at the target name. The save throws, and the directory and its
    // content survive.
    fs::create_directory(taken);
    writeWhole(taken / "dedans", "x");
    EXPECT_THROW(saveProjectFile(*exampleStore(), taken), IoError);
    EXPECT_EQ(readWhole(taken / "dedans"), "x");

    // A directory that does not exist.
    try {
        // The parent directory is absent, and the message must still name the file.
        saveProjectFile(*exampleStore(), dir.path() / "absent" / "P.pdo");
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("P.pdo"), std::string::npos) << e.what();
    }
    std::vector<std::string> left = dir.entries();
    // Sorted, because the test does not rely on the order of dir.entries().
    std::sort(left.begin(), left.end());
    // No file was created by the three failed saves.
    EXPECT_EQ(left, (std::vector<std::string>{"DOSSIER.pdo", "PROJET.pdo"}));
}

#if defined(__unix__)
TEST(ProjectFileSave, WriteErrorLeavesTheOldFileWhole)
{
    // Files limited to 40 bytes: the new content (much longer) cannot be
    // written, as on a full disk.
    TempDir dir;
    const fs::path file = dir.path() / "PROJET.pdo";
    writeWhole(file, "ancien contenu");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored, so a write past the file size limit fails with an error instead of
    // killing the test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The soft limit only is lowered to 40 bytes, which is less than kExampleFile. The hard limit
    // stays, so the old limit can be set back.
    small.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool thrown = false;
    // The outcome goes into a flag instead of a FAIL() in the try, so the limit and signal handler
    // are always restored before any check ends the test.
    try {
        saveProjectFile(*exampleStore(), file);
    } catch (const IoError& e) {
        thrown = true;
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    // Restored before readWhole and before any later test writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(readWhole(file), "ancien contenu");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"PROJET.pdo"});
}
#endif

// Each case puts a control character into one text field. The writer throws FieldError, and the
// saver turns it into an IoError whose message ends with the field and the character.
TEST(ProjectFileSave, ControlCharacterInAFieldWritesNothing)
{
    const struct {
        std::function<void(ProjectStore&)> damage;
        std::string field;
    } cases[] = {
        {[](ProjectStore& s) { s.criteria[2].title = Cp1252View("Co\xFBt\ntotal"); },
         "l'intitulé du critère 2 contient un retour à la ligne"},
        {[](ProjectStore& s) { s.criteria[1].code = Cp1252View("C\t1"); }, "le code du critère 1 contient une tabulation"},
        {[](ProjectStore& s) { s.actors[2].name = Cp1252View("Al\r\npha"); }, "le nom de l'acteur 2 contient un retour chariot"},
    };
    TempDir dir;
    const fs::path file = dir.path() / "PROJET.pdo";
    writeWhole(file, "ancien contenu");
    for (const auto& c : cases) {
        auto s = exampleStore();
        c.damage(*s);
        // The bytes alone already refuse, so the save fails before anything is written.
        EXPECT_THROW(projectFileBytes(*s), FieldError);
        try {
            saveProjectFile(*s, file);
            ADD_FAILURE() << c.field;
        } catch (const IoError& e) {
            // The French message names the full path, then the field error after "erreur interne
            // :", and says the existing file is unchanged.
            EXPECT_EQ(french(e.message()), "Le fichier « " + file.string() +
                                                 " » n'a pas pu être enregistré : erreur interne : " + c.field +
                                                 ". Un fichier de ce nom déjà présent reste inchangé.");
        }
        // The old content is checked after each case, not only at the end.
        EXPECT_EQ(readWhole(file), "ancien contenu");
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"PROJET.pdo"});
}

// ------------------------------------------------------------ read rules

using Check = std::function<void(const ProjectStore&, const std::vector<std::string>&)>;

TEST(ProjectFileReader, ReadingRules)
{
    // 85 characters, beyond the 80 the store keeps for a title.
    const std::string title85(85, 'T');
    const struct {
        const char* what;
        std::string bytes;
        Check check;
    } cases[] = {
        {"criteria numbered by line order, number field ignored",
         "c A|a|07\r\nc B|b|9\r\nc ||\r\n" + kEnd,
         [](const ProjectStore& s, const auto& names) {
             // Numbers are given by line order: "07" and "9" are ignored. The empty "c ||" line
             // still makes criterion 3, with an empty title and code.
             EXPECT_EQ(s.criteriaCount, 3);
             EXPECT_EQ(s.criteria[1].number.bytes(), "1");
             EXPECT_EQ(s.criteria[2].number.bytes(), "2");
             EXPECT_EQ(s.criteria[2].title.bytes(), "B");
             EXPECT_EQ(s.criteria[3].number.bytes(), "3");
             EXPECT_TRUE(s.criteria[3].title.empty());
             EXPECT_TRUE(s.criteria[3].code.empty());
             // The slot after the last criterion read stays empty.
             EXPECT_TRUE(s.criteria[4].number.empty());
             EXPECT_EQ(s.actorCount, 0);
             EXPECT_TRUE(names.empty());
         }},
        {"a first line that is no criterion is skipped", "x en-t\xEAte\r\nc A|a|1\r\n" + kEnd,
         [](const ProjectStore& s, const auto&) {
             // The non-c first line is skipped, and the next c line becomes criterion 1.
             EXPECT_EQ(s.criteriaCount, 1);
             EXPECT_EQ(s.criteria[1].title.bytes(), "A");
         }},
        {"the bar cuts a title, whose rest becomes the code, and a name",
         "c Ti|tle|x|1\r\na 1|\r\nd Bo|b|\r\n" + kEnd,
         [](const ProjectStore& s, const auto& names) {
             // "c Ti|tle|x|1" splits at each bar: title "Ti", code "tle", and the rest is not
             // kept. "d Bo|b|" keeps only "Bo".
             EXPECT_EQ(s.criteria[1].title.bytes(), "Ti");
             EXPECT_EQ(s.criteria[1].code.bytes(), "tle");
             EXPECT_EQ(s.actors[1].name.bytes(), "Bo");
             EXPECT_EQ(names, std::vector<std::string>{"Bo"});
         }},
        {"title cut to 80, code to 5, name to 10 in the store but whole in the list",
         "c " + title85 + "|ABCDEFG|1\r\na 1|\r\nd Abcdefghijkl|\r\n" + kEnd,
         [](const ProjectStore& s, const auto& names) {
             // The store truncates: a title to 80, a code to 5, a name to 10 (here "Abcdefghij").
             // The list of names keeps the full 12 characters.
             EXPECT_EQ(s.criteria[1].title.bytes(), std::string(80, 'T'));
             EXPECT_EQ(s.criteria[1].code.bytes(), "ABCDE");
             EXPECT_EQ(s.actors[1].name.bytes(), "Abcdefghij");
             EXPECT_EQ(s.working.actorName.bytes(), "Abcdefghij");
             EXPECT_EQ(names, std::vector<std::string>{"Abcdefghijkl"});
         }},
        {"the placeholder actor", kTwoCriteria + "a 1|\r\nd |\r\nn 0|\r\n" + kEnd,
         [](const ProjectStore& s, const auto& names) {
             // The placeholder line set yields one actor with an empty name and no iteration, and
             // the cursor points at it.
             EXPECT_EQ(s.actorCount, 1);
             EXPECT_TRUE(s.actors[1].name.empty());
             EXPECT_EQ(s.actors[1].iterationCount, 0);
             EXPECT_EQ(s.cursor.currentActor, 1);
             EXPECT_EQ(names, std::vector<std::string>{""});
         }},
        {"a project without actors; iteration and variant carried over", kTwoCriteria + kEnd,
         [](const ProjectStore& s, const auto& names) {
             // The live cursor was {9, 7, 3}. With no a line, the actor becomes 0, while the
             // iteration 7 and variant 3 stay. The format is reset to 1 digit, scale 10.
             EXPECT_EQ(s.criteriaCount, 2);
             EXPECT_EQ(s.actorCount, 0);
             EXPECT_EQ(s.cursor.currentActor, 0);
             EXPECT_EQ(s.cursor.currentIteration, 7);
             EXPECT_EQ(s.cursor.currentVariant, 3);
             EXPECT_TRUE(names.empty());
             EXPECT_EQ(s.DecimalDigits, 1);
             EXPECT_EQ(s.DecimalScale, 10);
             EXPECT_FALSE(s.resultsReady);
             EXPECT_TRUE(s.working.actorName.empty());
         }},
        {"an a line counts one more actor and addresses the slot of its number",
         kTwoCriteria + "a 5|\r\nd Eve|\r\nn 0|\r\na 3|\r\nd Ann|\r\n" + kEnd,
         [](const ProjectStore& s, const auto& names) {
             // "a 5" and "a 3" make two actors in slots 5 and 3, and slot 1 stays empty. The
             // cursor and the working name follow the last a and d lines.
             EXPECT_EQ(s.actorCount, 2);
             EXPECT_EQ(s.actors[5].name.bytes(), "Eve");
             EXPECT_EQ(s.actors[3].name.bytes(), "Ann");
             EXPECT_TRUE(s.actors[1].name.empty());
             EXPECT_EQ(s.cursor.currentActor, 3);
             EXPECT_EQ(s.working.actorName.bytes(), "Ann");
             EXPECT_EQ(names, (std::vector<std::string>{"Eve", "Ann"}));
         }},
        {"two-character numbers; values stored from entry 1, zeros after",
         kTwoCriteria + "c C|c|3\r\na 1|\r\nd X|\r\nn 12|\r\ni12 3 1 1|\r\np12 1 2 3 4|\r\nk 10|\r\nv10 0 7|\r\n" +
             kEnd,
         [](const ProjectStore& s, const auto&) {
             // Two-digit numbers such as i12, p12, k 10 and v10 are read, with values stored from
             // entry 1. Three ranks leave rank[4] at 0, and four starts leave classStart[5] at 0.
             const IterationRecord& it = s.actors[1].iterations[12];
             EXPECT_EQ(s.actors[1].iterationCount, 12);
             EXPECT_EQ(it.rank[1], 3);
             EXPECT_EQ(it.rank[2], 1);
             EXPECT_EQ(it.rank[3], 1);
             EXPECT_EQ(it.rank[4], 0);
             EXPECT_EQ(it.classStart[4], 4);
             EXPECT_EQ(it.classStart[5], 0);
             EXPECT_EQ(it.variantCount, 10);
             // Starts 1, 2, 3, 4 give three classes and two gaps. "v10 0 7" therefore sets gap 1
             // to 0 and gap 2 to 7.
             EXPECT_EQ(it.variants[10].whiteCards[1], 0);
             EXPECT_EQ(it.variants[10].whiteCards[2], 7);
             EXPECT_EQ(s.cursor.currentIteration, 12);
             EXPECT_EQ(s.cursor.currentVariant, 10);
         }},
        {"the number of a p line is not used: its values go to the last i line",
         kTwoCriteria + "a 1|\r\nn 2|\r\ni2 1 2|\r\np9 1 2 3|\r\n" + kEnd,
         [](const ProjectStore& s, const auto&) {
             // "p9" fills iteration 2, from the last i line. Iteration 9 stays at 0.
             EXPECT_EQ(s.actors[1].iterations[2].classStart[3], 3);
             EXPECT_EQ(s.actors[1].iterations[9].classStart[1], 0);
         }},
        {"p and k lines before any i line go to the carried-over iteration",
         kTwoCriteria + "a 1|\r\np1 1 2 3|\r\nk 1|\r\n" + kEnd,
         [](const ProjectStore& s, const auto&) {
             // No i line yet, so the values go to iteration 7, the one carried from the live
             // cursor {9, 7, 3}.
             EXPECT_EQ(s.actors[1].iterations[7].classStart[2], 2);
             EXPECT_EQ(s.actors[1].iterations[7].variantCount, 1);
         }},
        {"unknown tags are ignored; nothing after the first e is read",
         kTwoCriteria + "a 1|\r\nq n'importe quoi\r\nd X|\r\ne\r\nc pas lu\r\nd pas lu|\r\n",
         [](const ProjectStore& s, const auto& names) {
             // The q line is ignored, and the d line after it still counts. After the first e of
             // the actor part, neither the c nor the d line is read.
             EXPECT_EQ(s.criteriaCount, 2);
             EXPECT_EQ(names, std::vector<std::string>{"X"});
         }},
        {"the first line of the actor part is handled even when it is an e",
         kTwoCriteria + "e\r\na 1|\r\nd X|\r\n" + kEnd,
         [](const ProjectStore& s, const auto& names) {
             // The e right after the criteria does not end the read: the a and d lines after it
             // still count.
             EXPECT_EQ(s.actorCount, 1);
             EXPECT_EQ(names, std::vector<std::string>{"X"});
         }},
        {"one e line ending the file is enough when no actor line follows", kTwoCriteria + "e\r\n",
         [](const ProjectStore& s, const auto&) { EXPECT_EQ(s.criteriaCount, 2); }},
        {"no criterion and no actor", kEnd,
         [](const ProjectStore& s, const auto&) {
             EXPECT_EQ(s.criteriaCount, 0);
             EXPECT_EQ(s.actorCount, 0);
         }},
        {"a last line without line end", kTwoCriteria + "a 1|\r\nd X|\r\ne",
         [](const ProjectStore& s, const auto&) { EXPECT_EQ(s.actorCount, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh live store per case, with the cursor {9, 7, 3} that the carry-over cases check
        // against.
        auto live = liveStore({9, 7, 3});
        auto staging = std::make_unique<ProjectStore>();
        const std::vector<std::string> names = loadProjectBytes(c.bytes, "essai.pdo", *live, *staging);
        c.check(*live, names);
    }
}

TEST(ProjectFileReader, LinesEndedByLineFeedAloneReadLikeCrLf)
{
    std::string lf = kExampleFile;
    // Each pass removes only the CR of the first remaining CRLF, so every line keeps its LF.
    for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.erase(p, 1);
    auto live = liveStore({7, 5, 4});
    auto staging = std::make_unique<ProjectStore>();
    loadProjectBytes(lf, "exemple.pdo", *live, *staging);
    // LF-only lines give the same store as the CRLF example.
    EXPECT_EQ(firstDifference(*live, *exampleAfterLoad()), "");
}

// ---------------------------------------------------------- refused files

TEST(ProjectFileReader, RefusedFilesLeaveTheProjectUntouched)
{
    const std::string actor = "a 1|\r\nd Al|\r\nn 1|\r\n";  // lines 3 to 5 after two criteria
    // The prefix shared by messages that name a line. Messages for the whole file ("vide", missing
    // end mark, encoding) have their own wording.
    const std::string line = "Fichier « essai.pdo », ligne ";
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {"", "Le fichier « essai.pdo » est vide."},
        {kTwoCriteria, "Le fichier « essai.pdo » se termine à la ligne 2 sans sa marque de fin « e »."},
        {kTwoCriteria + actor, "Le fichier « essai.pdo » se termine à la ligne 5 sans sa marque de fin « e »."},
        {"e\r\n", "Le fichier « essai.pdo » se termine à la ligne 1 sans sa marque de fin « e »."},
        // Lines ended by carriage returns alone (an old Mac editor): read as
        // one line, which is not the reason to give.
        {"c A|a|1\rc B|b|2\ra 1|\rd Al|\rn 0|\re\re\r",
         "Les fins de ligne du fichier « essai.pdo » ne sont pas reconnues : ses lignes se terminent par un retour "
         "chariot seul, au lieu d'un retour chariot suivi d'un saut de ligne."},
        {kTwoCriteria + "a 1|\rd Al|\rn 0|\re\re",
         "Les fins de ligne du fichier « essai.pdo » ne sont pas reconnues : ses lignes se terminent par un retour "
         "chariot seul, au lieu d'un retour chariot suivi d'un saut de ligne."},
        {kTwoCriteria + "\r\n" + kEnd, line + "3 : ligne vide."},
        {"\r\n" + kTwoCriteria + kEnd, line + "1 : ligne vide."},
        {"c Titre sans barre\r\n" + kEnd, line + "1 : la barre « | » qui ferme l'intitulé manque."},
        {"c Titre|code\r\n" + kEnd, line + "1 : la barre « | » qui ferme le code manque."},
        {"c\r\n" + kEnd, line + "1 : la barre « | » qui ferme l'intitulé manque."},
        {repeat("c T|C|1\r\n", 50) + kEnd, line + "50 : plus de 49 critères."},
        {kTwoCriteria + "a x|\r\n" + kEnd, line + "3 : « x » n'est pas un nombre entier décimal."},
        {kTwoCriteria + "a $1|\r\n" + kEnd, line + "3 : « $1 » n'est pas un nombre entier décimal."},
        {kTwoCriteria + "a 1\r\n" + kEnd, line + "3 : la barre « | » qui ferme le numéro manque."},
        {kTwoCriteria + "a 0|\r\n" + kEnd, line + "3 : le numéro d'acteur 0 n'est pas entre 1 et 50."},
        {kTwoCriteria + "a 51|\r\n" + kEnd, line + "3 : le numéro d'acteur 51 n'est pas entre 1 et 50."},
        {kTwoCriteria + repeat("a 1|\r\n", 51) + kEnd, line + "53 : plus de 50 acteurs."},
        {kTwoCriteria + "d X|\r\n" + kEnd, line + "3 : la ligne « d » ne suit aucune ligne « a »."},
        {kTwoCriteria + "a 1|\r\nn 21|\r\n" + kEnd,
         line + "4 : le nombre d'itérations 21 n'est pas entre 0 et 20."},
        {kTwoCriteria + "a 1|\r\nn -1|\r\n" + kEnd,
         line + "4 : le nombre d'itérations -1 n'est pas entre 0 et 20."},
        {kTwoCriteria + actor + "i0 1|\r\n" + kEnd, line + "6 : le numéro d'itération 0 n'est pas entre 1 et 20."},
        {kTwoCriteria + actor + "i21 1|\r\n" + kEnd,
         line + "6 : le numéro d'itération 21 n'est pas entre 1 et 20."},
        {kTwoCriteria + actor + "i123 1|\r\n" + kEnd,
         line + "6 : le numéro de la ligne « i » a plus de deux caractères."},
        {kTwoCriteria + actor + "i\r\n" + kEnd, line + "6 : le numéro de la ligne « i » manque."},
        {kTwoCriteria + actor + "i1 1 -2|\r\n" + kEnd, line + "6 : la valeur -2 est négative."},
        {kTwoCriteria + actor + "i1 1 99999999999|\r\n" + kEnd,
         line + "6 : « 99999999999 » n'est pas un nombre entier décimal."},
        {kTwoCriteria + actor + "i1" + repeat(" 1", 51) + "|\r\n" + kEnd, line + "6 : plus de 50 valeurs."},
        {kTwoCriteria + actor + "i1 1  2|\r\n" + kEnd,
         line + "6 : valeur manquante dans la liste (deux blancs de suite ou blanc devant la barre)."},
        {kTwoCriteria + actor + "i1 1 |\r\n" + kEnd,
         line + "6 : valeur manquante dans la liste (deux blancs de suite ou blanc devant la barre)."},
        {kTwoCriteria + actor + "i1 1 2\r\n" + kEnd, line + "6 : la barre « | » qui ferme la liste manque."},
        {kTwoCriteria + actor + "i1 1 2|\r\nk 11|\r\n" + kEnd,
         line + "7 : le nombre de variantes 11 n'est pas entre 0 et 10."},
        {kTwoCriteria + actor + "i1 1 2|\r\nv11 1|\r\n" + kEnd,
         line + "7 : le numéro de variante 11 n'est pas entre 1 et 10."},
        {kTwoCriteria + actor + "i1 1 2|\r\nv0 1|\r\n" + kEnd,
         line + "7 : le numéro de variante 0 n'est pas entre 1 et 10."},
        // Saved by an editor as UTF-8: the first criterion would be skipped
        // and every ranking read against the wrong criteria.
        {"\xEF\xBB\xBF" + kTwoCriteria + kEnd,
         "Le fichier « essai.pdo » commence par une marque d'encodage UTF-8 : un fichier de projet doit être "
         "enregistré en Windows-1252."},
        // Control characters in a text field (a line of its own in the store).
        {"c Co\tut|C|1\r\n" + kEnd, line + "1 : l'intitulé contient une tabulation."},
        {"c Cout|C\rX|1\r\n" + kEnd, line + "1 : le code contient un retour chariot."},
        {kTwoCriteria + "a 1|\r\nd \x1b]0;X\x07|\r\n" + kEnd,
         line + "4 : le nom contient un caractère de contrôle (U+001B)."},
        // Lists that do not fit the criteria and classes read.
        {kTwoCriteria + actor + "i1 1 2 3|\r\n" + kEnd, line + "6 : 3 rangs pour 2 critères."},
        {kTwoCriteria + actor + "i1 1 2|\r\np1 1 2 3 4|\r\n" + kEnd,
         line + "7 : 4 débuts de classes pour 2 critères."},
        {kTwoCriteria + actor + "i1 1 2|\r\np1 1 2 3|\r\nk 1|\r\nv1 1 2|\r\n" + kEnd,
         line + "9 : 2 nombres de cartes blanches au lieu de 1 (un par intervalle entre deux classes de l'itération)."},
        {kTwoCriteria + actor + "i1 1 2|\r\np1 1 2 3|\r\nk 1|\r\nv1|\r\n" + kEnd,
         line + "9 : 0 nombres de cartes blanches au lieu de 1 (un par intervalle entre deux classes de l'itération)."},
        {kTwoCriteria + actor + "i1 1 2|\r\np1|\r\nk 1|\r\nv1 0|\r\n" + kEnd,
         line + "9 : 1 nombres de cartes blanches au lieu de 0 (un par intervalle entre deux classes de l'itération)."},
        // No more actor names than actors: memory stays bounded.
        {kTwoCriteria + "a 1|\r\n" + repeat("d X|\r\n", 51) + kEnd,
         line + "54 : plus de 50 noms d'acteurs (lignes « d »)."},
        // The project in hand points at no iteration: p, k and v lines need an i line.
        {kTwoCriteria + "a 1|\r\np1 1 3|\r\n" + kEnd, line + "4 : la ligne « p » ne suit aucune ligne « i »."},
        {kTwoCriteria + "a 1|\r\nk 1|\r\n" + kEnd, line + "4 : la ligne « k » ne suit aucune ligne « i »."},
        {kTwoCriteria + "a 1|\r\nv1 1|\r\n" + kEnd, line + "4 : la ligne « v » ne suit aucune ligne « i »."},
    };
    // Each case from the bytes in hand, then from a file read in pieces
    // (the message then names the file's path).
    TempDir dir;
    // The same file is rewritten for each case and read back through the path.
    const fs::path file = dir.path() / "essai.pdo";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 60));
        writeWhole(file, c.bytes);
        std::string fromFile = c.message;
        // When read from a path, the message names the full path. The bare name "essai.pdo" (9
        // characters) is replaced once, as each message contains it once.
        fromFile.replace(fromFile.find("essai.pdo"), 9, file.string());
        for (const bool inHand : {true, false}) {
            // The cursor {3, 0, 0} points at no iteration, which is why p, k and v lines before
            // any i line are refused here.
            auto live = liveStore({3, 0, 0});
            // A copy made before the load, against which the live store is checked whether the
            // load throws or not.
            const auto snapshot = std::make_unique<ProjectStore>(*live);
            auto staging = std::make_unique<ProjectStore>();
            try {
                if (inHand)
                    loadProjectBytes(c.bytes, "essai.pdo", *live, *staging);
                else
                    loadProjectFile(file, *live, *staging);
                ADD_FAILURE() << "accepted";
            } catch (const ProjectFileError& e) {
                EXPECT_EQ(french(e.message()), inHand ? c.message : fromFile);
            }
            // A refused load must leave every field of the live store as it was, cursor and
            // working ranking included.
            EXPECT_EQ(firstDifference(*live, *snapshot), "");
        }
    }
}

// List values of one, two, three and more digits, with leading zeros or a
// sign, side by side: every value is read whole, from the bytes in hand and
// from a file, whatever follows the list.
TEST(ProjectFileReader, ListValuesOfEveryLength)
{
    std::string all;
    std::vector<int> fortyNine;
    // " 49 48 ... 1": 49 values counting down, one per criterion below.
    for (int t = 49; t >= 1; --t) {
        all += " " + std::to_string(t);
        fortyNine.push_back(t);
    }
    const struct {
        std::string list;
        std::vector<int> ranks;
    } cases[] = {
        {" 1 2 3", {1, 2, 3}},
        {" 12 3 45 6", {12, 3, 45, 6}},
        {" 123 4", {123, 4}},
        {" 4 123", {4, 123}},
        {" 7 123456789 8 99", {7, 123456789, 8, 99}},
        {" 07 010 0 00", {7, 10, 0, 0}},
        {" +5 6 +17", {5, 6, 17}},
        {" 1000000000 1", {1000000000, 1}},
        {all, fortyNine},
    };
    // 49 criteria, so the longest list (49 ranks) fits. Shorter lists are also accepted.
    const std::string criteria = repeat("c T|C|1\r\n", 49);
    TempDir dir;
    const fs::path file = dir.path() / "listes.pdo";
    for (const auto& c : cases) {
        // Each list is read once before a full CRLF end and once before an LF end with a final e
        // that lacks its line end.
        for (const std::string& tail : {std::string("|\r\n") + kEnd, std::string("|\ne\ne")}) {
            const std::string bytes = criteria + "a 1|\r\nd X|\r\nn 1|\r\ni1" + c.list + tail;
            SCOPED_TRACE(bytes.substr(criteria.size()));
            writeWhole(file, bytes);
            for (const bool inHand : {true, false}) {
                auto live = liveStore({0, 0, 0});
                auto staging = std::make_unique<ProjectStore>();
                if (inHand)
                    loadProjectBytes(bytes, "listes.pdo", *live, *staging);
                else
                    loadProjectFile(file, *live, *staging);
                const IterationRecord& it = live->actors[1].iterations[1];
                // The values read, and nothing after them.
                std::vector<int> ranks;
                // Reads one slot past the list, when kEntries leaves room, to check that nothing
                // spilled beyond the last value.
                for (int t = 1; t <= kEntries && t <= static_cast<int>(c.ranks.size()) + 1; ++t)
                    ranks.push_back(it.rank[t]);
                std::vector<int> expected = c.ranks;
                // The trailing 0 is expected only where that extra slot exists.
                if (expected.size() < static_cast<std::size_t>(kEntries))
                    expected.push_back(0);
                EXPECT_EQ(ranks, expected) << (inHand ? "in hand" : "from the file");
            }
        }
    }
}

// A file is read a piece at a time: lines cut by the end of a piece, a line
// longer than a piece, lines ended by LF alone and a last line without its
// end read exactly as the same bytes in hand.
TEST(ProjectFileReader, AFileReadInPiecesReadsAsTheBytesInHand)
{
    std::string bytes = kTwoCriteria;
    for (int a = 1; a <= kMaxActors; ++a) {
        // Every third actor uses LF alone, so both line ends mix in one file.
        const std::string eol = a % 3 == 0 ? "\n" : "\r\n";
        // Actor 7's name is 200 000 characters, longer than the pieces the reader takes, so one
        // line spans several pieces.
        const std::string name = a == 7 ? std::string(200'000, 'N') : "Acteur" + std::to_string(a);
        bytes += "a " + std::to_string(a) + "|" + eol + "d " + name + "|" + eol + "n 20|" + eol;
        for (int i = 1; i <= kMaxIterations; ++i) {
            const std::string n = std::to_string(i);
            // Ranks alternate between "2 1" and "1 2", which fits the two criteria. The class
            // starts "1 2 3" make two classes and one gap, so one white-card count per v line.
            bytes += "i" + n + " " + std::to_string(1 + i % 2) + " " + std::to_string(2 - i % 2) + "|" + eol;
            bytes += "p" + n + " 1 2 3|" + eol + "k 10|" + eol;
            for (int v = 1; v <= kMaxVariants; ++v)
                bytes += "v" + std::to_string(v) + " " + std::to_string((a * 31 + i * 7 + v) % 1000) + "|" + eol;
        }
    }
    // The last e has no line end, so the last piece ends mid-line.
    bytes += "e\r\ne";
    // The bound keeps the generated file large, so a change to the generator cannot shrink it
    // below several pieces unnoticed.
    ASSERT_GT(bytes.size(), 4u * 65536u);

    TempDir dir;
    const fs::path file = dir.path() / "grand.pdo";
    writeWhole(file, bytes);
    auto inHandLive = liveStore({3, 2, 1});
    auto fromFileLive = liveStore({3, 2, 1});
    // One staging store serves both loads, so the second read must not depend on what the first
    // left in it.
    auto staging = std::make_unique<ProjectStore>();
    const std::vector<std::string> inHand = loadProjectBytes(bytes, "grand.pdo", *inHandLive, *staging);
    const std::vector<std::string> fromFile = loadProjectFile(file, *fromFileLive, *staging);
    EXPECT_EQ(firstDifference(*fromFileLive, *inHandLive), "");
    EXPECT_EQ(fromFile, inHand);
    ASSERT_EQ(fromFile.size(), 50u);
    // Index 6 is actor 7. The names list holds its whole name, not the 10 characters the store
    // keeps.
    EXPECT_EQ(fromFile[6].size(), 200'000u);  // whole, though the store keeps 10 characters
    // Reaching the last variant of the last actor shows that the file was read to its end.
    EXPECT_EQ(fromFileLive->actors[50].iterations[20].variants[10].whiteCards[1], (50 * 31 + 20 * 7 + 10) % 1000);
}

TEST(ProjectFileReader, UnreadableFilesLeaveTheProjectUntouched)
{
    TempDir dir;
    const struct {
        fs::path path;
        std::string message;
    } cases[] = {
        {dir.path() / "absent.pdo",
         "Le fichier « " + (dir.path() / "absent.pdo").string() +
             " » est introuvable : il n'existe pas, ou a été supprimé ou renommé."},
        {dir.path(), "« " + dir.path().string() + " » n'est pas un fichier ordinaire : seul un fichier de projet peut "
                                                 "être ouvert."},
        // A FIFO would block the reader for ever; a device too.
        {dir.path() / "tube.pdo", "« " + (dir.path() / "tube.pdo").string() +
                                      " » n'est pas un fichier ordinaire : seul un fichier de projet peut être ouvert."},
        {"/dev/zero", "« /dev/zero » n'est pas un fichier ordinaire : seul un fichier de projet peut être ouvert."},
    };
    // The FIFO exists before the loop. The reader must refuse it without blocking on an open or
    // read that would never finish.
    ASSERT_EQ(mkfifo((dir.path() / "tube.pdo").c_str(), 0600), 0);
    for (const auto& c : cases) {
        auto live = liveStore({3, 2, 1});
        const auto snapshot = std::make_unique<ProjectStore>(*live);
        auto staging = std::make_unique<ProjectStore>();
        try {
            loadProjectFile(c.path, *live, *staging);
            ADD_FAILURE() << "accepted";
        } catch (const IoError& e) {
            // Each non-regular path (missing file, directory, FIFO, device) is refused with an
            // IoError message that names it.
            EXPECT_EQ(french(e.message()), c.message);
        }
        EXPECT_EQ(firstDifference(*live, *snapshot), "");
    }
}

// A file the user may not read: said so. As root (who reads every file),
// the reading is done by nobody in a child process.
TEST(ProjectFileReader, AFileTheUserMayNotRead)
{
    TempDir dir;
    const fs::path file = dir.path() / "secret.pdo";
    writeWhole(file, kTwoCriteria + kEnd);
    // Owner-only permissions. A user other than the owner cannot read the file.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    // Returns 0 for the expected refusal, 1 if the file was read, and 2 for any other message.
    // These become the child's exit status.
    const auto attempt = [&]() -> int {
        auto live = liveStore({3, 2, 1});
        auto staging = std::make_unique<ProjectStore>();
        try {
            loadProjectFile(file, *live, *staging);
            return 1;
        } catch (const IoError& e) {
            return french(e.message()) == "Vous n'avez pas le droit de lire le fichier « " + file.string() + " »."
                       ? 0
                       : 2;
        }
    };
    if (::geteuid() != 0) {
        // Write-only for the owner, so a non-root owner is refused reading.
        ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
        EXPECT_EQ(attempt(), 0);
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group is set before the user, because once the user id is dropped the process may no
        // longer change its group. Exit status 3 means the drop itself failed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        ::_exit(attempt());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child must have ended normally with status 0, that is, with the expected refusal
    // message.
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

#if defined(__GLIBC__)
TEST(ProjectFileReader, AHugeFileOfActorLinesLeavesNothingBehind)
{
    // 3 000 000 "d" lines (24 MB): refused at the 51st name, and the memory
    // it took is given back.
    TempDir dir;
    const fs::path file = dir.path() / "enorme.pdo";
    writeWhole(file, kTwoCriteria + "a 1|\r\n" + repeat("d X|\r\n", 3'000'000) + kEnd);
    auto live = liveStore({3, 2, 1});
    auto staging = std::make_unique<ProjectStore>();
    // glibc's heap statistics before the read, compared after it.
    const struct mallinfo2 before = mallinfo2();
    try {
        loadProjectFile(file, *live, *staging);
        ADD_FAILURE() << "accepted";
    } catch (const ProjectFileError& e) {
        EXPECT_EQ(french(e.message()),
                  "Fichier « " + file.string() + " », ligne 54 : plus de 50 noms d'acteurs (lignes « d »).");
    }
    const struct mallinfo2 after = mallinfo2();
    // Bytes in use, from malloc plus mmap, must grow by under 1 MiB, so what the refused read took
    // must have been freed.
    EXPECT_LT(after.uordblks + after.hblkhd, before.uordblks + before.hblkhd + (1u << 20));
    // The main arena may grow by under 4 MiB, so the reader cannot have held many of the 3 000 000
    // lines at once.
    EXPECT_LT(after.arena, before.arena + (4u << 20));
}
#endif

// A project file of `size` bytes that the reader takes in whole: one actor
// whose lines are followed by lines of no known letter (ignored), up to the
// end mark in the last bytes.
std::string projectOfSize(std::size_t size)
{
    // Lines a reader must take in: one actor named Lina with one ranking.
    std::string bytes = kTwoCriteria + "a 1|\r\nd Lina|\r\nn 1|\r\ni1 1 2|\r\n";
    // "k 3" sits right before the end mark, so a variantCount of 3 shows the reader reached the
    // last line.
    const std::string end = "k 3|\r\n" + kEnd;
    // "x" is no known tag, so these 1025-byte lines are ignored.
    const std::string filler = "x " + std::string(1021, '-') + "\r\n";
    // Stops while room for two fillers and the end remains. The space left is then at least one
    // filler's size and less than two.
    while (bytes.size() + 2 * filler.size() + end.size() <= size)
        bytes += filler;
    // The last one takes what is left (one to two fillers' worth).
    bytes += "x " + std::string(size - bytes.size() - end.size() - 4, '+') + "\r\n";
    return bytes + end;
}

// The size limit of a project file: a file of exactly that size reads (to
// its last line), one byte more is refused and the project stays as it was.
TEST(ProjectFileReader, AFileOfExactlyTheSizeLimitReads)
{
    TempDir dir;
    const fs::path file = dir.path() / "limite.pdo";
    // The project is built to exactly kMaxProjectFileBytes, which the ASSERT confirms.
    const std::string atTheLimit = projectOfSize(kMaxProjectFileBytes);
    ASSERT_EQ(atTheLimit.size(), kMaxProjectFileBytes);
    writeWhole(file, atTheLimit);
    auto live = liveStore({3, 2, 1});
    auto staging = std::make_unique<ProjectStore>();
    // The only d line gives the only name, so the whole file was read and accepted.
    EXPECT_EQ(loadProjectFile(file, *live, *staging), std::vector<std::string>{"Lina"});
    EXPECT_EQ(live->actors[1].iterations[1].variantCount, 3);  // the line right before the end mark

    // The same project with one byte of padding more.
    const std::string oneMore = projectOfSize(kMaxProjectFileBytes + 1);
    ASSERT_EQ(oneMore.size(), kMaxProjectFileBytes + 1);
    writeWhole(file, oneMore);
    // A fresh live store, while the staging store is reused from the accepted read.
    live = liveStore({3, 2, 1});
    const auto snapshot = std::make_unique<ProjectStore>(*live);
    try {
        loadProjectFile(file, *live, *staging);
        ADD_FAILURE() << "a file beyond the limit was read";
    } catch (const ProjectFileError& e) {
        EXPECT_EQ(french(e.message()),
                  "Le fichier « " + file.string() + " » est trop grand pour être un fichier de projet.");
    }
    // A file refused for its size leaves the live store exactly as its snapshot.
    EXPECT_EQ(firstDifference(*live, *snapshot), "");
}

TEST(ProjectFileReader, StagingMustBeAnotherStore)
{
    auto live = liveStore({3, 2, 1});
    const auto snapshot = std::make_unique<ProjectStore>(*live);
    // Passing the live store as staging throws std::logic_error before anything is read into it.
    EXPECT_THROW(readProjectBytes(Cp1252View(kExampleFile), "x.pdo", *live, *live), std::logic_error);
    EXPECT_EQ(firstDifference(*live, *snapshot), "");
}

}  // namespace

// Counts and numbers of the actor part are read as a typed whole number:
// blanks before the digits are skipped; blanks alone, blanks after the
// digits or inside them leave the text unreadable.
TEST(ProjectFileReader, NumbersWithLeadingBlanks)
{
    const std::string actor = "a 1|\r\nd Al|\r\n";
    const struct {
        std::string bytes;
        int actorNumber;     // 0: the file is refused
        int iterations;
        int variants;
        const char* refusal;
    } cases[] = {
        {kTwoCriteria + actor + "n  1|\r\ni1 1 2|\r\np1 1 2 3|\r\nk  1|\r\nv1 0|\r\n" + kEnd, 1, 1, 1, ""},
        {kTwoCriteria + "a    2|\r\nd Al|\r\nn     0|\r\n" + kEnd, 2, 0, 0, ""},
        {kTwoCriteria + actor + "n  +1|\r\ni1 1 2|\r\np1|\r\n" + kEnd, 1, 1, 0, ""},
        {kTwoCriteria + actor + "n   |\r\n" + kEnd, 0, 0, 0,
         "Fichier « essai.pdo », ligne 5 : «    » n'est pas un nombre entier décimal."},
        {kTwoCriteria + actor + "n |\r\n" + kEnd, 0, 0, 0,
         "Fichier « essai.pdo », ligne 5 : «  » n'est pas un nombre entier décimal."},
        {kTwoCriteria + actor + "n  1 |\r\n" + kEnd, 0, 0, 0,
         "Fichier « essai.pdo », ligne 5 : «  1  » n'est pas un nombre entier décimal."},
        {kTwoCriteria + actor + "n  1 0|\r\n" + kEnd, 0, 0, 0,
         "Fichier « essai.pdo », ligne 5 : «  1 0 » n'est pas un nombre entier décimal."},
        {kTwoCriteria + "a  $1|\r\n" + kEnd, 0, 0, 0,
         "Fichier « essai.pdo », ligne 3 : «  $1 » n'est pas un nombre entier décimal."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        auto live = liveStore({0, 0, 0});
        auto staging = std::make_unique<ProjectStore>();
        // An actorNumber of 0 marks a case that must be refused with exactly that message.
        if (c.actorNumber == 0) {
            try {
                loadProjectBytes(c.bytes, "essai.pdo", *live, *staging);
                ADD_FAILURE() << "accepted";
            } catch (const ProjectFileError& e) {
                EXPECT_EQ(french(e.message()), c.refusal);
            }
            continue;
        }
        loadProjectBytes(c.bytes, "essai.pdo", *live, *staging);
        EXPECT_EQ(live->cursor.currentActor, c.actorNumber);
        EXPECT_EQ(live->actors[c.actorNumber].iterationCount, c.iterations);
        // Iteration 1 is checked even when the count is 0, so its variantCount must be 0 then.
        EXPECT_EQ(live->actors[c.actorNumber].iterations[1].variantCount, c.variants);
    }
}
