#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/browser.hpp"
#include "core/exports.hpp"
#include "core/numbers.hpp"
#include "core/project_file.hpp"
#include "core/results_model.hpp"
#include "core/summary.hpp"
#include "core/weights.hpp"
#include "core/z_sweep.hpp"

using namespace kardo;

namespace {

std::string dataFile(const std::string& name) { return std::string(KARDO_TEST_DATA) + "/" + name; }

StorePtr loaded(const std::string& name)
{
    StorePtr live = ProjectStore::allocate();
    StorePtr staging = ProjectStore::allocate();
    readProjectFile(dataFile(name), *live, *staging);
    return staging;
}

// ------------------------------------------------------------------ Z sweeps

TEST(ZSweep, StepsAreExactDecimalsReadAsTypedInTheZField)
{
    struct Case {
        const char* range;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"2:3:0,5", {"2", "2.5", "3"}},
        {"2:3:0.3", {"2", "2.3", "2.6", "2.9"}},  // HIGH not reached: the last step below it
        {"5:5:1", {"5"}},
        {"1:2:0,1", {"1", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2"}},
        {"1,08:1,09:0,005", {"1.08", "1.085", "1.09"}},
        {"1e0:2E0:5e-1", {"1", "1.5", "2"}},
    };
    for (const Case& c : cases) {
        const ZSweep s = expandZSweep(c.range);
        ASSERT_EQ(s.refusal.problem, ZProblem::None) << c.range;
        EXPECT_EQ(s.texts, c.texts) << c.range;
        ASSERT_EQ(s.values.size(), c.texts.size()) << c.range;
        for (std::size_t k = 0; k < s.values.size(); ++k) {
            // The same 6-byte value as the text typed in the Z field.
            const ZValueReading typed = readZValue(c.texts[k]);
            ASSERT_TRUE(typed.z.has_value());
            EXPECT_EQ(s.values[k].value(), typed.z->value()) << c.range << " #" << k;
        }
    }
    // Adding 0.1 in binary ten times does not land on 2: the sweep does.
    Extended binary = 1;
    for (int k = 0; k < 10; ++k)
        binary += 0.1L;
    EXPECT_NE(binary, 2.0L);
    EXPECT_EQ(expandZSweep("1:2:0,1").values.back().value(), 2.0L);
}

TEST(ZSweep, RefusalsNameTheProblemAndTheText)
{
    struct Case {
        const char* range;
        ZProblem problem;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"2:3", ZProblem::RangeSyntax, "2:3"},
        {"2:3:1:4", ZProblem::RangeSyntax, "2:3:1:4"},
        {"2:3:0", ZProblem::StepNotPositive, "0"},
        {"2:3:-1", ZProblem::StepNotPositive, "-1"},
        {"3:2:1", ZProblem::HighBelowLow, "2"},
        {"0,5:2:0,5", ZProblem::BelowOne, "0,5"},  // every Z at least 1
        {"1:x:1", ZProblem::Unreadable, "x"},
        {"1:2:y", ZProblem::Unreadable, "y"},
        {"1 :2:1", ZProblem::Unreadable, "1 "},    // a trailing blank, as in the Z field
        {"1:1e39:1e37", ZProblem::TooLarge, "1e39"},
        {"1:100000:1", ZProblem::TooManyValues, "1:100000:1"},
        {"1:2:0,0000000000000000001", ZProblem::RangeTooPrecise, "0,0000000000000000001"},
    };
    for (const Case& c : cases) {
        const ZSweep s = expandZSweep(c.range);
        EXPECT_EQ(s.refusal.problem, c.problem) << c.range;
        EXPECT_EQ(s.refusal.text, c.text) << c.range;
        EXPECT_TRUE(s.values.empty()) << c.range;
    }
}

// The largest sweep gives exactly kMaxZSweepValues values, its last one
// HIGH itself; one step more is refused, whole or decimal steps alike.
TEST(ZSweep, TheLimitOfValuesIsReachedAndNotPassed)
{
    ASSERT_EQ(kMaxZSweepValues, 10000u);
    struct Case {
        const char* range;
        const char* last;  // nullptr: refused
    };
    const std::vector<Case> cases = {
        {"1:10000:1", "10000"},
        {"1:10001:1", nullptr},
        {"1:1000,9:0,1", "1000.9"},
        {"1:1001:0,1", nullptr},
        {"2:10001:1", "10001"},
    };
    for (const Case& c : cases) {
        const ZSweep s = expandZSweep(c.range);
        if (c.last == nullptr) {
            EXPECT_EQ(s.refusal.problem, ZProblem::TooManyValues) << c.range;
            EXPECT_EQ(s.refusal.text, c.range);
            EXPECT_TRUE(s.values.empty()) << c.range;
            continue;
        }
        ASSERT_EQ(s.refusal.problem, ZProblem::None) << c.range;
        ASSERT_EQ(s.values.size(), kMaxZSweepValues) << c.range;
        ASSERT_EQ(s.texts.size(), kMaxZSweepValues) << c.range;
        EXPECT_EQ(s.texts.back(), c.last) << c.range;
        EXPECT_EQ(s.values.back().value(), readZValue(c.last).z->value()) << c.range;
    }
}

// ------------------------------------------------------------- results model

TEST(ResultsModel, EveryStoredVariantForEveryZAsResultTakesItBack)
{
    StorePtr s = loaded("calc_archive.pdo");
    s->setFormat(1);
    const ProjectStore before = *s;
    ResultRequest request;
    request.zValues = {Real6(5), Real6(2.5L)};
    request.digits = 2;

    std::vector<ResultSet> sets;
    int failures = 0;
    computeResultSets(*s, request, [&](const ResultSet& r) { sets.push_back(r); },
                      [&](const ResultFailure&) { ++failures; });
    EXPECT_EQ(failures, 0);
    // Alpha 1/1, Alpha 1/2, Bêta 1/1 (Alpha's iteration 2 has no variant),
    // each for Z = 5 then Z = 2.5.
    const std::vector<std::vector<int>> order = {{2, 1, 1}, {2, 1, 1}, {2, 1, 2}, {2, 1, 2}, {3, 1, 1}, {3, 1, 1}};
    ASSERT_EQ(sets.size(), order.size());
    StorePtr check = ProjectStore::allocate();
    *check = before;
    check->setFormat(2);
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const ResultSet& r = sets[k];
        EXPECT_EQ((std::vector<int>{r.actor, r.iteration, r.variant}), order[k]);
        EXPECT_EQ(r.digits, 2);
        EXPECT_EQ(r.working.zValue.value(), (k % 2 == 0 ? 5.0L : 2.5L));
        takeVariantBack(*check, r.actor, r.iteration, r.variant);
        check->working.zValue = r.working.zValue;
        const WeightResults expected = computeWeights(*check);
        EXPECT_EQ(r.working.enteredClass, check->working.enteredClass);
        EXPECT_EQ(r.working.actorName.bytes(), check->working.actorName.bytes());
        EXPECT_EQ(r.results.normalizedWeight, expected.normalizedWeight) << k;
        EXPECT_EQ(r.results.weight, expected.weight) << k;
    }
    // The project in hand is only read.
    EXPECT_EQ(s->working.rank, before.working.rank);
    EXPECT_EQ(s->cursor.currentActor, before.cursor.currentActor);
    EXPECT_EQ(s->DecimalDigits, 1);
}

TEST(ResultsModel, ScopesAndFailures)
{
    StorePtr s = loaded("calc_archive.pdo");
    takeVariantBack(*s, 2, 1, 2);
    s->working.whiteCards[1] = 7;  // the working ranking as the table shows it, not yet the archive's
    auto collect = [&](ResultScope scope) {
        std::vector<std::vector<int>> seen;
        computeResultSets(*s, {scope, {Real6(3)}, 1},
                          [&](const ResultSet& r) {
                              seen.push_back({r.actor, r.iteration, r.variant, r.working.whiteCards[1]});
                          },
                          [](const ResultFailure&) { FAIL(); });
        return seen;
    };
    EXPECT_EQ(collect(ResultScope::CurrentVariant), (std::vector<std::vector<int>>{{2, 1, 2, 7}}));
    EXPECT_EQ(collect(ResultScope::CurrentActor), (std::vector<std::vector<int>>{{2, 1, 1, 0}, {2, 1, 2, 2}}));
    EXPECT_EQ(collect(ResultScope::AllActors).size(), 3u);

    // A variant that does not calculate is reported; the next one goes on.
    StorePtr single = loaded("calc_single_class.pdo");
    std::vector<ResultFailure> failures;
    std::vector<int> actors;
    computeResultSets(*single, {ResultScope::AllActors, {Real6(5), Real6(6)}, 1},
                      [&](const ResultSet& r) { actors.push_back(r.actor); },
                      [&](const ResultFailure& f) { failures.push_back(f); });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].actorName.bytes(), "Solo");
    EXPECT_EQ(failures[1].z.value(), 6.0L);
    EXPECT_THROW(std::rethrow_exception(failures[0].error), DivisionByZeroError);
    EXPECT_FALSE(failures[0].message.empty());
    EXPECT_EQ(actors.size(), 2u);
}

// ------------------------------------------------------------------ escaping

TEST(ExportEscaping, TextsStayOneFieldInEveryFormat)
{
    struct Case {
        std::string text, csv, csv2, tsv, json, xml;
    };
    const std::vector<Case> cases = {
        {"Délai", "Délai", "Délai", "Délai", "\"Délai\"", "Délai"},
        {"a,b", "\"a,b\"", "a,b", "a,b", "\"a,b\"", "a,b"},
        {"a;b", "a;b", "\"a;b\"", "a;b", "\"a;b\"", "a;b"},
        {"dit \"x\"", "\"dit \"\"x\"\"\"", "\"dit \"\"x\"\"\"", "dit \"x\"", "\"dit \\\"x\\\"\"", "dit &quot;x&quot;"},
        {"a\tb", "a\tb", "a\tb", "a\\tb", "\"a\\u0009b\"", "a&#9;b"},
        {"a\r\nb", "\"a\r\nb\"", "\"a\r\nb\"", "a\\r\\nb", "\"a\\u000d\\u000ab\"", "a&#13;&#10;b"},
        {"c:\\x", "c:\\x", "c:\\x", "c:\\\\x", "\"c:\\\\x\"", "c:\\x"},
        {"<&'>", "<&'>", "<&'>", "<&'>", "\"<&'>\"", "&lt;&amp;&apos;&gt;"},
        // A text a spreadsheet would take for a formula: an apostrophe
        // first in every format a spreadsheet opens, decided before the
        // escaping (so tsv's tab becomes '\t); json and xml keep the text.
        {"=1+2", "'=1+2", "'=1+2", "'=1+2", "\"=1+2\"", "=1+2"},
        {"+x", "'+x", "'+x", "'+x", "\"+x\"", "+x"},
        {"-x", "'-x", "'-x", "'-x", "\"-x\"", "-x"},
        {"@x", "'@x", "'@x", "'@x", "\"@x\"", "@x"},
        {"\tx", "'\tx", "'\tx", "'\\tx", "\"\\u0009x\"", "&#9;x"},
        {"\rx", "\"'\rx\"", "\"'\rx\"", "'\\rx", "\"\\u000dx\"", "&#13;x"},
        {"=a,b", "\"'=a,b\"", "'=a,b", "'=a,b", "\"=a,b\"", "=a,b"},
        // The same characters further on are plain text.
        {"a=b+c-d@e", "a=b+c-d@e", "a=b+c-d@e", "a=b+c-d@e", "\"a=b+c-d@e\"", "a=b+c-d@e"},
        {" =x", " =x", " =x", " =x", "\" =x\"", " =x"},
        // A control byte that XML 1.0 cannot hold at all.
        {std::string("a\x01" "b"), std::string("a\x01" "b"), std::string("a\x01" "b"), std::string("a\x01" "b"),
         "\"a\\u0001b\"", "a\xEF\xBF\xBD" "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exportText(exportFormat(ExportFormat::Csv), c.text), c.csv) << c.text;
        EXPECT_EQ(exportText(exportFormat(ExportFormat::Csv2), c.text), c.csv2) << c.text;
        EXPECT_EQ(exportText(exportFormat(ExportFormat::Tsv), c.text), c.tsv) << c.text;
        EXPECT_EQ(exportText(exportFormat(ExportFormat::Json), c.text), c.json) << c.text;
        EXPECT_EQ(exportText(exportFormat(ExportFormat::Xmcda), c.text), c.xml) << c.text;
    }
}

TEST(ExportFormats, NamesAndNumbersAsTheResultsTableShowsThem)
{
    for (const char* name : {"csv", "csv2", "tsv", "json", "xmcda"}) {
        const ExportFormatInfo* f = exportFormatNamed(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->id, name);
        EXPECT_EQ(&exportFormat(f->format), f) << name;
    }
    for (const char* name : {"", "CSV", "report", "xml", "csv "})
        EXPECT_EQ(exportFormatNamed(name), nullptr) << name;

    // The worked example (Format 1): 2.33 non-normalized, 21.9 normalized;
    // Z = 1.085 keeps its 6-byte value and shows as typed. Alpha is the
    // second actor of the file.
    StorePtr s = loaded("calc_archive.pdo");
    std::vector<ResultSet> sets;
    computeResultSets(*s, {ResultScope::AllActors, {*readZValue("1,085").z}, 1},
                      [&](const ResultSet& r) { sets.push_back(r); }, [](const ResultFailure&) { FAIL(); });
    sets.resize(1);
    const std::string csv2 = exportRows(ExportFormat::Csv2, *s, sets);
    EXPECT_NE(csv2.find("Alpha;2;1;1;1,085;1;1;Cti;Co\xC3\xBBts d'implantation;1;1;"), std::string::npos) << csv2;
    computeResultSets(*s, {ResultScope::AllActors, {Real6(5)}, 1}, [&](const ResultSet& r) { sets.push_back(r); },
                      [](const ResultFailure&) {});
    sets.erase(sets.begin());
    sets.resize(1);
    EXPECT_NE(exportRows(ExportFormat::Csv, *s, sets).find("Alpha,2,1,1,5,1,3,Q,Qualit\xC3\xA9,2,2.33,21.9\r\n"),
              std::string::npos);
    EXPECT_NE(exportRows(ExportFormat::Csv2, *s, sets).find("Alpha;2;1;1;5;1;3;Q;Qualit\xC3\xA9;2;2,33;21,9\r\n"),
              std::string::npos);
    EXPECT_NE(
        exportRows(ExportFormat::Tsv, *s, sets).find("Alpha\t2\t1\t1\t5\t1\t3\tQ\tQualit\xC3\xA9\t2\t2.33\t21.9\n"),
        std::string::npos);
    EXPECT_NE(exportRows(ExportFormat::Json, *s, sets).find("{\"acteur\":\"Alpha\",\"num_acteur\":2,\"iteration\":1,"),
              std::string::npos);
    // The actor's number as in the XMCDA ids.
    EXPECT_NE(exportRows(ExportFormat::Xmcda, *s, sets).find("<criteriaValues id=\"a2-i1-v1-z5-s1\" name=\"Alpha,"),
              std::string::npos);
    EXPECT_EQ(exportRows(ExportFormat::Json, *s, {}), "[]\n");
}

// ------------------------------------------------------------------ summary

ResultSet syntheticSet(int actor, const char* name, int n, const std::vector<Extended>& normalized)
{
    ResultSet r;
    r.actor = actor;
    r.iteration = 1;
    r.variant = 1;
    r.digits = 1;
    r.criteriaCount = n;
    r.working.actorName = Cp1252View(name);
    for (int t = 1; t <= n; ++t)
        r.results.normalizedWeight[t] = Real6(normalized[static_cast<std::size_t>(t - 1)]);
    return r;
}

TEST(Summary, MedianAndMeanAreExactFromTheShownValues)
{
    // Criterion 1 over eight sets: 0.1 and seven zeros, mean 0.0125 exactly,
    // rounded half away from zero to 0.013 (not to the even 0.012); median
    // of an even count, the mean of 0 and 0. Criterion 2: values such as
    // 33.3 count as shown, whatever the tail of their 6-byte value.
    SummaryBuilder b(1);
    b.add(syntheticSet(2, "Ann", 2, {0.1L, 33.3L}));
    for (int k = 0; k < 7; ++k)
        b.add(syntheticSet(k < 3 ? 2 : 4, k < 3 ? "Ann" : "Bob", 2, {0, 33.3L + k}));
    const std::vector<SummaryRow> rows = b.rows();
    ASSERT_EQ(rows.size(), 6u);  // tous, Ann, Bob; two criteria each
    EXPECT_TRUE(rows[0].allActors);
    EXPECT_EQ(rows[0].count, 8u);
    EXPECT_EQ(scaledText(rows[0].mean, 3, '.', false), "0.013");
    EXPECT_EQ(scaledText(rows[0].median, 3, '.', false), "0.000");
    EXPECT_EQ(scaledText(rows[0].maximum, 3, ',', true), "0,1");
    EXPECT_EQ(scaledText(rows[0].minimum, 3, ',', true), "0");
    // Criterion 2, tous: 33.3, 33.3 .. 39.3 -> median (35.3 + 36.3) / 2.
    EXPECT_EQ(scaledText(rows[1].median, 3, '.', false), "35.800");
    EXPECT_EQ(scaledText(rows[1].mean, 3, '.', false), "35.925");  // 287.4 / 8
    // Ann: four sets (actor 2), Bob: four (actor 4), in actor order.
    EXPECT_EQ(rows[2].actorName.bytes(), "Ann");
    EXPECT_EQ(rows[2].count, 4u);
    EXPECT_EQ(rows[4].actorName.bytes(), "Bob");
    EXPECT_EQ(scaledText(rows[5].median, 3, '.', false), "37.800");  // 36.3 37.3 38.3 39.3
}


TEST(Summary, ReportLinesAlignTheDecimalCommas)
{
    StorePtr s = loaded("calc_archive.pdo");
    SummaryBuilder b(1);
    std::uint64_t sets = 0;
    computeResultSets(*s, {ResultScope::AllActors, {Real6(5)}, 1},
                      [&](const ResultSet& r) { b.add(r); ++sets; }, [](const ResultFailure&) { FAIL(); });
    const std::vector<std::string> lines = summaryReportLines(*s, b.rows(), 1, sets, ',');
    // Title, Format and count, heading, rule; 4 lines of "tous", a blank
    // line, 4 of Alpha, a blank line, 4 of Bêta; the closing rule.
    ASSERT_EQ(lines.size(), 4u + 4 + 1 + 4 + 1 + 4 + 1);
    EXPECT_EQ(lines[1], "    Format : 1    Calculs : 3");
    // tous, criterion 1: 9.4, 7.1, 41.7 -> min 7,1, median 9,400, mean
    // 58.2 / 3 = 19,400, max 41,7; commas in columns 64, 74, 84 and 94.
    const std::string& first = lines[4];
    EXPECT_EQ(first.substr(0, 4), "tous");
    EXPECT_EQ(first.substr(11, 35), "1 - (Cti) Co\xFBts d'implantation.....");
    EXPECT_EQ(first.substr(56, 1), "3");
    EXPECT_EQ(first.substr(60, 5), "  7,1");
    EXPECT_EQ(first.substr(71, 6), " 9,400");
    EXPECT_EQ(first.substr(81, 6), "19,400");
    EXPECT_EQ(first.substr(91, 4), "41,7");
    EXPECT_EQ(lines[8], std::string(100, ' '));
    EXPECT_EQ(lines[9].substr(0, 6), "Alpha ");
    EXPECT_EQ(lines[14].substr(0, 5), "B\xEAta ");

    // Under English settings, points in the same columns.
    const std::vector<std::string> english = summaryReportLines(*s, b.rows(), 1, sets, '.');
    ASSERT_EQ(english.size(), lines.size());
    EXPECT_EQ(english[4].substr(60, 35), "  7.1       9.400    19.400    41.7");
}

}  // namespace
