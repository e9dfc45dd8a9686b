#pragma once
// Result rows written for other programs: spreadsheets (csv, csv2), scripts
// (tsv, json) and decision-aid tools (XMCDA v3), in the formats that
// export_formats.hpp describes. Every number is the text the results table
// shows for it (7 significant digits), with the format's decimal separator;
// texts are converted from Windows-1252 to UTF-8. The output is built a
// piece at a time so that a large campaign never has to be held whole.
//
// Columns, one row per criterion of each calculated variant and Z:
//   acteur,num_acteur,iteration,variante,z,decimales,numero,code,intitule,classe,poids,poids_norme
// num_acteur is the actor's number, the place of its line in the project
// file: with it a row's key is unique even when two actors have one name.
//
// csv   RFC 4180: comma, decimal point, fields quoted when they hold a
//       comma, a quote or a line break (quotes doubled), lines ended by CR LF.
// csv2  the same with a semicolon and a decimal comma, for spreadsheets set
//       to French.
// tsv   tab, decimal point, lines ended by LF; a tab, a line break or a
//       backslash inside a text is written \t, \n, \r or \\.
//       In these three, a text that a spreadsheet would take for a formula
//       (it begins with =, +, -, @, a tab or a carriage return) is preceded
//       by an apostrophe, before it is quoted or escaped.
// json  an array of objects with the column names as keys, numbers as JSON
//       numbers, one object per line.
// xmcda XMCDA 3.1.1: the criteria (id c<number>, named by their code), then
//       one criteriaValues (mcdaConcept "weights", id
//       a<actor>-i<iteration>-v<variant>-z<Z>-s<set>) per variant and Z
//       holding the normalized weights.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "export_formats.hpp"
#include "number_texts.hpp"
#include "real6.hpp"
#include "results_model.hpp"
#include "store.hpp"

namespace kardo {

// The column names of the rows, in order (the keys of json).
inline constexpr const char* kExportRowColumns[] = {
    "acteur", "num_acteur", "iteration", "variante", "z", "decimales", "numero", "code", "intitule", "classe",
    "poids",  "poids_norme"};

inline constexpr const char* kXmcdaNamespace = "http://www.decision-deck.org/2019/XMCDA-3.1.1";

// The texts of 6-byte values as the results table writes them, remembered:
// a campaign repeats the same few hundred weights millions of times.
class ShownNumbers {
public:
    explicit ShownNumbers(char decimalSeparator) : separator_(decimalSeparator) {}
    const std::string& text(Extended x);

private:
    struct Key {
        std::uint64_t low = 0;
        std::uint16_t high = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return std::hash<std::uint64_t>()(k.low ^ (std::uint64_t(k.high) << 48)); }
    };
    char separator_;
    std::unordered_map<Key, std::string, KeyHash> cache_;
};

// Writes the rows of result sets in one format: begin() once, set() for
// each result set in order, end() once; the caller writes the pieces out.
class RowExporter {
public:
    // `store` gives the criteria (numbers 1..criteriaCount, codes, titles).
    RowExporter(ExportFormat format, const ProjectStore& store);

    std::string begin();
    std::string set(const ResultSet& set);
    std::string end();

    // The same text as set(), appended to `out`: for csv, csv2 and tsv each
    // row is the set's fields followed by the criterion's fixed part
    // (composed once) and its numbers (their texts remembered by value).
    void appendSet(std::string& out, const ResultSet& set);

private:
    const ExportFormatInfo& format_;
    int n_;
    ShownNumbers numbers_;
    std::vector<std::string> codes_;   // UTF-8, escaped for the format
    std::vector<std::string> titles_;  // the same
    std::size_t sets_ = 0;
    std::vector<std::string> rowTails_;       // separator, number, code, title, separator
    int headActor_ = -1;                      // the actor whose fields actorHead_ holds
    std::string headActorName_;               // its name, in Windows-1252
    std::string actorHead_;                   // name, separator, number, separator
    std::unique_ptr<NumberTexts> fastNumbers_;
};

// The whole export in one text (the desktop writes it to a file).
std::string exportRows(ExportFormat format, const ProjectStore& store, const std::vector<ResultSet>& sets);

// Whether a spreadsheet would take a text for a formula: it begins with =,
// +, -, @, a tab or a carriage return.
bool looksLikeFormula(std::string_view utf8);

// A text as one field of `format`, appended to `out`: after an apostrophe
// when the format neutralises formulas and the text looks like one, then
// escaped as the format escapes texts. Every text of every export goes
// through here; numbers never do.
void appendExportText(std::string& out, const ExportFormatInfo& format, std::string_view utf8);
std::string exportText(const ExportFormatInfo& format, std::string_view utf8);

// The escapings alone.
std::string csvField(std::string_view utf8, char fieldSeparator);
std::string tsvField(std::string_view utf8);
std::string jsonString(std::string_view utf8);
std::string xmlText(std::string_view utf8);

}  // namespace kardo
