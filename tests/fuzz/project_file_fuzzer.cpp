// Fuzzes the project file reader. Any bytes must either load or be refused
// with a ProjectFileError; nothing else may escape. What loads must stay
// within the store's capacities, write a file that loads back to the same
// file, and let the browser take back every stored ranking and variant.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/browser.hpp"
#include "core/errors.hpp"
#include "core/project_file.hpp"
#include "core/store.hpp"

using namespace kardo;

namespace {

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "project_file_fuzzer: %s\n", what);
    std::abort();
}

void checkLimits(const ProjectStore& s)
{
    if (s.criteriaCount < 0 || s.criteriaCount > kMaxCriteria)
        finding("criteriaCount out of range");
    if (s.actorCount < 0 || s.actorCount > kMaxActors)
        finding("actorCount out of range");
    if (s.cursor.currentActor < 0 || s.cursor.currentActor > kMaxActors)
        finding("currentActor out of range");
    for (int a = 1; a <= kMaxActors; ++a) {
        const ActorRecord& actor = s.actors[a];
        if (actor.iterationCount < 0 || actor.iterationCount > kMaxIterations)
            finding("iterationCount out of range");
        for (int i = 1; i <= kMaxIterations; ++i)
            if (actor.iterations[i].variantCount < 0 || actor.iterations[i].variantCount > kMaxVariants)
                finding("variantCount out of range");
    }
}

// At most this many browser loads per input, to keep each run short.
constexpr int kBrowserLoads = 64;

void browseEverything(ProjectStore& s)
{
    int loads = 0;
    for (int a = 1; a <= kMaxActors; ++a) {
        const int iterations = s.actors[a].iterationCount;
        for (int i = 1; i <= iterations; ++i) {
            if (++loads > kBrowserLoads)
                return;
            takeRankingBack(s, a, i);
            (void)rankScreenLines(s);
            // A ranking whose ranks disagree with its white cards: the
            // browser says so and takes none of its variants back.
            if (!variantTakeBackRefusal(s, a, i).empty()) {
                try {
                    takeVariantBack(s, a, i, 1);
                    finding("a variant of a ranking that disagrees with it is taken back");
                } catch (const CalculationError&) {
                }
                continue;
            }
            const int variants = s.actors[a].iterations[i].variantCount;
            for (int v = 1; v <= variants; ++v) {
                if (++loads > kBrowserLoads)
                    return;
                takeVariantBack(s, a, i, v);
                (void)refilledWhiteCardTable(s);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Allocated once, as the program does; the live cursor points at an
    // iteration so that p, k and v lines before any i line have somewhere
    // to go.
    static ProjectStore* const live = [] {
        auto* s = new ProjectStore;
        s->cursor = {0, 2, 1};
        return s;
    }();
    static ProjectStore* const staging = new ProjectStore;
    static ProjectStore* const again = new ProjectStore;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        (void)readProjectBytes(Cp1252View(bytes), "fuzz.pdo", *live, *staging);
    } catch (const ProjectFileError&) {
        return 0;
    }
    checkLimits(*staging);

    // A project with actors but no criterion cannot be written so that it
    // reads back (its first line would be taken for the criterion part).
    if (staging->criteriaCount > 0 || staging->actorCount == 0) {
        const Cp1252Text written = projectFileBytes(*staging);
        try {
            (void)readProjectBytes(written, "fuzz.pdo", *live, *again);
        } catch (const ProjectFileError&) {
            finding("a written file is refused on reading");
        }
        if (projectFileBytes(*again) != written)
            finding("a written file does not read back to the same file");
    }

    browseEverything(*staging);
    return 0;
}
