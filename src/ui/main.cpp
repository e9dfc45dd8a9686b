#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <cstdio>

#include "app/application.hpp"

namespace {

// What the command line asks for. It is read before the application object
// exists, so that --help, --version and a wrong command line answer on the
// terminal without opening a window or needing a display.
struct CommandLine {
    QString project;  // the project file to open, absolute; empty for none
    int exitCode = -1;  // >= 0: answered on the terminal, end with this status
};

void print(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fflush(to);
}

const char* const kHelp =
    "Usage : pondo [fichier.pdo]\n"
    "Kardo : pondération des critères d'un problème de décision multicritère\n"
    "par la méthode des cartes.\n"
    "\n"
    "Argument :\n"
    "  fichier.pdo      projet à ouvrir au démarrage, comme par « Ouvrir » puis\n"
    "                   « Continuer » ; son dossier devient le dossier de travail\n"
    "\n"
    "Options :\n"
    "  -h, --help       affiche cette aide et s'arrête\n"
    "  -v, --version    affiche la version et s'arrête\n";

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
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("fichier.pdo"), QString());

    CommandLine line;
    auto refuse = [&line](const QString& why) {
        print(stderr, QStringLiteral("pondo : %1\n\n").arg(why) + QString::fromUtf8(kHelp));
        line.exitCode = 2;
        return line;
    };
    if (!parser.parse(args)) {
        const QStringList unknown = parser.unknownOptionNames();
        return refuse(unknown.isEmpty() ? parser.errorText()
                                        : QStringLiteral("option inconnue : %1")
                                              .arg((unknown.front().size() == 1 ? QStringLiteral("-")
                                                                                : QStringLiteral("--")) +
                                                   unknown.front()));
    }
    if (parser.isSet(help)) {
        print(stdout, QString::fromUtf8(kHelp));
        line.exitCode = 0;
        return line;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("pondo (Kardo) %1\n").arg(QStringLiteral(KARDO_VERSION)));
        line.exitCode = 0;
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(QStringLiteral("un seul fichier projet peut être ouvert à la fois."));
    if (!files.isEmpty())
        line.project = QFileInfo(files.front()).absoluteFilePath();
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Pondo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KARDO_VERSION));
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exitCode >= 0)
        return line.exitCode;

    QApplication qapp(argc, argv);
    // The desktop entry the windows belong to, and the program's icon on
    // every window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kardo"));
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kardo-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Closing the presentation page ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    kardo::ui::KardoApplication app;
    app.start();
    if (!line.project.isEmpty())
        app.openProject(line.project);
    return QApplication::exec();
}
