#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>
#include <string>
#include <vector>

#include "calc_cli.hpp"
#include "calc_messages.hpp"
#include "pages/pdf_report.hpp"
#include "text/decimal_separator.hpp"
#include "text/language.hpp"

namespace {

// The document of --pdf: the composed pages painted by Qt's PDF writer.
class QtPdfPages : public kardo::PdfPages {
public:
    QtPdfPages() : report_(QStringLiteral("Tableau des Résultats")) {}
    bool addPage(const kardo::PrintedDocument& page) override { return report_.addPage(page); }
    std::optional<std::string> finish() override
    {
        const std::optional<QByteArray> bytes = report_.finish();
        if (!bytes)
            return std::nullopt;
        return bytes->toStdString();
    }

private:
    kardo::pages::PdfReport report_;
};

// Qt's own notes (a runtime folder it had to choose itself, for one) are
// not pondo-calc's: standard error carries only the program's messages.
// Critical and fatal messages still go out.
QtMessageHandler qtDefaultHandler = nullptr;
void onlyQtFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtDefaultHandler != nullptr)
        qtDefaultHandler(type, context, message);
}

}  // namespace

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

    // Qt's GUI library only for a PDF, which needs its fonts and painting,
    // on the offscreen platform: no display is needed, and whatever platform
    // the environment names (one that cannot start would end the program)
    // is not asked for. Every other run starts as fast as without it.
    const bool pdf = kardo::asksForPdf(args);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    int qtArgc = pdf ? 3 : 1;
    char* qtArgv[] = {argv[0], platformOption, offscreen, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (pdf)
        qtDefaultHandler = qInstallMessageHandler(onlyQtFailures);
    if (pdf)
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    else
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    kardo::text::installTranslations(*app, language, false);
    if (refused) {
        std::cerr << kardo::messagePrefix()
                  << kardo::withValues(kardo::calcTranslate("kardo::Calc", "--lang vaut fr ou en : « %1 »"), {asked}) << ".\n";
        return 2;
    }
    // Numbers for people follow the regional settings as the desktop
    // program reads them (whatever --lang says).
    const char separator = kardo::text::decimalSeparator();
    // The progress of long work only for a person watching a terminal,
    // never into a file or a pipe. KARDO_PROGRESS_DELAY_MS sets how long
    // the work lasts before it is shown (the tests show it at once).
    kardo::ProgressOutput progress;
    if (::isatty(STDERR_FILENO) == 1) {
        progress.terminal = &std::cerr;
        progress.outputOnTerminal = ::isatty(STDOUT_FILENO) == 1;
        const char* delay = std::getenv("KARDO_PROGRESS_DELAY_MS");
        if (delay != nullptr && *delay != '\0' && std::strlen(delay) <= 6 &&
            std::strspn(delay, "0123456789") == std::strlen(delay))
            progress.delay = std::chrono::milliseconds(std::atoi(delay));
    }
    kardo::PdfMaker maker;
    if (pdf)
        maker = [] { return std::make_unique<QtPdfPages>(); };
    return kardo::closeStandardOutput(
        kardo::runPondoCalc(args, std::cin, std::cout, std::cerr, separator, maker, progress), std::cerr,
        kardo::outputKindOf(args));
}
