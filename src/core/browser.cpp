/*
 * Moves archived rankings between the store's actor records and its working ranking, and builds
 * the text lines the browser screens show. The list builders give the numbers 1..count of
 * iterations or variants. The take-back functions move the cursor, copy archived ranks into
 * store.working (for a variant also its class starts and white cards) and clear resultsReady, with
 * recoverClasses turning ranks back into class numbers. Variant take-back of an iteration whose
 * ranks disagree with its class starts is refused, through the same check in
 * variantTakeBackRefusal and storedVariantRanking.
 */
#include "browser.hpp"

#include <utility>

#include "errors.hpp"
#include "layout.hpp"
#include "ranking.hpp"
#include "table_columns.hpp"

namespace kardo {

namespace {

// A count of zero or less gives no lines.
std::vector<std::string> countLines(std::int32_t count)
{
    std::vector<std::string> lines;
    for (std::int32_t k = 1; k <= count; ++k)
        lines.push_back(decimal(k));
    return lines;
}

}  // namespace

std::vector<std::string> iterationListLines(const ProjectStore& store, int actor)
{
    // Actors are numbered from 1; an index outside 1..kMaxActors gives an empty list instead of a
    // read out of range.
    if (actor < 1 || actor > kMaxActors)
        return {};
    return countLines(store.actors[actor].iterationCount);
}

std::vector<std::string> variantListLines(const ProjectStore& store, int actor, int iteration)
{
    if (actor < 1 || actor > kMaxActors || iteration < 1 || iteration > kMaxIterations)
        return {};
    return countLines(store.actors[actor].iterations[iteration].variantCount);
}

void takeRankingBack(ProjectStore& store, int actor, int iteration)
{
    // The records are looked up before anything in the store is set.
    const ActorRecord& act = store.actors[actor];
    const IterationRecord& it = act.iterations[iteration];
    store.cursor.currentActor = actor;
    store.cursor.currentIteration = iteration;
    // The results in hand were computed for another working ranking.
    store.resultsReady = false;
    store.working.actorName = act.name.text();
    store.working.rank = it.rank;
    // Class numbers are cleared first, so nothing of the previous working ranking's classes is
    // left.
    store.working.enteredClass.fill(0);
    const int n = store.criteriaCount;
    // Class starts that disagree with the ranks (a file written before such
    // ranks were refused) would leave criteria without a class: the classes
    // are then those the ranks give, to be stored again.
    const bool startsHold = it.variantCount > 0 && classStartsMatchRanks(n, it.rank, it.classStart);
    // m is the class count passed to recoverClasses. It comes from the stored class starts when
    // they hold, otherwise from the number of rank positions the ranks use.
    const int m = startsHold ? classCount(it.classStart) : rankPositionCount(n, store.working.rank);
    recoverClasses(n, m, store.working.rank, store.working.enteredClass);
}

namespace {

// An iteration without variants never counts as disagreeing, because its class starts are not
// consulted.
bool ranksDisagree(const ProjectStore& store, const IterationRecord& it)
{
    return it.variantCount > 0 && !classStartsMatchRanks(store.criteriaCount, it.rank, it.classStart);
}

}  // namespace

// The message carries the actor's name converted from CP1252 to UTF-8, and the actor and iteration
// numbers.
Message variantTakeBackRefusal(const ProjectStore& store, int actor, int iteration)
{
    if (actor < 1 || actor > kMaxActors || iteration < 1 || iteration > kMaxIterations)
        return {};
    const ActorRecord& act = store.actors[actor];
    if (!ranksDisagree(store, act.iterations[iteration]))
        return {};
    return Message(MessageId::RankingDisagreesWithWhiteCards, {cp1252ToUtf8(act.name.text())},
                   {static_cast<std::int64_t>(actor), static_cast<std::int64_t>(iteration)});
}

WorkingRanking storedVariantRanking(const ProjectStore& store, int actor, int iteration, int variant)
{
    const ActorRecord& act = store.actors[actor];
    const IterationRecord& it = act.iterations[iteration];
    const VariantRecord& var = it.variants[variant];
    if (ranksDisagree(store, it))
        throw CalculationError(Message(MessageId::RanksDisagreeWithWhiteCards));
    WorkingRanking w;
    w.actorName = act.name.text();
    w.rank = it.rank;
    w.whiteCards = var.whiteCards;
    w.classStart = it.classStart;
    recoverClasses(store.criteriaCount, classCount(w.classStart), w.rank, w.enteredClass);
    // Z and its text are the store's working ones, not taken from the variant.
    w.zValue = store.working.zValue;
    w.zText = store.working.zText;
    return w;
}

void takeVariantBack(ProjectStore& store, int actor, int iteration, int variant)
{
    // The refusal is checked and the new ranking built before anything is assigned, so a throw at
    // either step leaves the cursor and working ranking as they were.
    if (Message refusal = variantTakeBackRefusal(store, actor, iteration); !refusal.empty())
        throw CalculationError(std::move(refusal));
    WorkingRanking w = storedVariantRanking(store, actor, iteration, variant);
    store.cursor = {actor, iteration, variant};
    store.resultsReady = false;
    store.working = w;
}

std::vector<std::string> rankScreenLines(const ProjectStore& store)
{
    std::vector<std::string> lines;
    for (int t = 1; t <= store.criteriaCount; ++t) {
        std::string line = rankTableLine(store.criteria[t]);
        writeRankColumn(line, decimal(store.working.enteredClass[t]));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string refilledCriterionLine(const CriterionRecord& c, std::int32_t enteredClass)
{
    return classedCriterionLine(criteriaListLine(c), enteredClass);
}

std::string refilledGapLine(std::int32_t count)
{
    // The result is a blank line of full table width with only the count written, starting at its
    // column.
    std::string line = blankLine(kTableLineWidth);
    putAt(line, kWhiteCardStoredCountColumn, decimal(count));
    return line;
}

std::vector<std::string> refilledWhiteCardTable(const ProjectStore& store)
{
    const WorkingRanking& w = store.working;
    const int n = store.criteriaCount;
    const int m = classCount(w.classStart);
    std::vector<std::string> lines;
    lines.push_back(std::string(73, '_'));
    // Classes come in class order, and within a class in criterion order. Separators and a gap
    // line come only between classes, and gap k shows white-card entry k.
    for (int k = 1; k <= m; ++k) {
        for (int t = 1; t <= n; ++t)
            if (w.rank[t] == w.classStart[k])
                lines.push_back(refilledCriterionLine(store.criteria[t], w.enteredClass[t]));
        if (k < m) {
            lines.push_back(std::string(73, '-'));
            lines.push_back(refilledGapLine(w.whiteCards[k]));
            lines.push_back(std::string(68, '-'));
        }
    }
    lines.push_back(std::string(69, '_'));
    return lines;
}

}  // namespace kardo
