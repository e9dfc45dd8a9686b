#include <gtest/gtest.h>

#include <algorithm>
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
        {"fichier.pdo"},                                       // stray argument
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

TEST(PondoCalc, HelpPrintsTheUsage)
{
    const CalcRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--classes"), std::string::npos);
}

}  // namespace
