#include "interview.hpp"

#include "layout.hpp"
#include "numbers.hpp"
#include "table_columns.hpp"
#include "text.hpp"

namespace kardo {
namespace {

// The project file closes its text fields with a bar, so no stored text may
// hold one.
bool holdsBar(std::string_view s) { return s.find('|') != std::string_view::npos; }

// The smallest number in 1..n whose slot is free, `extra` counting as taken;
// 0 when every number is taken.
int firstMissingNumber(const ProjectStore& store, int n, int extra)
{
    for (int t = 1; t <= n; ++t)
        if (t != extra && !store.criteria[t].occupied())
            return t;
    return 0;
}

// The first character of a field that the files cannot hold: looked for in
// the text as typed (UTF-8) when the screen gave it, otherwise among the
// control bytes of the Windows-1252 text.
std::optional<char32_t> unstorableCharacter(std::string_view cp1252, std::string_view typed)
{
    if (!typed.empty())
        return firstUnstorableCharacter(typed);
    if (const std::size_t at = findControlByte(cp1252); at != std::string_view::npos)
        return static_cast<unsigned char>(cp1252[at]);
    return std::nullopt;
}

bool cursorOnVariant(const SessionCursor& c)
{
    return c.currentActor >= 1 && c.currentActor <= kMaxActors && c.currentIteration >= 1 &&
           c.currentIteration <= kMaxIterations && c.currentVariant >= 1 && c.currentVariant <= kMaxVariants;
}

}  // namespace

Message refusedCharacterMessage(EntryField field, char32_t cp)
{
    return Message(isControlCharacter(cp) ? MessageId::CharacterControl : MessageId::CharacterNotCp1252,
                   {static_cast<std::int64_t>(field), static_cast<std::int64_t>(cp)});
}

// ---------------------------------------------------------------------------
// Criteria entry

bool criterionFieldsEmpty(const CriterionFields& f)
{
    return isBlank(f.title.bytes()) && isBlank(f.code.bytes()) && isBlank(f.number.bytes());
}

Message checkCriterion(const ProjectStore& store, CriteriaButton button, const CriterionFields& f)
{
    const bool finish = button == CriteriaButton::Finish;

    // "Fin Saisie" on empty fields ends the list with the criteria stored:
    // two at least, numbered 1..n.
    if (finish && criterionFieldsEmpty(f)) {
        if (store.criteriaCount < 2)
            return MessageId::TooFewCriteriaToEnd;
        const int n = store.criteriaCount;
        if (const int missing = firstMissingNumber(store, n, 0); missing != 0)
            return Message(MessageId::NumberingIncomplete, {missing, n});
        return {};
    }

    if (isBlank(f.title.bytes()))
        return MessageId::FillTitle;
    if (isBlank(f.code.bytes()))
        return finish ? MessageId::FillCodeOnFinish : MessageId::FillCode;
    if (finish ? f.number.empty() : isBlank(f.number.bytes()))
        return MessageId::FillNumber;
    if (holdsBar(f.title.bytes()))
        return MessageId::BarInTitle;
    if (holdsBar(f.code.bytes()))
        return MessageId::BarInCode;
    if (const auto cp = unstorableCharacter(f.title.bytes(), f.typedTitle))
        return refusedCharacterMessage(EntryField::CriterionTitle, *cp);
    if (const auto cp = unstorableCharacter(f.code.bytes(), f.typedCode))
        return refusedCharacterMessage(EntryField::CriterionCode, *cp);

    // The number field holds at most 2 characters; a longer text could not be
    // kept as typed, so it is refused like any other unreadable number.
    const std::optional<std::int32_t> value =
        f.number.size() <= 2 ? parseInteger(f.number.bytes()) : std::nullopt;
    if (!value)
        return MessageId::NumberUnreadable;
    if (*value < 1 || *value > kMaxCriteria)
        return MessageId::NumberOutOfRange;
    if (store.criteria[*value].occupied())
        return finish ? MessageId::NumberTakenOnFinish : MessageId::NumberTaken;
    if (!finish)
        return {};

    if (store.criteriaCount == 0)
        return MessageId::TooFewCriteria;
    // Every later step takes slot t as criterion t for t = 1..n.
    const int n = store.criteriaCount + 1;
    if (const int missing = firstMissingNumber(store, n, *value); missing != 0)
        return Message(MessageId::NumberingIncomplete, {missing, n});
    return {};
}

int criteriaAfterFinish(const ProjectStore& store, const CriterionFields& fields)
{
    return store.criteriaCount + (criterionFieldsEmpty(fields) ? 0 : 1);
}

std::vector<std::string> rankTableLines(const ProjectStore& store)
{
    std::vector<std::string> lines;
    const int n = store.criteriaCount < kCriteriaSlots ? store.criteriaCount : kCriteriaSlots;
    lines.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int t = 1; t <= n; ++t)
        lines.push_back(rankTableLine(store.criteria[t]));
    return lines;
}

CriterionEntryOutcome enterCriterion(ProjectStore& store, CriteriaButton button, const CriterionFields& f)
{
    CriterionEntryOutcome out;
    const bool finish = button == CriteriaButton::Finish;
    out.message = checkCriterion(store, button, f);
    if (!out.message.empty())
        return out;

    // "Fin Saisie" on empty fields ends the entry with the criteria stored.
    if (!(finish && criterionFieldsEmpty(f))) {
        const int v = *parseInteger(f.number.bytes());
        CriterionRecord& slot = store.criteria[v];
        slot.title = f.title;
        slot.code = f.code;
        slot.number = f.number;
        ++store.criteriaCount;
        store.noteChange();
        out.stored = true;
        out.slot = v;
        out.listLine = criteriaListLine(slot);
    }

    if (finish) {
        store.cursor.currentActor = 0;
        store.cursor.currentVariant = 0;
        store.cursor.currentIteration = 0;
        out.finished = true;
        out.rankTableLines = rankTableLines(store);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Actor dialog

bool actorNameAcceptable(Cp1252View name)
{
    return !isBlank(name.bytes()) && name.bytes() != kActorNameMarker && !holdsBar(name.bytes());
}

Message actorNameCharacterRefusal(Cp1252View name, std::string_view typedNameUtf8)
{
    // The bar would close the name's field of the project file.
    if (holdsBar(name.bytes()))
        return MessageId::BarInActorName;
    if (const auto cp = unstorableCharacter(name.bytes(), typedNameUtf8))
        return refusedCharacterMessage(EntryField::ActorName, *cp);
    return {};
}

ActorEntry identifyActor(ProjectStore& store, Cp1252View name, std::string_view typedNameUtf8)
{
    if (store.actorCount >= kMaxActors)
        return ActorEntry::ArchiveFull;
    if (isBlank(name.bytes()) || name.bytes() == kActorNameMarker)
        return ActorEntry::Refused;
    if (!actorNameCharacterRefusal(name, typedNameUtf8).empty())
        return ActorEntry::RefusedCharacter;
    store.addActor(name);
    return ActorEntry::Added;
}

// ---------------------------------------------------------------------------
// Rank dialog and rank screen

std::optional<std::int32_t> readClass(std::string_view text, int n)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value || *value <= 0 || *value > n)
        return std::nullopt;
    return value;
}

ClassEntry enterClass(ProjectStore& store, int selectedRow, std::string_view classText, std::string* rowLine)
{
    const std::optional<std::int32_t> value = readClass(classText, store.criteriaCount);
    if (!value)
        return ClassEntry::Refused;
    if (selectedRow < 0 || selectedRow >= store.criteriaCount || selectedRow >= kEntries)
        return ClassEntry::NoRow;
    store.working.enteredClass[selectedRow + 1] = *value;
    store.noteChange();
    if (rowLine != nullptr)
        writeRankColumn(*rowLine, classText);
    return ClassEntry::Stored;
}

namespace {

// The ranks of a ranking that has white-card variants, which passed their
// checks: stored with class starts derived again when their number of
// classes is the variants' one, otherwise stored as a new ranking or
// nothing stored (see checkRankScreen).
void storeRanksWithVariants(ProjectStore& store, const IntArray& rank, ClassCountChange onChange,
                            RankScreenCheck& out)
{
    const int n = store.criteriaCount < kEntries ? store.criteriaCount : kEntries;
    IterationRecord& iteration = store.currentIterationRecord();
    IntArray starts;
    const int m = deriveClassStarts(n, rank, starts);
    if (m == classCount(iteration.classStart)) {
        bool changed = !(starts == iteration.classStart);
        for (int t = 1; t <= n; ++t)
            changed = changed || rank[t] != iteration.rank[t];
        if (changed)
            store.noteChange();
        // Weights calculated with other ranks or class starts are forgotten.
        if (changed || !(rank == store.working.rank) || !(starts == store.working.classStart))
            store.resultsReady = false;
        for (int t = 1; t <= n; ++t)
            iteration.rank[t] = rank[t];
        iteration.classStart = starts;
        store.working.rank = rank;
        store.working.classStart = starts;
        return;
    }
    if (onChange == ClassCountChange::Ask) {
        out.askNewRanking = true;
        out.variantCount = iteration.variantCount;
        return;
    }
    ActorRecord& actor = store.currentActorRecord();
    if (actor.iterationCount >= kMaxIterations) {
        out.message = Message(MessageId::TooManyRankings, {kMaxIterations});
        return;
    }
    ++actor.iterationCount;
    store.noteChange();
    store.cursor.currentIteration = actor.iterationCount;
    // A new ranking in hand: the weights calculated last are another's.
    store.resultsReady = false;
    // Made afresh: a file may leave lines of a ranking beyond its count in
    // the slot.
    IterationRecord& added = actor.iterations[actor.iterationCount];
    added = IterationRecord{};
    for (int t = 1; t <= n; ++t)
        added.rank[t] = rank[t];
    store.working.rank = rank;
    out.storedAsNewRanking = true;
}

}  // namespace

RankScreenCheck checkRankScreen(ProjectStore& store, ClassCountChange onChange)
{
    RankScreenCheck out;
    IterationRecord& iteration = store.currentIterationRecord();
    if (iteration.variantCount > 0) {
        // Derived aside: nothing is written unless the ranks and the class
        // starts of the variants can be stored together.
        IntArray rank = store.working.rank;
        out.check = deriveRanks(store.criteriaCount, store.working.enteredClass, rank, nullptr);
        if (out.check == RankingCheck::Ok)
            storeRanksWithVariants(store, rank, onChange, out);
    } else {
        IntArray& archiveRank = iteration.rank;
        const IntArray before = archiveRank;
        out.check = deriveRanks(store.criteriaCount, store.working.enteredClass, store.working.rank, &archiveRank);
        if (!(archiveRank == before))
            store.noteChange();
    }
    switch (out.check) {
    case RankingCheck::Ok:
        break;
    case RankingCheck::SingleRank:
        out.message = MessageId::SingleRank;
        break;
    case RankingCheck::MissingClass:
        out.showExample = true;
        break;
    case RankingCheck::Unranked:
        out.message = MessageId::Unranked;
        break;
    }
    return out;
}

// ---------------------------------------------------------------------------
// White-card table

std::string whiteCardCriterionLine(const CriterionRecord& c, std::int32_t enteredClass)
{
    return classedCriterionLine(criterionText(c, " ("), enteredClass);
}

std::string enteredCountGapLine(std::string_view countText)
{
    std::string line = blankLine(kTableLineWidth);
    if (!countText.empty())
        putRightAligned(line, kWhiteCardEnteredCountColumn, countText);
    return line;
}

WhiteCardTable fillWhiteCardTable(ProjectStore& store)
{
    IterationRecord& iteration = store.currentIterationRecord();
    if (iteration.variantCount >= kMaxVariants)
        throw IndexError(Message(MessageId::TooManyVariants));

    WhiteCardTable table;
    ++iteration.variantCount;
    store.noteChange();
    store.cursor.currentVariant = iteration.variantCount;
    // A new variant in hand: the weights calculated last are another's.
    store.resultsReady = false;
    // Nothing recorded yet (a file may leave a recorded Z in the slot).
    store.currentVariantRecord().recordedZ.clear();

    table.lines.push_back(std::string(74, '_'));
    store.working.whiteCards.fill(0);

    // The class starts of the ranking, then one block of criterion lines per
    // class, the blocks separated by the line of the gap's white cards. When
    // some position holds no criterion the table stops after the classes
    // found so far and is not shown.
    const int n = store.criteriaCount;
    IntArray& starts = store.working.classStart;
    const bool complete = deriveClassStarts(n, store.working.rank, starts) > 0 || n == 0;
    iteration.classStart = starts;
    int listed = 0;
    for (int k = 1; k <= kEntries && starts[k] != 0 && listed < n; ++k) {
        int found = 0;
        for (int t = 1; t <= n; ++t) {
            if (store.working.rank[t] != starts[k])
                continue;
            table.lines.push_back(whiteCardCriterionLine(store.criteria[t], store.working.enteredClass[t]));
            ++found;
        }
        if (found == 0)
            break;
        listed += found;
        if (listed < n) {
            table.lines.push_back(std::string(68, '-'));
            table.lines.push_back(whiteCardGapTitleLine());
            table.lines.push_back(std::string(67, '-'));
        }
    }
    table.gapLines = gapLineIndices(starts);
    if (!complete)
        return table;
    table.lines.push_back(std::string(70, '_'));
    table.show = true;
    return table;
}

std::string whiteCardGapTitleLine(std::string_view title)
{
    return blankLine(kWhiteCardGapTitleColumn - 1) + std::string(title);
}

std::vector<int> gapLineIndices(const IntArray& classStart)
{
    int leading = 0;
    while (leading < kEntries && classStart[leading + 1] != 0)
        ++leading;
    const int m = leading - 1;
    std::vector<int> gaps;
    for (int g = 1; g <= m - 1; ++g) {
        const long long index = static_cast<long long>(classStart[g + 1]) - classStart[1] + 3LL * g - 1;
        gaps.push_back(static_cast<int>(index));
    }
    return gaps;
}

int gapOfLine(const std::vector<int>& gapLines, int line)
{
    for (std::size_t i = 0; i < gapLines.size(); ++i)
        if (gapLines[i] == line)
            return static_cast<int>(i) + 1;
    return 0;
}

GapChoice chooseGapLine(int selectedLine, const std::vector<int>& gapLines)
{
    if (selectedLine < 0)
        return GapChoice::NoSelection;
    return gapOfLine(gapLines, selectedLine) != 0 ? GapChoice::Gap : GapChoice::NotAGap;
}

Message gapChoiceMessage(GapChoice choice)
{
    switch (choice) {
    case GapChoice::NoSelection:
        return MessageId::ChooseALine;
    case GapChoice::NotAGap:
        return MessageId::LineCannotBeChosen;
    case GapChoice::Gap:
        break;
    }
    return {};
}

std::optional<std::int32_t> readWhiteCount(std::string_view text)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

bool storeWhiteCount(ProjectStore& store, int recordedLine, const std::vector<int>& gapLines, std::int32_t count)
{
    const int g = gapOfLine(gapLines, recordedLine);
    if (g < 1 || g > kEntries || !cursorOnVariant(store.cursor))
        return false;
    store.working.whiteCards[g] = count;
    store.currentVariantRecord().whiteCards[g] = count;
    store.noteChange();
    return true;
}

CountEntryOutcome enterWhiteCount(ProjectStore& store, int recordedLine, const std::vector<int>& gapLines,
                                  std::string_view countText)
{
    CountEntryOutcome out;
    const std::optional<std::int32_t> count = readWhiteCount(countText);
    if (!count)
        return out;
    if (!storeWhiteCount(store, recordedLine, gapLines, *count)) {
        out.result = CountEntry::NotStored;
        return out;
    }
    out.result = CountEntry::Stored;
    out.gap = gapOfLine(gapLines, recordedLine);
    out.line = enteredCountGapLine(countText);
    return out;
}

std::int64_t whiteTotal(const WorkingRanking& working)
{
    std::int64_t total = 0;
    for (int g = 1; g <= kEntries; ++g)
        total += working.whiteCards[g];
    return total;
}

WhiteTableContinue continueWhiteCardTable(const ProjectStore& store)
{
    WhiteTableContinue out;
    out.total = whiteTotal(store.working);
    const IterationRecord& iteration =
        store.actors[store.cursor.currentActor].iterations[store.cursor.currentIteration];
    out.showNotice = iteration.variantCount > store.cursor.currentVariant;
    return out;
}

TotalCheckOutcome checkWhiteTotal(std::string_view text, std::int64_t total)
{
    TotalCheckOutcome out;
    const std::optional<std::int64_t> typed = parseInteger64(text);
    if (!typed)
        return out;
    if (*typed != total) {
        out.result = TotalCheck::Mismatch;
        out.message = Message(MessageId::WhiteTotalMismatch, {total});
        return out;
    }
    out.result = TotalCheck::Match;
    return out;
}

// ---------------------------------------------------------------------------
// Further rankings and variants

QuestionStep addFurtherIteration(ProjectStore& store)
{
    ActorRecord& actor = store.currentActorRecord();
    if (actor.iterationCount > store.cursor.currentIteration)
        return QuestionStep::Notice;
    store.cursor.currentIteration = actor.iterationCount;
    // An actor without a ranking has nothing to copy from.
    if (store.cursor.currentIteration >= kMaxIterations || actor.iterationCount < 1)
        return QuestionStep::CloseOnly;

    ++actor.iterationCount;
    store.noteChange();
    const int i = actor.iterationCount;
    store.cursor.currentIteration = i;
    // A new ranking in hand: the weights calculated last are another's.
    store.resultsReady = false;
    const int n = store.criteriaCount < kEntries ? store.criteriaCount : kEntries;
    // Made afresh: a file may leave lines of a ranking beyond its count in
    // the slot, whose variants would not match the ranks copied.
    actor.iterations[i] = IterationRecord{};
    for (int t = 1; t <= n; ++t)
        actor.iterations[i].rank[t] = actor.iterations[i - 1].rank[t];
    return QuestionStep::Proceed;
}

WhiteCardsStep startWhiteCards(ProjectStore& store)
{
    WhiteCardsStep out;
    if (store.currentIterationRecord().variantCount > 0) {
        out.step = QuestionStep::Notice;
        return out;
    }
    out.step = QuestionStep::Proceed;
    out.table = fillWhiteCardTable(store);
    return out;
}

QuestionStep addFurtherVariant(ProjectStore& store)
{
    IterationRecord& iteration = store.currentIterationRecord();
    if (iteration.variantCount > store.cursor.currentVariant)
        return QuestionStep::Notice;
    store.cursor.currentVariant = iteration.variantCount;
    // A ranking without a variant has no white cards to copy.
    if (store.cursor.currentVariant >= kMaxVariants || iteration.variantCount < 1)
        return QuestionStep::CloseOnly;

    ++iteration.variantCount;
    store.noteChange();
    const int v = iteration.variantCount;
    store.cursor.currentVariant = v;
    // A new variant in hand: the weights calculated last are another's.
    store.resultsReady = false;
    iteration.variants[v].recordedZ.clear();
    for (int g = 1; g <= kEntries; ++g) {
        const std::int32_t cards = iteration.variants[v - 1].whiteCards[g];
        iteration.variants[v].whiteCards[g] = cards;
        store.working.whiteCards[g] = cards;
    }
    return QuestionStep::Proceed;
}

}  // namespace kardo
