/*
 * Calculates sets of weights for stored variants over one or more values of Z and hands each
 * result or failure to callbacks. forEachVariant fixes the walk: actor, then iteration, then
 * variant, each capped at its maximum. The counting functions and resultRowsToDo use that walk,
 * and computeResultSets repeats it through computeActor and computeForEveryZ, so the counts match
 * the work done. One Progress is built per run and passed down; its cancel flag is checked before
 * each calculation. zFor decides, per variant, which values of Z and which Format apply.
 */
#include "results_model.hpp"

#include <stdexcept>

#include "browser.hpp"
#include "zfields.hpp"

namespace kardo {
namespace {

// Turns the Format into the scale passed to computeWeights: 0 gives 1, 1 gives 10 and 2 gives 100.
// Any other value, negatives included, throws.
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

// The values of Z of one variant, and its Format: those asked for, or
// those recorded with it (none when it has none).
struct VariantZ {
    std::vector<Real6> values;
    int digits = 1;
};

// Without recordedZ, every variant gets request.zValues and request.digits. With recordedZ, a
// variant that has a record gets exactly one Z, parsed from its text, and takes the recorded
// digits unless digitsGiven. A variant without a record gets no values, and callers skip it.
VariantZ zFor(const ProjectStore& store, const ResultRequest& request, int actor, int iteration, int variant)
{
    VariantZ z;
    z.digits = request.digits;
    if (!request.recordedZ) {
        z.values = request.zValues;
        return z;
    }
    if (const RecordedZ* r = store.recordedZ(actor, iteration, variant)) {
        z.values.push_back(recordedZValue(r->text.bytes()));
        if (!request.digitsGiven)
            z.digits = r->digits;
    }
    return z;
}

// How far the work is, told to a ProgressReport about a thousand times
// over the work; nothing but a count when there is none to tell.
class Progress {
public:
    // Example: 50,000 rows with 8 criteria gives step_ = max(50, 8) = 50. The first report comes
    // after 7 calculations (56 rows); next_ then becomes 106, so the next report comes at 112
    // rows. The opening report(0, total) may already cancel.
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
        // Without a report, advance never cancels, so computeResultSets returns true.
        if (!report_)
            return true;
        done_ += rowsPerSet_;
        // The done_ >= total_ test makes sure the last calculation is reported even between steps.
        // The count shown is capped at total_.
        if (done_ >= next_ || done_ >= total_) {
            next_ = done_ + step_;
            // report_ is still called after a cancel, but the && keeps going_ false once it has
            // been false.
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

// One variant (already taken back into `set.working`) for every Z.
void computeForEveryZ(const ProjectStore& store, const VariantZ& zs, ResultSet& set,
                      const std::function<void(const ResultSet&)>& onSet,
                      const std::function<void(const ResultFailure&)>& onFailure, Progress& progress)
{
    // The same set is reused for every Z, and only working.zValue and results change. onSet
    // therefore sees a set that is overwritten after it returns, so a callback must copy anything
    // it keeps.
    set.criteriaCount = store.criteriaCount;
    set.digits = zs.digits;
    const int scale = scaleOf(zs.digits);
    for (const Real6& z : zs.values) {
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

// Uses the same caps on iterations and variants as forEachVariant, so the rows done match
// resultRowsToDo. A variant with no values of Z is skipped without advancing progress, and
// resultRowsToDo counts nothing for it either.
void computeActor(const ProjectStore& store, const ResultRequest& request, int actor,
                  const std::function<void(const ResultSet&)>& onSet,
                  const std::function<void(const ResultFailure&)>& onFailure, Progress& progress)
{
    const ActorRecord& a = store.actors[actor];
    for (int i = 1; i <= a.iterationCount && i <= kMaxIterations; ++i) {
        const IterationRecord& it = a.iterations[i];
        for (int v = 1; v <= it.variantCount && v <= kMaxVariants; ++v) {
            if (!progress.going())
                return;
            const VariantZ zs = zFor(store, request, actor, i, v);
            if (zs.values.empty())
                continue;
            ResultSet set;
            set.actor = actor;
            set.iteration = i;
            set.variant = v;
            set.digits = zs.digits;
            try {
                // When the stored ranking cannot be taken back, every Z of this variant is
                // reported as a failure and still counted as progress.
                set.working = storedVariantRanking(store, actor, i, v);
            } catch (const CalculationError& e) {
                // Ranks that disagree with the variant's class starts: no
                // calculation for any Z, each failure told.
                for (const Real6& z : zs.values) {
                    if (!progress.going())
                        return;
                    onFailure({actor, i, v, Cp1252Text(a.name.text()), z, std::current_exception(), e.message()});
                    progress.advance();
                }
                continue;
            }
            computeForEveryZ(store, zs, set, onSet, onFailure, progress);
        }
    }
}

// Calls `each` with every variant of the scope (actor, iteration,
// variant), in the order of the calculation.
template <typename F>
void forEachVariant(const ProjectStore& store, ResultScope scope, F each)
{
    const auto actor = [&](int a) {
        const ActorRecord& act = store.actors[a];
        for (int i = 1; i <= act.iterationCount && i <= kMaxIterations; ++i)
            for (int v = 1; v <= act.iterations[i].variantCount && v <= kMaxVariants; ++v)
                each(a, i, v);
    };
    // CurrentVariant calls each once with the cursor as it stands, unchecked. CurrentActor calls
    // nothing when the cursor's actor is outside 1..actorCount or above kMaxActors.
    switch (scope) {
    case ResultScope::CurrentVariant:
        each(store.cursor.currentActor, store.cursor.currentIteration, store.cursor.currentVariant);
        break;
    case ResultScope::CurrentActor:
        if (store.cursor.currentActor >= 1 && store.cursor.currentActor <= store.actorCount &&
            store.cursor.currentActor <= kMaxActors)
            actor(store.cursor.currentActor);
        break;
    case ResultScope::AllActors:
        for (int a = 1; a <= store.actorCount && a <= kMaxActors; ++a)
            actor(a);
        break;
    }
}

}  // namespace

std::vector<VariantName> variantsWithoutRecordedZ(const ProjectStore& store, ResultScope scope)
{
    std::vector<VariantName> missing;
    forEachVariant(store, scope, [&](int a, int i, int v) {
        if (store.recordedZ(a, i, v) != nullptr)
            return;
        VariantName name{a, i, v, {}};
        // The range check matters for CurrentVariant, whose cursor actor is not checked. Out of
        // range, actorName stays empty.
        if (a >= 1 && a <= kMaxActors)
            name.actorName = Cp1252Text(store.actors[a].name.text());
        missing.push_back(std::move(name));
    });
    return missing;
}

int variantsInScope(const ProjectStore& store, ResultScope scope)
{
    int count = 0;
    // Counts 1 for CurrentVariant even when the cursor points at no variant.
    forEachVariant(store, scope, [&](int, int, int) { ++count; });
    return count;
}

// Example: 3 variants, 2 values of Z and 5 criteria give 3 × 2 × 5 = 30 rows. With recordedZ, if 2
// of the 3 variants have a record, the result is 2 × 5 = 10.
std::uint64_t resultRowsToDo(const ProjectStore& store, const ResultRequest& request)
{
    // With recorded Z, one value for each variant that has one.
    std::uint64_t calculations = 0;
    forEachVariant(store, request.scope, [&](int a, int i, int v) {
        if (!request.recordedZ)
            calculations += request.zValues.size();
        else if (store.recordedZ(a, i, v) != nullptr)
            ++calculations;
    });
    // A negative criteria count counts as zero rows.
    const std::uint64_t n = store.criteriaCount > 0 ? static_cast<std::uint64_t>(store.criteriaCount) : 0;
    return calculations * n;
}

bool computeResultSets(const ProjectStore& store, const ResultRequest& request,
                       const std::function<void(const ResultSet&)>& onSet,
                       const std::function<void(const ResultFailure&)>& onFailure, const ProgressReport& report)
{
    scaleOf(request.digits);  // refused before anything is calculated
    Progress progress(store, request, report);
    switch (request.scope) {
    case ResultScope::CurrentVariant: {
        ResultSet set;
        set.actor = store.cursor.currentActor;
        set.iteration = store.cursor.currentIteration;
        set.variant = store.cursor.currentVariant;
        // CurrentVariant works on a copy of the working ranking rather than the stored variant.
        // Its zValue is overwritten for each Z, and the store is left untouched.
        set.working = store.working;
        const VariantZ zs = zFor(store, request, set.actor, set.iteration, set.variant);
        computeForEveryZ(store, zs, set, onSet, onFailure, progress);
        break;
    }
    case ResultScope::CurrentActor:
        if (store.cursor.currentActor >= 1 && store.cursor.currentActor <= store.actorCount &&
            store.cursor.currentActor <= kMaxActors)
            computeActor(store, request, store.cursor.currentActor, onSet, onFailure, progress);
        break;
    case ResultScope::AllActors:
        for (int a = 1; a <= store.actorCount && a <= kMaxActors; ++a)
            computeActor(store, request, a, onSet, onFailure, progress);
        break;
    }
    // Returns false whenever any report returned false, even at the final report made after every
    // calculation.
    return progress.going();
}

}  // namespace kardo
