/*
 * Models the ranking as a deck of cards. A Layout holds stacks, each an ordered list of criterion
 * numbers forming one class from left to right, a white-card count for each gap between
 * neighbouring stacks, and the Z text. Each edit pushes the previous layout through remember for
 * undo and keeps white one shorter than stacks. Locked decks, opened on an iteration that already
 * has variants, refuse card moves but take counts and Z. openDeck builds a deck from the store,
 * evaluate computes weights without touching the store, and validateDeck writes the deck back by
 * replaying the browser's, rank screen's and white-card table's steps.
 */
#include "card_deck.hpp"

#include <algorithm>
#include <utility>

#include "browser.hpp"
#include "errors.hpp"
#include "interview.hpp"
#include "ranking.hpp"
#include "text.hpp"
#include "zfields.hpp"

namespace kardo {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

int clampCount(int n) { return n < 0 ? 0 : (n > kMaxCriteria ? kMaxCriteria : n); }

}  // namespace

// An empty layout becomes one empty stack, and white is cut or padded with zeros to one count per
// gap, so later edits can rely on that size. The normalized layout is kept as initial_.
CardDeck::CardDeck(DeckSource source, int n, Layout layout, bool locked)
    : source_(source), n_(clampCount(n)), locked_(locked), layout_(std::move(layout))
{
    if (layout_.stacks.empty())
        layout_.stacks.emplace_back();
    layout_.white.resize(layout_.stacks.size() - 1, 0);
    initial_ = layout_;
}

// This is a linear search through every stack. A criterion in no stack gives the default Place,
// which callers test with p.stack < 0.
CardDeck::Place CardDeck::placeOf(int criterion) const
{
    for (std::size_t k = 0; k < layout_.stacks.size(); ++k) {
        const auto& s = layout_.stacks[k];
        const auto it = std::find(s.begin(), s.end(), criterion);
        if (it != s.end())
            return {static_cast<int>(k), static_cast<int>(it - s.begin())};
    }
    return {};
}

void CardDeck::remember(Change c)
{
    // Typing Z is one change until something else changes.
    if (!(c == Change::Z && lastChange_ == Change::Z))
        history_.push_back(layout_);
    lastChange_ = c;
}

// Removes a criterion, which must be in the deck; when its stack empties, the stack and one gap go
// too. place is an insertion position between stacks, returned shifted left when it lay past the
// removed stack. With stacks A, B, C and gaps g0, g1, emptying B drops g1 and leaves g0 between A
// and C; emptying C also drops g1.
int CardDeck::takeOut(int criterion, int place)
{
    const Place p = placeOf(criterion);
    auto& s = layout_.stacks[at(p.stack)];
    s.erase(s.begin() + p.index);
    if (!s.empty())
        return place;
    const int k = p.stack;
    layout_.stacks.erase(layout_.stacks.begin() + k);
    if (!layout_.white.empty()) {
        // The gap after the stack goes with it; the last stack has none.
        const int gap = k < static_cast<int>(layout_.white.size()) ? k : k - 1;
        layout_.white.erase(layout_.white.begin() + gap);
    }
    return place > k ? place - 1 : place;
}

bool CardDeck::dropOnStack(int criterion, int stack)
{
    const Place p = placeOf(criterion);
    if (locked_ || p.stack < 0 || stack < 0 || stack >= stackCount() || stack == p.stack)
        return false;
    remember(Change::Stacks);
    // Whether the source stack vanishes must be known before takeOut, because then a target to its
    // right loses one from its index. Moving the only card of stack 0 onto stack 2 lands it on
    // what is then stack 1.
    const bool emptied = layout_.stacks[at(p.stack)].size() == 1;
    takeOut(criterion, -1);
    const int target = emptied && stack > p.stack ? stack - 1 : stack;
    layout_.stacks[at(target)].push_back(criterion);
    return true;
}

bool CardDeck::dropAsNewStack(int criterion, int place)
{
    const Place p = placeOf(criterion);
    // place is a position between stacks: 0 before the first stack and stackCount after the last.
    if (locked_ || p.stack < 0 || place < 0 || place > stackCount())
        return false;
    // Alone already, next to that place: the deck stays as it is.
    if (layout_.stacks[at(p.stack)].size() == 1 && (place == p.stack || place == p.stack + 1))
        return false;
    remember(Change::Stacks);
    // takeOut returns the place adjusted for any stack it removed, so the insertion index is valid
    // in the shrunk deck.
    const int target = takeOut(criterion, place);
    layout_.stacks.insert(layout_.stacks.begin() + target, std::vector<int>{criterion});
    // The gap that the new stack splits keeps its cards on the new stack's
    // left; the new gap holds none.
    if (layout_.stacks.size() > 1) {
        // With stacks A, B and gap g0, inserting N at 1 gives A, N, B with gaps g0, 0. Inserting
        // at the end gives A, B, N, also with gaps g0, 0.
        const int gap = target < static_cast<int>(layout_.stacks.size()) - 1 ? target : target - 1;
        layout_.white.insert(layout_.white.begin() + gap, 0);
    }
    return true;
}

// On the last stack, the card starts a stack of its own at the end; the locked check is left to
// the drop functions.
bool CardDeck::moveToNextStack(int criterion)
{
    const Place p = placeOf(criterion);
    if (p.stack < 0)
        return false;
    if (p.stack + 1 < stackCount())
        return dropOnStack(criterion, p.stack + 1);
    return dropAsNewStack(criterion, stackCount());
}

bool CardDeck::moveToPreviousStack(int criterion)
{
    const Place p = placeOf(criterion);
    if (p.stack < 0)
        return false;
    if (p.stack > 0)
        return dropOnStack(criterion, p.stack - 1);
    // On the first stack, the card starts a stack of its own at the front.
    return dropAsNewStack(criterion, 0);
}

// Puts the card alone right after its own stack; this is refused when it is already alone there.
bool CardDeck::aloneAfter(int criterion)
{
    const Place p = placeOf(criterion);
    return p.stack >= 0 && dropAsNewStack(criterion, p.stack + 1);
}

bool CardDeck::aloneBefore(int criterion)
{
    const Place p = placeOf(criterion);
    return p.stack >= 0 && dropAsNewStack(criterion, p.stack);
}

// Gap g lies between stacks g and g + 1, numbered from 0. A missing gap, a negative count or an
// unchanged count is refused without an undo entry.
bool CardDeck::setWhiteCards(int gap, std::int32_t count)
{
    if (gap < 0 || gap >= static_cast<int>(layout_.white.size()) || count < 0 ||
        layout_.white[at(gap)] == count)
        return false;
    remember(Change::White);
    layout_.white[at(gap)] = count;
    return true;
}

bool CardDeck::setZText(std::string text)
{
    if (text == layout_.zText)
        return false;
    remember(Change::Z);
    layout_.zText = std::move(text);
    return true;
}

// Restores the layout from before the last remembered change. Clearing lastChange_ makes the next
// Z typing a change of its own.
bool CardDeck::undo()
{
    if (history_.empty())
        return false;
    layout_ = std::move(history_.back());
    history_.pop_back();
    lastChange_.reset();
    return true;
}

// A criterion's class number is its stack index plus one, so the leftmost stack is class 1.
// Criterion numbers outside 1..kEntries are skipped.
IntArray CardDeck::enteredClasses() const
{
    IntArray classes;
    for (std::size_t k = 0; k < layout_.stacks.size(); ++k)
        for (const int t : layout_.stacks[k])
            if (t >= 1 && t <= kEntries)
                classes[t] = static_cast<std::int32_t>(k + 1);
    return classes;
}

// Gap g goes to entry g + 1, for at most kEntries gaps.
IntArray CardDeck::whiteCardEntries() const
{
    IntArray counts;
    for (std::size_t g = 0; g < layout_.white.size() && g < static_cast<std::size_t>(kEntries); ++g)
        counts[static_cast<int>(g) + 1] = layout_.white[g];
    return counts;
}

// Starts from base for everything the deck does not hold. Ranks and class starts are cleared, then
// derived from the deck's classes over n_ criteria, so none of base's ranks or starts remains.
WorkingRanking CardDeck::workingRanking(const WorkingRanking& base, const Real6& z) const
{
    WorkingRanking w = base;
    w.enteredClass = enteredClasses();
    w.rank.fill(0);
    w.classStart.fill(0);
    deriveRanks(n_, w.enteredClass, w.rank, nullptr);
    deriveClassStarts(n_, w.rank, w.classStart);
    w.whiteCards = whiteCardEntries();
    w.zValue = z;
    return w;
}

// Checks run in order (fewer than two stacks, blank Z, invalid Z), and the first failure becomes
// the status. Errors from computeWeights are caught and returned as Failed with their message. The
// ranking is built on an empty base, so the store plays no part.
CardDeck::Evaluation CardDeck::evaluate(int decimalScale, char decimalSeparator) const
{
    Evaluation e;
    if (stackCount() < 2) {
        e.status = Evaluation::Status::SingleStack;
        return e;
    }
    if (isBlank(layout_.zText)) {
        e.status = Evaluation::Status::ZMissing;
        return e;
    }
    if (validateZField(layout_.zText, decimalSeparator).error) {
        e.status = Evaluation::Status::ZInvalid;
        return e;
    }
    // Z as "Afficher" stores it from the one-value field.
    ZFields fields;
    fields.single = layout_.zText;
    e.z = checkZForDisplay(fields, ZMode::Single, decimalSeparator).z;
    try {
        e.results = computeWeights(n_, workingRanking(WorkingRanking{}, e.z), decimalScale);
    } catch (const CoreError& error) {
        e.status = Evaluation::Status::Failed;
        e.failure = error.message();
        return e;
    }
    e.status = Evaluation::Status::Ok;
    return e;
}

// ---------------------------------------------------------------------------
// Opening

namespace {

// The stacks given by classes 1..: one per class number held, in class
// order; criteria without a class in a stack before them.
CardDeck::Layout stacksOfClasses(int n, const IntArray& classes)
{
    // Take n = 4 and classes 2, 0, 2, 5: criteria 2 and 4 are unclassed (0, and 5 > n), and class
    // 1 holds none and is skipped. The stacks are then [2, 4] and [1, 3] with one zero gap;
    // missing class numbers close up.
    CardDeck::Layout l;
    std::vector<int> unclassed;
    std::int32_t highest = 0;
    for (int t = 1; t <= n; ++t) {
        if (classes[t] <= 0 || classes[t] > n)
            unclassed.push_back(t);
        else
            highest = std::max(highest, classes[t]);
    }
    if (!unclassed.empty())
        l.stacks.push_back(unclassed);
    for (std::int32_t c = 1; c <= highest; ++c) {
        std::vector<int> s;
        for (int t = 1; t <= n; ++t)
            if (classes[t] == c)
                s.push_back(t);
        if (!s.empty())
            l.stacks.push_back(std::move(s));
    }
    if (l.stacks.empty())
        l.stacks.emplace_back();
    l.white.assign(l.stacks.size() - 1, 0);
    return l;
}

}  // namespace

// An iteration with variants opens a locked deck of its stored classes. It takes the counts of the
// chosen variant, or of the last one when the number is out of range. If variantTakeBackRefusal
// objects, only the refusal is returned. Otherwise the deck is unlocked with variant 0, and its
// classes are either the working ones or recovered from the iteration's ranks.
DeckOpening openDeck(const ProjectStore& store, const DeckSource& source, DeckClasses classes, std::string zText)
{
    DeckOpening out;
    const ActorRecord& actor = store.actors[source.actor];
    const IterationRecord& it = actor.iterations[source.iteration];
    const int n = clampCount(store.criteriaCount);
    DeckSource src = source;
    if (it.variantCount > 0) {
        if (Message refusal = variantTakeBackRefusal(store, source.actor, source.iteration); !refusal.empty()) {
            out.refusal = std::move(refusal);
            return out;
        }
        if (src.variant < 1 || src.variant > it.variantCount)
            src.variant = it.variantCount;
        // The stacks as stored: class k holds the criteria whose rank is
        // its class start.
        IntArray stored;
        recoverClasses(n, classCount(it.classStart), it.rank, stored);
        CardDeck::Layout l = stacksOfClasses(n, stored);
        for (std::size_t g = 0; g < l.white.size(); ++g)
            l.white[g] = it.variants[src.variant].whiteCards[static_cast<int>(g) + 1];
        l.zText = std::move(zText);
        out.deck.emplace(src, n, std::move(l), true);
        return out;
    }
    src.variant = 0;
    IntArray typed;
    if (classes == DeckClasses::Working) {
        typed = store.working.enteredClass;
    } else {
        recoverClasses(n, rankPositionCount(n, it.rank), it.rank, typed);
    }
    CardDeck::Layout l = stacksOfClasses(n, typed);
    l.zText = std::move(zText);
    out.deck.emplace(src, n, std::move(l), false);
    return out;
}

// ---------------------------------------------------------------------------
// "Valider"

namespace {

// The counts of the deck into the variant the cursor points at, gap by
// gap, as the count dialog of the white-card table stores them.
void storeCounts(ProjectStore& store, const CardDeck& deck)
{
    // Deck gap g maps to table gap line g; the loop stops at the shorter of the two.
    const std::vector<int> gapLines = gapLineIndices(store.working.classStart);
    for (int g = 0; g < deck.stackCount() - 1 && g < static_cast<int>(gapLines.size()); ++g)
        storeWhiteCount(store, gapLines[at(g)], gapLines, deck.whiteCards(g));
}

// Checks against both the store's counts and the fixed limits before validateDeck indexes the
// archive.
bool sourceInStore(const ProjectStore& store, const DeckSource& s)
{
    return s.actor >= 1 && s.actor <= store.actorCount && s.actor <= kMaxActors && s.iteration >= 1 &&
           s.iteration <= store.actors[s.actor].iterationCount && s.iteration <= kMaxIterations;
}

}  // namespace

DeckValidation validateDeck(ProjectStore& store, const CardDeck& deck, char decimalSeparator)
{
    DeckValidation out;
    // Each refusal returns before the store is changed. The order is a single stack, a refused Z,
    // then a stale deck whose source or criteria count no longer matches the store.
    if (deck.stackCount() < 2) {
        out.message = MessageId::SingleRank;
        return out;
    }
    const ZFieldCheck z = validateZField(deck.zText(), decimalSeparator);
    if (z.error || isBlank(deck.zText())) {
        out.zRefused = true;
        return out;
    }
    const DeckSource& src = deck.source();
    if (!sourceInStore(store, src) || store.criteriaCount != deck.criteriaCount()) {
        out.stale = true;
        return out;
    }
    IterationRecord& it = store.actors[src.actor].iterations[src.iteration];
    // A locked deck stands for an existing variant. It is stale if the iteration has lost its
    // variants or its stored classes differ from the deck's stacks, which a locked deck cannot
    // change by itself.
    if (deck.locked()) {
        if (it.variantCount < 1) {
            out.stale = true;
            return out;
        }
        if (Message refusal = variantTakeBackRefusal(store, src.actor, src.iteration); !refusal.empty()) {
            out.message = std::move(refusal);
            return out;
        }
        // Stacks that are no longer the ranking's.
        IntArray stored;
        recoverClasses(deck.criteriaCount(), classCount(it.classStart), it.rank, stored);
        const IntArray classes = deck.enteredClasses();
        for (int t = 1; t <= deck.criteriaCount(); ++t)
            if (stored[t] != classes[t]) {
                out.stale = true;
                return out;
            }
        if (it.variantCount >= kMaxVariants) {
            out.message = MessageId::TooManyVariants;
            return out;
        }
        // As "Interv." on the last variant, then "Oui" to the variants
        // question: a further variant holding the counts of the last one,
        // then the deck's counts in it.
        takeVariantBack(store, src.actor, src.iteration, it.variantCount);
        addFurtherVariant(store);
        // Counts are stored only after the working ranking is set, since gapLineIndices reads its
        // class starts.
        storeCounts(store, deck);
    } else {
        // An unlocked deck is stale once the iteration has gained variants.
        if (it.variantCount > 0) {
            out.stale = true;
            return out;
        }
        // As "Rang" of the browser, the classes typed on the rank screen and
        // its "Continuer", then "Non" to the rankings question and the
        // counts typed into the white-card table.
        store.cursor.currentActor = src.actor;
        store.cursor.currentIteration = src.iteration;
        store.resultsReady = false;
        store.working.actorName = store.actors[src.actor].name.text();
        const IntArray classes = deck.enteredClasses();
        bool changed = false;
        for (int t = 1; t <= kEntries; ++t)
            changed = changed || store.working.enteredClass[t] != classes[t];
        store.working.enteredClass = classes;
        // noteChange is called only when some class number differs from the working one.
        if (changed)
            store.noteChange();
        const RankScreenCheck check = checkRankScreen(store);
        if (!check.passed()) {
            // A failed check without a message of its own is reported as SingleRank.
            out.message = check.message.empty() ? Message(MessageId::SingleRank) : check.message;
            return out;
        }
        const WhiteCardsStep step = startWhiteCards(store);
        // Anything other than proceeding to a shown table means the store no longer matches the
        // deck.
        if (step.step != QuestionStep::Proceed || !step.table.show) {
            out.stale = true;
            return out;
        }
        storeCounts(store, deck);
    }
    out.stored = true;
    // zField is the Z text as validateZField returns it.
    out.zField = z.text;
    return out;
}

}  // namespace kardo
