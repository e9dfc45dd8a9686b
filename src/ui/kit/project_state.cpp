/*
 * Answers whether the project store holds variants by scanning actors and their iterations, both
 * numbered from 1, for a positive variant count.
 */
#include "kit/project_state.hpp"

#include <algorithm>

#include "core/store.hpp"

namespace kardo::ui {

bool actorHasVariant(const ProjectStore& store, int actor)
{
    // Actors count from 1, so an actor of 0, a negative one, or one above the stored count or
    // kMaxActors answers false.
    if (actor < 1 || actor > store.actorCount || actor > kMaxActors)
        return false;
    const ActorRecord& a = store.actors[actor];
    const int iterations = std::min<int>(a.iterationCount, kMaxIterations);
    for (int i = 1; i <= iterations; ++i) {
        if (a.iterations[i].variantCount > 0)
            return true;
    }
    return false;
}

bool hasStoredVariant(const ProjectStore& store)
{
    const int actors = std::min<int>(store.actorCount, kMaxActors);
    for (int a = 1; a <= actors; ++a) {
        if (actorHasVariant(store, a))
            return true;
    }
    return false;
}

}  // namespace kardo::ui
