// Fuzzes everything a loaded project goes through: the file is read, every
// stored variant is taken back as the browser's "Résult." does, computed
// with a Z and a Format taken from the input, and its results are laid out
// as the results table, the block of the results log, both charts and the
// printed report. Refusals and calculation failures are the core's own
// errors (CoreError); any other exception, and any sanitizer report, is a
// finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/browser.hpp"
#include "core/chart.hpp"
#include "core/errors.hpp"
#include "core/print_layout.hpp"
#include "core/project_file.hpp"
#include "core/real6.hpp"
#include "core/results_log.hpp"
#include "core/results_table.hpp"
#include "core/store.hpp"
#include "core/weights.hpp"

using namespace kardo;

namespace {

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "project_results_fuzzer: %s\n", what);
    std::abort();
}

// At most this many variants computed per input, to keep each run short.
constexpr int kComputations = 24;

// Z values from ordinary to extreme; the last byte of the input picks one.
constexpr long double kZ[] = {1.0L, 1.5L, 2.0L, 5.0L, 9.0L, 20.0L, 1000.0L, 1.0e9L, 1.0e30L, 1.7e38L};

void layOut(ProjectStore& s, const WeightResults& r, char separator)
{
    const std::vector<std::string> table = resultsTableLines(s, r, separator);
    (void)resultsLogBlock(s, r, table, separator);
    (void)drawCriterionChart(s, r, separator);
    (void)drawRankChart(s, r, separator);
    (void)composeResultsReport(s, r.classCount, table, separator);
    (void)composeCriteriaList(s);
}

void computeEverything(ProjectStore& s, std::uint8_t choice)
{
    const long double z = kZ[choice % (sizeof kZ / sizeof kZ[0])];
    const int digits = (choice / 16) % 3;
    const char separator = (choice & 8) != 0 ? '.' : ',';
    int done = 0;
    for (int a = 1; a <= kMaxActors && a <= s.actorCount + 1; ++a) {
        const int iterations = s.actors[a].iterationCount;
        for (int i = 1; i <= iterations; ++i) {
            const int variants = s.actors[a].iterations[i].variantCount;
            for (int v = 1; v <= variants; ++v) {
                if (++done > kComputations)
                    return;
                try {
                    takeVariantBack(s, a, i, v);
                    s.setFormat(digits);
                    s.working.zValue = Real6(z);
                    const WeightResults r = computeWeights(s);
                    layOut(s, r, separator);
                } catch (const CoreError&) {
                    // A refusal of the core: shown in an error box.
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ProjectStore* const live = new ProjectStore;
    static ProjectStore* const staging = new ProjectStore;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        (void)readProjectBytes(Cp1252View(bytes), "fuzz.pdo", *live, *staging);
    } catch (const ProjectFileError&) {
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception while reading: %s\n", e.what());
        finding("the reader threw something else than a ProjectFileError");
    }
    try {
        computeEverything(*staging, size > 0 ? data[size - 1] : 0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        finding("an exception other than the core's own errors");
    }
    return 0;
}
