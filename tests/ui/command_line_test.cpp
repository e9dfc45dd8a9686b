// The program started from outside: `pondo FILE.pdo` (a file manager's
// "Ouvrir avec", a terminal) opens the project as "&Ouvrir" then "Continuer"
// would, from the file's folder; a file that does not load leaves the
// program at its presentation page. And the command line itself, answered
// on the terminal by the real program without any display.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "files/OpenProjectDialog.hpp"
#include "support/harness.hpp"
#include "support/pdf_queue.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;
using kardo::test::ProgramRun;
using kardo::test::runProgram;

namespace {

QString dataFile(const QString& name) { return QStringLiteral(KARDO_TEST_DATA "/../../core/data/") + name; }

QStringList shownScreens()
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            shown << w->objectName();
    shown.sort();
    return shown;
}

QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A folder as users name theirs (blanks, accents), holding a copy of a
// sample project.
struct ProjectFolder {
    QTemporaryDir root;
    QString folder;
    QString file;
    ProjectFolder(const QString& sample, const QString& name)
    {
        folder = root.path() + QStringLiteral("/Mes projets d'été");
        QDir().mkpath(folder);
        file = folder + QLatin1Char('/') + name;
        if (!sample.isEmpty())
            QFile::copy(dataFile(sample), file);
    }
};

// The real program with `args`, no display and no platform chosen: it must
// answer without creating its windows.
ProgramRun runPondo(const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return runProgram(QStringLiteral(PONDO), args, QString(), env);
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void projectOpensOnTheBrowser();
    void projectThatDoesNotLoad_data();
    void projectThatDoesNotLoad();
    void answersOnTheTerminal_data();
    void answersOnTheTerminal();
    void noScreenIsSaidSo_data();
    void noScreenIsSaidSo();
};

// The project in hand is replaced, the log created beside the file, the
// working directory is the file's folder, and the browser, the main menu
// window and the presentation page are on screen.
void CommandLineTest::projectOpensOnTheBrowser()
{
    Harness h;
    ProjectFolder p(QStringLiteral("calc_archive.pdo"), QStringLiteral("Archive.pdo"));
    QVERIFY(QFileInfo::exists(p.file));

    QVERIFY(h.app().openProject(p.file));
    QCOMPARE(h.sink().all, QStringList());
    QCOMPARE(QDir::current().canonicalPath(), QFileInfo(p.folder).canonicalFilePath());
    QVERIFY(QFileInfo::exists(p.folder + QStringLiteral("/Pondois.log")));
    QVERIFY(!QFileInfo::exists(h.dir() + QStringLiteral("/Pondois.log")));
    QCOMPARE(h.store().criteriaCount, 4);
    QCOMPARE(items(h.screens().browser->actors()),
             (QStringList{QString(), QStringLiteral("Alpha"), QStringLiteral("Bêta")}));
    QCOMPARE(h.find<QListWidget>(h.screens().criteriaList, "ListBoxArchive")->count(), 4);
    QCOMPARE(shownScreens(), (QStringList{QStringLiteral("TPondoActeurForm"), QStringLiteral("TPondoMenuForm"),
                                          QStringLiteral("TPondoPresentForm")}));
    // The menus as after a load from the open dialog.
    QVERIFY(h.menuEnabled(names::menu::save));
    QVERIFY(!h.menuEnabled(names::menu::zValue));
    // The open dialog, opened afterwards, shows the file's folder.
    h.menu("Ouvrir1");
    QCOMPARE(QFileInfo(h.screens().openDialog->browser()->directory()).canonicalFilePath(),
             QFileInfo(p.folder).canonicalFilePath());
}

void CommandLineTest::projectThatDoesNotLoad_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("damaged file") << QStringLiteral("calc_damaged.pdo") << QStringLiteral("Abime.pdo")
                                  << QStringLiteral("Abime.pdo");
    QTest::newRow("no such file") << QString() << QStringLiteral("Absent.pdo") << QStringLiteral("Absent.pdo");
    QTest::newRow("a folder") << QString() << QStringLiteral(".") << QString();
    QTest::newRow("no such folder") << QString() << QStringLiteral("Nulle part/Projet.pdo")
                                    << QStringLiteral("Nulle part");
}

// The French error, shown over the presentation page, and nothing else:
// the project in hand, the log and the working directory stay as they were.
void CommandLineTest::projectThatDoesNotLoad()
{
    QFETCH(QString, sample);
    QFETCH(QString, name);
    QFETCH(QString, error);
    Harness h;
    h.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Bruit"), QStringLiteral("B"), QStringLiteral("2")}});
    h.identifyActor(QStringLiteral("Zoé"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != h.screens().present)
            w->hide();
    QFile log(h.dir() + QStringLiteral("/Pondois.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logBefore = log.readAll();
    log.close();
    const QString dirBefore = QDir::currentPath();
    h.sink().clear();

    ProjectFolder p(sample, name);
    QVERIFY(!h.app().openProject(p.file));
    QCOMPARE(h.sink().errors.size(), 1);
    QVERIFY2(h.sink().errors.front().contains(error), qPrintable(h.sink().errors.front()));
    QCOMPARE(h.sink().messages, QStringList());
    QCOMPARE(shownScreens(), QStringList{QStringLiteral("TPondoPresentForm")});
    QCOMPARE(QDir::currentPath(), dirBefore);
    QCOMPARE(h.store().criteriaCount, 2);
    QCOMPARE(kardo::ui::toQ(h.store().working.actorName.text()), QStringLiteral("Zoé"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), logBefore);
    QVERIFY(!QFileInfo::exists(p.folder + QStringLiteral("/Pondois.log")));
}

void CommandLineTest::answersOnTheTerminal_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("[fichier.pdo]")
                            << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << QStringLiteral("--version") << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("pondo (Kardo) " KARDO_VERSION "\n") << QString();
    QTest::newRow("help before a file") << QStringList{QStringLiteral("--help"), QStringLiteral("projet.pdo")} << 0
                                        << QStringLiteral("Usage : pondo [fichier.pdo]") << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--imprimer")} << 2 << QString()
                                    << QStringLiteral("imprimer");
    QTest::newRow("two files") << QStringList{QStringLiteral("a.pdo"), QStringLiteral("b.pdo")} << 2 << QString()
                               << QStringLiteral("un seul fichier projet");
}

// Help and version on standard output, a wrong command line on standard
// error with status 2; never a window (there is no display to open one).
void CommandLineTest::answersOnTheTerminal()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const ProgramRun r = runPondo(args);
    QVERIFY2(r.code == code, r.err.constData());
    const QString stdOut = QString::fromUtf8(r.out);
    const QString stdErr = QString::fromUtf8(r.err);
    if (out.endsWith(QLatin1Char('\n')))
        QCOMPARE(stdOut, out);
    else if (!out.isEmpty())
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    if (err.isEmpty()) {
        QCOMPARE(stdErr, QString());
    } else {
        QCOMPARE(stdOut, QString());
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    }
}

void CommandLineTest::noScreenIsSaidSo_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("said");
    QTest::newRow("no DISPLAY") << QString() << QStringLiteral("C.UTF-8")
                                << QStringLiteral("pondo : la fenêtre du programme ne peut pas s'ouvrir : aucun écran "
                                                  "n'est désigné (la variable DISPLAY est vide) ; lancez pondo depuis "
                                                  "une session graphique.\n");
    QTest::newRow("a screen that is not there") << QStringLiteral(":4091") << QStringLiteral("C.UTF-8")
                                                << QStringLiteral("pondo : la fenêtre du programme ne peut pas "
                                                                  "s'ouvrir : l'écran « :4091 » (DISPLAY) n'est pas "
                                                                  "accessible.\n");
    QTest::newRow("in English") << QStringLiteral(":4091") << QStringLiteral("en_US.UTF-8")
                                << QStringLiteral("pondo: the program's window cannot open: the screen “:4091” "
                                                  "(DISPLAY) cannot be reached.\n");
}

// No screen to open the window on (no X server, one gone or not ready
// yet): a message in the user's language and status 1, never an abort with
// a core dump and Qt's advice to reinstall the program.
void CommandLineTest::noScreenIsSaidSo()
{
    QFETCH(QString, display);
    QFETCH(QString, lang);
    QFETCH(QString, said);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(v));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LC_ALL"), lang);
    ProjectFolder p(QStringLiteral("calc_archive.pdo"), QStringLiteral("archive.pdo"));
    const ProgramRun r = runProgram(QStringLiteral(PONDO), {p.file}, p.folder, env);
    QVERIFY2(r.code == 1, r.err.constData());
    const QString stdErr = QString::fromUtf8(r.err);
    QVERIFY2(stdErr.endsWith(said), qPrintable(stdErr));
    QVERIFY2(!stdErr.contains(QLatin1String("einstall")), qPrintable(stdErr));
    QCOMPARE(r.out, QByteArray());
    // Nothing written beside the project.
    QCOMPARE(QDir(p.folder).entryList(QDir::Files), QStringList{QStringLiteral("archive.pdo")});
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
