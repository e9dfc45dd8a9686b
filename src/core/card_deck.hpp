#pragma once
// The card table: the deck of one ranking laid out as stacks of criterion
// cards from the least to the most important, the white cards between
// neighbouring stacks and Z, moved by hand with every move taken back on
// request; the weights of the deck as it lies, and "Valider", which stores
// the deck exactly as the rank screen, the white-card table and the Z
// screen store the same ranking, white cards and Z.
//
// Stacks are numbered from 0 (the least important) to stackCount() - 1;
// gap g (from 0) lies between stack g and stack g + 1. A place for a new
// stack is numbered from 0 (before the first stack) to stackCount() (after
// the last one): the new stack gets that number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages.hpp"
#include "store.hpp"
#include "weights.hpp"

namespace kardo {

// The ranking a deck is laid out for: an actor and one of its rankings; for
// a ranking that has white-card variants, the variant whose white cards
// the table shows first.
struct DeckSource {
    int actor = 0;
    int iteration = 0;
    int variant = 0;
    bool operator==(const DeckSource&) const = default;
};

// Where the classes of a ranking without variants come from: the classes
// typed in hand (the working ranking, for the ranking the cursor points
// at), or those its stored ranks give (the browser's choice).
enum class DeckClasses { Working, Archive };

class CardDeck {
public:
    struct Layout {
        // Criterion numbers (1..n) per stack, least important stack first;
        // within a stack in the order they were laid.
        std::vector<std::vector<int>> stacks;
        // white[g]: the white cards of gap g (stackCount() - 1 entries).
        std::vector<std::int32_t> white;
        // Z as typed (Windows-1252).
        std::string zText;
        bool operator==(const Layout&) const = default;
    };

    // A deck of criteria 1..n. `locked`: the stacks of a ranking that has
    // variants, which only its white cards and Z may change. The layout
    // must hold every criterion once and one count per gap.
    CardDeck(DeckSource source, int n, Layout layout, bool locked);

    const DeckSource& source() const { return source_; }
    int criteriaCount() const { return n_; }
    bool locked() const { return locked_; }
    const Layout& layout() const { return layout_; }
    int stackCount() const { return static_cast<int>(layout_.stacks.size()); }
    const std::vector<int>& stack(int k) const { return layout_.stacks.at(static_cast<std::size_t>(k)); }
    std::int32_t whiteCards(int gap) const { return layout_.white.at(static_cast<std::size_t>(gap)); }
    const std::string& zText() const { return layout_.zText; }

    struct Place {
        int stack = -1;
        int index = -1;  // within the stack
    };
    // Where criterion t lies (stack -1 when t is no card of the deck).
    Place placeOf(int criterion) const;

    // The moves. Each returns whether the deck changed; a move that would
    // change nothing, or that a locked deck refuses, changes nothing and
    // leaves nothing to take back. A stack left empty disappears with the
    // white cards of the gap after it (before it, for the last stack).
    bool dropOnStack(int criterion, int stack);   // ex-aequo with that stack
    bool dropAsNewStack(int criterion, int place);  // alone in a new stack at `place`
    bool moveToNextStack(int criterion);          // Ctrl+Right: onto the next stack, or a new last one
    bool moveToPreviousStack(int criterion);      // Ctrl+Left: onto the previous stack, or a new first one
    bool aloneAfter(int criterion);               // Ctrl+Shift+Right: a new stack right after its own
    bool aloneBefore(int criterion);              // Ctrl+Shift+Left: a new stack right before its own

    // The count of gap g: 0 or more (false, nothing changed, for a negative
    // count or a gap outside the deck).
    bool setWhiteCards(int gap, std::int32_t count);
    // Z as typed. Successive changes of Z are taken back together.
    bool setZText(std::string text);

    // Takes the last change back; false when there is none.
    bool undo();
    bool canUndo() const { return !history_.empty(); }
    // Whether the deck differs from the one first laid out.
    bool modified() const { return !(layout_ == initial_); }

    // The classes of the deck as the rank screen would hold them typed:
    // stack k holds class k + 1; entries after n are 0.
    IntArray enteredClasses() const;
    // The counts as the white-card table stores them: entry g + 1 for gap g.
    IntArray whiteCardEntries() const;

    // The weights of the deck as it lies, calculated as "Afficher" of the Z
    // screen calculates them for the same ranking, white cards and Z (one
    // value).
    struct Evaluation {
        enum class Status {
            Ok,
            SingleStack,  // every card in one stack: there is no gap to weigh
            ZMissing,     // no Z typed
            ZInvalid,     // Z not a number, or below 1
            Failed,       // the calculation refused the deck (`failure` says why)
        };
        Status status = Status::SingleStack;
        Real6 z;
        WeightResults results;  // when Ok
        Message failure;
        bool ok() const { return status == Status::Ok; }
    };
    Evaluation evaluate(int decimalScale, char decimalSeparator) const;
    // The working ranking of the deck: `base` with the classes, position
    // ranks, class starts, white cards and Z of the deck.
    WorkingRanking workingRanking(const WorkingRanking& base, const Real6& z) const;

private:
    enum class Change { Stacks, White, Z };
    void remember(Change c);
    // Takes criterion t out of its stack; a stack left empty goes with one
    // of its gaps. Returns where a new stack at `place` now goes, `place`
    // given before the removal (or -1 when none is asked).
    int takeOut(int criterion, int place);

    DeckSource source_;
    int n_ = 0;
    bool locked_ = false;
    Layout layout_;
    Layout initial_;
    std::vector<Layout> history_;
    std::optional<Change> lastChange_;
};

// The deck of a ranking as the table first shows it, with Z text `zText`:
// - a ranking that has variants: its stacks as stored (locked), the white
//   cards of variant source.variant (of the last one when that is none);
// - otherwise the classes typed (Working) or stored (Archive): one stack
//   per class in class order, criteria without a class in one stack of
//   their own before the others; with no class at all, every card in one
//   stack in criterion order; no white card.
// Refuses, with the message, a ranking whose ranks disagree with its white
// cards; throws IndexError for an actor or ranking outside the store.
struct DeckOpening {
    std::optional<CardDeck> deck;
    Message refusal;
};
DeckOpening openDeck(const ProjectStore& store, const DeckSource& source, DeckClasses classes,
                     std::string zText);

// "Valider": stores the deck as the classic screens store it.
// - Free stacks: the cursor on the ranking, the actor's name and the typed
//   classes in the working ranking, the ranks checked and stored as by
//   "Continuer" of the rank screen, the ranking's first variant made as by
//   the white-card table and its counts stored there.
// - Locked stacks: a further variant after the last one of the ranking, as
//   "Oui" to the variants question makes it, with the deck's counts.
// Refuses, changing nothing, a deck of one stack (SingleRank), a Z that
// does not read or is below 1, a ranking that has all its variants
// (TooManyVariants), a ranking that changed under the deck (`stale`).
struct DeckValidation {
    bool stored = false;
    Message message;
    bool zRefused = false;
    bool stale = false;
    // Z as the Z screen's one-value field is to show it (the separator of
    // `decimalSeparator`).
    std::string zField;
};
DeckValidation validateDeck(ProjectStore& store, const CardDeck& deck, char decimalSeparator);

}  // namespace kardo
