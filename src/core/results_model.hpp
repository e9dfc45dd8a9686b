#pragma once
// The results that leave Kardo: stored variants calculated for one or more
// values of Z, one set of weights per variant and Z, in the order actor,
// iteration, variant, then Z as asked. The store is only read: the working
// ranking and the cursor stay as they are.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "errors.hpp"
#include "real6.hpp"
#include "store.hpp"
#include "weights.hpp"

namespace kardo {

// Which variants are calculated.
enum class ResultScope {
    CurrentVariant,  // the working ranking, as the results table shows it
    CurrentActor,    // every variant of every iteration of the cursor's actor
    AllActors,       // every variant of every iteration of every actor
};

// One calculation: one variant for one Z, with the Format it was made with.
struct ResultSet {
    int actor = 0;
    int iteration = 0;
    int variant = 0;
    int digits = 0;          // the Format: 0, 1 or 2 decimals
    int criteriaCount = 0;   // n: the criteria 1..n of the project
    WorkingRanking working;  // the variant taken back, zValue the Z used
    WeightResults results;
};

// A calculation that could not be made: `error` holds the core's failure
// (a CoreError), `message` its message.
struct ResultFailure {
    int actor = 0;
    int iteration = 0;
    int variant = 0;
    Cp1252Text actorName;
    Real6 z;
    std::exception_ptr error;
    Message message;
};

struct ResultRequest {
    ResultScope scope = ResultScope::AllActors;
    std::vector<Real6> zValues;
    int digits = 1;
    // Each variant with the Z recorded with it instead of zValues, and with
    // its recorded Format unless `digitsGiven` (then `digits` wins). The
    // variants without a recorded Z are left out (variantsWithoutRecordedZ
    // names them).
    bool recordedZ = false;
    bool digitsGiven = false;
};

// A variant of the archive, by its numbers and its actor's name.
struct VariantName {
    int actor = 0;
    int iteration = 0;
    int variant = 0;
    Cp1252Text actorName;
};

// The variants of the scope that have no recorded Z, in the order of the
// calculation (for CurrentVariant, the cursor's variant when it has none).
std::vector<VariantName> variantsWithoutRecordedZ(const ProjectStore& store, ResultScope scope);
// How many variants the scope holds (CurrentVariant: 1).
int variantsInScope(const ProjectStore& store, ResultScope scope);

// The progress of long work: `done` rows out of `total` (a row per
// criterion of each variant and Z, calculated or failed). Called once before
// the first calculation (none done), then about every thousandth of the work
// and once at its end; returning false cancels the work, which stops before
// the next calculation.
using ProgressReport = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// The rows a request gives: the variants of its scope, times its values of
// Z (or the one recorded with each variant that has one), times the
// criteria.
std::uint64_t resultRowsToDo(const ProjectStore& store, const ResultRequest& request);

// Calculates every variant of the scope for every Z of the request, calling
// `onSet` with each result and `onFailure` with each calculation that fails
// (the others go on). Iterations without variants are passed over; a
// cursor pointing at no actor gives nothing for CurrentActor. The Format
// must be 0, 1 or 2 (std::invalid_argument otherwise). `progress`, when
// given, hears how far the work is and may cancel it: false is returned
// then, true when every calculation was made.
bool computeResultSets(const ProjectStore& store, const ResultRequest& request,
                       const std::function<void(const ResultSet&)>& onSet,
                       const std::function<void(const ResultFailure&)>& onFailure,
                       const ProgressReport& progress = {});

}  // namespace kardo
