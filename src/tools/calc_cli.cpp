#include "calc_cli.hpp"

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <unistd.h>

#include "core/browser.hpp"
#include "core/errors.hpp"
#include "core/exports.hpp"
#include "core/layout.hpp"
#include "core/log_block_text.hpp"
#include "core/numbers.hpp"
#include "core/print_layout.hpp"
#include "core/project_file.hpp"
#include "core/ranking.hpp"
#include "core/results_log.hpp"
#include "core/results_model.hpp"
#include "core/results_table.hpp"
#include "core/save_file.hpp"
#include "core/store.hpp"
#include "core/summary.hpp"
#include "core/text.hpp"
#include "progress_line.hpp"
#include "core/weights.hpp"
#include "core/z_sweep.hpp"
#include "calc_messages.hpp"
#include "text/messages.hpp"

namespace kardo {
namespace {

// `text` cut into lines of at most `width` columns at blanks, the first
// line starting after `firstColumns` columns, the others after `indent`
// blanks.
std::string wrapped(std::string_view text, std::size_t firstColumns, std::size_t indent, std::size_t width)
{
    auto columns = [](std::string_view utf8) {
        std::size_t n = 0;
        for (char c : utf8)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return n;
    };
    std::string out;
    std::size_t used = firstColumns;
    bool lineStart = true;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find(' ', i);
        if (j == std::string_view::npos)
            j = text.size();
        const std::string_view word = text.substr(i, j - i);
        if (!lineStart && used + 1 + columns(word) > width) {
            out += '\n';
            out += std::string(indent, ' ');
            used = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++used;
        }
        out += word;
        used += columns(word);
        lineStart = false;
        i = j + 1;
    }
    return out;
}

std::string usage()
{
    // The formats as the table of export formats describes them.
    std::vector<std::string> captions{reportFormatCaption()};
    std::vector<std::string> noSummary;
    std::vector<std::string> delimited;
    std::vector<std::string> json;
    for (const ExportFormatInfo& f : kExportFormats) {
        captions.push_back(formatCaption(f));
        if (!f.summary)
            noSummary.emplace_back(f.id);
        if (f.writer == ExportWriter::Delimited)
            delimited.emplace_back(f.id);
        if (f.writer == ExportWriter::Json)
            json.emplace_back(f.id);
    }
    std::string synopsis;
    for (const std::string& name : formatNames())
        synopsis += (synopsis.empty() ? "" : "|") + name;
    std::string columns;
    for (const char* c : kExportRowColumns)
        columns += (columns.empty() ? "" : ",") + std::string(c);
    // The paragraph of --format starts in column 15; the help is 78 wide.
    const std::string formats = wrapped(listJoined(captions, ListEnd::Or), 14, 14, 78);
    return withValues(calcTranslate(
        "kardo::Calc",
        "Usage : pondo-calc --classes C1,...,Cn [--white W1,...,Wm-1] --z Z [--decimals 0|1|2]\n"
        "        pondo-calc FICHIER.pdo [--z Z ...] [--z-range BAS:HAUT:PAS] [--decimals 0|1|2]\n"
        "                   [--format %1] [--summary]\n"
        "        pondo-calc FICHIER.pdo [--z Z ...] [--z-range BAS:HAUT:PAS] [--decimals 0|1|2]\n"
        "                   --pdf SORTIE.pdf\n"
        "        pondo-calc --version\n"
        "        (chacune accepte --lang fr|en)\n"
        "\n"
        "Calcule les poids des critères d'un rangement par la technique des cartes.\n"
        "  --classes   la classe de chaque critère 1..n, comme sur l'écran des rangs\n"
        "              (1 = la moins importante) ; de 2 à 49 critères\n"
        "  --white     le nombre de cartes blanches entre chaque paire de classes\n"
        "              voisines (m-1 nombres pour m classes ; 0 partout par défaut)\n"
        "  --z         le rapport Z entre le critère le plus et le moins important\n"
        "              (au moins 1 ; virgule ou point décimal) ; avec un fichier,\n"
        "              peut être répété, ou omis avec --z-range : chaque variante est\n"
        "              alors calculée avec le Z et le Format enregistrés avec elle\n"
        "  --z-range   avec un fichier : les valeurs BAS, BAS+PAS, ... jusqu'à HAUT\n"
        "              comprise, calculées exactement en décimal (2:10:0,5)\n"
        "  --decimals  décimales des poids normés : 0, 1 ou 2 (1 par défaut, ou le\n"
        "              Format enregistré avec la variante)\n"
        "  --format    %2\n"
        "  --summary   au lieu des lignes : par critère, effectif, minimum, médiane,\n"
        "              moyenne et maximum du poids normé, pour tous les acteurs puis\n"
        "              pour chacun (tous les formats sauf %3)\n"
        "  --pdf       au lieu de la sortie standard : le rapport imprimé de chaque\n"
        "              variante calculée (\"Tableau des Résultats\"), chacune à partir\n"
        "              d'une nouvelle page, dans un seul document PDF au format A4\n"
        "  --lang      langue de l'aide et des messages : fr ou en (par défaut selon\n"
        "              LANGUAGE, LC_ALL, LC_MESSAGES et LANG) ; les résultats restent\n"
        "              les mêmes\n"
        "  FICHIER     un fichier de projet, ou - pour l'entrée standard\n"
        "\n"
        "\n"
        "Sortie : une ligne d'en-tête puis, par critère, son numéro, sa classe, son\n"
        "poids non normé et son poids normé, séparés par des tabulations.\n"
        "\n"
        "Avec un fichier de projet : chaque variante de cartes blanches de chaque\n"
        "itération de chaque acteur est calculée avec chaque valeur de Z, et son\n"
        "tableau des résultats est écrit tel que \"Enregistrer\" l'ajoute au fichier\n"
        "Pondois.log (ou dans le format choisi). Les itérations sans variante sont\n"
        "passées. Sans --z ni --z-range, une variante sans Z enregistré est nommée\n"
        "sur la sortie d'erreur et laissée de côté. Colonnes de %4 (et clés de %5) :\n"
        "%6\n"
        "\n"
        "Statut de sortie : 0 si tout est calculé ; 1 si le calcul d'une variante a\n"
        "échoué ou si une variante sans Z enregistré a été laissée de côté (les\n"
        "autres sont écrites), ou si l'écriture a échoué ; 2 pour une ligne de\n"
        "commande refusée, un fichier illisible ou, sans --z ni --z-range, aucune\n"
        "variante avec un Z enregistré (rien n'est écrit sur la sortie standard).\n"),
        {synopsis, formats, listJoined(noSummary, ListEnd::And), listJoined(delimited, ListEnd::And),
         listJoined(json, ListEnd::And), columns});
}

// A refused command line: the French line to print on standard error.
struct Refusal {
    std::string message;
};

std::vector<std::string> splitList(const std::string& s)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == ',') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

struct CommandLine {
    std::map<std::string, std::string> opts;
    // The project file, when one is named ("-": standard input).
    std::optional<std::string> file;
    // Every --z and --z-range in command-line order: (option, value).
    std::vector<std::pair<std::string, std::string>> zSpecs;
    bool summary = false;
};

CommandLine parseOptions(const std::vector<std::string>& args)
{
    static const std::vector<std::string> known = {"--classes", "--white", "--z", "--decimals", "--z-range",
                                                   "--format", "--pdf"};
    CommandLine cl;
    std::map<std::string, std::string>& opts = cl.opts;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        if (name == "--summary") {
            cl.summary = true;
            continue;
        }
        std::optional<std::string> value;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        bool isKnown = false;
        for (const auto& k : known)
            isKnown = isKnown || k == name;
        if (!isKnown) {
            if (name.rfind("-", 0) == 0 && name != "-")
                throw Refusal{withValues(calcTranslate("kardo::Calc", "option inconnue : %1"), {name})};
            if (cl.file || name.empty())
                throw Refusal{withValues(calcTranslate("kardo::Calc", "argument inattendu : %1"), {name})};
            cl.file = name;
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size())
                throw Refusal{withValues(calcTranslate("kardo::Calc", "l'option %1 attend une valeur"), {name})};
            value = args[++i];
        }
        if (name == "--z" || name == "--z-range") {
            // Several values of Z are taken with a project file.
            cl.zSpecs.emplace_back(name, *value);
            if (opts.count(name) == 0)
                opts[name] = *value;
            continue;
        }
        if (opts.count(name) != 0)
            throw Refusal{withValues(calcTranslate("kardo::Calc", "l'option %1 est donnée deux fois"), {name})};
        opts[name] = *value;
    }
    return cl;
}

// --z: a number of at least 1 that the 6-byte real can hold.
Real6 readZ(const std::map<std::string, std::string>& opts)
{
    if (opts.count("--z") == 0)
        throw Refusal{calcTranslate("kardo::Calc", "l'option --z est obligatoire")};
    const ZValueReading z = readZValue(opts.at("--z"));
    if (!z.z)
        throw Refusal{zRefusalMessage(z.refusal, "--z")};
    return *z.z;
}

// --decimals: 0, 1 or 2; 1 when not given.
int readDigits(const std::map<std::string, std::string>& opts)
{
    if (opts.count("--decimals") == 0)
        return 1;
    const std::string& d = opts.at("--decimals");
    if (d != "0" && d != "1" && d != "2")
        throw Refusal{withValues(calcTranslate("kardo::Calc", "--decimals vaut 0, 1 ou 2 : « %1 »"), {d})};
    return d[0] - '0';
}

void calculate(const CommandLine& cl, std::ostream& out, char sep)
{
    const std::map<std::string, std::string>& opts = cl.opts;
    if (opts.count("--classes") == 0)
        throw Refusal{calcTranslate("kardo::Calc", "l'option --classes ou un fichier de projet est obligatoire")};
    for (const char* option : {"--z-range", "--format", "--pdf"})
        if (opts.count(option) != 0)
            throw Refusal{fileOnlyOptionMessage(option)};
    if (cl.summary)
        throw Refusal{fileOnlyOptionMessage("--summary")};
    if (cl.zSpecs.size() > 1)
        throw Refusal{withValues(calcTranslate("kardo::Calc", "l'option %1 est donnée deux fois"), {"--z"})};
    if (opts.count("--z") == 0)
        throw Refusal{calcTranslate("kardo::Calc", "l'option --z est obligatoire")};

    auto store = std::make_unique<ProjectStore>();
    WorkingRanking& w = store->working;

    const auto classTexts = splitList(opts.at("--classes"));
    const int n = static_cast<int>(classTexts.size());
    if (n < 2 || n > kMaxCriteria)
        throw Refusal{withValues(calcTranslate("kardo::Calc", "il faut de 2 à 49 critères (%1 donnés)"), {std::to_string(n)})};
    for (int t = 1; t <= n; ++t) {
        const std::string& text = classTexts[static_cast<std::size_t>(t - 1)];
        const auto c = parseInteger(text);
        if (!c)
            throw Refusal{withValues(calcTranslate("kardo::Calc", "la classe du critère %1 n'est pas un nombre entier : « %2 »"), {std::to_string(t), text})};
        if (*c < 1 || *c > n)
            throw Refusal{withValues(calcTranslate("kardo::Calc", "la classe du critère %1 doit être comprise entre 1 et %2"), {std::to_string(t), std::to_string(n)})};
        w.enteredClass[t] = *c;
    }
    switch (deriveRanks(n, w.enteredClass, w.rank, nullptr)) {
    case RankingCheck::Ok:
        break;
    case RankingCheck::MissingClass: {
        int highest = 0;
        for (int t = 1; t <= n; ++t)
            highest = std::max(highest, static_cast<int>(w.enteredClass[t]));
        for (int c = 1; c <= highest; ++c) {
            bool used = false;
            for (int t = 1; t <= n; ++t)
                used = used || w.enteredClass[t] == c;
            if (!used)
                throw Refusal{withValues(calcTranslate("kardo::Calc", "aucun critère ne porte la classe %1 : les classes doivent se suivre de 1 à %2"), {std::to_string(c), std::to_string(highest)})};
        }
        throw Refusal{calcTranslate("kardo::Calc", "une classe manque")};
    }
    case RankingCheck::SingleRank:
    case RankingCheck::Unranked:
        throw Refusal{calcTranslate("kardo::Calc", "il faut au moins deux classes")};
    }
    const int m = deriveClassStarts(n, w.rank, w.classStart);

    if (opts.count("--white") != 0) {
        const auto whiteTexts = splitList(opts.at("--white"));
        const int gaps = m - 1;
        if (static_cast<int>(whiteTexts.size()) != gaps)
            throw Refusal{withValues(calcTranslate("kardo::Calc", "--white doit donner %n nombre(s), un par intervalle entre deux classes voisines "
                                                      "(%1 classes)", nullptr, gaps), {std::to_string(m)})};
        for (int g = 1; g <= m - 1; ++g) {
            const std::string& text = whiteTexts[static_cast<std::size_t>(g - 1)];
            const auto count = parseInteger(text);
            if (!count || *count < 0)
                throw Refusal{withValues(calcTranslate("kardo::Calc", "nombre de cartes blanches illisible ou négatif : « %1 »"), {text})};
            w.whiteCards[g] = *count;
        }
    }

    w.zValue = readZ(opts);
    store->setFormat(readDigits(opts));
    store->criteriaCount = n;

    const WeightResults r = computeWeights(*store);
    out << "critère\tclasse\tpoids\tnormé\n";
    for (int t = 1; t <= n; ++t)
        out << t << '\t' << w.enteredClass[t] << '\t' << formatGeneral7(r.weight[t], sep) << '\t'
            << formatGeneral7(r.normalizedWeight[t], sep) << '\n';
}

// The output is written out in pieces of about this size.
constexpr std::size_t kOutputPiece = std::size_t(1) << 20;

// The PDF document of --pdf is not written: its message, status 1.
struct PdfNotWritten {
    std::string message;
};

// A project file that cannot be read: its message, status 2.
struct Unreadable {
    std::string message;
};

// Standard output could not be written: status 1.
struct OutputFailed {};

// No Z given, and no variant of the file has one recorded: status 2.
struct NoRecordedZ {};

// Every piece of pondo-calc's output goes through here: a failed write
// (a full disk, a closed pipe) is never taken for success.
void emit(std::ostream& out, std::string_view text)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out)
        throw OutputFailed{};
}

// The end of the output: what the stream still holds must reach its file.
void finishOutput(std::ostream& out)
{
    out.flush();
    if (!out)
        throw OutputFailed{};
}

// A message for the terminal (UTF-8): control characters taken from a file
// or from the command line are shown escaped (\x1b), so that they cannot
// act on the terminal.
std::string escapedControls(std::string_view utf8)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        unsigned code = 0x100;
        if (b < 0x20 || b == 0x7F)
            code = b;
        else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                 static_cast<unsigned char>(utf8[i + 1]) <= 0x9F)
            code = static_cast<unsigned char>(utf8[++i]);  // C1 control, U+0080..U+009F
        if (code == 0x100) {
            out += static_cast<char>(b);
            continue;
        }
        out += "\\x";
        out += kHex[code >> 4];
        out += kHex[code & 0xF];
    }
    return out;
}

// One line of message: its text escaped, then the line end.
void printMessage(std::ostream& err, std::string_view utf8) { err << escapedControls(utf8) << '\n'; }

// The first byte of `bytes` from `i` on that is 0x80 or above, or the end;
// eight bytes at a time while they are all below.
std::size_t nextHighByte(std::string_view bytes, std::size_t i)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    while (i + 8 <= bytes.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        if ((word & kHighBits) != 0)
            break;
        i += 8;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

void writeUtf8Lines(const std::vector<std::string>& cp1252Lines, std::ostream& out)
{
    std::string text;
    for (const std::string& line : cp1252Lines) {
        // The bytes below 0x80 are the same in UTF-8: they go over as they
        // are, a run at a time, and only the runs of other bytes are
        // converted (the lines are mostly blanks and digits).
        const std::string_view bytes(line);
        std::size_t i = 0;
        while (i < bytes.size()) {
            std::size_t j = nextHighByte(bytes, i);
            text.append(bytes.substr(i, j - i));
            i = j;
            while (j < bytes.size() && static_cast<unsigned char>(bytes[j]) >= 0x80)
                ++j;
            if (j > i)
                text += cp1252ToUtf8(Cp1252View(bytes.substr(i, j - i)));
            i = j;
        }
        text += '\n';
    }
    emit(out, text);
}

// --z and --z-range, in command-line order: every value a Z of at least 1.
std::vector<Real6> readZList(const CommandLine& cl)
{
    if (cl.zSpecs.empty())
        throw Refusal{calcTranslate("kardo::Calc", "l'option --z est obligatoire (ou --z-range)")};
    std::vector<Real6> zs;
    for (const auto& [option, value] : cl.zSpecs) {
        if (option == "--z") {
            const ZValueReading z = readZValue(value);
            if (!z.z)
                throw Refusal{zRefusalMessage(z.refusal, option)};
            zs.push_back(*z.z);
        } else {
            const ZSweep sweep = expandZSweep(value);
            if (sweep.refusal.problem != ZProblem::None)
                throw Refusal{zRefusalMessage(sweep.refusal, option)};
            zs.insert(zs.end(), sweep.values.begin(), sweep.values.end());
        }
    }
    return zs;
}

// --format: null for the report, the default.
const ExportFormatInfo* readFormat(const CommandLine& cl)
{
    const auto it = cl.opts.find("--format");
    if (it == cl.opts.end() || it->second == kReportFormatName)
        return nullptr;
    const ExportFormatInfo* f = exportFormatNamed(it->second);
    if (f == nullptr)
        throw Refusal{unknownFormatMessage(it->second)};
    if (!f->summary && cl.summary)
        throw Refusal{summaryRefusedInFormatMessage(*f)};
    return f;
}

// --pdf: the path of the document to write, when asked for. Not with
// --format nor --summary, not "-" (nothing goes to standard output), and
// never the project file itself.
std::optional<std::string> readPdfPath(const CommandLine& cl, const PdfMaker& pdf)
{
    const auto it = cl.opts.find("--pdf");
    if (it == cl.opts.end())
        return std::nullopt;
    const std::string& path = it->second;
    if (cl.opts.count("--format") != 0 || cl.summary)
        throw Refusal{calcTranslate("kardo::Calc", "--pdf ne s'emploie ni avec --format ni avec --summary")};
    if (path.empty() || path == "-")
        throw Refusal{withValues(calcTranslate("kardo::Calc", "--pdf attend le nom du fichier PDF à écrire : « %1 »"),
                                 {path})};
    std::error_code ec;
    if (*cl.file != "-" && std::filesystem::equivalent(std::filesystem::path(*cl.file), std::filesystem::path(path), ec))
        throw Refusal{withValues(calcTranslate("kardo::Calc", "--pdf écrirait sur le fichier de projet lui-même : %1"),
                                 {path})};
    if (!pdf)
        throw Refusal{calcTranslate("kardo::Calc", "--pdf n'est pas disponible dans ce programme")};
    return path;
}

// The report of every set computed, one PDF document written to `path`
// through the safe writer once every page is made. Nothing is written when
// no set was computed or the document cannot be made.
void writePdfReport(const ProjectStore& s, const std::string& path, const PdfMaker& pdf, char sep,
                    const std::function<void(const std::function<void(const ResultSet&)>&)>& eachSet)
{
    const std::unique_ptr<PdfPages> doc = pdf();
    bool made = doc != nullptr;
    std::uint64_t sets = 0;
    // The pages of the desktop program's printout, numbers with the
    // separator of the regional settings.
    ResultSetReport report(s, sep);
    eachSet([&](const ResultSet& set) {
        if (!made)
            return;
        for (const PrintedDocument& page : report.pages(set))
            made = made && doc->addPage(page);
        ++sets;
    });
    const std::string notMade =
        withValues(calcTranslate("kardo::Calc", "le document PDF n'a pas pu être composé : %1 n'est pas écrit."), {path});
    if (!made)
        throw PdfNotWritten{notMade};
    if (sets == 0)
        throw PdfNotWritten{withValues(
            calcTranslate("kardo::Calc", "aucune variante n'a été calculée : %1 n'est pas écrit."), {path})};
    const std::optional<std::string> bytes = doc->finish();
    if (!bytes)
        throw PdfNotWritten{notMade};
    SaveFile::writeWhole(std::filesystem::path(path), *bytes);
}

// The whole of standard input, within the limit of a project file.
std::string readStandardInput(std::istream& in)
{
    std::string data;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (data.size() > kMaxProjectFileBytes)
            throw Unreadable{standardInputTooLargeMessage()};
    }
    if (in.bad())
        throw Unreadable{standardInputUnreadableMessage()};
    return data;
}

// Every variant of every iteration of every actor of the file, with every
// Z asked for: the block that "Enregistrer" appends to the results log, or
// the rows or the summary in the format asked for. Returns 1 when some
// calculation failed (each named on `err`), else 0.
int calculateFile(const CommandLine& cl, std::istream& in, std::ostream& out, std::ostream& err, char sep,
                  const PdfMaker& pdf, const ProgressOutput& progressOutput)
{
    const std::map<std::string, std::string>& opts = cl.opts;
    if (opts.count("--classes") != 0 || opts.count("--white") != 0)
        throw Refusal{calcTranslate("kardo::Calc", "--classes et --white ne s'emploient pas avec un fichier de projet")};
    const std::optional<std::string> pdfPath = readPdfPath(cl, pdf);
    // Without --z and --z-range, each variant with the Z recorded with it.
    const bool recorded = cl.zSpecs.empty();
    const std::vector<Real6> zs = recorded ? std::vector<Real6>{} : readZList(cl);
    const bool digitsGiven = opts.count("--decimals") != 0;
    int digits = readDigits(opts);
    const ExportFormatInfo* format = readFormat(cl);

    // Read the way "Ouvrir" reads it: into a second store, the first one
    // standing for the project in hand (here an empty one).
    const StorePtr live = ProjectStore::allocate();
    const StorePtr staging = ProjectStore::allocate();
    try {
        if (*cl.file == "-")
            readProjectBytes(Cp1252View(readStandardInput(in)), standardInputName(), *live, *staging);
        else
            readProjectFile(std::filesystem::path(*cl.file), *live, *staging);
    } catch (const CoreError& e) {
        throw Unreadable{text::messageUtf8(e.message())};
    }
    const ProjectStore& s = *staging;

    int status = 0;
    if (recorded) {
        const std::vector<VariantName> missing = variantsWithoutRecordedZ(s, ResultScope::AllActors);
        if (static_cast<int>(missing.size()) == variantsInScope(s, ResultScope::AllActors))
            throw NoRecordedZ{};
        for (const VariantName& v : missing)
            printMessage(err, messagePrefix() + variantWithoutZMessage(v.actor, cp1252ToUtf8(v.actorName),
                                                                       v.iteration, v.variant) + ".");
        if (!missing.empty())
            status = 1;
        // The summary is shown with the most decimals among the Formats
        // recorded, unless --decimals says.
        if (!digitsGiven) {
            digits = 0;
            for (int a = 1; a <= s.actorCount; ++a)
                for (int i = 1; i <= s.actors[a].iterationCount; ++i)
                    for (int v = 1; v <= s.actors[a].iterations[i].variantCount; ++v)
                        if (const RecordedZ* z = s.recordedZ(a, i, v))
                            digits = std::max(digits, static_cast<int>(z->digits));
        }
    }
    // The progress line, on a terminal only; erased before anything else
    // is written there.
    std::optional<ProgressLine> line;
    if (progressOutput.terminal != nullptr)
        line.emplace(*progressOutput.terminal, progressOutput.delay);
    ProgressReport progress;
    if (line)
        progress = [&line](std::uint64_t done, std::uint64_t total) { return line->report(done, total); };
    auto clearLine = [&line] {
        if (line)
            line->clear();
    };
    // The rows and blocks gather in one buffer, written out a large piece
    // at a time; what it holds goes out before a failure is told and
    // before anything leaves this function, so the output is the same as
    // when every block was written at once.
    std::string pending;
    pending.reserve(kOutputPiece + (std::size_t(1) << 16));
    auto flushPending = [&] {
        if (progressOutput.outputOnTerminal)
            clearLine();
        emit(out, pending);
        pending.clear();
    };
    auto failed = [&](const ResultFailure& f) {
        flushPending();
        clearLine();
        // Z is named only when several are asked for or each variant has
        // its own.
        const std::string z = zs.size() > 1 || recorded ? formatGeneral7(f.z, sep) : std::string();
        printMessage(err, messagePrefix() + variantFailedMessage(f.actor, cp1252ToUtf8(f.actorName), f.iteration,
                                                                f.variant, z, text::messageUtf8(f.message)));
        status = 1;
    };
    ResultRequest request;
    request.scope = ResultScope::AllActors;
    request.zValues = zs;
    request.digits = digits;
    request.recordedZ = recorded;
    request.digitsGiven = digitsGiven;
    // Every set through `write`, the buffer emptied when it is full, and
    // what it holds written out even when a set cannot be written.
    auto eachSet = [&](const std::function<void(const ResultSet&)>& write) {
        try {
            computeResultSets(
                s, request,
                [&](const ResultSet& set) {
                    write(set);
                    if (pending.size() >= kOutputPiece)
                        flushPending();
                },
                failed, progress);
        } catch (...) {
            flushPending();
            throw;
        }
        flushPending();
        clearLine();
    };

    if (pdfPath) {
        // No line for standard output: only the messages of the failures.
        writePdfReport(s, *pdfPath, pdf, sep, [&](const std::function<void(const ResultSet&)>& write) {
            computeResultSets(s, request, write, failed, progress);
            clearLine();
        });
    } else if (cl.summary) {
        SummaryBuilder summary(digits);
        std::uint64_t sets = 0;
        computeResultSets(s, request, [&](const ResultSet& set) { summary.add(set); ++sets; }, failed, progress);
        clearLine();
        if (format)
            emit(out, exportSummary(format->format, s, summary.rows(), digits));
        else
            writeUtf8Lines(summaryReportLines(s, summary.rows(), digits, sets, sep), out);
    } else if (format) {
        RowExporter rows(format->format, s);
        emit(out, rows.begin());
        eachSet([&](const ResultSet& set) { rows.appendSet(pending, set); });
        emit(out, rows.end());
    } else {
        // As "Résult." takes a variant back, then "Afficher" and
        // "Enregistrer": the log block read from a store holding the
        // variant as working ranking.
        LogBlockText blocks(s, sep);
        eachSet([&](const ResultSet& set) { blocks.append(pending, set); });
    }
    finishOutput(out);
    return status;
}

}  // namespace

bool asksForPdf(const std::vector<std::string>& args)
{
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return a == "--pdf" || a.rfind("--pdf=", 0) == 0; });
}

int runPondoCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                 char decimalSeparator, const PdfMaker& pdf)
{
    return runPondoCalc(args, in, out, err, decimalSeparator, pdf, ProgressOutput{});
}

int runPondoCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                 char decimalSeparator, const PdfMaker& pdf, const ProgressOutput& progress)
{
    if (const OutputKind kind = outputKindOf(args); kind != OutputKind::Results) {
        try {
            emit(out, kind == OutputKind::Version ? std::string("pondo-calc (Kardo) ") + KARDO_VERSION + "\n"
                                                  : usage());
            finishOutput(out);
        } catch (const OutputFailed&) {
            err << messagePrefix() << outputFailedMessage(kind) << ".\n";
            return 1;
        }
        return 0;
    }
    try {
        const CommandLine cl = parseOptions(args);
        if (cl.file)
            return calculateFile(cl, in, out, err, decimalSeparator, pdf, progress);
        calculate(cl, out, decimalSeparator);
        finishOutput(out);
        return 0;
    } catch (const Refusal& r) {
        printMessage(err, messagePrefix() + r.message + ".");
        return 2;
    } catch (const Unreadable& u) {
        printMessage(err, messagePrefix() + u.message);
        return 2;
    } catch (const OutputFailed&) {
        printMessage(err, messagePrefix() + outputFailedMessage() + ".");
        return 1;
    } catch (const PdfNotWritten& p) {
        printMessage(err, messagePrefix() + p.message);
        return 1;
    } catch (const NoRecordedZ&) {
        printMessage(err, messagePrefix() + noRecordedZMessage() + ".");
        return 2;
    } catch (const CoreError& e) {
        printMessage(err, messagePrefix() + text::messageUtf8(e.message()));
        return 1;
    } catch (const std::exception& e) {
        // A fault of the program itself: said, never a crash.
        printMessage(err, messagePrefix() + internalErrorMessage(e.what()));
        return 1;
    }
}

int runPondoCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, char decimalSeparator)
{
    return runPondoCalc(args, std::cin, out, err, decimalSeparator);
}

OutputKind outputKindOf(const std::vector<std::string>& args)
{
    for (const auto& a : args) {
        if (a == "--help" || a == "-h")
            return OutputKind::Help;
        if (a == "--version")
            return OutputKind::Version;
    }
    return OutputKind::Results;
}

int closeStandardOutput(int status, std::ostream& err, OutputKind kind)
{
    // Flushed, then the descriptor closed (the FILE itself stays for the
    // streams flushed at exit): a close can still report a write that
    // failed. A standard output closed from the start that received
    // nothing is no failure.
    const bool flushedOut = std::fflush(stdout) == 0;
    const bool closed = ::close(STDOUT_FILENO) == 0 || errno == EBADF;
    if ((!flushedOut || !closed) && status == 0) {
        err << messagePrefix() << outputFailedMessage(kind) << ".\n";
        return 1;
    }
    return status;
}

}  // namespace kardo
