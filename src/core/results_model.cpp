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

// One variant (already taken back into `set.working`) for every Z.
void computeForEveryZ(const ProjectStore& store, const ResultRequest& request, ResultSet& set, int scale,
                      const std::function<void(const ResultSet&)>& onSet,
                      const std::function<void(const ResultFailure&)>& onFailure)
{
    set.criteriaCount = store.criteriaCount;
    for (const Real6& z : request.zValues) {
        set.working.zValue = z;
        try {
            set.results = computeWeights(store.criteriaCount, set.working, scale);
        } catch (const CoreError& e) {
            onFailure({set.actor, set.iteration, set.variant, Cp1252Text(set.working.actorName.text()), z,
                       std::current_exception(), e.message()});
            continue;
        }
        onSet(set);
    }
}

void computeActor(const ProjectStore& store, const ResultRequest& request, int actor, int scale,
                  const std::function<void(const ResultSet&)>& onSet,
                  const std::function<void(const ResultFailure&)>& onFailure)
{
    const ActorRecord& a = store.actors[actor];
    for (int i = 1; i <= a.iterationCount && i <= kMaxIterations; ++i) {
        const IterationRecord& it = a.iterations[i];
        for (int v = 1; v <= it.variantCount && v <= kMaxVariants; ++v) {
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
                for (const Real6& z : request.zValues)
                    onFailure({actor, i, v, Cp1252Text(a.name.text()), z, std::current_exception(), e.message()});
                continue;
            }
            computeForEveryZ(store, request, set, scale, onSet, onFailure);
        }
    }
}

}  // namespace

void computeResultSets(const ProjectStore& store, const ResultRequest& request,
                       const std::function<void(const ResultSet&)>& onSet,
                       const std::function<void(const ResultFailure&)>& onFailure)
{
    const int scale = scaleOf(request.digits);
    switch (request.scope) {
    case ResultScope::CurrentVariant: {
        ResultSet set;
        set.actor = store.cursor.currentActor;
        set.iteration = store.cursor.currentIteration;
        set.variant = store.cursor.currentVariant;
        set.digits = request.digits;
        set.working = store.working;
        computeForEveryZ(store, request, set, scale, onSet, onFailure);
        break;
    }
    case ResultScope::CurrentActor:
        if (store.cursor.currentActor >= 1 && store.cursor.currentActor <= store.actorCount &&
            store.cursor.currentActor <= kMaxActors)
            computeActor(store, request, store.cursor.currentActor, scale, onSet, onFailure);
        break;
    case ResultScope::AllActors:
        for (int a = 1; a <= store.actorCount && a <= kMaxActors; ++a)
            computeActor(store, request, a, scale, onSet, onFailure);
        break;
    }
}

}  // namespace kardo
