#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "calc_cli.hpp"
#include "calc_messages.hpp"
#include "text/decimal_separator.hpp"
#include "text/language.hpp"

int main(int argc, char** argv)
{
    // The language of the help and the messages: --lang fr|en (also
    // --lang=fr), anywhere on the line, or the regional settings; the
    // results are the same in every language.
    std::vector<std::string> args;
    bool langGiven = false;
    std::string asked;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lang") {
            langGiven = true;
            asked = i + 1 < argc ? argv[++i] : "";
        } else if (a.rfind("--lang=", 0) == 0) {
            langGiven = true;
            asked = a.substr(7);
        } else {
            args.push_back(a);
        }
    }
    const auto named = kardo::text::languageNamed(asked);
    const bool refused = langGiven && !named;
    const kardo::text::Language language =
        langGiven && named ? *named : kardo::text::languageFromEnvironment();

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    kardo::text::installTranslations(app, language, false);
    if (refused) {
        std::cerr << kardo::messagePrefix()
                  << kardo::withValues(kardo::calcTranslate("kardo::Calc", "--lang vaut fr ou en : « %1 »"), {asked}) << ".\n";
        return 2;
    }
    // Numbers for people follow the regional settings as the desktop
    // program reads them (whatever --lang says).
    const char separator = kardo::text::decimalSeparator();
    return kardo::closeStandardOutput(kardo::runPondoCalc(args, std::cin, std::cout, std::cerr, separator), std::cerr,
                                      kardo::outputKindOf(args));
}
