#include "calc_cli.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/browser.hpp"
#include "core/errors.hpp"
#include "core/layout.hpp"
#include "core/numbers.hpp"
#include "core/project_file.hpp"
#include "core/ranking.hpp"
#include "core/results_log.hpp"
#include "core/results_table.hpp"
#include "core/store.hpp"
#include "core/text.hpp"
#include "core/weights.hpp"
#include "text/messages.hpp"

namespace kardo {
namespace {

const char* const kUsage =
    "Usage : pondo-calc --classes C1,...,Cn [--white W1,...,Wm-1] --z Z [--decimals 0|1|2]\n"
    "        pondo-calc FICHIER.pdo --z Z [--decimals 0|1|2]\n"
    "\n"
    "Calcule les poids des critères d'un rangement par la technique des cartes.\n"
    "  --classes   la classe de chaque critère 1..n, comme sur l'écran des rangs\n"
    "              (1 = la moins importante) ; de 2 à 49 critères\n"
    "  --white     le nombre de cartes blanches entre chaque paire de classes\n"
    "              voisines (m-1 nombres pour m classes ; 0 partout par défaut)\n"
    "  --z         le rapport Z entre le critère le plus et le moins important\n"
    "              (au moins 1 ; virgule ou point décimal)\n"
    "  --decimals  décimales des poids normés : 0, 1 ou 2 (1 par défaut)\n"
    "\n"
    "\n"
    "Sortie : une ligne d'en-tête puis, par critère, son numéro, sa classe, son\n"
    "poids non normé et son poids normé, séparés par des tabulations.\n"
    "\n"
    "Avec un fichier de projet : chaque variante de cartes blanches de chaque\n"
    "itération de chaque acteur est calculée avec la même valeur de Z, et son\n"
    "tableau des résultats est écrit tel que \"Enregistrer\" l'ajoute au fichier\n"
    "Pondois.log. Les itérations sans variante sont passées.\n"
    "\n"
    "Statut de sortie : 0 si tout est calculé ; 1 si le calcul d'une variante a\n"
    "échoué (les autres sont écrites) ; 2 pour une ligne de commande refusée ou\n"
    "un fichier illisible (rien n'est écrit sur la sortie standard).\n";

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
    // The project file, when one is named.
    std::optional<std::string> file;
};

CommandLine parseOptions(const std::vector<std::string>& args)
{
    static const std::vector<std::string> known = {"--classes", "--white", "--z", "--decimals"};
    CommandLine cl;
    std::map<std::string, std::string>& opts = cl.opts;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        bool isKnown = false;
        for (const auto& k : known)
            isKnown = isKnown || k == name;
        if (!isKnown) {
            if (name.rfind("-", 0) == 0)
                throw Refusal{"option inconnue : " + name};
            if (cl.file || name.empty())
                throw Refusal{"argument inattendu : " + name};
            cl.file = name;
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size())
                throw Refusal{"l'option " + name + " attend une valeur"};
            value = args[++i];
        }
        if (opts.count(name) != 0)
            throw Refusal{"l'option " + name + " est donnée deux fois"};
        opts[name] = *value;
    }
    return cl;
}

// --z: a number of at least 1 that the 6-byte real can hold.
Real6 readZ(const std::map<std::string, std::string>& opts)
{
    if (opts.count("--z") == 0)
        throw Refusal{"l'option --z est obligatoire"};
    const std::string& zText = opts.at("--z");
    const auto z = parseDecimal(pointForm(zText));
    if (!z || *z < 1)
        throw Refusal{"Z doit être un nombre d'au moins 1 : « " + zText + " »"};
    try {
        return Real6(*z);
    } catch (const OverflowError&) {
        throw Refusal{"Z est trop grand : « " + zText + " »"};
    }
}

// --decimals: 0, 1 or 2; 1 when not given.
int readDigits(const std::map<std::string, std::string>& opts)
{
    if (opts.count("--decimals") == 0)
        return 1;
    const std::string& d = opts.at("--decimals");
    if (d != "0" && d != "1" && d != "2")
        throw Refusal{"--decimals vaut 0, 1 ou 2 : « " + d + " »"};
    return d[0] - '0';
}

void calculate(const std::map<std::string, std::string>& opts, std::ostream& out)
{
    if (opts.count("--classes") == 0)
        throw Refusal{"l'option --classes ou un fichier de projet est obligatoire"};
    if (opts.count("--z") == 0)
        throw Refusal{"l'option --z est obligatoire"};

    auto store = std::make_unique<ProjectStore>();
    WorkingRanking& w = store->working;

    const auto classTexts = splitList(opts.at("--classes"));
    const int n = static_cast<int>(classTexts.size());
    if (n < 2 || n > kMaxCriteria)
        throw Refusal{"il faut de 2 à 49 critères (" + std::to_string(n) + " donnés)"};
    for (int t = 1; t <= n; ++t) {
        const std::string& text = classTexts[static_cast<std::size_t>(t - 1)];
        const auto c = parseInteger(text);
        if (!c)
            throw Refusal{"la classe du critère " + std::to_string(t) + " n'est pas un nombre entier : « " + text + " »"};
        if (*c < 1 || *c > n)
            throw Refusal{"la classe du critère " + std::to_string(t) + " doit être comprise entre 1 et " +
                          std::to_string(n)};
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
                throw Refusal{"aucun critère ne porte la classe " + std::to_string(c) +
                              " : les classes doivent se suivre de 1 à " + std::to_string(highest)};
        }
        throw Refusal{"une classe manque"};
    }
    case RankingCheck::SingleRank:
    case RankingCheck::Unranked:
        throw Refusal{"il faut au moins deux classes"};
    }
    const int m = deriveClassStarts(n, w.rank, w.classStart);

    if (opts.count("--white") != 0) {
        const auto whiteTexts = splitList(opts.at("--white"));
        if (static_cast<int>(whiteTexts.size()) != m - 1)
            throw Refusal{"--white doit donner " + std::to_string(m - 1) +
                          " nombre(s), un par intervalle entre deux classes voisines (" + std::to_string(m) +
                          " classes)"};
        for (int g = 1; g <= m - 1; ++g) {
            const std::string& text = whiteTexts[static_cast<std::size_t>(g - 1)];
            const auto count = parseInteger(text);
            if (!count || *count < 0)
                throw Refusal{"nombre de cartes blanches illisible ou négatif : « " + text + " »"};
            w.whiteCards[g] = *count;
        }
    }

    w.zValue = readZ(opts);
    store->setFormat(readDigits(opts));
    store->criteriaCount = n;

    const WeightResults r = computeWeights(*store);
    out << "critère\tclasse\tpoids\tnormé\n";
    for (int t = 1; t <= n; ++t)
        out << t << '\t' << w.enteredClass[t] << '\t' << formatGeneral7(r.weight[t], ',') << '\t'
            << formatGeneral7(r.normalizedWeight[t], ',') << '\n';
}

// A project file that cannot be read: its message, status 2.
struct Unreadable {
    std::string message;
};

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
                text += cp1252ToUtf8(bytes.substr(i, j - i));
            i = j;
        }
        text += '\n';
    }
    out << text;
}

// Every variant of every iteration of every actor of the file, with the
// same Z: the block that "Enregistrer" appends to the results log. Returns
// 1 when some variant could not be calculated (each named on `err`), else 0.
int calculateFile(const std::string& file, const std::map<std::string, std::string>& opts, std::ostream& out,
                  std::ostream& err)
{
    if (opts.count("--classes") != 0 || opts.count("--white") != 0)
        throw Refusal{"--classes et --white ne s'emploient pas avec un fichier de projet"};
    const Real6 z = readZ(opts);
    const int digits = readDigits(opts);

    // Read the way "Ouvrir" reads it: into a second store, the first one
    // standing for the project in hand (here an empty one).
    auto live = std::make_unique<ProjectStore>();
    auto staging = std::make_unique<ProjectStore>();
    try {
        readProjectFile(std::filesystem::path(file), *live, *staging);
    } catch (const CoreError& e) {
        throw Unreadable{text::messageUtf8(e.message())};
    }
    ProjectStore& s = *staging;
    s.setFormat(digits);

    int status = 0;
    for (int a = 1; a <= s.actorCount; ++a) {
        const ActorRecord& actor = s.actors[a];
        for (int i = 1; i <= actor.iterationCount; ++i) {
            const IterationRecord& it = actor.iterations[i];
            for (int v = 1; v <= it.variantCount; ++v) {
                try {
                    // As "Résult." takes a variant back, then "Afficher".
                    takeVariantBack(s, a, i, v);
                    s.working.zValue = z;
                    const WeightResults r = computeWeights(s);
                    writeUtf8Lines(resultsLogBlock(s, r, resultsTableLines(s, r, ','), ','), out);
                } catch (const CoreError& e) {
                    err << "pondo-calc : acteur " << decimal(a) << " « " << cp1252ToUtf8(actor.name.view())
                        << " », itération " << decimal(i) << ", variante " << decimal(v)
                        << " : calcul impossible : " << text::messageUtf8(e.message()) << "\n";
                    status = 1;
                }
            }
        }
    }
    return status;
}

}  // namespace

int runPondoCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
    try {
        const CommandLine cl = parseOptions(args);
        if (cl.file)
            return calculateFile(*cl.file, cl.opts, out, err);
        calculate(cl.opts, out);
        return 0;
    } catch (const Refusal& r) {
        err << "pondo-calc : " << r.message << ".\n";
        return 2;
    } catch (const Unreadable& u) {
        err << "pondo-calc : " << u.message << "\n";
        return 2;
    } catch (const CoreError& e) {
        err << "pondo-calc : " << text::messageUtf8(e.message()) << "\n";
        return 1;
    }
}

}  // namespace kardo
