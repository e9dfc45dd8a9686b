// The progress of the result calculations: rows done out of rows to do,
// reported first with none done, then as the work goes, last with all done;
// a report that answers false stops the work before the next calculation.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/project_file.hpp"
#include "core/results_model.hpp"
#include "core/z_sweep.hpp"

using namespace kardo;

namespace {

StorePtr loaded(const std::string& name)
{
    StorePtr live = ProjectStore::allocate();
    StorePtr staging = ProjectStore::allocate();
    readProjectFile(std::string(KARDO_TEST_DATA) + "/" + name, *live, *staging);
    return staging;
}

struct WorkRun {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
    int sets = 0;
    int failures = 0;
    bool finished = false;
};

WorkRun run(const ProjectStore& s, const ResultRequest& request, int cancelAt)
{
    WorkRun r;
    r.finished = computeResultSets(
        s, request, [&](const ResultSet&) { ++r.sets; }, [&](const ResultFailure&) { ++r.failures; },
        [&](std::uint64_t done, std::uint64_t total) {
            r.reports.emplace_back(done, total);
            return static_cast<int>(r.reports.size()) != cancelAt;
        });
    return r;
}

// calc_archive: 4 criteria; Alpha's 2 variants, Bêta's 1.
TEST(ResultProgress, RowsToDoOfEachScope)
{
    StorePtr s = loaded("calc_archive.pdo");
    ResultRequest request{ResultScope::AllActors, {Real6(2), Real6(3)}, 1};
    EXPECT_EQ(resultRowsToDo(*s, request), 3u * 2u * 4u);
    s->cursor.currentActor = 2;
    request.scope = ResultScope::CurrentActor;
    EXPECT_EQ(resultRowsToDo(*s, request), 2u * 2u * 4u);
    s->cursor.currentActor = 0;
    EXPECT_EQ(resultRowsToDo(*s, request), 0u);
    request.scope = ResultScope::CurrentVariant;
    EXPECT_EQ(resultRowsToDo(*s, request), 2u * 4u);
}

TEST(ResultProgress, FromNoneDoneToAllDoneInOrder)
{
    const StorePtr s = loaded("calc_archive.pdo");
    const ZSweep zs = expandZSweep("1:20:0,25");
    const ResultRequest request{ResultScope::AllActors, zs.values, 1};
    const std::uint64_t total = 3u * zs.values.size() * 4u;
    const WorkRun r = run(*s, request, 0);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(static_cast<std::uint64_t>(r.sets + r.failures) * 4u, total);
    ASSERT_GE(r.reports.size(), 2u);
    EXPECT_EQ(r.reports.front(), std::make_pair(std::uint64_t{0}, total));
    EXPECT_EQ(r.reports.back(), std::make_pair(total, total));
    for (std::size_t i = 1; i < r.reports.size(); ++i) {
        EXPECT_GT(r.reports[i].first, r.reports[i - 1].first);
        EXPECT_EQ(r.reports[i].second, total);
    }
    // About a thousand reports at most, whatever the size of the work.
    EXPECT_LE(r.reports.size(), 1002u);
}

TEST(ResultProgress, CancelledStopsBeforeTheNextCalculation)
{
    const StorePtr s = loaded("calc_archive.pdo");
    const ResultRequest request{ResultScope::AllActors, expandZSweep("1:20:0,25").values, 1};
    // At the first report: nothing calculated.
    WorkRun r = run(*s, request, 1);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.sets + r.failures, 0);
    EXPECT_EQ(r.reports.size(), 1u);
    // At the third: the calculations reported so far, none more.
    r = run(*s, request, 3);
    EXPECT_FALSE(r.finished);
    ASSERT_EQ(r.reports.size(), 3u);
    EXPECT_EQ(static_cast<std::uint64_t>(r.sets + r.failures) * 4u, r.reports.back().first);
}

TEST(ResultProgress, NoReportNoChange)
{
    const StorePtr s = loaded("calc_archive.pdo");
    int sets = 0;
    EXPECT_TRUE(computeResultSets(*s, {ResultScope::AllActors, {Real6(5)}, 1}, [&](const ResultSet&) { ++sets; },
                                  [](const ResultFailure&) {}));
    EXPECT_EQ(sets, 3);
}

}  // namespace
