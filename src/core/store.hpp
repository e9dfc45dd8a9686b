#pragma once
// The project held in memory: criteria, the actor archive with every
// ranking and white-card variant, the cursor, the Format and the working
// ranking. Capacities are fixed; the whole archive exists once and nothing
// is allocated while the program runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "errors.hpp"
#include "real6.hpp"
#include "text.hpp"

namespace kardo {

// A fixed array addressed from 1 to N; index 0 does not exist.
template <typename T, int N>
class Array1 {
public:
    T& operator[](int i)
    {
        check(i);
        return a_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const
    {
        check(i);
        return a_[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int size() { return N; }
    void fill(const T& v) { a_.fill(v); }
    bool operator==(const Array1&) const = default;

private:
    static void check(int i)
    {
        if (i < 1 || i > N)
            throw IndexError(Message(MessageId::IndexOutOfRange, {static_cast<std::int64_t>(i)}));
    }
    std::array<T, N> a_{};
};

inline constexpr int kMaxCriteria = 49;   // numbers that entry accepts
inline constexpr int kCriteriaSlots = 50;
inline constexpr int kMaxActors = 50;
inline constexpr int kMaxIterations = 20;
inline constexpr int kMaxVariants = 10;
inline constexpr int kEntries = 50;

using IntArray = Array1<std::int32_t, kEntries>;

struct CriterionRecord {
    BoundedString<80> title;
    BoundedString<5> code;
    BoundedString<2> number;  // exactly as typed

    bool occupied() const { return !number.empty(); }
    void clear()
    {
        title.clear();
        code.clear();
        number.clear();
    }
};

using CriteriaTable = Array1<CriterionRecord, kCriteriaSlots>;

// The Z of a white-card set and its Format as "Enregistrer" last recorded
// them. The text is that of the Z field read by the last "Afficher": no
// leading blank, a comma as decimal separator (recordedZText). Empty text:
// nothing recorded.
inline constexpr std::size_t kRecordedZCapacity = 40;

struct RecordedZ {
    BoundedString<kRecordedZCapacity> text;
    std::int32_t digits = 0;  // the Format: 0, 1 or 2 decimals

    bool recorded() const { return !text.empty(); }
    void clear() { *this = RecordedZ{}; }
    bool operator==(const RecordedZ& o) const { return text.bytes() == o.text.bytes() && digits == o.digits; }
};

struct VariantRecord {
    IntArray whiteCards;  // entry j: white cards between class j and j+1
    RecordedZ recordedZ;
};

struct IterationRecord {
    std::int32_t variantCount = 0;
    IntArray rank;  // entry t: position rank of criterion t
    Array1<VariantRecord, kMaxVariants> variants;
    IntArray classStart;  // entry j: position of the first card of class j
};

struct ActorRecord {
    BoundedString<10> name;
    std::int32_t iterationCount = 0;
    Array1<IterationRecord, kMaxIterations> iterations;
};

struct SessionCursor {
    std::int32_t currentActor = 0;
    std::int32_t currentIteration = 0;
    std::int32_t currentVariant = 0;
};

struct WorkingRanking {
    BoundedString<10> actorName;
    IntArray enteredClass;
    IntArray rank;
    IntArray classStart;
    IntArray whiteCards;
    Real6 zValue;
    // The text of the field that gave zValue, as the last "Afficher" read it
    // (recordedZText's form); empty when zValue comes from elsewhere.
    BoundedString<kRecordedZCapacity> zText;
};

class ProjectStore;

struct StoreDeleter {
    void operator()(ProjectStore* p) const;
};
using StorePtr = std::unique_ptr<ProjectStore, StoreDeleter>;

class ProjectStore {
public:
    CriteriaTable criteria;
    std::int32_t criteriaCount = 0;
    Array1<ActorRecord, kMaxActors> actors;
    std::int32_t actorCount = 0;
    SessionCursor cursor;
    std::int32_t DecimalDigits = 0;  // NOLINT(readability-identifier-naming)
    std::int32_t DecimalScale = 0;   // NOLINT(readability-identifier-naming)
    WorkingRanking working;
    bool resultsReady = false;
    // Whether the project changed since the last save, load or "Nouveau":
    // set by every change the interview makes (a criterion stored, an
    // actor, a class, the ranks of a ranking, a white-card count, a new
    // ranking or variant, a Z recorded with a variant by "Enregistrer");
    // cleared by "Nouveau", by a load and, through markSaved, by a
    // successful save. The Format, the working Z and the cursor are no part
    // of the project file and do not set it.
    bool unsavedChanges = false;
    // How many times the project has changed since the store began: every
    // change that sets unsavedChanges, "Nouveau" and the clearing before a
    // load add one. Screens that show the archive compare it with the count
    // they last showed; a step that asked about the unsaved changes can tell
    // whether more came since.
    std::uint64_t changeCount = 0;
    void noteChange()
    {
        unsavedChanges = true;
        ++changeCount;
    }
    void markSaved() { unsavedChanges = false; }

    // "Nouveau": actor 1 becomes the blank placeholder, one decimal, the
    // archive, the working ranking and the criteria cleared. The cursor is
    // left as it is.
    void resetForNewProject();

    // Before a project file is read: the same clearing, one decimal, no
    // actor at all and currentActor 0; the iteration and variant of the
    // cursor are kept.
    void clearForLoad();

    // Sets DecimalDigits (0, 1 or 2) and DecimalScale together.
    void setFormat(int digits);

    // Adds an actor with its first ranking and points the cursor at it; the
    // results of the previous ranking no longer count as computed.
    // Returns false, changing nothing, when the archive is full. The working
    // classStart is left as it is.
    bool addActor(Cp1252View name);

    // The records the cursor points at (IndexError when it points nowhere).
    ActorRecord& currentActorRecord() { return actors[cursor.currentActor]; }
    IterationRecord& currentIterationRecord() { return currentActorRecord().iterations[cursor.currentIteration]; }
    VariantRecord& currentVariantRecord() { return currentIterationRecord().variants[cursor.currentVariant]; }

    // The Z and Format recorded with a variant, or null when (actor,
    // iteration, variant) lies outside the archive's counts or nothing is
    // recorded for it.
    const RecordedZ* recordedZ(int actor, int iteration, int variant) const;

    // "Enregistrer": records `text` (recordedZText's form, not empty) and
    // `digits` with the variant, replacing what it held. A change of what
    // was recorded marks the project changed. Returns false, changing
    // nothing, when (actor, iteration, variant) lies outside the archive's
    // counts.
    bool recordZ(int actor, int iteration, int variant, Cp1252View text, int digits);

    void clearArchive();
    void clearWorking();
    void clearCriteria();

    // A store in its start state (every number 0, every string empty),
    // allocated once. The start state is all zero bytes, so the store comes
    // from zero-filled pages that the system maps in only as they are
    // written: an archive of 50 x 20 x 10 variants costs nothing until used.
    static StorePtr allocate();
};

}  // namespace kardo
