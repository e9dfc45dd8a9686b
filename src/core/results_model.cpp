#include "results_model.hpp"

#include <stdexcept>

#include "browser.hpp"

namespace kardo {
namespace {

int scaleOf(int digits)
{
    switch (digits) {
    case 0:
        return 1;
    case 1:
        return 10;
    case 2:
        return 100;
    default:
        throw std::invalid_argument("computeResultSets: a Format of 0, 1 or 2 decimals");
    }
}

// How far the work is, told to a ProgressReport about a thousand times
// over the work; nothing but a count when there is none to tell.
class Progress {
public:
    Progress(const ProjectStore& store, const ResultRequest& request, const ProgressReport& report)
        : report_(report), rowsPerSet_(store.criteriaCount > 0 ? static_cast<std::uint64_t>(store.criteriaCount) : 0)
    {
        if (!report_)
            return;
        total_ = resultRowsToDo(store, request);
        step_ = total_ / 1000 > rowsPerSet_ ? total_ / 1000 : rowsPerSet_;
        next_ = step_;
        going_ = report_(0, total_);
    }
    // One calculation more; false once cancelled.
    bool advance()
    {
        if (!report_)
            return true;
        done_ += rowsPerSet_;
        if (done_ >= next_ || done_ >= total_) {
            next_ = done_ + step_;
            going_ = report_(done_ < total_ ? done_ : total_, total_) && going_;
        }
        return going_;
    }
    bool going() const { return going_; }

private:
    const ProgressReport& report_;
    std::uint64_t rowsPerSet_;
    std::uint64_t total_ = 0;
    std::uint64_t done_ = 0;
    std::uint64_t step_ = 1;
    std::uint64_t next_ = 0;
    bool going_ = true;
};

std::uint64_t variantsOf(const ActorRecord& a)
{
    std::uint64_t n = 0;
    for (int i = 1; i <= a.iterationCount && i <= kMaxIterations; ++i) {
        const int v = a.iterations[i].variantCount;
        n += static_cast<std::uint64_t>(v < 0 ? 0 : v > kMaxVariants ? kMaxVariants : v);
    }
    return n;
}

// One variant (already taken back into `set.working`) for every Z.
void computeForEveryZ(const ProjectStore& store, const ResultRequest& request, ResultSet& set, int scale,
                      const std::function<void(const ResultSet&)>& onSet,
                      const std::function<void(const ResultFailure&)>& onFailure, Progress& progress)
{
    set.criteriaCount = store.criteriaCount;
    for (const Real6& z : request.zValues) {
        if (!progress.going())
            return;
        set.working.zValue = z;
        try {
            set.results = computeWeights(store.criteriaCount, set.working, scale);
        } catch (const CoreError& e) {
            onFailure({set.actor, set.iteration, set.variant, Cp1252Text(set.working.actorName.text()), z,
                       std::current_exception(), e.message()});
            progress.advance();
            continue;
        }
        onSet(set);
        progress.advance();
    }
}

void computeActor(const ProjectStore& store, const ResultRequest& request, int actor, int scale,
                  const std::function<void(const ResultSet&)>& onSet,
                  const std::function<void(const ResultFailure&)>& onFailure, Progress& progress)
{
    const ActorRecord& a = store.actors[actor];
    for (int i = 1; i <= a.iterationCount && i <= kMaxIterations; ++i) {
        const IterationRecord& it = a.iterations[i];
        for (int v = 1; v <= it.variantCount && v <= kMaxVariants; ++v) {
            if (!progress.going())
                return;
            ResultSet set;
            set.actor = actor;
            set.iteration = i;
            set.variant = v;
            set.digits = request.digits;
            try {
                set.working = storedVariantRanking(store, actor, i, v);
            } catch (const CalculationError& e) {
                // Ranks that disagree with the variant's class starts: no
                // calculation for any Z, each failure told.
                for (const Real6& z : request.zValues) {
                    if (!progress.going())
                        return;
                    onFailure({actor, i, v, Cp1252Text(a.name.text()), z, std::current_exception(), e.message()});
                    progress.advance();
                }
                continue;
            }
            computeForEveryZ(store, request, set, scale, onSet, onFailure, progress);
        }
    }
}

}  // namespace

std::uint64_t resultRowsToDo(const ProjectStore& store, const ResultRequest& request)
{
    std::uint64_t variants = 0;
    switch (request.scope) {
    case ResultScope::CurrentVariant:
        variants = 1;
        break;
    case ResultScope::CurrentActor:
        if (store.cursor.currentActor >= 1 && store.cursor.currentActor <= store.actorCount &&
            store.cursor.currentActor <= kMaxActors)
            variants = variantsOf(store.actors[store.cursor.currentActor]);
        break;
    case ResultScope::AllActors:
        for (int a = 1; a <= store.actorCount && a <= kMaxActors; ++a)
            variants += variantsOf(store.actors[a]);
        break;
    }
    const std::uint64_t n = store.criteriaCount > 0 ? static_cast<std::uint64_t>(store.criteriaCount) : 0;
    return variants * request.zValues.size() * n;
}

bool computeResultSets(const ProjectStore& store, const ResultRequest& request,
                       const std::function<void(const ResultSet&)>& onSet,
                       const std::function<void(const ResultFailure&)>& onFailure, const ProgressReport& report)
{
    const int scale = scaleOf(request.digits);
    Progress progress(store, request, report);
    switch (request.scope) {
    case ResultScope::CurrentVariant: {
        ResultSet set;
        set.actor = store.cursor.currentActor;
        set.iteration = store.cursor.currentIteration;
        set.variant = store.cursor.currentVariant;
        set.digits = request.digits;
        set.working = store.working;
        computeForEveryZ(store, request, set, scale, onSet, onFailure, progress);
        break;
    }
    case ResultScope::CurrentActor:
        if (store.cursor.currentActor >= 1 && store.cursor.currentActor <= store.actorCount &&
            store.cursor.currentActor <= kMaxActors)
            computeActor(store, request, store.cursor.currentActor, scale, onSet, onFailure, progress);
        break;
    case ResultScope::AllActors:
        for (int a = 1; a <= store.actorCount && a <= kMaxActors; ++a)
            computeActor(store, request, a, scale, onSet, onFailure, progress);
        break;
    }
    return progress.going();
}

}  // namespace kardo
