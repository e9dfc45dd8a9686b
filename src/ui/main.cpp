#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "shell/application.hpp"
#include "text/language.hpp"

namespace {

// What the command line asks for. It is read before the application object
// exists, so that --help, --version and a wrong command line answer on the
// terminal without opening a window or needing a display.
struct CommandLine {
    QString project;  // the project file to open, absolute; empty for none
    kardo::text::Language language = kardo::text::Language::French;
    enum class Answer { None, Help, Version, Refusal } answer = Answer::None;
    const char* refusal = nullptr;  // the French text of a refusal, with %1
    QString refusalValue;           // the value put in place of %1
};

// Writes `text` whole and flushes it; false when the write failed (a full
// disk, a closed output).
bool print(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, to) == size;
    return std::fflush(to) == 0 && written;
}

// The end of an answer on standard output: what is still buffered is
// written and the descriptor closed, which may report a write that failed
// late (the FILE stays for the streams flushed at exit).
bool closeStandardOutput()
{
    const bool flushed = std::fflush(stdout) == 0;
    return ::close(STDOUT_FILENO) == 0 && flushed;
}

QString commandLineText(const char* french) { return QCoreApplication::translate("kardo::CommandLine", french); }

QString helpText()
{
    return QCoreApplication::translate(
        "kardo::CommandLine",
        "Usage : pondo [fichier.pdo]\n"
        "Kardo : pondération des critères d'un problème de décision multicritère\n"
        "par la méthode des cartes.\n"
        "\n"
        "Argument :\n"
        "  fichier.pdo      projet à ouvrir au démarrage, comme par « Ouvrir » puis\n"
        "                   « Continuer » ; son dossier devient le dossier de travail\n"
        "\n"
        "Options :\n"
        "  --lang fr|en     langue de l'interface : français ou anglais (par défaut\n"
        "                   selon LANGUAGE, LC_ALL, LC_MESSAGES et LANG ; le journal,\n"
        "                   les fichiers de projet et les impressions restent en\n"
        "                   français)\n"
        "  -h, --help       affiche cette aide et s'arrête\n"
        "  -v, --version    affiche la version et s'arrête\n");
}

// Qt's own options, which QApplication takes later; those of the first list
// are followed by a value.
bool isQtOption(const QString& arg, bool& takesValue)
{
    static const QStringList withValue{
        QStringLiteral("-platform"),     QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),       QStringLiteral("-display"),            QStringLiteral("-style"),
        QStringLiteral("-stylesheet"),   QStringLiteral("-qwindowgeometry"),    QStringLiteral("-qwindowtitle"),
        QStringLiteral("-qwindowicon"),  QStringLiteral("-session")};
    static const QStringList alone{QStringLiteral("-reverse"), QStringLiteral("-widgetcount")};
    const QString a = arg.startsWith(QLatin1String("--")) ? arg.mid(1) : arg;
    takesValue = withValue.contains(a);
    return takesValue || alone.contains(a);
}

CommandLine readCommandLine(int argc, char** argv)
{
    QStringList args{argc > 0 ? QString::fromLocal8Bit(argv[0]) : QStringLiteral("pondo")};
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        bool takesValue = false;
        if (isQtOption(a, takesValue)) {
            i += takesValue ? 1 : 0;
            continue;
        }
        args << a;
    }

    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("fr|en"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    parser.addPositionalArgument(QStringLiteral("fichier.pdo"), QString());

    CommandLine line;
    line.language = kardo::text::languageFromEnvironment();
    auto refuse = [&line](const char* why, const QString& value = QString()) {
        line.answer = CommandLine::Answer::Refusal;
        line.refusal = why;
        line.refusalValue = value;
        return line;
    };
    if (!parser.parse(args)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return refuse(QT_TRANSLATE_NOOP("kardo::CommandLine", "l'option --lang attend une valeur : fr ou en"));
        return refuse(QT_TRANSLATE_NOOP("kardo::CommandLine", "option inconnue : %1"),
                      (unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown.front());
    }
    if (parser.isSet(lang)) {
        const QString value = parser.values(lang).constLast();
        const auto named = kardo::text::languageNamed(value.toStdString());
        if (!named)
            return refuse(QT_TRANSLATE_NOOP("kardo::CommandLine", "--lang vaut fr ou en : « %1 »"), value);
        line.language = *named;
    }
    if (parser.isSet(help)) {
        line.answer = CommandLine::Answer::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.answer = CommandLine::Answer::Version;
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(QT_TRANSLATE_NOOP("kardo::CommandLine", "un seul fichier projet peut être ouvert à la fois."));
    if (!files.isEmpty())
        line.project = QFileInfo(files.front()).absoluteFilePath();
    return line;
}

// Answers on the terminal, in the chosen language; returns the status.
int answer(int argc, char** argv, const CommandLine& line)
{
    QCoreApplication core(argc, argv);
    kardo::text::installTranslations(core, line.language, false);
    // Help and version are the whole answer: when they cannot be written,
    // that is said on standard error and the status is 1, never success.
    const auto onStandardOutput = [](const QString& text, const char* notWritten) {
        const bool written = print(stdout, text);
        if (closeStandardOutput() && written)
            return 0;
        print(stderr, QCoreApplication::translate("kardo::CommandLine", "pondo : %1")
                          .arg(QCoreApplication::translate("kardo::CommandLine", notWritten)) +
                          QLatin1Char('\n'));
        return 1;
    };
    switch (line.answer) {
    case CommandLine::Answer::Help:
        return onStandardOutput(helpText(), QT_TRANSLATE_NOOP("kardo::CommandLine",
                                                              "écriture impossible sur la sortie standard (disque "
                                                              "plein ou sortie fermée) ; l'aide n'a pas pu être écrite."));
    case CommandLine::Answer::Version:
        return onStandardOutput(QStringLiteral("pondo (Kardo) %1\n").arg(QStringLiteral(KARDO_VERSION)),
                                QT_TRANSLATE_NOOP("kardo::CommandLine",
                                                  "écriture impossible sur la sortie standard (disque plein ou "
                                                  "sortie fermée) ; la version n'a pas pu être écrite."));
    case CommandLine::Answer::Refusal:
    case CommandLine::Answer::None:
        break;
    }
    QString why = commandLineText(line.refusal);
    if (!line.refusalValue.isNull())
        why = why.arg(line.refusalValue);
    print(stderr, QCoreApplication::translate("kardo::CommandLine", "pondo : %1").arg(why) + QStringLiteral("\n\n") +
                      helpText());
    return 2;
}

// The start of the window system: when no screen can be reached (no
// DISPLAY, an X server that is gone or not yet ready), Qt ends the program
// with an abort and a core dump after telling the user to reinstall it
// ("no Qt platform plugin could be initialized"). While the application
// object is built, that end is replaced by a message in the user's
// language and status 1.
QByteArray noScreenMessage;
QtMessageHandler qtHandler = nullptr;

void startMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Any other fatal message keeps Qt's own end.
    if (type != QtFatalMsg || !message.contains(QLatin1String("platform plugin"))) {
        if (qtHandler != nullptr)
            qtHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    std::fwrite(noScreenMessage.constData(), 1, static_cast<std::size_t>(noScreenMessage.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// The message, translated before any application object exists (the
// translation read straight from the program's resources).
QByteArray noScreenText(kardo::text::Language language)
{
    const QByteArray display = qgetenv("DISPLAY");
    const char* french =
        display.isEmpty()
            ? QT_TRANSLATE_NOOP("kardo::CommandLine",
                                "pondo : la fenêtre du programme ne peut pas s'ouvrir : aucun écran n'est désigné "
                                "(la variable DISPLAY est vide) ; lancez pondo depuis une session graphique.")
            : QT_TRANSLATE_NOOP("kardo::CommandLine",
                                "pondo : la fenêtre du programme ne peut pas s'ouvrir : l'écran « %1 » (DISPLAY) "
                                "n'est pas accessible.");
    QString text = QString::fromUtf8(french);
    QTranslator english;
    if (language == kardo::text::Language::English && english.load(QStringLiteral(":/i18n/kardo_en.qm"))) {
        const QString translated = english.translate("kardo::CommandLine", french);
        if (!translated.isEmpty())
            text = translated;
    }
    if (!display.isEmpty())
        text = text.arg(QString::fromLocal8Bit(display));
    return (text + QLatin1Char('\n')).toLocal8Bit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Pondo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KARDO_VERSION));
    const CommandLine line = readCommandLine(argc, argv);
    if (line.answer != CommandLine::Answer::None)
        return answer(argc, argv, line);

    noScreenMessage = noScreenText(line.language);
    qtHandler = qInstallMessageHandler(startMessages);
    QApplication qapp(argc, argv);
    qInstallMessageHandler(qtHandler);
    kardo::ui::setUpDesktop(qapp, line.language);
    kardo::ui::KardoApplication app;
    app.keepRecoveryCopies();
    app.start();
    // The unsaved projects of programs that ended first, then the project
    // named on the command line.
    app.offerRecoveredProjects();
    if (!line.project.isEmpty())
        app.openProject(line.project);
    return QApplication::exec();
}
