#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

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

void print(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fflush(to);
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
    switch (line.answer) {
    case CommandLine::Answer::Help:
        print(stdout, helpText());
        return 0;
    case CommandLine::Answer::Version:
        print(stdout, QStringLiteral("pondo (Kardo) %1\n").arg(QStringLiteral(KARDO_VERSION)));
        return 0;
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Pondo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KARDO_VERSION));
    const CommandLine line = readCommandLine(argc, argv);
    if (line.answer != CommandLine::Answer::None)
        return answer(argc, argv, line);

    QApplication qapp(argc, argv);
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
