#pragma once
// The formats in which results leave Kardo for other programs, each
// described once here: the writers of the rows and of the summary, the
// command line and the screens that offer a choice of format all read this
// table, so a format is added or changed in one place. Captions are not
// here: the desktop and pondo-calc give them, in the language of the
// interface.
#include <cstddef>
#include <string_view>

namespace kardo {

enum class ExportFormat { Csv, Csv2, Tsv, Json, Xmcda };

// How a format lays out what it holds.
enum class ExportWriter {
    Delimited,  // a line of column names, then one line per row, the fields between separators
    Json,       // an array of objects keyed by the column names, one object per line
    Xmcda,      // XMCDA 3.1.1: the criteria, then one criteriaValues per variant and Z
};

// How a text is written into one field of a format.
enum class TextEscaping {
    Quoted,       // RFC 4180: between quotes (quotes doubled) when it holds the separator, a quote or a line break
    Backslashed,  // a tab, a line feed, a carriage return or a backslash written \t, \n, \r or \\ (tsv)
    JsonString,   // a JSON string
    XmlText,      // XML character data, also fit for an attribute value
};

struct ExportFormatInfo {
    ExportFormat format;
    std::string_view id;      // its name: pondo-calc's --format takes it
    std::string_view suffix;  // of the file's name, without the dot
    ExportWriter writer;
    char separator;             // between fields (Delimited); 0 for the others
    std::string_view lineEnd;   // after each line
    char decimalSeparator;      // of every number
    TextEscaping escaping;
    // A text that a spreadsheet would take for a formula (it begins with =,
    // +, -, @, a tab or a carriage return) is written after an apostrophe,
    // so that opening the file never runs anything. Numbers are never
    // touched.
    bool neutralisesFormulas;
    bool summary;  // the summary of a campaign can be written in it
};

// In the order of ExportFormat, which is also the order in which the
// screens and the help list them.
inline constexpr ExportFormatInfo kExportFormats[] = {
    {.format = ExportFormat::Csv, .id = "csv", .suffix = "csv", .writer = ExportWriter::Delimited,
     .separator = ',', .lineEnd = "\r\n", .decimalSeparator = '.', .escaping = TextEscaping::Quoted,
     .neutralisesFormulas = true, .summary = true},
    {.format = ExportFormat::Csv2, .id = "csv2", .suffix = "csv", .writer = ExportWriter::Delimited,
     .separator = ';', .lineEnd = "\r\n", .decimalSeparator = ',', .escaping = TextEscaping::Quoted,
     .neutralisesFormulas = true, .summary = true},
    {.format = ExportFormat::Tsv, .id = "tsv", .suffix = "tsv", .writer = ExportWriter::Delimited,
     .separator = '\t', .lineEnd = "\n", .decimalSeparator = '.', .escaping = TextEscaping::Backslashed,
     .neutralisesFormulas = true, .summary = true},
    {.format = ExportFormat::Json, .id = "json", .suffix = "json", .writer = ExportWriter::Json,
     .separator = 0, .lineEnd = "\n", .decimalSeparator = '.', .escaping = TextEscaping::JsonString,
     .neutralisesFormulas = false, .summary = true},
    {.format = ExportFormat::Xmcda, .id = "xmcda", .suffix = "xml", .writer = ExportWriter::Xmcda,
     .separator = 0, .lineEnd = "\n", .decimalSeparator = '.', .escaping = TextEscaping::XmlText,
     .neutralisesFormulas = false, .summary = false},
};

constexpr bool exportFormatsInEnumOrder()
{
    for (std::size_t k = 0; k < std::size(kExportFormats); ++k)
        if (static_cast<std::size_t>(kExportFormats[k].format) != k)
            return false;
    return true;
}
static_assert(exportFormatsInEnumOrder(), "kExportFormats follows the order of ExportFormat");

constexpr const ExportFormatInfo& exportFormat(ExportFormat format)
{
    return kExportFormats[static_cast<std::size_t>(format)];
}

// The format of a name given by the user ("csv", "csv2", "tsv", "json",
// "xmcda"); null for any other name.
constexpr const ExportFormatInfo* exportFormatNamed(std::string_view id)
{
    for (const ExportFormatInfo& f : kExportFormats)
        if (f.id == id)
            return &f;
    return nullptr;
}

}  // namespace kardo
