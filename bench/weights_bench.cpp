// computeWeights on the largest ranking: 49 criteria, each in its own class.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/ranking.hpp"
#include "core/store.hpp"
#include "core/weights.hpp"

static void BM_ComputeWeights49Classes(benchmark::State& state)
{
    auto store = std::make_unique<kardo::ProjectStore>();
    const int n = kardo::kMaxCriteria;
    store->criteriaCount = n;
    store->setFormat(2);
    for (int t = 1; t <= n; ++t) {
        store->working.enteredClass[t] = n + 1 - t;
        store->working.whiteCards[t] = t % 3;
    }
    kardo::deriveRanks(n, store->working.enteredClass, store->working.rank, nullptr);
    kardo::deriveClassStarts(n, store->working.rank, store->working.classStart);
    store->working.zValue = 37.5L;
    for (auto _ : state) {
        auto r = kardo::computeWeights(*store);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ComputeWeights49Classes);

BENCHMARK_MAIN();
