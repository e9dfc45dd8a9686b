// The Z and Format recorded with each variant: their text, "Enregistrer"
// recording them, the "z" lines of the project file, the calculations that
// use them and pondo-calc without --z.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors.hpp"
#include "core/interview.hpp"
#include "core/project_file.hpp"
#include "core/results_log.hpp"
#include "core/results_model.hpp"
#include "core/store.hpp"
#include "core/zfields.hpp"
#include "french.hpp"
#include "tools/calc_cli.hpp"

using namespace kardo;

namespace {

// Two criteria, the placeholder actor 1 and actor 2 "Alpha" with one
// ranking in two classes and three variants (1, 2 and 3 white cards).
StorePtr storeWithVariants()
{
    StorePtr s = ProjectStore::allocate();
    s->resetForNewProject();
    s->criteria[1] = {BoundedString<80>(Cp1252View("A")), BoundedString<5>(Cp1252View("a")),
                      BoundedString<2>(Cp1252View("1"))};
    s->criteria[2] = {BoundedString<80>(Cp1252View("B")), BoundedString<5>(Cp1252View("b")),
                      BoundedString<2>(Cp1252View("2"))};
    s->criteriaCount = 2;
    s->addActor(Cp1252View("Alpha"));
    IterationRecord& it = s->actors[2].iterations[1];
    it.rank[1] = 1;
    it.rank[2] = 2;
    it.classStart[1] = 1;
    it.classStart[2] = 2;
    it.classStart[3] = 3;
    it.variantCount = 3;
    for (int v = 1; v <= 3; ++v)
        it.variants[v].whiteCards[1] = v;
    s->markSaved();
    return s;
}

const std::string kHead =
    "c A|a|1\r\nc B|b|2\r\na 1|\r\nd |\r\nn 0|\r\na 2|\r\nd Alpha|\r\nn 1|\r\ni1 1 2|\r\np1 1 2 3|\r\nk 3|\r\n";
const std::string kEnd = "e\r\ne\r\n";
// The variant lines of storeWithVariants, each followed by `after[v]`.
std::string variantLines(const std::vector<std::string>& after)
{
    std::string out;
    for (int v = 1; v <= 3; ++v) {
        out += "v" + std::to_string(v) + " " + std::to_string(v) + "|\r\n";
        if (static_cast<std::size_t>(v) <= after.size())
            out += after[static_cast<std::size_t>(v - 1)];
    }
    return out;
}

StorePtr read(const std::string& bytes)
{
    const StorePtr live = ProjectStore::allocate();
    StorePtr staging = ProjectStore::allocate();
    readProjectBytes(Cp1252View(bytes), "essai.pdo", *live, *staging);
    return staging;
}

// Whether two stores hold the same values, field by field (the bytes
// between fields may differ).
bool sameStore(const ProjectStore& a, const ProjectStore& b)
{
    if (a.criteriaCount != b.criteriaCount || a.actorCount != b.actorCount ||
        a.DecimalDigits != b.DecimalDigits || a.resultsReady != b.resultsReady ||
        a.cursor.currentActor != b.cursor.currentActor || a.cursor.currentIteration != b.cursor.currentIteration ||
        a.cursor.currentVariant != b.cursor.currentVariant)
        return false;
    for (int t = 1; t <= kCriteriaSlots; ++t)
        if (a.criteria[t].title.bytes() != b.criteria[t].title.bytes() ||
            a.criteria[t].code.bytes() != b.criteria[t].code.bytes() ||
            a.criteria[t].number.bytes() != b.criteria[t].number.bytes())
            return false;
    for (int k = 1; k <= kMaxActors; ++k) {
        const ActorRecord& x = a.actors[k];
        const ActorRecord& y = b.actors[k];
        if (x.name.bytes() != y.name.bytes() || x.iterationCount != y.iterationCount)
            return false;
        for (int i = 1; i <= kMaxIterations; ++i) {
            const IterationRecord& p = x.iterations[i];
            const IterationRecord& q = y.iterations[i];
            if (p.variantCount != q.variantCount || !(p.rank == q.rank) || !(p.classStart == q.classStart))
                return false;
            for (int v = 1; v <= kMaxVariants; ++v)
                if (!(p.variants[v].whiteCards == q.variants[v].whiteCards) ||
                    !(p.variants[v].recordedZ == q.variants[v].recordedZ))
                    return false;
        }
    }
    const WorkingRanking& w = a.working;
    const WorkingRanking& z = b.working;
    return w.actorName.bytes() == z.actorName.bytes() && w.enteredClass == z.enteredClass && w.rank == z.rank &&
           w.classStart == z.classStart && w.whiteCards == z.whiteCards && w.zValue.value() == z.zValue.value() &&
           w.zText.bytes() == z.zText.bytes();
}

std::string recordedText(const ProjectStore& s, int a, int i, int v)
{
    const RecordedZ* z = s.recordedZ(a, i, v);
    return z == nullptr ? "-" : std::string(z->text.bytes()) + "/" + std::to_string(z->digits);
}

TEST(RecordedZ, TextAsTheFileHoldsIt)
{
    const struct {
        const char* typed;
        const char* recorded;  // "" : no Z
    } cases[] = {
        {"6,5", "6,5"},
        {"6.5", "6,5"},
        {"  6.5 ", "6,5"},
        {"1", "1"},
        {"1e2", "1e2"},
        {"007", "007"},
        {"0,99", ""},
        {"", ""},
        {"abc", ""},
        {"6,5,1", ""},
        {"1e39", ""},  // beyond the 6-byte real
        {"6|5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(recordedZText(c.typed), c.recorded);
    }
    // A text longer than a recorded Z holds gives way to the shortest text
    // of the same 6-byte value.
    const std::string longText = "6," + std::string(60, '5');
    const std::string shortText = recordedZText(longText);
    ASSERT_FALSE(shortText.empty());
    EXPECT_LE(shortText.size(), kRecordedZCapacity);
    EXPECT_EQ(recordedZValue(shortText).value(), Real6(recordedZValue(longText)).value());
    EXPECT_EQ(recordedZValue("6,5").value(), Real6(6.5L).value());
}

TEST(RecordedZ, EnregistrerRecordsAndReplacesAsAChange)
{
    StorePtr s = storeWithVariants();
    s->cursor = {2, 1, 2};
    s->working.zValue = 6.5L;
    s->working.zText = Cp1252View("6,5");
    s->setFormat(2);
    const std::uint64_t before = s->changeCount;
    ASSERT_TRUE(recordWorkingZ(*s));
    EXPECT_EQ(recordedText(*s, 2, 1, 2), "6,5/2");
    EXPECT_EQ(recordedText(*s, 2, 1, 1), "-");
    EXPECT_TRUE(s->unsavedChanges);
    EXPECT_EQ(s->changeCount, before + 1);

    // The same again changes nothing the file holds.
    s->markSaved();
    ASSERT_TRUE(recordWorkingZ(*s));
    EXPECT_FALSE(s->unsavedChanges);

    // Another Z, another Format: replaced.
    s->working.zValue = 3;
    s->working.zText = Cp1252View("3");
    s->setFormat(0);
    ASSERT_TRUE(recordWorkingZ(*s));
    EXPECT_EQ(recordedText(*s, 2, 1, 2), "3/0");
    EXPECT_TRUE(s->unsavedChanges);

    // A working Z whose text is missing or reads otherwise: the value's own.
    s->working.zValue = 2.25L;
    s->working.zText.clear();
    ASSERT_TRUE(recordWorkingZ(*s));
    EXPECT_EQ(recordedText(*s, 2, 1, 2), "2,25/0");
    s->working.zText = Cp1252View("9");
    ASSERT_TRUE(recordWorkingZ(*s));
    EXPECT_EQ(recordedText(*s, 2, 1, 2), "2,25/0");

    // A cursor on no variant of the archive records nothing.
    for (const SessionCursor c : {SessionCursor{2, 1, 0}, SessionCursor{2, 1, 4}, SessionCursor{3, 1, 1},
                                  SessionCursor{0, 0, 0}}) {
        s->cursor = c;
        s->markSaved();
        EXPECT_FALSE(recordWorkingZ(*s));
        EXPECT_FALSE(s->unsavedChanges);
    }
}

TEST(RecordedZ, SauverWritesALineAfterItsVariantAndReadsItBack)
{
    StorePtr s = storeWithVariants();
    // Without a recorded Z the file is what it always was.
    const std::string without = kHead + variantLines({}) + kEnd;
    EXPECT_EQ(projectFileBytes(*s).bytes(), without);

    ASSERT_TRUE(s->recordZ(2, 1, 1, Cp1252View("6,5"), 1));
    ASSERT_TRUE(s->recordZ(2, 1, 3, Cp1252View("12"), 0));
    const std::string with = kHead + variantLines({"z1|6,5|1|\r\n", "", "z3|12|0|\r\n"}) + kEnd;
    EXPECT_EQ(projectFileBytes(*s).bytes(), with);

    const StorePtr back = read(with);
    EXPECT_EQ(recordedText(*back, 2, 1, 1), "6,5/1");
    EXPECT_EQ(recordedText(*back, 2, 1, 2), "-");
    EXPECT_EQ(recordedText(*back, 2, 1, 3), "12/0");
    EXPECT_FALSE(back->unsavedChanges);
    EXPECT_EQ(projectFileBytes(*back).bytes(), with);
    EXPECT_EQ(projectFileBytes(*read(without)).bytes(), without);

    // A Z written with a point or blanks around it is taken in the form
    // "Sauver" writes.
    const StorePtr typed = read(kHead + variantLines({"z1| 6.5 |2|\r\n"}) + kEnd);
    EXPECT_EQ(recordedText(*typed, 2, 1, 1), "6,5/2");
}

// A reader that knows only the earlier lines skips a line of another
// letter: what it makes of a file with "z" lines is what it makes of the
// same file without them. Our reader applies that rule to any unknown
// letter, so a file whose "z" lines are renamed to a letter no reader knows
// is read as such a reader reads the file.
TEST(RecordedZ, AReaderOfTheEarlierLinesReadsTheRestUnchanged)
{
    const std::string with = kHead + variantLines({"z1|6,5|1|\r\n", "z2|2|0|\r\n", "z3|12|2|\r\n"}) +
                             "a 3|\r\nd Beta|\r\nn 1|\r\ni1 2 1|\r\np1 1 2 3|\r\nk 1|\r\nv1 4|\r\nz1|3|1|\r\n" + kEnd;
    std::string unknownLetter = with;
    std::string without;
    for (std::size_t at = 0; at < with.size();) {
        const std::size_t end = with.find("\r\n", at) + 2;
        const std::string line = with.substr(at, end - at);
        if (line[0] == 'z')
            unknownLetter[at] = 'q';
        else
            without += line;
        at = end;
    }
    const StorePtr withZ = read(with);
    const StorePtr skipped = read(unknownLetter);
    const StorePtr plain = read(without);
    EXPECT_TRUE(sameStore(*skipped, *plain));
    // Once the recorded Zs are forgotten, the same store as without them.
    EXPECT_FALSE(sameStore(*withZ, *plain));
    for (int a = 1; a <= kMaxActors; ++a)
        for (int i = 1; i <= kMaxIterations; ++i)
            for (int v = 1; v <= kMaxVariants; ++v)
                withZ->actors[a].iterations[i].variants[v].recordedZ = RecordedZ{};
    EXPECT_TRUE(sameStore(*withZ, *plain));
}

TEST(RecordedZ, ReaderRefusesAZLineThatDoesNotFit)
{
    const std::string line = "Fichier « essai.pdo », ligne ";
    const struct {
        std::string variants;  // the lines after "k 3|" (line 12 on)
        std::string message;
    } cases[] = {
        {variantLines({"z4|2|1|\r\n"}), line + "13 : la ligne « z » nomme la variante 4, que le rangement au-dessus n'a pas."},
        {"z1|2|1|\r\n" + variantLines({}), line + "12 : la ligne « z » nomme la variante 1, que le rangement au-dessus n'a pas."},
        {variantLines({"z2|2|1|\r\n"}), line + "13 : la ligne « z » nomme la variante 2, que le rangement au-dessus n'a pas."},
        {variantLines({"z1|2|1|\r\nz1|3|1|\r\n"}), line + "14 : une deuxième ligne « z » pour la variante 1."},
        {variantLines({"", "", "z1|2|1|\r\nz1|2|1|\r\n"}), line + "16 : une deuxième ligne « z » pour la variante 1."},
        {variantLines({"z1|0,5|1|\r\n"}), line + "13 : « 0,5 » n'est pas une valeur de Z (un nombre d'au moins 1)."},
        {variantLines({"z1||1|\r\n"}), line + "13 : «  » n'est pas une valeur de Z (un nombre d'au moins 1)."},
        {variantLines({"z1|x|1|\r\n"}), line + "13 : « x » n'est pas une valeur de Z (un nombre d'au moins 1)."},
        {variantLines({"z1|1e40|1|\r\n"}), line + "13 : « 1e40 » n'est pas une valeur de Z (un nombre d'au moins 1)."},
        {variantLines({"z1|2|3|\r\n"}), line + "13 : « 3 » n'est pas un nombre de décimales (0, 1 ou 2)."},
        {variantLines({"z1|2||\r\n"}), line + "13 : «  » n'est pas un nombre de décimales (0, 1 ou 2)."},
        {variantLines({"z1|2|01|\r\n"}), line + "13 : « 01 » n'est pas un nombre de décimales (0, 1 ou 2)."},
        {variantLines({"z1|2|1\r\n"}), line + "13 : la barre « | » qui ferme le nombre de décimales manque."},
        {variantLines({"z1|2\r\n"}), line + "13 : la barre « | » qui ferme la valeur de Z manque."},
        {variantLines({"z1 2|1|\r\n"}), line + "13 : la barre « | » qui ferme le numéro manque."},
        {variantLines({"z\r\n"}), line + "13 : le numéro de la ligne « z » manque."},
        {variantLines({"z0|2|1|\r\n"}), line + "13 : le numéro de variante 0 n'est pas entre 1 et 10."},
        {variantLines({"z123|2|1|\r\n"}), line + "13 : le numéro de la ligne « z » a plus de deux caractères."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variants);
        const StorePtr live = ProjectStore::allocate();
        const StorePtr staging = ProjectStore::allocate();
        try {
            readProjectBytes(Cp1252View(kHead + c.variants + kEnd), "essai.pdo", *live, *staging);
            ADD_FAILURE() << "accepted";
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(french(e.message()), c.message);
        }
    }
    // A "z" line of a ranking that has no variant line above it, in
    // another actor's ranking, or before any ranking.
    const StorePtr live = ProjectStore::allocate();
    const StorePtr staging = ProjectStore::allocate();
    const std::string otherActor = kHead + variantLines({}) + "a 3|\r\nd Beta|\r\nn 1|\r\ni1 2 1|\r\nz1|2|1|\r\n" + kEnd;
    EXPECT_THROW(readProjectBytes(Cp1252View(otherActor), "essai.pdo", *live, *staging), ProjectFileError);
    const std::string noRanking = "c A|a|1\r\nc B|b|2\r\na 1|\r\nz1|2|1|\r\n" + kEnd;
    try {
        readProjectBytes(Cp1252View(noRanking), "essai.pdo", *live, *staging);
        ADD_FAILURE() << "accepted";
    } catch (const ProjectFileError& e) {
        EXPECT_EQ(french(e.message()), line + "4 : la ligne « z » ne suit aucune ligne « i ».");
    }
}

TEST(RecordedZ, ANewVariantStartsWithNothingRecorded)
{
    // A file may leave a recorded Z in a slot beyond the count ("k" read
    // again after it): a variant made there later starts without it.
    const StorePtr s = read(kHead + variantLines({"", "", "z3|7|1|\r\n"}) + "k 2|\r\n" + kEnd);
    EXPECT_EQ(s->recordedZ(2, 1, 3), nullptr);
    EXPECT_EQ(projectFileBytes(*s).bytes().find("z3"), std::string::npos);
    s->cursor = {2, 1, 2};
    ASSERT_EQ(addFurtherVariant(*s), QuestionStep::Proceed);
    EXPECT_EQ(s->cursor.currentVariant, 3);
    EXPECT_EQ(s->recordedZ(2, 1, 3), nullptr);
    EXPECT_EQ(projectFileBytes(*s).bytes().find("z3"), std::string::npos);
}

TEST(RecordedZ, CalculationsWithEachVariantsOwnZ)
{
    StorePtr s = storeWithVariants();
    ASSERT_TRUE(s->recordZ(2, 1, 1, Cp1252View("6,5"), 2));
    ASSERT_TRUE(s->recordZ(2, 1, 3, Cp1252View("2"), 0));

    const std::vector<VariantName> missing = variantsWithoutRecordedZ(*s, ResultScope::AllActors);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].variant, 2);
    EXPECT_EQ(missing[0].actorName.bytes(), "Alpha");
    EXPECT_EQ(variantsInScope(*s, ResultScope::AllActors), 3);

    const auto sets = [&](bool digitsGiven) {
        ResultRequest request;
        request.recordedZ = true;
        request.digitsGiven = digitsGiven;
        request.digits = 1;
        request.zValues = {Real6(9)};  // ignored
        std::vector<std::string> out;
        computeResultSets(
            *s, request,
            [&](const ResultSet& set) {
                out.push_back(std::to_string(set.variant) + ":" + std::to_string(static_cast<double>(set.working.zValue.value())).substr(0, 4) +
                              "/" + std::to_string(set.digits));
            },
            [&](const ResultFailure&) { out.push_back("failure"); });
        return out;
    };
    EXPECT_EQ(sets(false), (std::vector<std::string>{"1:6.50/2", "3:2.00/0"}));
    EXPECT_EQ(sets(true), (std::vector<std::string>{"1:6.50/1", "3:2.00/1"}));
}

// ------------------------------------------------------------- pondo-calc

struct CalcRun {
    int status;
    std::string out;
    std::string err;
};

CalcRun run(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runPondoCalc(args, out, err, ',');
    return {status, out.str(), err.str()};
}

std::string dataFile(const char* name) { return std::string(KARDO_TEST_DATA) + "/" + name; }

// The log blocks of an output, each from its line of equal signs.
std::vector<std::string> blocks(const std::string& out)
{
    const std::string start = std::string(80, '=') + "\n" + "R\xC3\x89SULTATS";
    std::vector<std::string> found;
    for (std::size_t at = out.find(start); at != std::string::npos;) {
        const std::size_t next = out.find(start, at + 1);
        found.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return found;
}

TEST(RecordedZ, PondoCalcWithoutZTakesEachVariantsOwn)
{
    // Alpha's first ranking: variant 1 with Z 5 and 2 decimals, variant 2
    // without; Bêta's variant with Z 2,5 and no decimal.
    const std::string file = dataFile("calc_recorded_z.pdo");
    const CalcRun r = run({file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "pondo-calc : acteur 2 « Alpha », itération 1, variante 2 : pas de Z enregistré, variante "
                     "laissée de côté.\n");
    const std::vector<std::string> got = blocks(r.out);
    ASSERT_EQ(got.size(), 2u) << r.out;
    const std::vector<std::string> alpha = blocks(run({file, "--z", "5", "--decimals", "2"}).out);
    const std::vector<std::string> beta = blocks(run({file, "--z", "2,5", "--decimals", "0"}).out);
    ASSERT_EQ(alpha.size(), 3u);
    ASSERT_EQ(beta.size(), 3u);
    EXPECT_EQ(got[0], alpha[0]);
    EXPECT_EQ(got[1], beta[2]);

    // --decimals wins over the recorded Format.
    const std::vector<std::string> one = blocks(run({file, "--decimals", "1"}).out);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0], blocks(run({file, "--z", "5"}).out)[0]);

    // With --z or --z-range the recorded values are ignored.
    const CalcRun given = run({file, "--z", "3"});
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(blocks(given.out).size(), 3u);
    EXPECT_EQ(run({file, "--z-range", "2:3:1"}).status, 0);

    // The rows of an export carry each variant's Z and Format.
    const CalcRun csv = run({file, "--format", "csv"});
    EXPECT_EQ(csv.status, 1);
    EXPECT_NE(csv.out.find("Alpha,2,1,1,5,2,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(",3,1,1,2.5,0,"), std::string::npos) << csv.out;
    EXPECT_EQ(csv.out.find("Alpha,2,1,2,"), std::string::npos) << csv.out;

    // The summary, likewise, over the variants that have one.
    const CalcRun summary = run({file, "--summary"});
    EXPECT_EQ(summary.status, 1);
    EXPECT_NE(summary.out.find("Format : 2    Calculs : 2"), std::string::npos) << summary.out;

    // No variant with a recorded Z: nothing written, status 2.
    const CalcRun none = run({dataFile("calc_archive.pdo")});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "pondo-calc : aucune variante du fichier n'a de Z enregistré : donnez --z ou --z-range.\n");
}

}  // namespace
