/*
 * Turns result sets into export rows in one format, sending every text through appendExportText
 * and every number through remembered texts. A RowExporter escapes the criteria's codes and titles
 * once when it is built; then begin() once, set() or appendSet() for each result set in order, and
 * end() once. sets_ counts the sets already written: json uses it to place its commas, and xmcda
 * uses it to keep its ids apart. appendSet keeps its own actor head and per-criterion tails for
 * the delimited formats, while set() composes each row again. exportRows runs the whole sequence
 * into one string.
 */
#include "exports.hpp"

#include <cstring>
#include <initializer_list>

#include "layout.hpp"
#include "numbers.hpp"
#include "text.hpp"

namespace kardo {

const std::string& ShownNumbers::text(Extended x)
{
    // The key is the ten value bytes split 8 + 2, so two values share one cached text only when
    // their bits are equal.
    Key key;
    static_assert(sizeof(Extended) >= 10, "the 80-bit extended value");
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &x, 10);  // the padding bytes beyond the tenth are not part of the value
    std::memcpy(&key.low, bytes, 8);
    std::memcpy(&key.high, bytes + 8, 2);
    auto it = cache_.find(key);
    // A value seen for the first time is formatted with formatGeneral7 and the format's separator;
    // the returned reference stays valid because inserting into an unordered_map never moves its
    // elements.
    if (it == cache_.end())
        it = cache_.emplace(key, formatGeneral7(x, separator_)).first;
    return it->second;
}

// ------------------------------------------------------------------ escaping

bool looksLikeFormula(std::string_view utf8)
{
    // An empty text is never a formula.
    if (utf8.empty())
        return false;
    const char c = utf8[0];
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

void appendExportText(std::string& out, const ExportFormatInfo& format, std::string_view utf8)
{
    // The apostrophe is decided on the text itself, before any escaping: a
    // tab that tsv writes as \t still begins the cell a spreadsheet reads.
    std::string guarded;
    // Example: "-3" in csv becomes "'-3", which csvField then leaves unquoted; json and xmcda do
    // not neutralise formulas, so there the text passes unchanged.
    if (format.neutralisesFormulas && looksLikeFormula(utf8)) {
        guarded.reserve(utf8.size() + 1);
        // utf8 is only a view, so the guarded copy must live in this local until the escaping
        // below has read it.
        guarded = "'";
        guarded += utf8;
        utf8 = guarded;
    }
    switch (format.escaping) {
    case TextEscaping::Quoted:
        out += csvField(utf8, format.separator);
        return;
    case TextEscaping::Backslashed:
        out += tsvField(utf8);
        return;
    case TextEscaping::JsonString:
        out += jsonString(utf8);
        return;
    case TextEscaping::XmlText:
        out += xmlText(utf8);
        return;
    }
}

std::string exportText(const ExportFormatInfo& format, std::string_view utf8)
{
    std::string out;
    appendExportText(out, format, utf8);
    return out;
}

std::string csvField(std::string_view value, char fieldSeparator)
{
    // A field holding none of the separator, a quote, CR or LF is copied bare. Otherwise it is
    // quoted with its quotes doubled: with a comma separator, a"b becomes "a""b".
    if (value.find_first_of(std::string{fieldSeparator, '"', '\r', '\n'}) == std::string::npos)
        return std::string(value);
    std::string out = "\"";
    for (char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string tsvField(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string jsonString(std::string_view utf8)
{
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string xmlText(std::string_view utf8)
{
    std::string out;
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            // XML 1.0 has no other control character below 0x20, not even
            // as a reference: the replacement character stands for it.
            if (u < 0x20)
                out += "\xEF\xBF\xBD";
            else
                out += c;
        }
    }
    return out;
}

// ------------------------------------------------------------------ rows

RowExporter::RowExporter(ExportFormat format, const ProjectStore& store)
    : format_(exportFormat(format)), n_(store.criteriaCount), numbers_(format_.decimalSeparator)
{
    // Store criteria are numbered from 1, while codes_ and titles_ are indexed from 0, so
    // criterion t sits at index t-1. Each text is converted and escaped once here and reused for
    // every row.
    for (int t = 1; t <= n_; ++t) {
        const CriterionRecord& c = store.criteria[t];
        appendExportText(codes_.emplace_back(), format_, cp1252ToUtf8(c.code.text()));
        appendExportText(titles_.emplace_back(), format_, cp1252ToUtf8(c.title.text()));
    }
}

std::string RowExporter::begin()
{
    std::string out;
    switch (format_.writer) {
    case ExportWriter::Delimited:
        // The delimited header is the column names joined by the separator, for example
        // "acteur;num_acteur;…" in csv2, followed by the line end; the names are written
        // unescaped.
        for (std::size_t k = 0; k < std::size(kExportRowColumns); ++k) {
            if (k > 0)
                out += format_.separator;
            out += kExportRowColumns[k];
        }
        out += format_.lineEnd;
        break;
    case ExportWriter::Json:
        // Only the bracket is written here: each object brings its own leading newline in set().
        out = "[";
        break;
    case ExportWriter::Xmcda:
        out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xmcda:XMCDA xmlns:xmcda=\"";
        out += kXmcdaNamespace;
        out += "\">\n  <criteria>\n";
        // Criteria get the ids c1..cn, which each set's criterionID refers to, and they are named
        // by their escaped codes.
        for (int t = 1; t <= n_; ++t)
            out += "    <criterion id=\"c" + decimal(t) + "\" name=\"" + codes_[static_cast<std::size_t>(t - 1)] +
                   "\"/>\n";
        out += "  </criteria>\n";
        break;
    }
    return out;
}

std::string RowExporter::set(const ResultSet& set)
{
    // Counted first, so the first set sees sets_ == 1.
    ++sets_;
    const std::string actorUtf8 = cp1252ToUtf8(set.working.actorName.text());
    const std::string z = numbers_.text(set.working.zValue);
    const std::string a = decimal(set.actor);
    const std::string i = decimal(set.iteration);
    const std::string v = decimal(set.variant);
    const std::string d = decimal(set.digits);
    std::string out;
    // About 96 bytes per criterion is reserved; this only sets capacity.
    out.reserve(static_cast<std::size_t>(n_) * 96);

    switch (format_.writer) {
    case ExportWriter::Xmcda:
        // The actor's number in the id, as num_acteur in the other formats.
        out += "  <criteriaValues id=\"a" + a + "-i" + i + "-v" + v + "-z" + z + "-s" +
               decimal(static_cast<long long>(sets_)) + "\" name=\"" + exportText(format_, actorUtf8) +
               ", it\xC3\xA9ration " + i + ", variante " + v + ", Z = " + z + "\" mcdaConcept=\"weights\">\n";
        for (int t = 1; t <= n_; ++t) {
            out += "    <criterionValue>\n      <criterionID>c";
            out += decimal(t);
            out += "</criterionID>\n      <values>\n        <value>\n          <real>";
            out += numbers_.text(set.results.normalizedWeight[t]);
            out += "</real>\n        </value>\n      </values>\n    </criterionValue>\n";
        }
        out += "  </criteriaValues>\n";
        return out;

    case ExportWriter::Json: {
        const std::string actor = exportText(format_, actorUtf8);
        for (int t = 1; t <= n_; ++t) {
            const auto k = static_cast<std::size_t>(t - 1);
            // Only the first object of the whole export starts with a bare newline; every later
            // one, in any set, starts with a comma. Example: two sets of 3 criteria give 6 objects
            // and 5 commas.
            out += sets_ == 1 && t == 1 ? "\n" : ",\n";
            out += "{\"acteur\":" + actor + ",\"num_acteur\":" + a + ",\"iteration\":" + i + ",\"variante\":" + v +
                   ",\"z\":" + z + ",\"decimales\":" + d + ",\"numero\":" + decimal(t) + ",\"code\":" + codes_[k] +
                   ",\"intitule\":" + titles_[k] + ",\"classe\":" + decimal(set.working.enteredClass[t]) +
                   ",\"poids\":";
            out += numbers_.text(set.results.weight[t]);
            out += ",\"poids_norme\":";
            out += numbers_.text(set.results.normalizedWeight[t]);
            out += '}';
        }
        return out;
    }

    case ExportWriter::Delimited:
        break;
    }

    // Numbers never need quoting (the decimal comma of csv2 is not its
    // separator) and are never neutralised.
    const char sep = format_.separator;
    std::string head;
    appendExportText(head, format_, actorUtf8);
    // The head is the escaped actor name, then number, iteration, variant, Z and digits, each
    // after a separator; every row of the set shares it.
    for (const std::string* f : std::initializer_list<const std::string*>{&a, &i, &v, &z, &d}) {
        head += sep;
        head += *f;
    }
    for (int t = 1; t <= n_; ++t) {
        const auto k = static_cast<std::size_t>(t - 1);
        out += head;
        out += sep;
        out += decimal(t);
        out += sep;
        out += codes_[k];
        out += sep;
        out += titles_[k];
        out += sep;
        out += decimal(set.working.enteredClass[t]);
        out += sep;
        out += numbers_.text(set.results.weight[t]);
        out += sep;
        out += numbers_.text(set.results.normalizedWeight[t]);
        out += format_.lineEnd;
    }
    return out;
}

void RowExporter::appendSet(std::string& out, const ResultSet& set)
{
    // Only the delimited formats take this path; json and xmcda use set(), which counts the set
    // itself, so each set is counted exactly once.
    if (format_.writer != ExportWriter::Delimited) {
        out += this->set(set);
        return;
    }
    ++sets_;
    const char sep = format_.separator;
    // On the first call this builds the number cache and one tail per criterion: separator,
    // number, separator, code, separator, title, separator. Each row then only adds its class and
    // numbers.
    if (!fastNumbers_) {
        fastNumbers_ = std::make_unique<NumberTexts>(format_.decimalSeparator);
        for (int t = 1; t <= n_; ++t) {
            const auto k = static_cast<std::size_t>(t - 1);
            std::string tail(1, sep);
            tail += decimal(t);
            tail += sep;
            tail += codes_[k];
            tail += sep;
            tail += titles_[k];
            tail += sep;
            rowTails_.push_back(std::move(tail));
        }
    }
    NumberTexts& numbers = *fastNumbers_;
    // The actor's two fields, composed again only when the actor changes.
    const std::string_view name = set.working.actorName.bytes();
    // The actor head is rebuilt only when the actor's number or raw name bytes differ from those
    // of the previous set, so consecutive sets of one actor reuse it.
    if (set.actor != headActor_ || name != headActorName_) {
        headActor_ = set.actor;
        headActorName_.assign(name);
        actorHead_.clear();
        appendExportText(actorHead_, format_, cp1252ToUtf8(set.working.actorName.text()));
        actorHead_ += sep;
        actorHead_ += decimal(set.actor);
        actorHead_ += sep;
    }
    // Copied, because the set's own fields are appended to it.
    std::string head = actorHead_;
    head += decimal(set.iteration);
    head += sep;
    head += decimal(set.variant);
    head += sep;
    head += numbers.text(set.working.zValue).text;
    head += sep;
    head += decimal(set.digits);
    const std::string_view eol = format_.lineEnd;
    for (int t = 1; t <= n_; ++t) {
        out += head;
        out += rowTails_[static_cast<std::size_t>(t - 1)];
        const std::int32_t c = set.working.enteredClass[t];
        // Classes 0..99 are written digit by digit, so 42 gives '4' then '2' and 7 gives '7'
        // alone; any other value goes through decimal().
        if (c >= 0 && c < 100) {
            if (c >= 10)
                out += static_cast<char>('0' + c / 10);
            out += static_cast<char>('0' + c % 10);
        } else {
            out += decimal(c);
        }
        out += sep;
        out += numbers.text(set.results.weight[t]).text;
        out += sep;
        out += numbers.text(set.results.normalizedWeight[t]).text;
        out += eol;
    }
}

std::string RowExporter::end()
{
    switch (format_.writer) {
    case ExportWriter::Json:
        // An export with no set is "[]\n"; otherwise the last object is closed by a newline before
        // the bracket.
        return sets_ == 0 ? "]\n" : "\n]\n";
    case ExportWriter::Xmcda:
        return "</xmcda:XMCDA>\n";
    case ExportWriter::Delimited:
        break;
    }
    // The delimited formats have no trailer.
    return "";
}

std::string exportRows(ExportFormat format, const ProjectStore& store, const std::vector<ResultSet>& sets)
{
    // Builds the whole export in memory through set(), one piece per result set.
    RowExporter exporter(format, store);
    std::string out = exporter.begin();
    for (const ResultSet& s : sets)
        out += exporter.set(s);
    out += exporter.end();
    return out;
}

}  // namespace kardo
