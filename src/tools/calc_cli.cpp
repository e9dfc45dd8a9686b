#include "calc_cli.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/errors.hpp"
#include "core/numbers.hpp"
#include "core/ranking.hpp"
#include "core/store.hpp"
#include "core/weights.hpp"

namespace kardo {
namespace {

const char* const kUsage =
    "Usage : pondo-calc --classes C1,...,Cn [--white W1,...,Wm-1] --z Z [--decimals 0|1|2]\n"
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
    "Sortie : une ligne d'en-tête puis, par critère, son numéro, sa classe, son\n"
    "poids non normé et son poids normé, séparés par des tabulations.\n";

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

std::map<std::string, std::string> parseOptions(const std::vector<std::string>& args)
{
    static const std::vector<std::string> known = {"--classes", "--white", "--z", "--decimals"};
    std::map<std::string, std::string> opts;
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
            throw Refusal{"argument inattendu : " + name};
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
    return opts;
}

void calculate(const std::map<std::string, std::string>& opts, std::ostream& out)
{
    if (opts.count("--classes") == 0)
        throw Refusal{"l'option --classes est obligatoire"};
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

    const std::string& zText = opts.at("--z");
    const auto z = parseDecimal(pointForm(zText));
    if (!z || *z < 1)
        throw Refusal{"Z doit être un nombre d'au moins 1 : « " + zText + " »"};
    try {
        w.zValue = *z;
    } catch (const OverflowError&) {
        throw Refusal{"Z est trop grand : « " + zText + " »"};
    }

    int digits = 1;
    if (opts.count("--decimals") != 0) {
        const std::string& d = opts.at("--decimals");
        if (d != "0" && d != "1" && d != "2")
            throw Refusal{"--decimals vaut 0, 1 ou 2 : « " + d + " »"};
        digits = d[0] - '0';
    }
    store->setFormat(digits);
    store->criteriaCount = n;

    const WeightResults r = computeWeights(*store);
    out << "critère\tclasse\tpoids\tnormé\n";
    for (int t = 1; t <= n; ++t)
        out << t << '\t' << w.enteredClass[t] << '\t' << formatGeneral7(r.weight[t], ',') << '\t'
            << formatGeneral7(r.normalizedWeight[t], ',') << '\n';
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
        calculate(parseOptions(args), out);
        return 0;
    } catch (const Refusal& r) {
        err << "pondo-calc : " << r.message << ".\n";
        return 2;
    } catch (const CoreError& e) {
        err << "pondo-calc : " << e.what() << "\n";
        return 1;
    }
}

}  // namespace kardo
