#pragma once
// The interview screens' logic: criteria entry, the actor name, the class of
// a criterion, the ranking check of the rank screen, the white-card table and
// its counts, further rankings and white-card variants.
//
// Texts read from the screens' fields and every line returned here are
// Windows-1252 bytes; refusals are Messages. A screen reads its
// widgets, calls one function and shows what it returns; the functions
// change the store themselves and leave it unchanged when they refuse.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages.hpp"
#include "ranking.hpp"
#include "store.hpp"

namespace kardo {

// Markers written into a field in place of a refused value.
inline constexpr std::string_view kActorNameMarker = "??????";
inline constexpr std::string_view kClassMarker = "?????";
inline constexpr std::string_view kTotalMarker = "????";
inline constexpr std::string_view kCountMarker = "???";

// ---------------------------------------------------------------------------
// Criteria entry

// The two buttons of the criteria entry screen: "Continuer" stores the
// criterion and waits for the next one, "Fin Saisie" stores the last one and
// ends the entry. Their checks and messages differ slightly.
enum class CriteriaButton { Continue, Finish };

// The message refusing character `cp` in `field`: a control character (the
// fields hold one line) or a character outside Windows-1252 (the encoding
// of the project file and of the results log).
Message refusedCharacterMessage(EntryField field, char32_t cp);

// The three fields as typed, in Windows-1252.
struct CriterionFields {
    Cp1252View title;
    Cp1252View code;
    Cp1252View number;
    // The title and the code as the screen holds them (UTF-8), to refuse a
    // character that Windows-1252 cannot hold before it is turned into
    // "?". Left empty, only the control characters of the Windows-1252
    // texts are refused.
    std::string_view typedTitle = {};
    std::string_view typedCode = {};
};

struct CriterionEntryOutcome {
    // Empty when accepted; otherwise the message to show, and the
    // store and the fields are left as they are.
    Message message;
    // A criterion was stored in slot `slot`; `listLine` is its line for the
    // list of criteria window. The screen empties its fields.
    bool stored = false;
    int slot = 0;
    std::string listLine;
    // "Fin Saisie" accepted: the entry is over, the cursor is reset and
    // `rankTableLines` holds the rank table, one line per slot 1..n. The
    // screen closes, enables "Editer", "Options", "Sauver" and "Imprimer"
    // and opens the actor dialog. With the three fields empty (blanks
    // only), the entry ends without storing anything, once at least two
    // criteria numbered 1..n are stored.
    bool finished = false;
    std::vector<std::string> rankTableLines;

    bool accepted() const { return message.empty(); }
};

// Checks the fields for the button pressed and, when every check passes,
// stores the criterion in the slot of its number (title cut to 80, code,
// number text as typed) and adds 1 to criteriaCount. "Fin Saisie" further
// requires the numbers stored, the new one included, to be exactly 1..n.
CriterionEntryOutcome enterCriterion(ProjectStore& store, CriteriaButton button, const CriterionFields& fields);

// The message of the first check that fails, or an empty one. Changes
// nothing. (enterCriterion makes the same checks.)
Message checkCriterion(const ProjectStore& store, CriteriaButton button, const CriterionFields& fields);

// Whether the three fields are empty or blanks only.
bool criterionFieldsEmpty(const CriterionFields& fields);

// The number of criteria the list holds once "Fin Saisie" has taken these
// fields: the criteria stored, and the one in the fields unless they are
// empty.
int criteriaAfterFinish(const ProjectStore& store, const CriterionFields& fields);

// The rank table: one line per criterion slot 1..criteriaCount.
std::vector<std::string> rankTableLines(const ProjectStore& store);

// ---------------------------------------------------------------------------
// Actor dialog

// Whether a name typed in the actor dialog can be stored: not empty, not
// blanks only, not the marker "??????" and no "|". An empty or blank name
// and the marker are replaced by the marker in the field; a "|" is said
// (actorNameCharacterRefusal).
bool actorNameAcceptable(Cp1252View name);

// The message refusing a character of a name that the files cannot hold:
// a "|" anywhere, else the first character (Windows-1252, and as typed in
// UTF-8 when `typedNameUtf8` is not empty) outside their encoding or a
// control character; or an empty message.
Message actorNameCharacterRefusal(Cp1252View name, std::string_view typedNameUtf8 = {});

enum class ActorEntry {
    ArchiveFull,     // the dialog closes, nothing stored, no message
    Refused,         // empty, blanks only or the marker: the field shows "??????", the dialog stays open
    RefusedCharacter,  // actorNameCharacterRefusal's message; the field keeps the name
    Added,           // actor added with its first ranking; the cursor points at it
};

// "Continuer" of the actor dialog as far as the store is concerned.
// `typedNameUtf8` is the name as the field holds it, when known.
ActorEntry identifyActor(ProjectStore& store, Cp1252View name, std::string_view typedNameUtf8 = {});

// ---------------------------------------------------------------------------
// Rank dialog and rank screen

// The class typed for a criterion: a whole number from 1 to n. Anything else
// gives no value, and the field shows "?????".
std::optional<std::int32_t> readClass(std::string_view text, int n);

enum class ClassEntry {
    Refused,  // the field shows "?????", the dialog stays open
    NoRow,    // no row of the rank table is selected: nothing stored
    Stored,   // the class is stored; the dialog closes
};

// "Continuer" of the rank dialog: `selectedRow` is the row of the rank table
// selected now (from 0; -1 for none). Stores the class in the working
// enteredClass of criterion selectedRow + 1 and, when `rowLine` is given,
// writes the class text as typed into its rank column.
ClassEntry enterClass(ProjectStore& store, int selectedRow, std::string_view classText, std::string* rowLine);

struct RankScreenCheck {
    RankingCheck check = RankingCheck::Ok;
    // The message to show, empty when none.
    Message message;
    // Show the rank example dialog (a class number that no criterion
    // carries), without a message.
    bool showExample = false;
    // The ranks pass, but the ranking has `variantCount` white-card
    // variants made for another number of classes: nothing is stored. Ask
    // whether to store the ranks as a new ranking ("Non" the default); on
    // "Oui" check again with ClassCountChange::StoreAsNewRanking.
    bool askNewRanking = false;
    int variantCount = 0;
    // The ranks were stored as a new ranking of the actor, the cursor's
    // currentIteration; the ranking and variants in hand before are as
    // they were.
    bool storedAsNewRanking = false;

    bool passed() const { return check == RankingCheck::Ok && !askNewRanking && message.empty(); }
};

// What "Continuer" and "Fermer" of the rank screen do with ranks whose
// number of classes differs from that of the white-card variants of the
// ranking: ask first, or store them as a new ranking of the actor (the
// answer "Oui").
enum class ClassCountChange { Ask, StoreAsNewRanking };

// "Continuer" and "Fermer" of the rank screen: derives the position ranks
// from the typed classes and says what to show.
// - For a ranking without variants, the ranks go to the working ranking
//   and to the ranking the cursor points at; the ranks written stay written
//   when the check fails.
// - A ranking with variants and its variants always agree: its ranks are
//   stored only when they pass every check. With the same number of
//   classes, its class starts (and the working ones) are derived again and
//   its variants kept, their counts being per gap between classes. With
//   another number, nothing is stored and the answer is askNewRanking; with
//   StoreAsNewRanking the ranks become a further ranking of the actor
//   instead, as "Oui" to "Voulez-vous saisir d'autres rangements ?" adds
//   one after the last (the cursor on it, its variant kept; TooManyRankings
//   and nothing stored when the actor has all 20).
// A change to the stored ranks, class starts or rankings marks the project
// changed and forgets the weights calculated last.
RankScreenCheck checkRankScreen(ProjectStore& store, ClassCountChange onChange = ClassCountChange::Ask);

// ---------------------------------------------------------------------------
// White-card table

struct WhiteCardTable {
    // The lines of the list, top to bottom (Windows-1252).
    std::vector<std::string> lines;
    // gapLines[g - 1]: index in `lines` of the gap line between class g and
    // class g + 1.
    std::vector<int> gapLines;
    // False when a position held no class before every criterion was
    // listed: the table is not shown (no message).
    bool show = false;
};

// Fills the white-card table for the current ranking: the current
// iteration gets its first variant (the cursor points at it), the class
// starts of the iteration and of the working ranking are derived from the
// working ranks, and the working white cards are zeroed. The header shows
// working.actorName and the cursor's iteration and variant. Expects the
// current iteration to have no variant.
WhiteCardTable fillWhiteCardTable(ProjectStore& store);

// The gap line of a new table: its text from column 44. The table is built
// with the French text; a screen may show it in its own language.
inline constexpr std::string_view kWhiteCardGapTitle = "#cartes blanches";
std::string whiteCardGapTitleLine(std::string_view title = kWhiteCardGapTitle);

// The white-card table line of a criterion (200 columns).
std::string whiteCardCriterionLine(const CriterionRecord& c, std::int32_t enteredClass);

// The gap line that replaces a gap's "#cartes blanches" once a count is
// entered: 200 blanks with the count text as typed ending in column 55 (two
// characters in 54-55, one in 55, a longer text reaching further left; at
// most the last 55 characters of it are shown).
std::string enteredCountGapLine(std::string_view countText);

// Indices of the gap lines of a table from its class starts: with m + 1
// leading non-zero entries, gapLine[g] = classStart[g+1] - classStart[1] +
// 3g - 1 for g = 1..m-1.
std::vector<int> gapLineIndices(const IntArray& classStart);

// The gap g (from 1) whose gap line has index `line`, or 0.
int gapOfLine(const std::vector<int>& gapLines, int line);

enum class GapChoice {
    NoSelection,  // message "Choisir une ligne"
    NotAGap,      // message "Cette ligne ne peut pas être chosie"
    Gap,          // record the line, empty the count field, show the count dialog
};

// "Intervalle": `selectedLine` is the list's selected index (-1 for none).
GapChoice chooseGapLine(int selectedLine, const std::vector<int>& gapLines);
// The message of a refused choice, empty for a gap line.
Message gapChoiceMessage(GapChoice choice);

// A count of white cards: a whole number of 0 or more. Anything else gives
// no value, and the field shows "???".
std::optional<std::int32_t> readWhiteCount(std::string_view text);

// Stores a count into the gap of `recordedLine` (the line recorded at the
// last press of "Intervalle"), in the working ranking and in the variant
// the cursor points at, but only when that line is one of `gapLines` (the
// gap lines of the table now shown) and the cursor points at a variant.
// Returns whether it stored.
bool storeWhiteCount(ProjectStore& store, int recordedLine, const std::vector<int>& gapLines, std::int32_t count);

enum class CountEntry {
    Refused,    // the field shows "???", the dialog stays open
    NotStored,  // the recorded line is no gap line of the table shown
    Stored,     // line `recordedLine` becomes `line`; the dialog closes
};

struct CountEntryOutcome {
    CountEntry result = CountEntry::Refused;
    int gap = 0;
    std::string line;  // the entered-count gap line, when stored
};

// "Continuer" of the count dialog.
CountEntryOutcome enterWhiteCount(ProjectStore& store, int recordedLine, const std::vector<int>& gapLines,
                                  std::string_view countText);

// The sum of the working white cards, in 64 bits.
std::int64_t whiteTotal(const WorkingRanking& working);

struct WhiteTableContinue {
    std::int64_t total = 0;
    // An older variant is shown (from the browser): close the table and
    // show the notice instead of the total dialog.
    bool showNotice = false;
};

// "Continuer" of the white-card table.
WhiteTableContinue continueWhiteCardTable(const ProjectStore& store);

enum class TotalCheck {
    Unreadable,  // the total field shows "????"
    Mismatch,    // the message field shows the message, aqua background
    Match,       // enable "Valeur de Z" and "Résultats", ask for variants
};

struct TotalCheckOutcome {
    TotalCheck result = TotalCheck::Unreadable;
    Message message;  // WhiteTotalMismatch with the table's total on a mismatch
};

// "Continuer" of the total dialog: the typed total (64-bit range) against
// the table's total.
TotalCheckOutcome checkWhiteTotal(std::string_view text, std::int64_t total);

// ---------------------------------------------------------------------------
// Further rankings and variants

enum class QuestionStep {
    Notice,      // an older iteration or variant is current: show the notice, the question stays open
    CloseOnly,   // limit reached: close the question, nothing added, no message
    Proceed,     // done: see each operation
};

// "Oui" of "Voulez-vous saisir d'autres rangements ?". On Proceed the actor
// has a new iteration (the cursor's currentIteration) holding the ranks of
// the previous one; write its number on the rank screen, show the rank
// screen and close the question.
QuestionStep addFurtherIteration(ProjectStore& store);

struct WhiteCardsStep {
    QuestionStep step = QuestionStep::Notice;
    WhiteCardTable table;  // on Proceed: the filled table; close the question
};

// "Non" of the same question: the white-card table of the current ranking.
WhiteCardsStep startWhiteCards(ProjectStore& store);

// "Oui" of "Avez-vous d'autres alternatives en terme de cartes blanches ?".
// On Proceed the iteration has a new variant (the cursor's currentVariant)
// holding the white cards of the previous one, also copied into the working
// ranking; write its number in the table's header, show the table without
// refilling it and close the question.
QuestionStep addFurtherVariant(ProjectStore& store);

}  // namespace kardo
