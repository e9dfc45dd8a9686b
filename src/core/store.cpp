/*
 * Creates the in-memory project store and carries out the operations that clear, reset and fill
 * it. allocate takes the store from calloc and StoreDeleter gives it back with free, which the
 * static_asserts keep valid by holding the store to plain data whose start state is all zero
 * bytes. recordedZ and recordZ check (actor, iteration, variant) against the archive's live counts
 * through inArchive before they touch a variant. recordZ and addActor mark the project changed
 * through noteChange, while resetForNewProject and clearForLoad raise changeCount directly and
 * leave unsavedChanges false.
 */
#include "store.hpp"

#include <cstdlib>
#include <new>
#include <type_traits>

namespace kardo {

// Zero bytes are the start state of every member: counts and flags 0,
// bounded strings empty, 6-byte reals 0 (the extended 0 is all zero bits).
static_assert(std::is_aggregate_v<ProjectStore>, "the store must stay plain data");
// free runs no destructor and calloc's zero bytes stand in for construction, so these two checks
// keep allocate and StoreDeleter valid.
static_assert(std::is_trivially_destructible_v<ProjectStore>, "the store must stay plain data");
static_assert(std::is_trivially_copyable_v<ProjectStore>, "the store must stay plain data");

// The block came from calloc in allocate, so it goes back with free and no destructor runs.
void StoreDeleter::operator()(ProjectStore* p) const { std::free(p); }

StorePtr ProjectStore::allocate()
{
    // calloc returns fresh zero-filled pages for a block of this size without
    // writing them; the store, an aggregate of plain data, begins its life in them.
    void* p = std::calloc(1, sizeof(ProjectStore));
    if (p == nullptr)
        throw std::bad_alloc();
    return StorePtr(static_cast<ProjectStore*>(p));
}

namespace {

// Each level is checked against both its live count and its fixed capacity, so an out-of-range
// index returns false here instead of reaching Array1's IndexError; index 0 fails at every level.
bool inArchive(const ProjectStore& s, int actor, int iteration, int variant)
{
    if (actor < 1 || actor > s.actorCount || actor > kMaxActors)
        return false;
    const ActorRecord& a = s.actors[actor];
    if (iteration < 1 || iteration > a.iterationCount || iteration > kMaxIterations)
        return false;
    const IterationRecord& it = a.iterations[iteration];
    return variant >= 1 && variant <= it.variantCount && variant <= kMaxVariants;
}

}  // namespace

const RecordedZ* ProjectStore::recordedZ(int actor, int iteration, int variant) const
{
    if (!inArchive(*this, actor, iteration, variant))
        return nullptr;
    const RecordedZ& z = actors[actor].iterations[iteration].variants[variant].recordedZ;
    // An empty text means nothing was recorded, so a variant inside the counts can still yield
    // null.
    return z.recorded() ? &z : nullptr;
}

bool ProjectStore::recordZ(int actor, int iteration, int variant, Cp1252View text, int digits)
{
    // The digits range is the Format's: 0, 1 or 2 decimals.
    if (!inArchive(*this, actor, iteration, variant) || text.bytes().empty() || digits < 0 || digits > 2)
        return false;
    RecordedZ next;
    next.text = text;
    next.digits = digits;
    RecordedZ& z = actors[actor].iterations[iteration].variants[variant].recordedZ;
    // Recording the same text and Format again returns true without noteChange, so a repeated
    // "Enregistrer" leaves the project unmarked.
    if (z == next)
        return true;
    z = next;
    noteChange();
    return true;
}

// All kMaxActors slots are reset, not just the first actorCount; actorCount and unsavedChanges are
// not touched here.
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
        throw IndexError(Message(MessageId::UnknownFormat, {static_cast<std::int64_t>(digits)}));
    DecimalDigits = digits;
    // The scale is 10 to the power digits: 0 gives 1, 1 gives 10, 2 gives 100.
    DecimalScale = digits == 0 ? 1 : digits == 1 ? 10 : 100;
}

void ProjectStore::resetForNewProject()
{
    actorCount = 1;
    setFormat(1);
    clearArchive();
    clearWorking();
    clearCriteria();
    unsavedChanges = false;
    ++changeCount;
}

void ProjectStore::clearForLoad()
{
    clearArchive();
    clearWorking();
    clearCriteria();
    setFormat(1);
    // Unlike resetForNewProject, which leaves actor 1 as a placeholder, a load starts with no
    // actor at all.
    actorCount = 0;
    cursor.currentActor = 0;
    unsavedChanges = false;
    ++changeCount;
}

bool ProjectStore::addActor(Cp1252View name)
{
    if (actorCount >= kMaxActors)
        return false;
    ++actorCount;
    cursor.currentActor = actorCount;
    ActorRecord& actor = actors[actorCount];
    actor.name = name;
    working.actorName = name;
    // The increment makes this ranking the actor's next one, 1 on a slot that clearArchive or
    // allocate left at 0.
    ++actor.iterationCount;
    cursor.currentIteration = actor.iterationCount;
    actor.iterations[cursor.currentIteration].variantCount = 0;
    cursor.currentVariant = 0;
    working.zValue = 0;
    working.zText.clear();
    // No weight table has been computed for the new actor's ranking yet.
    resultsReady = false;
    working.enteredClass.fill(0);
    working.rank.fill(0);
    working.whiteCards.fill(0);
    setFormat(1);
    noteChange();
    return true;
}

}  // namespace kardo
