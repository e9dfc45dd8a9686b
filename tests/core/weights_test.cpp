#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.hpp"
#include "core/numbers.hpp"
#include "core/ranking.hpp"
#include "core/store.hpp"
#include "core/weights.hpp"

using namespace kardo;

namespace {

// A store holding one ranking typed as classes, with its white cards and Z,
// as the rank screen, the white-card table and the Z screen leave it.
std::unique_ptr<ProjectStore> makeRanking(const std::vector<int>& classes, const std::vector<int>& white,
                                          const std::string& z, int digits)
{
    auto s = std::make_unique<ProjectStore>();
    const int n = static_cast<int>(classes.size());
    s->criteriaCount = n;
    s->setFormat(digits);
    for (int t = 1; t <= n; ++t)
        s->working.enteredClass[t] = classes[static_cast<std::size_t>(t - 1)];
    EXPECT_EQ(deriveRanks(n, s->working.enteredClass, s->working.rank, nullptr), RankingCheck::Ok);
    deriveClassStarts(n, s->working.rank, s->working.classStart);
    for (std::size_t g = 0; g < white.size(); ++g)
        s->working.whiteCards[static_cast<int>(g) + 1] = white[g];
    s->working.zValue = *parseDecimal(pointForm(z));
    return s;
}

std::vector<std::string> texts(const Array1<Real6, kEntries>& a, int count)
{
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(formatGeneral7(a[i], ','));
    return out;
}

struct WorkedCase {
    const char* name;
    std::vector<int> classes;
    std::vector<int> white;
    const char* z;
    int digits;
    const char* unitValue;
    std::vector<std::string> classWeights;
    std::vector<std::string> weights;
    std::vector<std::string> normalized;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

class WorkedCases : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCases, WeightsToTheLastDigit)
{
    const WorkedCase& c = GetParam();
    auto s = makeRanking(c.classes, c.white, c.z, c.digits);
    const WeightResults r = computeWeights(*s);
    const int n = static_cast<int>(c.classes.size());
    EXPECT_EQ(formatGeneral7(r.unitValue, ','), c.unitValue);
    EXPECT_EQ(texts(r.classWeight, r.classCount), c.classWeights);
    EXPECT_EQ(texts(r.weight, n), c.weights);
    EXPECT_EQ(texts(r.normalizedWeight, n), c.normalized);
}

INSTANTIATE_TEST_SUITE_P(
    Calculation, WorkedCases,
    ::testing::Values(
        // 4.999999 rounds up to 5; two units go along downOrder to criteria 1 and 3.
        WorkedCase{"FourCriteriaThreeClasses", {1, 2, 2, 3}, {0, 1}, "5", 1, "1,333333", {"1", "2,33", "5"},
                   {"1", "2,33", "2,33", "5"}, {"9,4", "21,8", "21,9", "46,9"}},
        // All three in the costly set: the single unit goes along upOrder to criterion 3.
        WorkedCase{"ZOneThreeClasses", {1, 2, 3}, {0, 0}, "1", 2, "0", {"1", "1", "1"}, {"1", "1", "1"},
                   {"33,33", "33,33", "33,34"}},
        WorkedCase{"SixClassesNoDecimals", {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0}, "20", 0, "3,8",
                   {"1", "4,8", "8,6", "12,4", "16,2", "20"}, {"1", "4,8", "8,6", "12,4", "16,2", "20"},
                   {"2", "8", "14", "20", "25", "31"}},
        // Criterion 1 truncates to 0 and is raised to one unit first.
        WorkedCase{"TenClassesRaisedMinimum",
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                   {0, 0, 0, 0, 0, 0, 0, 0, 0},
                   "100",
                   0,
                   "11",
                   {"1", "12", "23", "34", "45", "56", "67", "78", "89", "100"},
                   {"1", "12", "23", "34", "45", "56", "67", "78", "89", "100"},
                   {"1", "2", "5", "7", "9", "11", "13", "15", "17", "20"}},
        // Truncated values already sum to 100: nothing is handed out.
        WorkedCase{"NothingToHandOut", {1, 1, 2, 2, 3}, {2, 0}, "3", 2, "0,5", {"1", "2,5", "3"},
                   {"1", "1", "2,5", "2,5", "3"}, {"10", "10", "25", "25", "30"}},
        // Z kept as a 6-byte real lies just below 1.085: u = 0.084999.
        WorkedCase{"ZStorageRounding", {1, 2}, {0}, "1,085", 2, "0,084999", {"1", "1,08"}, {"1", "1,08"},
                   {"48,08", "51,92"}},
        // An exact half rounds down in the class weights.
        WorkedCase{"ClassWeightHalfRoundsDown", {1, 2}, {0}, "3,125", 2, "2,125", {"1", "3,12"}, {"1", "3,12"},
                   {"24,27", "75,73"}}),
    [](const ::testing::TestParamInfo<WorkedCase>& info) { return std::string(info.param.name); });

TEST(Calculation, NormalizedWeightsSumTo100ForManyRankings)
{
    // Every ranking of up to 7 criteria into classes given by a simple
    // pattern, several Z and every Format: the sum is 100 and each weight a
    // multiple of one unit.
    for (int n = 2; n <= 7; ++n)
        for (int pattern = 0; pattern < 4; ++pattern)
            for (const char* z : {"1", "1,5", "2,75", "9", "47,3"})
                for (int digits = 0; digits <= 2; ++digits) {
                    std::vector<int> classes;
                    for (int t = 0; t < n; ++t)
                        classes.push_back(pattern == 0 ? t + 1 : pattern == 1 ? (t % 2) + 1 : (t * 7 % n) + 1);
                    if (pattern == 3)
                        classes = std::vector<int>(static_cast<std::size_t>(n), 1), classes.back() = 2;
                    // Make the classes contiguous from 1.
                    std::vector<int> used(static_cast<std::size_t>(n) + 2, 0);
                    for (int c : classes)
                        used[static_cast<std::size_t>(c)] = 1;
                    std::vector<int> renumber(static_cast<std::size_t>(n) + 2, 0);
                    int m = 0;
                    for (int c = 1; c <= n + 1; ++c)
                        if (used[static_cast<std::size_t>(c)])
                            renumber[static_cast<std::size_t>(c)] = ++m;
                    for (int& c : classes)
                        c = renumber[static_cast<std::size_t>(c)];
                    if (m < 2)
                        continue;
                    auto s = makeRanking(classes, std::vector<int>(static_cast<std::size_t>(m - 1), pattern), z,
                                         digits);
                    const WeightResults r = computeWeights(*s);
                    long double sum = 0;
                    const long double scale = s->DecimalScale;
                    for (int t = 1; t <= n; ++t) {
                        const long double units = r.normalizedWeight[t] * scale;
                        EXPECT_NEAR(units, std::round(units), 1e-6L);
                        sum += r.normalizedWeight[t];
                    }
                    EXPECT_NEAR(static_cast<double>(sum), 100.0, 1e-6) << "n=" << n << " z=" << z;
                }
}

TEST(CalculationErrors, SingleClassDividesByZero)
{
    auto s = makeRanking({1, 2}, {0}, "2", 1);
    // A ranking read from a file with every criterion in one class.
    s->working.rank.fill(0);
    s->working.rank[1] = 1;
    s->working.rank[2] = 1;
    s->working.classStart.fill(0);
    s->working.classStart[1] = 1;
    s->working.classStart[2] = 3;
    EXPECT_THROW(computeWeights(*s), DivisionByZeroError);
}

TEST(CalculationErrors, CriterionOutsideEveryClassDividesByZero)
{
    auto s = makeRanking({1, 2, 2}, {0}, "2", 1);
    s->working.rank[3] = 3;  // starts no class
    EXPECT_THROW(computeWeights(*s), DivisionByZeroError);
}

TEST(CalculationErrors, HugeWhiteCardCountsNeitherOverflowNorWrap)
{
    // 48 gaps of the largest count: the 64-bit sum holds them and u is tiny.
    std::vector<int> classes;
    for (int t = 1; t <= 49; ++t)
        classes.push_back(t);
    auto s = makeRanking(classes, std::vector<int>(48, 2147483647), "1000", 1);
    const WeightResults r = computeWeights(*s);
    long double sum = 0;
    for (int t = 1; t <= 49; ++t) {
        EXPECT_GE(r.normalizedWeight[t], 0);
        sum += r.normalizedWeight[t];
    }
    EXPECT_NEAR(static_cast<double>(sum), 100.0, 1e-6);
}

TEST(CalculationErrors, ZAtTheTopOfTheRangeOverflowsCleanly)
{
    auto s = makeRanking({1, 2}, {0}, "1", 1);
    s->working.zValue = real6Max();
    // (Z - 1) x 1000000 exceeds the 6-byte range: an error, never infinity.
    EXPECT_THROW(computeWeights(*s), OverflowError);
}

TEST(CalculationErrors, FormatNotChosenIsRefused)
{
    auto s = makeRanking({1, 2}, {0}, "2", 1);
    s->DecimalScale = 0;  // right after start, before "Nouveau"
    EXPECT_THROW(computeWeights(*s), CalculationError);
}

}  // namespace
