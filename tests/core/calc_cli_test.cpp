#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "core/project_file.hpp"
#include "core/text.hpp"
#include "temp_dir.hpp"
#include "tools/calc_cli.hpp"

using namespace kardo;

namespace {

struct CalcRun {
    int status;
    std::string out;
    std::string err;
};

// Under French regional settings unless a separator is given.
CalcRun run(const std::vector<std::string>& args, char decimalSeparator = ',')
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runPondoCalc(args, out, err, decimalSeparator);
    return {status, out.str(), err.str()};
}

TEST(PondoCalc, PrintsTheWeightsOfTheWorkedExample)
{
    const CalcRun r = run({"--classes", "1,2,2,3", "--white", "0,1", "--z", "5"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "critère\tclasse\tpoids\tnormé\n"
              "1\t1\t1\t9,4\n"
              "2\t2\t2,33\t21,8\n"
              "3\t2\t2,33\t21,9\n"
              "4\t3\t5\t46,9\n");
    EXPECT_EQ(r.err, "");
}

TEST(PondoCalc, OptionalArgumentsAndTheirForms)
{
    // No --white: every gap holds 0 cards; Z with a point; two decimals.
    const CalcRun r = run({"--z=1.085", "--decimals", "2", "--classes=2,1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "critère\tclasse\tpoids\tnormé\n1\t2\t1,08\t51,92\n2\t1\t1\t48,08\n");
}

TEST(PondoCalc, RefusalsGoToStandardErrorWithStatus2)
{
    const std::vector<std::vector<std::string>> refused = {
        {"--classes", "1,3,3", "--z", "2"},                    // class 2 missing
        {"--classes", "1,1", "--z", "2"},                      // a single class
        {"--classes", "1", "--z", "2"},                        // one criterion
        {"--classes", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,"
                      "34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50",
         "--z", "2"},                                          // 50 criteria
        {"--classes", "1,2,4", "--z", "2"},                    // class above n
        {"--classes", "0,1", "--z", "2"},                      // class 0
        {"--classes", "1,x", "--z", "2"},                      // not a number
        {"--classes", "1,,2", "--z", "2"},                     // empty entry
        {"--classes", "1,2", "--z", "0,5"},                    // Z below 1
        {"--classes", "1,2", "--z", "abc"},                    // Z unreadable
        {"--classes", "1,2", "--z", "2 "},                     // trailing blank
        {"--classes", "1,2", "--z", "1e39"},                   // beyond the 6-byte real
        {"--classes", "1,2"},                                  // no Z
        {"--z", "2"},                                          // no classes
        {"--classes", "1,2,3", "--white", "1", "--z", "2"},    // too few gaps
        {"--classes", "1,2", "--white", "1,2", "--z", "2"},    // too many gaps
        {"--classes", "1,2", "--white", "-1", "--z", "2"},     // negative count
        {"--classes", "1,2", "--z", "2", "--decimals", "3"},   // unknown format
        {"--classes", "1,2", "--z", "2", "--verbose"},         // unknown option
        {"--classes", "1,2", "--z", "2", "--z", "3"},          // given twice
        {"--classes", "1,2", "--z"},                           // value missing
        {"fichier.pdo"},                                       // a file without Z
        {"a.pdo", "b.pdo", "--z", "2"},                        // two files
    };
    for (const auto& args : refused) {
        const CalcRun r = run(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(r.status, 2) << joined;
        EXPECT_EQ(r.out, "") << joined;
        EXPECT_EQ(r.err.rfind("pondo-calc : ", 0), 0u) << joined << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined << r.err;
    }
}

// ---------------------------------------------------------------- file mode

std::string dataFile(const std::string& name) { return std::string(KARDO_TEST_DATA) + "/" + name; }

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t blockCount(const std::string& out)
{
    std::size_t count = 0;
    for (std::size_t p = out.find("R\u00c9SULTATS :\n"); p != std::string::npos;
         p = out.find("R\u00c9SULTATS :\n", p + 1))
        ++count;
    return count;
}

TEST(PondoCalcFile, PrintsTheLogBlockOfEveryVariantInArchiveOrder)
{
    // Alpha: iteration 1 with two variants (the worked example, then white
    // cards 2 and 0), iteration 2 without variants (skipped); Bêta: one
    // variant of two classes with 12 white cards between them.
    const CalcRun r = run({dataFile("calc_archive.pdo"), "--z", "5"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, readAll(dataFile("calc_archive_z5.txt")));
}

TEST(PondoCalcFile, SameWeightsAsTheRankingGivenByItsClasses)
{
    // The first variant of the archive is the ranking 1,2,2,3 with the white
    // cards 0,1: the file mode must find the same weights.
    const CalcRun file = run({"--decimals", "2", "--z=5", dataFile("calc_archive.pdo")});
    const CalcRun classes = run({"--classes", "1,2,2,3", "--white", "0,1", "--z", "5", "--decimals", "2"});
    ASSERT_EQ(file.status, 0) << file.err;
    ASSERT_EQ(classes.status, 0) << classes.err;
    EXPECT_NE(file.out.find("    Format : 2\n"), std::string::npos);
    std::istringstream table(classes.out);
    std::string line;
    std::getline(table, line);  // heading
    std::size_t from = 0;
    while (std::getline(table, line)) {
        const std::string normalized = line.substr(line.rfind('\t') + 1);
        const std::size_t at = file.out.find(normalized + " ", from);
        EXPECT_NE(at, std::string::npos) << normalized;
        from = at;
    }
}

TEST(PondoCalcFile, FilesThatDoNotLoadOrCalculate)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::size_t blocks;     // on standard output
        std::string errorPart;  // in the one line of standard error
    };
    const std::vector<Case> cases = {
        {"damaged value", {dataFile("calc_damaged.pdo"), "--z", "5"}, 2, 0,
         "calc_damaged.pdo \u00bb, ligne 8 : \u00ab x \u00bb n'est pas un nombre entier d\u00e9cimal."},
        {"missing file", {dataFile("absent.pdo"), "--z", "5"}, 2, 0, "est introuvable"},
        {"lines ended by carriage returns alone", {dataFile("calc_cr_only.pdo"), "--z", "5"}, 2, 0,
         "calc_cr_only.pdo \u00bb ne sont pas reconnues : ses lignes se terminent par un retour chariot seul"},
        {"single class", {dataFile("calc_single_class.pdo"), "--z", "5"}, 1, 1,
         "acteur 1 \u00ab Solo \u00bb, it\u00e9ration 1, variante 1 : calcul impossible : "},
        // Ranks changed after the white cards, in a file written before
        // that was refused: the variant named with the reason.
        {"ranks disagreeing with the white cards", {dataFile("calc_stale_class_starts.pdo"), "--z", "5"}, 1, 1,
         "acteur 2 \u00ab Jean \u00bb, it\u00e9ration 1, variante 1 : calcul impossible : Les rangs de ce rangement "
         "ne correspondent pas aux classes de ses cartes blanches"},
        // The command line is checked before the file is read.
        {"Z below 1", {dataFile("calc_damaged.pdo"), "--z", "0,5"}, 2, 0, "Z doit \u00eatre"},
        {"Z missing and none recorded", {dataFile("calc_archive.pdo")}, 2, 0, "n'a de Z enregistr\u00e9"},
        {"bad format", {dataFile("calc_archive.pdo"), "--z", "2", "--decimals", "4"}, 2, 0, "--decimals"},
        {"with classes", {dataFile("calc_archive.pdo"), "--z", "2", "--classes", "1,2"}, 2, 0, "--classes"},
        {"with white", {dataFile("calc_archive.pdo"), "--z", "2", "--white", "1"}, 2, 0, "--white"},
    };
    for (const Case& c : cases) {
        const CalcRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_EQ(blockCount(r.out), c.blocks) << c.what;
        if (c.blocks == 0) {
            EXPECT_EQ(r.out, "") << c.what;
        }
        EXPECT_EQ(r.err.rfind("pondo-calc : ", 0), 0u) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << "\n" << r.err;
    }
    // The variant that calculates is printed whole, after the one that fails.
    const CalcRun r = run({dataFile("calc_single_class.pdo"), "--z", "5"});
    EXPECT_NE(r.out.find("    Acteur : Alpha  Iteration : 1    Variante : 1\n"), std::string::npos);
    EXPECT_NE(r.out.find("46,9"), std::string::npos);
}

TEST(PondoCalcFile, TextForPeopleTakesTheSeparatorOfTheSettings)
{
    // French settings (a comma) and English ones (a point): the table of a
    // ranking, the report (each number on its separator's column) and the
    // Z of a message follow them; the exports keep their own separators.
    struct Case {
        char separator;
        const char* table;
        const char* report;
        const char* failedZ;
    };
    const Case cases[] = {
        {',', "calc_example.txt", "calc_archive_z5.txt", "variante 1, Z = 6,5 : calcul impossible"},
        {'.', "calc_example_point.txt", "calc_archive_z5_point.txt", "variante 1, Z = 6.5 : calcul impossible"},
    };
    std::map<std::string, std::string> exports;
    for (const Case& c : cases) {
        const CalcRun table = run({"--classes", "1,2,2,3", "--white", "0,1", "--z", "5"}, c.separator);
        EXPECT_EQ(table.out, readAll(dataFile(c.table))) << c.separator;
        const CalcRun report = run({dataFile("calc_archive.pdo"), "--z", "5"}, c.separator);
        EXPECT_EQ(report.status, 0) << report.err;
        EXPECT_EQ(report.out, readAll(dataFile(c.report))) << c.separator;
        // Z typed with either separator.
        EXPECT_EQ(run({dataFile("calc_archive.pdo"), "--z", "2.5"}, c.separator).out,
                  run({dataFile("calc_archive.pdo"), "--z", "2,5"}, c.separator).out);
        const CalcRun failing = run({dataFile("calc_single_class.pdo"), "--z", "5", "--z", "6,5"}, c.separator);
        EXPECT_NE(failing.err.find(c.failedZ), std::string::npos) << failing.err;

        for (const char* format : {"csv", "csv2", "tsv", "json", "xmcda"}) {
            for (const bool summary : {false, true}) {
                if (summary && std::string(format) == "xmcda")
                    continue;
                std::vector<std::string> args = {dataFile("calc_archive.pdo"), "--z", "2,5", "--format", format};
                if (summary)
                    args.push_back("--summary");
                const CalcRun r = run(args, c.separator);
                EXPECT_EQ(r.status, 0) << r.err;
                const std::string key = format + std::string(summary ? " --summary" : "");
                if (c.separator == ',')
                    exports[key] = r.out;
                else
                    EXPECT_EQ(r.out, exports[key]) << key;
            }
        }
    }
    // The report of --summary: the statistics on the separators' columns.
    const CalcRun summary = run({dataFile("calc_archive.pdo"), "--z", "5", "--summary"}, '.');
    EXPECT_NE(summary.out.find("  7.1       9.400    19.400    41.7     \n"), std::string::npos) << summary.out;
}

TEST(PondoCalc, HelpPrintsTheUsage)
{
    const CalcRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--classes"), std::string::npos);
    EXPECT_NE(r.out.find("FICHIER.pdo"), std::string::npos);
}


// ------------------------------------------------------- exports and sweeps

CalcRun runWithInput(const std::vector<std::string>& args, const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runPondoCalc(args, in, out, err, ',');
    return {status, out.str(), err.str()};
}

TEST(PondoCalcExports, RefusalsOfTheNewOptionsComeBeforeTheFileIsRead)
{
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;
    };
    // The damaged file would be refused too: the command line comes first.
    const std::string damaged = dataFile("calc_damaged.pdo");
    const std::vector<Case> cases = {
        {{damaged, "--z", "5", "--format", "xml"}, "--format vaut report, csv, csv2, tsv, json ou xmcda : \u00ab xml \u00bb"},
        {{damaged, "--z", "5", "--format", "xmcda", "--summary"}, "--summary ne s'\u00e9crit pas au format xmcda"},
        {{damaged, "--z-range", "2:3"}, "--z-range attend BAS:HAUT:PAS"},
        {{damaged, "--z-range", "2:3:0"}, "le pas doit \u00eatre positif : \u00ab 0 \u00bb"},
        {{damaged, "--z-range", "3:2:1"}, "la borne haute est inf\u00e9rieure \u00e0 la borne basse : \u00ab 2 \u00bb"},
        {{damaged, "--z-range", "0,5:2:0,5"}, "Z doit \u00eatre un nombre d'au moins 1 : \u00ab 0,5 \u00bb"},
        {{damaged, "--z-range", "1:1e6:0,01"}, "plus de 10000 valeurs de Z"},
        {{damaged, "--z", "2", "--z", "x"}, "Z doit \u00eatre un nombre d'au moins 1 : \u00ab x \u00bb"},
        {{damaged, "--z", "2", "--format", "csv", "--format", "json"}, "--format est donn\u00e9e deux fois"},
        {{"--classes", "1,2", "--z", "2", "--format", "csv"}, "--format ne s'emploie qu'avec un fichier de projet"},
        {{"--classes", "1,2", "--z-range", "2:3:1"}, "--z-range ne s'emploie qu'avec un fichier de projet"},
        {{"--classes", "1,2", "--z", "2", "--summary"}, "--summary ne s'emploie qu'avec un fichier de projet"},
    };
    for (const Case& c : cases) {
        const CalcRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.errorPart;
        EXPECT_EQ(r.out, "") << c.errorPart;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(PondoCalcExports, SeveralZGiveTheBlocksOfEachZInTurnForEveryVariant)
{
    // --z 5 then the sweep 2:3:1: each variant for 5, 2 and 3, in that order.
    const CalcRun all = run({dataFile("calc_archive.pdo"), "--z", "5", "--z-range", "2:3:1"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(blockCount(all.out), 9u);
    std::vector<std::string> zs;
    for (std::size_t p = all.out.find("Valeur Z : "); p != std::string::npos; p = all.out.find("Valeur Z : ", p + 1))
        zs.push_back(all.out.substr(p + 11, all.out.find('\n', p) - p - 11));
    EXPECT_EQ(zs, (std::vector<std::string>{"5", "2", "3", "5", "2", "3", "5", "2", "3"}));
    // Each block is the one a run with that Z alone prints.
    const CalcRun two = run({dataFile("calc_archive.pdo"), "--z", "2"});
    const std::string blockEnd = "=\n" + std::string(10, ' ') + "\n";
    const std::size_t end = two.out.find(blockEnd);
    ASSERT_NE(end, std::string::npos);
    const std::string firstBlockOfTwo = two.out.substr(0, end + blockEnd.size());
    EXPECT_EQ(all.out.find(firstBlockOfTwo), all.out.find("Valeur Z : 2") - firstBlockOfTwo.find("Valeur Z : 2"));

    // A variant that fails is named once per Z, with its Z.
    const CalcRun failing = run({dataFile("calc_single_class.pdo"), "--z", "5", "--z", "6,5"});
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(blockCount(failing.out), 2u);
    EXPECT_NE(failing.err.find("variante 1, Z = 5 : calcul impossible"), std::string::npos) << failing.err;
    EXPECT_NE(failing.err.find("variante 1, Z = 6,5 : calcul impossible"), std::string::npos) << failing.err;
    EXPECT_EQ(std::count(failing.err.begin(), failing.err.end(), '\n'), 2);
}

TEST(PondoCalcExports, StandardInputAndVersion)
{
    const std::string project = readAll(dataFile("calc_archive.pdo"));
    const CalcRun fromInput = runWithInput({"-", "--z", "5", "--format", "csv"}, project);
    const CalcRun fromFile = run({dataFile("calc_archive.pdo"), "--z", "5", "--format", "csv"});
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);

    const CalcRun bad = runWithInput({"-", "--z", "5"}, "c Titre|C|1\r\nx\r\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("(entr\u00e9e standard)"), std::string::npos) << bad.err;

    // Standard input holds at most a project file's size: exactly that
    // reads, one byte more is refused.
    const std::string atTheLimit =
        project.substr(0, project.size() - 5) + std::string(kMaxProjectFileBytes - project.size(), ' ') + "\r\ne\r\n";
    ASSERT_EQ(project.substr(project.size() - 5), "\r\ne\r\n");
    ASSERT_EQ(atTheLimit.size(), kMaxProjectFileBytes);
    const CalcRun limit = runWithInput({"-", "--z", "5", "--format", "csv"}, atTheLimit);
    EXPECT_EQ(limit.status, 0) << limit.err;
    EXPECT_EQ(limit.out, fromFile.out);
    const CalcRun beyond = runWithInput({"-", "--z", "5", "--format", "csv"}, atTheLimit + "\n");
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.out, "");
    EXPECT_EQ(beyond.err, "pondo-calc : L'entrée standard est trop grande pour être un fichier de projet.\n");

    const CalcRun version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("pondo-calc ", 0), 0u);
    EXPECT_EQ(version.out.back(), '\n');
}

// A stream whose writes fail after `room` bytes, as a full disk does.
class FullBuffer : public std::streambuf {
public:
    explicit FullBuffer(std::size_t room) : room_(room) {}

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        if (static_cast<std::size_t>(n) > room_)
            return 0;
        room_ -= static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }

private:
    std::size_t room_;
};

TEST(PondoCalcExports, AFailedWriteIsAnErrorNeverASuccess)
{
    for (const char* format : {"report", "csv", "json", "xmcda"}) {
        for (const std::size_t room : {std::size_t{0}, std::size_t{200}}) {
            FullBuffer full(room);
            std::ostream out(&full);
            std::istringstream in;
            std::ostringstream err;
            const int status =
                runPondoCalc({dataFile("calc_archive.pdo"), "--z", "5", "--format", format}, in, out, err, ',');
            EXPECT_EQ(status, 1) << format << " " << room;
            EXPECT_NE(err.str().find("\u00e9criture impossible sur la sortie standard"), std::string::npos)
                << err.str();
        }
    }
    FullBuffer full(0);
    std::ostream out(&full);
    std::istringstream in;
    std::ostringstream err;
    EXPECT_EQ(runPondoCalc({dataFile("calc_archive.pdo"), "--z", "5", "--summary"}, in, out, err, ','), 1);
}

}  // namespace

namespace {

// A PDF maker that keeps the pages it is given and makes a document of
// their titles, or fails at a page.
struct RecordedPdf {
    std::vector<PrintedDocument> pages;
    int failAtPage = -1;  // the page (from 0) at which addPage fails; -1: never
    bool failAtEnd = false;
};

PdfMaker recordingMaker(RecordedPdf& record)
{
    class Pages : public PdfPages {
    public:
        explicit Pages(RecordedPdf& r) : r_(r) {}
        bool addPage(const PrintedDocument& page) override
        {
            if (static_cast<int>(r_.pages.size()) == r_.failAtPage)
                return false;
            r_.pages.push_back(page);
            return true;
        }
        std::optional<std::string> finish() override
        {
            if (r_.failAtEnd)
                return std::nullopt;
            return "%PDF " + std::to_string(r_.pages.size());
        }

    private:
        RecordedPdf& r_;
    };
    return [&record] { return std::make_unique<Pages>(record); };
}

CalcRun runPdf(const std::vector<std::string>& args, const PdfMaker& maker)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = runPondoCalc(args, in, out, err, ',', maker);
    return {status, out.str(), err.str()};
}

}  // namespace

// The report of every set computed goes to the maker page after page, the
// desktop's "Tableau des Résultats" of each variant taken back, in the
// order of the other outputs; nothing on standard output.
TEST(PondoCalcPdf, EveryVariantReportInTurnNothingOnStandardOutput)
{
    kardo::test::TempDir dir("pondo_calc_pdf_");
    const std::string target = (dir.path() / "r.pdf").string();
    RecordedPdf record;
    const CalcRun r = runPdf({dataFile("calc_archive.pdo"), "--z", "5", "--z", "3", "--pdf", target},
                             recordingMaker(record));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readAll(target), "%PDF 6");
    ASSERT_EQ(record.pages.size(), 6u);  // three variants, two values of Z
    // The blocks of the report format, in the same order: under its title,
    // each page holds the lines of its block (header, table, closing
    // lines), laid out otherwise. Lines compared with their blanks made one.
    const auto simplified = [](const std::string& line) {
        std::istringstream words(line);
        std::string out;
        for (std::string w; words >> w;)
            out += (out.empty() ? "" : " ") + w;
        return out;
    };
    const CalcRun blocks = run({dataFile("calc_archive.pdo"), "--z", "5", "--z", "3"});
    std::vector<std::vector<std::string>> blockLines;
    std::istringstream lines(blocks.out);
    bool inBlock = false;
    for (std::string line; std::getline(lines, line);) {
        const std::string s = simplified(line);
        if (s.empty())
            continue;
        // A block opens with a rule before "RÉSULTATS :" and closes with
        // one after the total.
        if (!inBlock) {
            blockLines.emplace_back();
            inBlock = true;
        } else if (s == std::string(80, '=') && blockLines.back().size() > 2) {
            inBlock = false;
        }
        blockLines.back().push_back(s);
    }
    ASSERT_EQ(blockLines.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const std::vector<PrintedText>& texts = record.pages[k].texts;
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[0].text, "RAPPORT D'ACTIVIT\xC9 :");
        std::vector<std::string> page;
        for (std::size_t i = 1; i < texts.size(); ++i)
            if (const std::string s = simplified(cp1252ToUtf8(Cp1252View(texts[i].text))); !s.empty())
                page.push_back(s);
        std::vector<std::string> block = blockLines[k];
        EXPECT_EQ(page[0], block[2]);  // the actor, iteration and variant
        std::sort(page.begin(), page.end());
        std::sort(block.begin(), block.end());
        EXPECT_EQ(page, block);
    }
}

// The document not made, no set to report, no maker: nothing written, the
// file in place left as it was.
TEST(PondoCalcPdf, NothingWrittenWhenTheDocumentCannotBeMade)
{
    kardo::test::TempDir dir("pondo_calc_pdf_");
    const std::string target = (dir.path() / "r.pdf").string();
    {
        std::ofstream(target) << "ancien";
    }
    const struct {
        const char* what;
        int failAtPage;
        bool failAtEnd;
        bool withMaker;
        int status;
        const char* message;
    } cases[] = {
        {"a page refused", 1, false, true, 1, "le document PDF n'a pas pu \xC3\xAAtre compos\xC3\xA9"},
        {"the end refused", -1, true, true, 1, "le document PDF n'a pas pu \xC3\xAAtre compos\xC3\xA9"},
        {"no maker", -1, false, false, 2, "--pdf n'est pas disponible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedPdf record;
        record.failAtPage = c.failAtPage;
        record.failAtEnd = c.failAtEnd;
        const CalcRun r = runPdf({dataFile("calc_archive.pdo"), "--z", "5", "--pdf", target},
                                 c.withMaker ? recordingMaker(record) : PdfMaker{});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(readAll(target), "ancien");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
                  1);
    }
}
