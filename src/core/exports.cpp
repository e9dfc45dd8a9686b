#include "exports.hpp"

#include <cstring>
#include <initializer_list>

#include "layout.hpp"
#include "numbers.hpp"
#include "text.hpp"

namespace kardo {

std::optional<ExportFormat> exportFormatNamed(std::string_view name)
{
    if (name == "csv")
        return ExportFormat::Csv;
    if (name == "csv2")
        return ExportFormat::Csv2;
    if (name == "tsv")
        return ExportFormat::Tsv;
    if (name == "json")
        return ExportFormat::Json;
    if (name == "xmcda")
        return ExportFormat::Xmcda;
    return std::nullopt;
}

char exportDecimalSeparator(ExportFormat format) { return format == ExportFormat::Csv2 ? ',' : '.'; }

const std::string& ShownNumbers::text(Extended x)
{
    Key key;
    static_assert(sizeof(Extended) >= 10, "the 80-bit extended value");
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &x, 10);  // the padding bytes beyond the tenth are not part of the value
    std::memcpy(&key.low, bytes, 8);
    std::memcpy(&key.high, bytes + 8, 2);
    auto it = cache_.find(key);
    if (it == cache_.end())
        it = cache_.emplace(key, formatGeneral7(x, separator_)).first;
    return it->second;
}

// ------------------------------------------------------------------ escaping

std::string csvField(std::string_view utf8, char fieldSeparator, bool guardFormulas)
{
    std::string value;
    if (guardFormulas && !utf8.empty() &&
        (utf8[0] == '=' || utf8[0] == '+' || utf8[0] == '-' || utf8[0] == '@' || utf8[0] == '\t' || utf8[0] == '\r'))
        value = "'";
    value += utf8;
    if (value.find_first_of(std::string{fieldSeparator, '"', '\r', '\n'}) == std::string::npos)
        return value;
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

namespace {

constexpr const char* kColumns[] = {"acteur", "iteration", "variante", "z",     "decimales",  "numero",
                                    "code",   "intitule",  "classe",   "poids", "poids_norme"};

const char* lineEnd(ExportFormat f) { return f == ExportFormat::Tsv ? "\n" : "\r\n"; }

}  // namespace

RowExporter::RowExporter(ExportFormat format, const ProjectStore& store)
    : format_(format),
      n_(store.criteriaCount),
      separator_(format == ExportFormat::Csv2 ? ';' : format == ExportFormat::Tsv ? '\t' : ','),
      numbers_(exportDecimalSeparator(format))
{
    for (int t = 1; t <= n_; ++t) {
        const CriterionRecord& c = store.criteria[t];
        std::string code = cp1252ToUtf8(c.code.text());
        std::string title = cp1252ToUtf8(c.title.text());
        switch (format_) {
        case ExportFormat::Csv:
        case ExportFormat::Csv2:
        case ExportFormat::Tsv:
            appendField(codes_.emplace_back(), code);
            appendField(titles_.emplace_back(), title);
            break;
        case ExportFormat::Json:
            codes_.push_back(jsonString(code));
            titles_.push_back(jsonString(title));
            break;
        case ExportFormat::Xmcda:
            codes_.push_back(xmlText(code));
            titles_.push_back(xmlText(title));
            break;
        }
    }
}

void RowExporter::appendField(std::string& out, std::string_view utf8) const
{
    if (format_ == ExportFormat::Tsv)
        out += tsvField(utf8);
    else
        out += csvField(utf8, separator_, format_ == ExportFormat::Csv2);
}

std::string RowExporter::begin()
{
    std::string out;
    switch (format_) {
    case ExportFormat::Csv:
    case ExportFormat::Csv2:
    case ExportFormat::Tsv:
        for (std::size_t k = 0; k < std::size(kColumns); ++k) {
            if (k > 0)
                out += separator_;
            out += kColumns[k];
        }
        out += lineEnd(format_);
        break;
    case ExportFormat::Json:
        out = "[";
        break;
    case ExportFormat::Xmcda:
        out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xmcda:XMCDA xmlns:xmcda=\"";
        out += kXmcdaNamespace;
        out += "\">\n  <criteria>\n";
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
    ++sets_;
    const std::string actorUtf8 = cp1252ToUtf8(set.working.actorName.text());
    const std::string z = numbers_.text(set.working.zValue);
    const std::string a = decimal(set.actor);
    const std::string i = decimal(set.iteration);
    const std::string v = decimal(set.variant);
    const std::string d = decimal(set.digits);
    std::string out;
    out.reserve(static_cast<std::size_t>(n_) * 96);

    if (format_ == ExportFormat::Xmcda) {
        out += "  <criteriaValues id=\"a" + a + "-i" + i + "-v" + v + "-z" + numbers_.text(set.working.zValue) +
               "-s" + decimal(static_cast<long long>(sets_)) + "\" name=\"" + xmlText(actorUtf8) +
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
    }

    if (format_ == ExportFormat::Json) {
        const std::string actor = jsonString(actorUtf8);
        for (int t = 1; t <= n_; ++t) {
            const auto k = static_cast<std::size_t>(t - 1);
            out += sets_ == 1 && t == 1 ? "\n" : ",\n";
            out += "{\"acteur\":" + actor + ",\"iteration\":" + i + ",\"variante\":" + v + ",\"z\":" + z +
                   ",\"decimales\":" + d + ",\"numero\":" + decimal(t) + ",\"code\":" + codes_[k] +
                   ",\"intitule\":" + titles_[k] + ",\"classe\":" + decimal(set.working.enteredClass[t]) +
                   ",\"poids\":";
            out += numbers_.text(set.results.weight[t]);
            out += ",\"poids_norme\":";
            out += numbers_.text(set.results.normalizedWeight[t]);
            out += '}';
        }
        return out;
    }

    // Numbers never need quoting (the decimal comma of csv2 is not its
    // separator) and are never taken for formulas (they are positive).
    std::string head;
    appendField(head, actorUtf8);
    for (const std::string* f : std::initializer_list<const std::string*>{&i, &v, &z, &d}) {
        head += separator_;
        head += *f;
    }
    const char* eol = lineEnd(format_);
    for (int t = 1; t <= n_; ++t) {
        const auto k = static_cast<std::size_t>(t - 1);
        out += head;
        out += separator_;
        out += decimal(t);
        out += separator_;
        out += codes_[k];
        out += separator_;
        out += titles_[k];
        out += separator_;
        out += decimal(set.working.enteredClass[t]);
        out += separator_;
        out += numbers_.text(set.results.weight[t]);
        out += separator_;
        out += numbers_.text(set.results.normalizedWeight[t]);
        out += eol;
    }
    return out;
}

void RowExporter::appendSet(std::string& out, const ResultSet& set)
{
    if (format_ != ExportFormat::Csv && format_ != ExportFormat::Csv2 && format_ != ExportFormat::Tsv) {
        out += this->set(set);
        return;
    }
    ++sets_;
    if (!fastNumbers_) {
        fastNumbers_ = std::make_unique<NumberTexts>(exportDecimalSeparator(format_));
        for (int t = 1; t <= n_; ++t) {
            const auto k = static_cast<std::size_t>(t - 1);
            std::string tail(1, separator_);
            tail += decimal(t);
            tail += separator_;
            tail += codes_[k];
            tail += separator_;
            tail += titles_[k];
            tail += separator_;
            rowTails_.push_back(std::move(tail));
        }
    }
    NumberTexts& numbers = *fastNumbers_;
    std::string head;
    appendField(head, cp1252ToUtf8(set.working.actorName.text()));
    head += separator_;
    head += decimal(set.iteration);
    head += separator_;
    head += decimal(set.variant);
    head += separator_;
    head += numbers.text(set.working.zValue).text;
    head += separator_;
    head += decimal(set.digits);
    const char* eol = lineEnd(format_);
    for (int t = 1; t <= n_; ++t) {
        out += head;
        out += rowTails_[static_cast<std::size_t>(t - 1)];
        const std::int32_t c = set.working.enteredClass[t];
        if (c >= 0 && c < 100) {
            if (c >= 10)
                out += static_cast<char>('0' + c / 10);
            out += static_cast<char>('0' + c % 10);
        } else {
            out += decimal(c);
        }
        out += separator_;
        out += numbers.text(set.results.weight[t]).text;
        out += separator_;
        out += numbers.text(set.results.normalizedWeight[t]).text;
        out += eol;
    }
}

std::string RowExporter::end()
{
    switch (format_) {
    case ExportFormat::Json:
        return sets_ == 0 ? "]\n" : "\n]\n";
    case ExportFormat::Xmcda:
        return "</xmcda:XMCDA>\n";
    default:
        return "";
    }
}

std::string exportRows(ExportFormat format, const ProjectStore& store, const std::vector<ResultSet>& sets)
{
    RowExporter exporter(format, store);
    std::string out = exporter.begin();
    for (const ResultSet& s : sets)
        out += exporter.set(s);
    out += exporter.end();
    return out;
}

}  // namespace kardo
