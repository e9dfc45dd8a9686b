#include "store.hpp"

namespace kardo {

void ProjectStore::clearArchive()
{
    for (int a = 1; a <= kMaxActors; ++a)
        actors[a] = ActorRecord{};
}

void ProjectStore::clearWorking()
{
    resultsReady = false;
    working = WorkingRanking{};
}

void ProjectStore::clearCriteria()
{
    criteriaCount = 0;
    for (int t = 1; t <= kCriteriaSlots; ++t)
        criteria[t].clear();
}

void ProjectStore::setFormat(int digits)
{
    if (digits < 0 || digits > 2)
        throw IndexError("Format inconnu : " + std::to_string(digits));
    DecimalDigits = digits;
    DecimalScale = digits == 0 ? 1 : digits == 1 ? 10 : 100;
}

void ProjectStore::resetForNewProject()
{
    actorCount = 1;
    setFormat(1);
    clearArchive();
    clearWorking();
    clearCriteria();
}

void ProjectStore::clearForLoad()
{
    clearArchive();
    clearWorking();
    clearCriteria();
    setFormat(1);
    actorCount = 0;
    cursor.currentActor = 0;
}

bool ProjectStore::addActor(std::string_view name)
{
    if (actorCount >= kMaxActors)
        return false;
    ++actorCount;
    cursor.currentActor = actorCount;
    ActorRecord& actor = actors[actorCount];
    actor.name = name;
    working.actorName = name;
    ++actor.iterationCount;
    cursor.currentIteration = actor.iterationCount;
    actor.iterations[cursor.currentIteration].variantCount = 0;
    cursor.currentVariant = 0;
    working.zValue = 0;
    // No weight table has been computed for the new actor's ranking yet.
    resultsReady = false;
    working.enteredClass.fill(0);
    working.rank.fill(0);
    working.whiteCards.fill(0);
    setFormat(1);
    return true;
}

}  // namespace kardo
