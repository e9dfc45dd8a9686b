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
    NumberingIncomplete,  // numbers: the missing number, n

    // Ranks and white cards.
    SingleRank,
    Unranked,
    ChooseALine,
    LineCannotBeChosen,
    WhiteTotalMismatch,  // numbers: the total of the table
    TooManyVariants,

    // Project files. texts[0] is the file's name.
    SaveNameRefused,
    SaveFailed,  // numbers: SaveFailure, then the index for IndexOutOfRange
    FileCannotOpen,
    FileCannotRead,
    FileTooLarge,
    FileEmpty,
    FileCut,  // numbers: the last line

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

    // Results log. texts[0] is the file's name.
    LogCannotCreate,
    LogWriteError,
    LogVanished,
    LogCannotAppend,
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
};

// The field of a project-file line whose closing bar is missing.
enum class FieldName { Title, Code, Number, Name, Count };
// The count or number of a project-file line outside its range.
enum class CountName { ActorNumber, IterationCount, IterationNumber, VariantCount, VariantNumber };
// Why a project file could not be saved.
enum class SaveFailure { Content, CannotCreate, WriteError, CannotReplace };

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
