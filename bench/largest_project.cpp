/*
 * Fills a store with the largest project it can hold and writes it out. fillLargestProject resets
 * and clears the store, gives every criterion a title and code padded to a fixed length, then
 * gives each actor the maximum number of rankings and variants. Each ranking shuffles the criteria
 * into one class apiece, and each variant draws random white-card counts. One Sequence is shared
 * by the whole fill, so the loop order fixes every value drawn and each run builds the same
 * project. writeLargestProject allocates a store on the heap, fills it and saves it with the
 * project-file writer.
 */
#include "largest_project.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/layout.hpp"
#include "core/project_file.hpp"
#include "core/ranking.hpp"

namespace kardo::bench {
namespace {

// A small fixed generator (xorshift), the same on every machine.
class Sequence {
public:
    std::uint32_t next()
    {
        // The xorshift steps of 13, 17 and 5 on 32 bits; a nonzero state never becomes zero, so
        // the sequence never sticks.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // The remainder gives 0 .. n-1; n must be positive, since n = 0 would divide by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state_ = 2463534242u;
};

// `len` characters: `stem`, then letters of the alphabet in turn.
std::string filled(const std::string& stem, std::size_t len)
{
    // A stem longer than `len` is cut; a shorter one is padded by position, e.g. filled("C12", 5)
    // adds 'd' (i = 3) and 'e' (i = 4), giving "C12de".
    std::string s = stem.substr(0, len);
    for (std::size_t i = s.size(); i < len; ++i)
        s += static_cast<char>('a' + static_cast<char>(i % 26));
    return s;
}

}  // namespace

void fillLargestProject(ProjectStore& store)
{
    store.resetForNewProject();
    store.clearForLoad();
    const int n = kMaxCriteria;
    store.criteriaCount = n;
    for (int k = 1; k <= n; ++k) {
        CriterionRecord& c = store.criteria[k];
        // Windows-1252: "Crit\xE8re" is "Critère".
        std::string title = "Crit\xE8re d'\xE9valuation ";
        title += decimal(k);
        title += ' ';
        c.title = Cp1252View(filled(title, 80));
        std::string code = "C";
        code += decimal(k);
        c.code = Cp1252View(filled(code, 5));
        c.number = Cp1252View(decimal(k));
    }

    // A single generator for all actors, rankings and variants, so every ranking is drawn afresh
    // yet the whole project repeats from run to run.
    Sequence seq;
    store.actorCount = kMaxActors;
    for (int a = 1; a <= kMaxActors; ++a) {
        ActorRecord& actor = store.actors[a];
        std::string name = "Acteur";
        name += decimal(a);
        actor.name = Cp1252View(filled(name, 10));
        actor.iterationCount = kMaxIterations;
        for (int i = 1; i <= kMaxIterations; ++i) {
            IterationRecord& it = actor.iterations[i];
            // Each criterion in a class of its own, in a shuffled order.
            IntArray classes;
            for (int t = 1; t <= n; ++t)
                classes[t] = t;
            // Fisher–Yates over slots 1..n: slot t swaps with a slot u drawn from 1..t, so the
            // result is always a permutation of 1..n.
            for (int t = n; t > 1; --t) {
                const int u = 1 + seq.below(t);
                std::swap(classes[t], classes[u]);
            }
            if (deriveRanks(n, classes, it.rank, nullptr) != RankingCheck::Ok)
                throw std::logic_error("classement de banc d'essai refus\xC3\xA9");
            // The count returned here bounds the white-card slots filled for each variant (1 ..
            // m-1).
            const int m = deriveClassStarts(n, it.rank, it.classStart);
            it.variantCount = kMaxVariants;
            for (int v = 1; v <= kMaxVariants; ++v) {
                IntArray& w = it.variants[v].whiteCards;
                for (int g = 1; g <= m - 1; ++g)
                    w[g] = seq.below(13);  // 0 .. 12 white cards, zeros included
            }
        }
    }
    // The cursor is left on the last actor, ranking and variant.
    store.cursor = SessionCursor{kMaxActors, kMaxIterations, kMaxVariants};
}

void writeLargestProject(const std::filesystem::path& path)
{
    auto store = std::make_unique<ProjectStore>();
    fillLargestProject(*store);
    saveProjectFile(*store, path);
}

}  // namespace kardo::bench
