#pragma once
// What the core reports to the person using the program, as a code with its
// values. The desktop program and pondo-calc turn a Message into its text
// through one table (src/text/messages.*); texts that are file content (the
// results log, the project file, the printed pages) are not messages.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kardo {

enum class MessageId {
    None,

    // Criteria entry.
    FillTitle,
    FillCode,
    FillCodeOnFinish,
    FillNumber,
    BarInTitle,
    BarInCode,
    NumberUnreadable,
    NumberOutOfRange,
    NumberTaken,
    NumberTakenOnFinish,
    TooFewCriteria,
    TooFewCriteriaToEnd,  // "Fin Saisie" on empty fields with fewer than two stored
    NumberingIncomplete,  // numbers: the missing number, n

    // Actor dialog.
    BarInActorName,

    // Ranks and white cards.
    SingleRank,
    Unranked,
    ChooseALine,
    LineCannotBeChosen,
    WhiteTotalMismatch,  // numbers: the total of the table
    TooManyVariants,
    // Ranks whose number of classes differs from that of the ranking's
    // white-card variants, to be stored as a further ranking of an actor
    // who has all of its rankings (numbers: the limit).
    TooManyRankings,
    // A ranking whose ranks disagree with the class starts of its white-card
    // variants (a file written before such ranks were refused): taking one
    // of its variants back (texts[0]: the actor's name; numbers: the actor,
    // the iteration), and calculating one (no values: the variant is named
    // beside it).
    RankingDisagreesWithWhiteCards,
    RanksDisagreeWithWhiteCards,

    // A character that a single-line field cannot keep: numbers: EntryField,
    // the code point.
    CharacterControl,     // a control character (the field holds one line)
    CharacterNotCp1252,   // outside Windows-1252, the files' encoding

    // Project files. texts[0] is the file's name.
    SaveNameRefused,
    SaveFailed,  // numbers: SaveFailure, then its values (see SaveFailure)
    SaveProtected,        // the file is read-only or another user's
    SaveNotRegular,       // the name is no regular file
    SaveInPlaceFailed,    // numbers: SaveFailure; the file may be incomplete
    LinkRefused,          // texts[0]: a symbolic link that another user may have put (not followed)
    FileCannotOpen,
    FileNotReadable,  // the user may not read it
    FileCannotRead,
    FileTooLarge,
    FileEmpty,
    FileCut,  // numbers: the last line
    FileLineEnds,  // numbers: the last line; its lines end in carriage returns alone
    FileVanished,
    FileNotRegular,
    FileByteOrderMark,

    // Content of a project file: texts[0] the file's name, numbers[0] the
    // line, then the values of each.
    LineEmpty,
    BarMissing,          // numbers: FieldName
    NotADecimal,         // texts[1]: the text read
    NumberNotWithin,     // numbers: CountName, value, low, high
    NoActorBefore,       // texts[1]: the line's tag
    NoIterationBefore,   // texts[1]: the line's tag
    TooManyCriteria,     // numbers: the limit
    LineNumberMissing,   // texts[1]: the line's tag
    LineNumberTooLong,   // texts[1]: the line's tag
    ListBarMissing,
    ListValueMissing,
    ListValueNegative,   // numbers: the value
    TooManyValues,       // numbers: the limit
    TooManyActors,       // numbers: the limit
    FieldHoldsControl,   // numbers: FieldName, the code point
    TooManyActorNames,   // numbers: the limit
    TooManyRanks,        // numbers: ranks read, criteria
    TooManyClassStarts,  // numbers: class starts read, criteria
    WhiteCardCount,      // numbers: counts read, counts expected
    ZLineUnknownVariant,  // numbers: the variant; the ranking above has no such variant
    ZLineRepeated,        // numbers: the variant; a second "z" line for it
    ZLineInvalidZ,        // texts[1]: the text read
    ZLineInvalidDecimals, // texts[1]: the text read

    // Results log. texts[0] is the file's name.
    LogWriteError,
    LogVanished,
    LogCannotAppend,
    LogBlockRefused,  // numbers: StoredField, its number, the code point
    LogCannotKeep,    // texts[1]: the name it was to be kept under
    // "Nouveau" or a load could not start the log again and changed
    // nothing: numbers[0] is the MessageId of the reason, then its numbers;
    // texts are its texts.
    LogNotStarted,
    ResultsTableTooShort,  // numbers: lines held, lines needed

    // Calculation, charts, printing, limits.
    Overflow,
    InvalidOperation,
    DivisionByZero,
    WhiteCardsTooMany,
    CriteriaCountOutOfRange,  // numbers: n
    UnknownWeightFormat,
    ChartWeightOutOfScale,
    ChartCriteriaInvalid,  // numbers: n
    ChartNegativeWeight,
    ReportTooLong,
    UnknownFormat,    // numbers: the digits asked for
    IndexOutOfRange,  // numbers: the index

    // An internal fault: a field of the store holds a control character
    // (numbers: StoredField, its number, the code point).
    StoredFieldHoldsControl,
};

// The field of a project-file line whose closing bar is missing.
enum class FieldName { Title, Code, Number, Name, Count, Z, Decimals };
// The count or number of a project-file line outside its range.
enum class CountName { ActorNumber, IterationCount, IterationNumber, VariantCount, VariantNumber };
// A single-line field of the entry screens.
enum class EntryField { CriterionTitle, CriterionCode, ActorName };
// A field of the store that the writers check before writing it.
enum class StoredField { CriterionTitle, CriterionCode, CriterionNumber, ActorName, WorkingActorName, TableLine };
// Why a file could not be saved. Content: numbers[1] is the index out of
// range; Field: numbers[1..3] are those of StoredFieldHoldsControl.
enum class SaveFailure {
    Content,
    CannotCreate,
    WriteError,
    CannotReplace,
    ModeNotKept,
    LinkLoop,
    NoAccess,
    Field,
    FolderGone,  // the folder (the working folder) was removed
};

struct Message {
    MessageId id = MessageId::None;
    std::vector<std::int64_t> numbers;
    std::vector<std::string> texts;  // UTF-8

    Message() = default;
    Message(MessageId i, std::initializer_list<std::int64_t> n = {}, std::initializer_list<std::string> t = {})
        : id(i), numbers(n), texts(t)
    {
    }
    Message(MessageId i, std::initializer_list<std::string> t, std::initializer_list<std::int64_t> n = {})
        : id(i), numbers(n), texts(t)
    {
    }

    bool empty() const { return id == MessageId::None; }
    bool operator==(const Message&) const = default;
};

// A short technical form ("message 12: 3, 4"), for logs and exception
// texts; never shown to the user.
std::string technicalText(const Message& m);

}  // namespace kardo
