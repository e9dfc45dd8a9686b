#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/calc_cli.hpp"

using namespace kardo;

namespace {

struct CalcRun {
    int status;
    std::string out;
    std::string err;
};

CalcRun run(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runPondoCalc(args, out, err);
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
        {"single class", {dataFile("calc_single_class.pdo"), "--z", "5"}, 1, 1,
         "acteur 1 \u00ab Solo \u00bb, it\u00e9ration 1, variante 1 : calcul impossible : "},
        // The command line is checked before the file is read.
        {"Z below 1", {dataFile("calc_damaged.pdo"), "--z", "0,5"}, 2, 0, "Z doit \u00eatre"},
        {"Z missing", {dataFile("calc_archive.pdo")}, 2, 0, "--z est obligatoire"},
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

TEST(PondoCalc, HelpPrintsTheUsage)
{
    const CalcRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--classes"), std::string::npos);
    EXPECT_NE(r.out.find("FICHIER.pdo"), std::string::npos);
}

}  // namespace
