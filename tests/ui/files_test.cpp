// The project-file dialogs and the files they lead to: the working
// directory moves only with a file opened or saved, a folder that no longer
// exists is said so, and files that cannot be read or written say why.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTreeView>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/MainMenuWindow.hpp"
#include "core/layout.hpp"
#include "core/project_file.hpp"
#include "core/ranking.hpp"
#include "core/results_log.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "support/harness.hpp"
#include "weights/ZScreen.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;

namespace {

const QString kLogName = QString::fromLatin1(kardo::kResultsLogName);

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

std::string projectBytes(const kardo::ProjectStore& s) { return kardo::projectFileBytes(s).bytes(); }

QString here() { return QDir::current().canonicalPath(); }

// Two criteria in two classes, Z = 5, computed on the Z screen; the
// project saved as "projet.pdo" in the working directory, its log holding
// the block "Enregistrer" appended.
void projectWithResults(Harness& h)
{
    h.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")}});
    kardo::ProjectStore& s = h.store();
    s.actorCount = 2;
    s.actors[2].name = kardo::Cp1252View("Jean");
    s.actors[2].iterationCount = 1;
    s.cursor = {2, 1, 1};
    s.working.actorName = kardo::Cp1252View("Jean");
    s.working.enteredClass[1] = 1;
    s.working.enteredClass[2] = 2;
    kardo::deriveRanks(2, s.working.enteredClass, s.working.rank, nullptr);
    kardo::deriveClassStarts(2, s.working.rank, s.working.classStart);
    s.working.whiteCards[1] = 1;
    QWidget* z = h.screens().zEntry;
    h.find<QCheckBox>(z, names::z::singleMode)->click();
    h.type(z, names::z::single, QStringLiteral("5"));
    h.click(z, names::z::show);  // "Afficher"
    h.click(z, "Button5");                  // "Enregistrer"
    h.menu("Sauver1");
    h.type(h.screens().saveDialog, names::saveFileName, QStringLiteral("projet"));
    h.click(h.screens().saveDialog, "Button1");
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    QVERIFY(fileBytes(kLogName).contains("R\xC9SULTATS :"));
}

void record(Harness& h) { h.click(h.screens().zEntry, "Button5"); }

// A folder clicked in a dialog's directory list, as the user would.
void clickFolder(Harness& h, kardo::ui::ProjectFileBrowser* browser, const QString& path)
{
    QTreeView* dirs = browser->directoryList();
    auto* model = qobject_cast<QFileSystemModel*>(dirs->model());
    QVERIFY(model != nullptr);
    QTRY_VERIFY(model->index(path).isValid());
    const QModelIndex index = model->index(path);
    dirs->scrollTo(index);
    QTRY_VERIFY(dirs->visualRect(index).isValid());
    QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualRect(index).center());
    QTRY_COMPARE(browser->directory(), path);
    Q_UNUSED(h);
}

}  // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void leavingWithoutAFileKeepsTheWorkingDirectory_data();
    void leavingWithoutAFileKeepsTheWorkingDirectory();
    void aFileOpenedOrSavedElsewhereMovesIt();
    void saveAfterTheWorkingDirectoryWasRemoved_data();
    void saveAfterTheWorkingDirectoryWasRemoved();
    void newProjectOnAFullDisk();
    void filesThatCannotBeRead_data();
    void filesThatCannotBeRead();
    void linksPutByAnotherUser();
};

void FilesTest::leavingWithoutAFileKeepsTheWorkingDirectory_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("fermer");  // "Fermer", or the window closed
    for (const bool save : {false, true})
        for (const bool fermer : {true, false})
            QTest::addRow("%s, %s", save ? "Sauver" : "Ouvrir", fermer ? "Fermer" : "window closed") << save << fermer;
}

// Browsing to another folder in the open or the save dialog, then leaving
// it without a file: "Enregistrer" still appends to the log of the
// working directory, and the other folder's log is left alone.
void FilesTest::leavingWithoutAFileKeepsTheWorkingDirectory()
{
    QFETCH(bool, save);
    QFETCH(bool, fermer);
    Harness h;
    projectWithResults(h);
    const QString work = here();
    QVERIFY(QDir(work).mkdir(QStringLiteral("autre")));
    const QString other = work + QStringLiteral("/autre");
    writeFile(other + QLatin1Char('/') + kLogName, "le journal d'un autre projet\r\n");
    const QByteArray log = fileBytes(kLogName);

    h.menu(save ? names::menu::save : names::menu::open);
    kardo::ui::KardoForm* dialog = save ? static_cast<kardo::ui::KardoForm*>(h.screens().saveDialog.get())
                                        : static_cast<kardo::ui::KardoForm*>(h.screens().openDialog.get());
    kardo::ui::ProjectFileBrowser* browser =
        save ? h.screens().saveDialog->browser() : h.screens().openDialog->browser();
    QVERIFY(dialog->isVisible());
    clickFolder(h, browser, other);
    QCOMPARE(here(), work);
    if (fermer)
        h.click(dialog, save ? "Button2" : "Button1");
    else
        dialog->close();
    QVERIFY(!dialog->isVisible());

    QCOMPARE(here(), work);
    record(h);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    QVERIFY(fileBytes(kLogName).size() > log.size());
    QCOMPARE(fileBytes(kLogName).left(log.size()), log);
    QCOMPARE(fileBytes(other + QLatin1Char('/') + kLogName), QByteArray("le journal d'un autre projet\r\n"));
    // Shown again, the dialog shows the working directory.
    h.menu(save ? names::menu::save : names::menu::open);
    QCOMPARE(browser->directory(), work);
}

// A project saved in another folder, or opened from one, makes it the
// working directory; a file that does not open there leaves it as it was.
void FilesTest::aFileOpenedOrSavedElsewhereMovesIt()
{
    Harness h;
    projectWithResults(h);
    const QString work = here();
    QVERIFY(QDir(work).mkdir(QStringLiteral("sauve")));
    QVERIFY(QDir(work).mkdir(QStringLiteral("abime")));
    const QString saved = work + QStringLiteral("/sauve");
    const QString damaged = work + QStringLiteral("/abime");
    writeFile(damaged + QStringLiteral("/mauvais.pdo"), "c A|A|1\r\nc B|B|2\r\n");

    // Saved elsewhere.
    h.menu("Sauver1");
    clickFolder(h, h.screens().saveDialog->browser(), saved);
    h.type(h.screens().saveDialog, names::saveFileName, QStringLiteral("ailleurs"));
    h.click(h.screens().saveDialog, "Button1");
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    QVERIFY(QFile::exists(saved + QStringLiteral("/ailleurs.pdo")));
    QCOMPARE(here(), saved);

    // A file that does not load: the working directory stays.
    h.menu("Ouvrir1");
    auto* open = h.screens().openDialog.get();
    QCOMPARE(open->browser()->directory(), saved);
    clickFolder(h, open->browser(), damaged);
    open->chooseFile(QStringLiteral("mauvais.pdo"));
    h.click(open, "Button2");
    QCOMPARE(h.sink().errors.size(), 1);
    QVERIFY(open->isVisible());
    QCOMPARE(here(), saved);
    h.sink().clear();

    // Opened from elsewhere: its folder is the working directory, with the
    // new log.
    clickFolder(h, open->browser(), work);
    open->chooseFile(QStringLiteral("projet.pdo"));
    h.click(open, "Button2");
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    QVERIFY(!open->isVisible());
    QCOMPARE(here(), work);
    QVERIFY(!QFile::exists(damaged + QLatin1Char('/') + kLogName));
}

void FilesTest::saveAfterTheWorkingDirectoryWasRemoved_data()
{
    QTest::addColumn<bool>("madeAgain");
    QTest::newRow("removed") << false;
    QTest::newRow("removed, and made again under its name") << true;
}

// The working directory removed from outside: "Sauver" says that it no
// longer exists and shows the nearest folder that does; the next
// "Continuer" saves there.
void FilesTest::saveAfterTheWorkingDirectoryWasRemoved()
{
    QFETCH(bool, madeAgain);
    Harness h;
    projectWithResults(h);
    const QString top = here();
    QVERIFY(QDir(top).mkdir(QStringLiteral("travail")));
    const QString work = top + QStringLiteral("/travail");
    auto* dialog = h.screens().saveDialog.get();
    h.menu("Sauver1");
    clickFolder(h, dialog->browser(), work);
    h.type(dialog, names::saveFileName, QStringLiteral("premier"));
    h.click(dialog, "Button1");
    QCOMPARE(here(), work);

    QVERIFY(QDir(work).removeRecursively());
    if (madeAgain)
        QVERIFY(QDir(top).mkdir(QStringLiteral("travail")));
    h.menu("Sauver1");
    QVERIFY(dialog->isVisible());
    h.type(dialog, names::saveFileName, QStringLiteral("second"));
    h.click(dialog, "Button1");
    QCOMPARE(h.sink().errors,
             QStringList{QStringLiteral("Le dossier « %1 » n'existe plus : il a été supprimé, ou remplacé par un "
                                        "autre du même nom. Choisissez un dossier dans la liste.")
                             .arg(work)});
    QVERIFY(dialog->isVisible());
    const QString instead = madeAgain ? work : top;
    QCOMPARE(dialog->browser()->directory(), instead);
    QCOMPARE(h.text(dialog, names::saveFileName), QStringLiteral("second"));

    h.sink().clear();
    h.click(dialog, "Button1");
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    QVERIFY(!dialog->isVisible());
    QVERIFY(QFile::exists(instead + QStringLiteral("/second.pdo")));
    QCOMPARE(here(), instead);
}

// "Nouveau" when the log cannot be written (a full disk, made here by a
// limit on the size of the files the process writes): the old log is left
// whole, nothing is kept beside it, the project in hand stays, and the
// message says so.
void FilesTest::newProjectOnAFullDisk()
{
    Harness h;
    projectWithResults(h);
    const QByteArray log = fileBytes(kLogName);
    const std::string project = projectBytes(h.store());
    const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden, QDir::Name);

    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    h.menu("Nouveau1");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(h.sink().errors,
             QStringList{QStringLiteral("Le fichier « Pondois.log » n'a pas pu être créé à nouveau : erreur "
                                        "d'écriture (disque plein ?). Il est resté tel qu'il était, et le projet en "
                                        "cours n'a pas changé.")});
    QCOMPARE(fileBytes(kLogName), log);
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
    QCOMPARE(projectBytes(h.store()), project);
    QVERIFY(!h.screens().criteriaEntry->isVisible());
    QVERIFY(h.menuEnabled(names::menu::save));
}

void FilesTest::filesThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("message");
    QTest::newRow("lines ended by carriage returns alone")
        << QByteArray("c A|A|1\rc B|B|2\re\re\r") << true
        << QStringLiteral("Les fins de ligne du fichier « fichier.pdo » ne sont pas reconnues : ses lignes se "
                          "terminent par un retour chariot seul, au lieu d'un retour chariot suivi d'un saut de "
                          "ligne.");
    QTest::newRow("no right to read it")
        << QByteArray("c A|A|1\r\nc B|B|2\r\ne\r\ne\r\n") << false
        << QStringLiteral("Vous n'avez pas le droit de lire le fichier « fichier.pdo ».");
}

// Files the open dialog cannot read say why; nothing changes.
void FilesTest::filesThatCannotBeRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(QString, message);
    Harness h;
    projectWithResults(h);
    const QByteArray log = fileBytes(kLogName);
    const std::string project = projectBytes(h.store());
    writeFile(QStringLiteral("fichier.pdo"), bytes);
    const bool root = ::geteuid() == 0;
    if (!readable) {
        QCOMPARE(::chmod("fichier.pdo", root ? 0600 : 0200), 0);
        // As root, who may read anything, the click is made as nobody, who
        // may enter the folder but not read the file.
        if (root)
            QCOMPARE(::chmod(".", 0755), 0);
    }

    h.menu("Ouvrir1");
    auto* dialog = h.screens().openDialog.get();
    dialog->chooseFile(QStringLiteral("fichier.pdo"));
    const bool asNobody = !readable && root;
    if (asNobody)
        QCOMPARE(::seteuid(65534), 0);
    h.click(dialog, "Button2");
    if (asNobody)
        QCOMPARE(::seteuid(0), 0);

    QCOMPARE(h.sink().errors, QStringList{message});
    QVERIFY(dialog->isVisible());
    QCOMPARE(projectBytes(h.store()), project);
    QCOMPARE(fileBytes(kLogName), log);
}

// Links that another user put in a folder that others may write: "Sauver"
// under the link's name and "Enregistrer" through the log's name are
// refused with the link named, and the user's files they lead to stay as
// they were.
void FilesTest::linksPutByAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("needs links of another user (made with lchown, as root)");
    Harness h;
    projectWithResults(h);
    const QString work = here();
    QCOMPARE(::chmod(".", 0777), 0);
    QVERIFY(QDir(work).mkdir(QStringLiteral("a-moi")));
    const QString victim = work + QStringLiteral("/a-moi/important.txt");
    writeFile(victim, "à garder");
    QVERIFY(QFile::remove(kLogName));
    for (const char* name : {"trap.pdo", "Pondois.log"}) {
        QCOMPARE(::symlink(QFile::encodeName(victim).constData(), name), 0);
        QCOMPARE(::lchown(name, 4242, 4242), 0);
    }
    const auto refused = [](const QString& link) {
        return QStringLiteral("« %1 » est un lien symbolique qu'un autre utilisateur a pu placer dans ce dossier, "
                              "où d'autres que vous peuvent écrire : Kardo ne le suit pas et n'a rien écrit.")
            .arg(link);
    };

    h.menu("Sauver1");
    auto* dialog = h.screens().saveDialog.get();
    h.type(dialog, names::saveFileName, QStringLiteral("trap"));
    h.click(dialog, "Button1");
    QCOMPARE(h.sink().errors, QStringList{refused(QStringLiteral("trap.pdo"))});
    QVERIFY(dialog->isVisible());
    h.click(dialog, "Button2");

    h.sink().clear();
    record(h);
    QCOMPARE(h.sink().errors, QStringList{refused(kLogName)});
    QCOMPARE(fileBytes(victim), QByteArray("à garder"));
}

QTEST_MAIN(FilesTest)
#include "files_test.moc"
