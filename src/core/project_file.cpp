#include "project_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <stdexcept>
#include <system_error>

#include "layout.hpp"
#include "numbers.hpp"
#include "save_file.hpp"
#include "text.hpp"
#include "zfields.hpp"

namespace kardo {
namespace {

// A piece of the file (Windows-1252) shown in a message: UTF-8, at most 20
// characters.
std::string shown(std::string_view bytes)
{
    if (bytes.size() > 20)
        return cp1252ToUtf8(Cp1252View(bytes.substr(0, 20))) + "...";
    return cp1252ToUtf8(Cp1252View(bytes));
}

// ---------------------------------------------------------------- writing

void appendLine(std::string& out, std::string_view line)
{
    out += line;
    out += "\r\n";
}

}  // namespace

bool isValidSaveName(std::string_view name)
{
    if (name.empty() || name.size() > 8)
        return false;
    for (const char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit)
            return false;
    }
    return true;
}

std::string projectFileName(std::string_view saveName)
{
    return std::string(saveName) + std::string(kProjectFileExtension);
}

Cp1252Text projectFileBytes(const ProjectStore& store)
{
    std::string out;
    for (int k = 1; k <= store.criteriaCount; ++k) {
        const CriterionRecord& c = store.criteria[k];
        requireNoControlByte(c.title.bytes(), StoredField::CriterionTitle, k);
        requireNoControlByte(c.code.bytes(), StoredField::CriterionCode, k);
        requireNoControlByte(c.number.bytes(), StoredField::CriterionNumber, k);
        std::string line = "c ";
        line += c.title.bytes();
        line += '|';
        line += c.code.bytes();
        line += '|';
        line += c.number.bytes();
        appendLine(out, line);
    }
    for (int a = 1; a <= store.actorCount; ++a) {
        const ActorRecord& actor = store.actors[a];
        requireNoControlByte(actor.name.bytes(), StoredField::ActorName, a);
        appendLine(out, "a " + decimal(a) + "|");
        appendLine(out, "d " + std::string(actor.name.bytes()) + "|");
        appendLine(out, "n " + decimal(actor.iterationCount) + "|");
        for (int i = 1; i <= actor.iterationCount; ++i) {
            const IterationRecord& it = actor.iterations[i];
            std::string line = "i" + decimal(i);
            for (int t = 1; t <= kEntries; ++t)
                if (it.rank[t] > 0)
                    line += " " + decimal(it.rank[t]);
            appendLine(out, line + "|");

            line = "p" + decimal(i);
            int starts = 0;
            for (int j = 1; j <= kEntries; ++j)
                if (it.classStart[j] > 0) {
                    line += " " + decimal(it.classStart[j]);
                    ++starts;
                }
            appendLine(out, line + "|");

            if (it.variantCount <= 0)
                continue;
            appendLine(out, "k " + decimal(it.variantCount) + "|");
            for (int v = 1; v <= it.variantCount; ++v) {
                line = "v" + decimal(v);
                for (int g = 1; g <= starts - 2; ++g)
                    line += " " + decimal(it.variants[v].whiteCards[g]);
                appendLine(out, line + "|");
                // The Z and Format recorded with the variant, on a line of
                // their own that a reader knowing only the lines above skips.
                const RecordedZ& z = it.variants[v].recordedZ;
                if (z.recorded())
                    appendLine(out, "z" + decimal(v) + "|" + std::string(z.text.bytes()) + "|" +
                                        decimal(z.digits) + "|");
            }
        }
    }
    appendLine(out, "e");
    appendLine(out, "e");
    return Cp1252Text(std::move(out));
}

namespace {

// A failure whose values (the index out of range, the field holding a
// control character) follow the reason.
[[noreturn]] void saveFailed(const std::filesystem::path& path, SaveFailure reason,
                             const std::vector<std::int64_t>& values = {})
{
    Message m(MessageId::SaveFailed, {path.string()}, {static_cast<std::int64_t>(reason)});
    m.numbers.insert(m.numbers.end(), values.begin(), values.end());
    throw IoError(std::move(m));
}

}  // namespace

void saveProjectFile(const ProjectStore& store, const std::filesystem::path& path)
{
    Cp1252Text bytes;
    try {
        bytes = projectFileBytes(store);
    } catch (const FieldError& e) {
        // A field holding a control character.
        saveFailed(path, SaveFailure::Field, e.message().numbers);
    } catch (const CoreError& e) {
        // A count beyond the store's capacity (IndexOutOfRange).
        const std::vector<std::int64_t>& n = e.message().numbers;
        saveFailed(path, SaveFailure::Content, {n.empty() ? 0 : n[0]});
    }
    SaveFile::writeWhole(path, bytes.bytes());
}

// ---------------------------------------------------------------- reading

namespace {

// The lines of the file: each ended by CR LF or by LF alone, the last one
// possibly by the end of the data (with or without its CR). The bytes come
// either all at once or from a file read a piece at a time into one small
// buffer, which stays in the processor's cache while it is parsed and
// grows only for a line longer than itself. A line handed out stays valid
// until the next call.
class LineSource {
public:
    explicit LineSource(std::string_view data) : data_(data.data()), end_(data.size()), eof_(true) {}

    // `fd` is read up to its end; `name` is the file named in messages.
    LineSource(int fd, std::string_view name) : fd_(fd), name_(name)
    {
        capacity_ = kChunk;
        owned_ = std::make_unique<char[]>(capacity_ + kPadding);
        data_ = owned_.get();
    }

    bool next(std::string_view& line)
    {
        for (std::size_t from = pos_;;) {
            if (pos_ > end_)
                return false;
            const void* nl = from < end_ ? std::memchr(data_ + from, '\n', end_ - from) : nullptr;
            if (nl != nullptr || eof_) {
                if (nl == nullptr && pos_ == end_)
                    return false;
                const std::size_t stop = nl != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nl) - data_) : end_;
                line = std::string_view(data_ + pos_, stop - pos_);
                if (!line.empty() && line.back() == '\r')
                    line.remove_suffix(1);
                // The last line, without a line feed after it: lines ended
                // by carriage returns alone all end up in it.
                if (nl == nullptr)
                    finalLineHoldsCr_ = std::memchr(line.data(), '\r', line.size()) != nullptr;
                readableAfter_ = end_ + (owned_ ? kPadding : 0) - static_cast<std::size_t>(line.data() + line.size() - data_);
                pos_ = stop + 1;
                ++number_;
                return true;
            }
            from = end_ - pos_;  // where the search goes on once refilled
            refill();
        }
    }
    int number() const { return number_; }
    // Whether the last line of the data (one that no line feed ends) holds
    // a carriage return.
    bool finalLineHoldsCr() const { return finalLineHoldsCr_; }
    // How many bytes can be read from the end of the last line handed out
    // (its CR or LF first, when it has one).
    std::size_t readableAfter() const { return readableAfter_; }

    // The first `n` bytes of the data (fewer when it is shorter).
    std::string_view head(std::size_t n)
    {
        while (!eof_ && end_ - pos_ < n)
            refill();
        return std::string_view(data_ + pos_, std::min(n, end_ - pos_));
    }

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    // Bytes kept readable (as zeros) after the data in the buffer.
    static constexpr std::size_t kPadding = 8;

    // Moves the unread bytes to the front and reads more behind them; the
    // buffer doubles when the unread bytes fill it.
    void refill()
    {
        if (pos_ > 0) {
            std::memmove(owned_.get(), data_ + pos_, end_ - pos_);
            end_ -= pos_;
            pos_ = 0;
        }
        if (end_ == capacity_) {
            const std::size_t grown = std::min(capacity_ * 2, kMaxProjectFileBytes + 1);
            auto bigger = std::make_unique<char[]>(grown + kPadding);
            std::memcpy(bigger.get(), owned_.get(), end_);
            owned_ = std::move(bigger);
            data_ = owned_.get();
            capacity_ = grown;
        }
        for (;;) {
            const ssize_t n = ::read(fd_, owned_.get() + end_, capacity_ - end_);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw IoError(Message(MessageId::FileCannotRead, {std::string(name_)}));
            }
            if (n == 0)
                eof_ = true;
            end_ += static_cast<std::size_t>(n);
            total_ += static_cast<std::size_t>(n);
            break;
        }
        if (total_ > kMaxProjectFileBytes)
            throw ProjectFileError(Message(MessageId::FileTooLarge, {std::string(name_)}));
    }

    const char* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::size_t readableAfter_ = 0;
    int number_ = 0;
    bool finalLineHoldsCr_ = false;
    // Reading from a file.
    int fd_ = -1;
    std::string_view name_;
    std::unique_ptr<char[]> owned_;
    std::size_t capacity_ = 0;
    std::size_t total_ = 0;
};

// A whole number as the file writes it: decimal digits, optionally signed,
// within 32 bits. Blanks before it are skipped, as when a number is typed
// in a field; a blank anywhere else leaves the text unreadable.
std::optional<std::int32_t> fileInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    return parseInteger(text);
}

// One to nine decimal digits and nothing else (always within 32 bits);
// empty for any other text, which the general rule reads.
std::optional<std::int32_t> plainDigits(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    std::int32_t v = 0;
    for (const char c : text) {
        const auto d = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
        if (d > 9)
            return std::nullopt;
        v = v * 10 + static_cast<std::int32_t>(d);
    }
    return v;
}

class Reader {
public:
    Reader(LineSource& lines, std::string_view fileName, ProjectStore& store)
        : lines_(lines), file_(fileName), s_(store)
    {
    }

    std::vector<Cp1252Text> run()
    {
        std::string_view line;
        if (!lines_.next(line))
            throw ProjectFileError(Message(MessageId::FileEmpty, {std::string(file_)}));
        checkNotEmpty(line);

        // Criterion part: the first line, then every line that begins with
        // "c". A first line that is no criterion is skipped.
        bool first = true;
        for (;;) {
            if (line[0] == 'c')
                criterion(line);
            else if (!first)
                break;
            first = false;
            nextOrCut(line, false);
        }

        // Actor part: the line in hand is handled whatever its tag (an "e"
        // there is ignored), then the lines that follow up to one that
        // begins with "e".
        for (;;) {
            actorLine(line);
            const bool endSeen = line[0] == 'e';
            if (!nextOrCut(line, endSeen))
                break;
            if (line[0] == 'e')
                break;
        }
        return std::move(names_);
    }

private:
    // Moves to the next line. At the end of the data: false when an "e"
    // line has just been handled, otherwise the file is cut.
    bool nextOrCut(std::string_view& line, bool endSeen)
    {
        if (!lines_.next(line)) {
            if (endSeen)
                return false;
            // A file whose lines end in carriage returns alone reads as one
            // line, and thus as cut short.
            if (lines_.finalLineHoldsCr())
                throw ProjectFileError(Message(MessageId::FileLineEnds, {std::string(file_)}, {lines_.number()}));
            throw ProjectFileError(Message(MessageId::FileCut, {std::string(file_)}, {lines_.number()}));
        }
        checkNotEmpty(line);
        return true;
    }

    // A fault of the line in hand: the file's name and the line's number
    // come first in the message, then `values`, then `text` when given.
    [[noreturn]] void fail(MessageId id, std::initializer_list<std::int64_t> values = {},
                           const std::string* text = nullptr) const
    {
        Message m(id, {std::string(file_)}, {lines_.number()});
        m.numbers.insert(m.numbers.end(), values.begin(), values.end());
        if (text != nullptr)
            m.texts.push_back(*text);
        throw ProjectFileError(std::move(m));
    }
    [[noreturn]] void fail(MessageId id, const std::string& text) const { fail(id, {}, &text); }

    void checkNotEmpty(std::string_view line) const
    {
        if (line.empty())
            fail(MessageId::LineEmpty);
    }

    // The characters from `pos` up to the next bar; `pos` moves past it.
    std::string_view field(std::string_view line, std::size_t& pos, FieldName what) const
    {
        const std::size_t bar = pos < line.size() ? line.find('|', pos) : std::string_view::npos;
        if (bar == std::string_view::npos)
            fail(MessageId::BarMissing, {static_cast<std::int64_t>(what)});
        std::string_view text = line.substr(pos, bar - pos);
        pos = bar + 1;
        if (const std::size_t at = findControlByte(text); at != std::string_view::npos)
            fail(MessageId::FieldHoldsControl,
                 {static_cast<std::int64_t>(what), static_cast<unsigned char>(text[at])});
        return text;
    }

    std::int32_t number(std::string_view text) const
    {
        // Nearly every number of a file is a few plain digits: read at
        // once; anything else goes through the general rule.
        if (const std::optional<std::int32_t> plain = plainDigits(text))
            return *plain;
        const std::optional<std::int32_t> v = fileInteger(text);
        if (!v)
            fail(MessageId::NotADecimal, shown(text));
        return *v;
    }

    std::int32_t numberWithin(std::string_view text, std::int32_t low, std::int32_t high, CountName what) const
    {
        const std::int32_t v = number(text);
        if (v < low || v > high)
            fail(MessageId::NumberNotWithin, {static_cast<std::int64_t>(what), v, low, high});
        return v;
    }

    static std::string tag(char c) { return shown(std::string_view(&c, 1)); }

    ActorRecord& actor(char t)
    {
        const std::int32_t a = s_.cursor.currentActor;
        if (a < 1 || a > kMaxActors)
            fail(MessageId::NoActorBefore, tag(t));
        return s_.actors[a];
    }

    IterationRecord& iteration(char t)
    {
        ActorRecord& act = actor(t);
        const std::int32_t i = s_.cursor.currentIteration;
        if (i < 1 || i > kMaxIterations)
            fail(MessageId::NoIterationBefore, tag(t));
        return act.iterations[i];
    }

    void criterion(std::string_view line)
    {
        if (s_.criteriaCount >= kMaxCriteria)
            fail(MessageId::TooManyCriteria, {kMaxCriteria});
        std::size_t pos = 2;  // the tag and the character after it
        const std::string_view title = field(line, pos, FieldName::Title);
        const std::string_view code = field(line, pos, FieldName::Code);
        const int k = ++s_.criteriaCount;
        CriterionRecord& c = s_.criteria[k];
        c.title = Cp1252View(title);
        c.code = Cp1252View(code);
        c.number = Cp1252View(decimal(k));
    }

    // The one or two characters after the tag of an "i", "p" or "v" line;
    // the second counts unless it is a blank or a bar. `pos` moves after
    // them.
    std::string_view lineNumber(std::string_view line, std::size_t& pos) const
    {
        if (line.size() < 2)
            fail(MessageId::LineNumberMissing, tag(line[0]));
        std::size_t len = 1;
        if (line.size() > 2 && line[2] != ' ' && line[2] != '|')
            len = 2;
        pos = 1 + len;
        if (pos < line.size() && line[pos] != ' ' && line[pos] != '|')
            fail(MessageId::LineNumberTooLong, tag(line[0]));
        return line.substr(1, len);
    }

    // The values of a list after the number, stored from entry 1 upward.
    // Returns how many there were.
    int values(std::string_view line, std::size_t pos, IntArray& target) const
    {
        const std::size_t size = line.size();
        if (pos >= size)
            fail(MessageId::ListBarMissing);
        if (line[pos] == '|')
            return 0;
        int count = 0;
        if (lines_.readableAfter() >= 3) {
            // The common case without a branch that depends on the data:
            // values of one or two digits, each after one blank, read with
            // the two bytes that follow (the line's CR or LF and beyond
            // can be read). At anything else (no digit, three digits or
            // more, another byte after the value) the careful reading
            // below takes over from that value.
            const char* const text = line.data();
            const char* const stop = text + size;
            const char* p = text + pos;
            while (*p == ' ' && count < kEntries) {
                const auto d0 = static_cast<unsigned>(static_cast<unsigned char>(p[1])) - '0';
                const auto d1 = static_cast<unsigned>(static_cast<unsigned char>(p[2])) - '0';
                const auto d2 = static_cast<unsigned>(static_cast<unsigned char>(p[3])) - '0';
                // Worked out with masks rather than tests: whether a value
                // has one or two digits is what the processor cannot guess.
                const unsigned two = static_cast<unsigned>(d1 <= 9);
                const unsigned three = two & static_cast<unsigned>(d2 <= 9);
                if ((static_cast<unsigned>(d0 > 9) | three) != 0)
                    break;
                const unsigned v = d0 * (1u + 9u * two) + (d1 & (0u - two));
                const char* const after = p + 2 + two;
                if (after >= stop || (*after != ' ' && *after != '|'))
                    break;
                target[++count] = static_cast<std::int32_t>(v);
                p = after;
                if (*p == '|')
                    return count;
            }
            pos = static_cast<std::size_t>(p - text);
        }
        while (line[pos] == ' ') {
            const std::size_t start = ++pos;
            while (pos < size && line[pos] != ' ' && line[pos] != '|')
                ++pos;
            if (pos >= size)
                fail(MessageId::ListBarMissing);
            const std::string_view text = line.substr(start, pos - start);
            if (text.empty())
                fail(MessageId::ListValueMissing);
            const std::int32_t v = number(text);
            if (v < 0)
                fail(MessageId::ListValueNegative, {v});
            if (count == kEntries)
                fail(MessageId::TooManyValues, {kEntries});
            target[++count] = v;
        }
        return count;
    }

    // The number of class-start values that the writer puts on the "p"
    // line of an iteration: its positive entries.
    static int classStartCount(const IterationRecord& it)
    {
        int p = 0;
        for (int j = 1; j <= kEntries; ++j)
            if (it.classStart[j] > 0)
                ++p;
        return p;
    }

    // classStartCount of `it`, kept from its "p" line: only "p" lines
    // change the class starts, and every variant line asks for it.
    int classStarts(const IterationRecord& it)
    {
        if (startsCountedFor_ != &it) {
            startsCountedFor_ = &it;
            startsCounted_ = classStartCount(it);
        }
        return startsCounted_;
    }

    void actorLine(std::string_view line)
    {
        std::size_t pos = 2;
        switch (line[0]) {
        case 'a': {
            if (s_.actorCount >= kMaxActors)
                fail(MessageId::TooManyActors, {kMaxActors});
            s_.cursor.currentActor = ++s_.actorCount;
            s_.cursor.currentActor = numberWithin(field(line, pos, FieldName::Number), 1, kMaxActors,
                                                  CountName::ActorNumber);
            break;
        }
        case 'd': {
            ActorRecord& act = actor('d');
            const Cp1252View name(field(line, pos, FieldName::Name));
            if (names_.size() >= static_cast<std::size_t>(kMaxActors))
                fail(MessageId::TooManyActorNames, {kMaxActors});
            act.name = name;
            s_.working.actorName = name;
            names_.emplace_back(name);
            break;
        }
        case 'n': {
            ActorRecord& act = actor('n');
            act.iterationCount =
                numberWithin(field(line, pos, FieldName::Count), 0, kMaxIterations, CountName::IterationCount);
            break;
        }
        case 'i': {
            ActorRecord& act = actor('i');
            const std::string_view num = lineNumber(line, pos);
            s_.cursor.currentIteration = numberWithin(num, 1, kMaxIterations, CountName::IterationNumber);
            const int count = values(line, pos, act.iterations[s_.cursor.currentIteration].rank);
            // One rank per criterion at most (none while the ranking is
            // not finished).
            if (count > s_.criteriaCount)
                fail(MessageId::TooManyRanks, {count, s_.criteriaCount});
            break;
        }
        case 'p': {
            IterationRecord& it = iteration('p');
            lineNumber(line, pos);  // read, not used
            // m + 1 values for m classes of the n criteria: at most n + 1.
            const int count = values(line, pos, it.classStart);
            if (count > s_.criteriaCount + 1)
                fail(MessageId::TooManyClassStarts, {count, s_.criteriaCount});
            startsCountedFor_ = &it;
            startsCounted_ = classStartCount(it);
            break;
        }
        case 'k': {
            IterationRecord& it = iteration('k');
            it.variantCount =
                numberWithin(field(line, pos, FieldName::Count), 0, kMaxVariants, CountName::VariantCount);
            break;
        }
        case 'v': {
            IterationRecord& it = iteration('v');
            const std::string_view num = lineNumber(line, pos);
            s_.cursor.currentVariant = numberWithin(num, 1, kMaxVariants, CountName::VariantNumber);
            const int count = values(line, pos, it.variants[s_.cursor.currentVariant].whiteCards);
            // One count per gap between two classes: P - 2 for the P values
            // of the iteration's "p" line.
            const int expected = std::max(classStarts(it) - 2, 0);
            if (count != expected)
                fail(MessageId::WhiteCardCount, {count, expected});
            if (variantsSeenFor_ != &it) {
                variantsSeenFor_ = &it;
                variantsSeen_ = 0;
            }
            variantsSeen_ |= 1u << s_.cursor.currentVariant;
            break;
        }
        case 'z':
            recordedZLine(line);
            break;
        default:
            break;  // "e" and unknown tags
        }
    }

    // "z<variant>|<Z>|<decimals>|": the Z and Format recorded with a
    // variant whose "v" line came above it in the same ranking.
    void recordedZLine(std::string_view line)
    {
        IterationRecord& it = iteration('z');
        std::size_t pos = 0;
        const std::string_view num = lineNumber(line, pos);
        if (pos >= line.size() || line[pos] != '|')
            fail(MessageId::BarMissing, {static_cast<std::int64_t>(FieldName::Number)});
        ++pos;
        const std::int32_t v = numberWithin(num, 1, kMaxVariants, CountName::VariantNumber);
        if (v > it.variantCount || variantsSeenFor_ != &it || (variantsSeen_ & (1u << v)) == 0)
            fail(MessageId::ZLineUnknownVariant, {v});
        RecordedZ& recorded = it.variants[v].recordedZ;
        if (recorded.recorded())
            fail(MessageId::ZLineRepeated, {v});
        const std::string_view zText = field(line, pos, FieldName::Z);
        const std::string_view digitsText = field(line, pos, FieldName::Decimals);
        const std::string z = recordedZText(zText);
        if (z.empty())
            fail(MessageId::ZLineInvalidZ, shown(zText));
        if (digitsText.size() != 1 || digitsText[0] < '0' || digitsText[0] > '2')
            fail(MessageId::ZLineInvalidDecimals, shown(digitsText));
        recorded.text = Cp1252View(z);
        recorded.digits = digitsText[0] - '0';
    }

    LineSource& lines_;
    std::string_view file_;
    ProjectStore& s_;
    std::vector<Cp1252Text> names_;
    const IterationRecord* startsCountedFor_ = nullptr;
    int startsCounted_ = 0;
    // The variants whose "v" line was read for the ranking named (bit v).
    const IterationRecord* variantsSeenFor_ = nullptr;
    std::uint32_t variantsSeen_ = 0;
};

}  // namespace

namespace {

// Something an editor put in front of the first criterion when it saved
// the file as UTF-8.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// `staging` is another object than `live` (checked by the callers, before
// any reading).
std::vector<Cp1252Text> readLines(LineSource& lines, std::string_view fileName, const ProjectStore& live,
                                  ProjectStore& staging)
{
    if (lines.head(kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        throw ProjectFileError(Message(MessageId::FileByteOrderMark, {std::string(fileName)}));
    staging.cursor = live.cursor;
    staging.clearForLoad();
    return Reader(lines, fileName, staging).run();
}

}  // namespace

std::vector<Cp1252Text> readProjectBytes(Cp1252View file, std::string_view fileName, const ProjectStore& live,
                                         ProjectStore& staging)
{
    if (&live == &staging)
        throw std::logic_error("readProjectBytes: the staging store must not be the live one");
    LineSource lines(file.bytes());
    return readLines(lines, fileName, live, staging);
}

std::vector<Cp1252Text> readProjectFile(const std::filesystem::path& path, const ProjectStore& live,
                                        ProjectStore& staging)
{
    if (&live == &staging)
        throw std::logic_error("readProjectFile: the staging store must not be the live one");
    const std::string name = path.string();
    // Opened without waiting: a FIFO or a device named like a project file
    // is refused instead of blocking the program.
    int fd = -1;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT)
            throw IoError(Message(MessageId::FileVanished, {name}));
        if (errno == EACCES)
            throw IoError(Message(MessageId::FileNotReadable, {name}));
        throw IoError(Message(MessageId::FileCannotOpen, {name}));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw IoError(Message(MessageId::FileCannotRead, {name}));
    if (!S_ISREG(st.st_mode))
        throw IoError(Message(MessageId::FileNotRegular, {name}));
    if (st.st_size > static_cast<off_t>(kMaxProjectFileBytes))
        throw ProjectFileError(Message(MessageId::FileTooLarge, {name}));
    // Read a piece at a time while the lines are taken in: nothing of the
    // file stays in memory once the reading is over, refused or not, and a
    // file grown past the limit since it was looked at is refused when the
    // limit is reached.
    LineSource lines(fd, name);
    return readLines(lines, name, live, staging);
}

}  // namespace kardo
