// An interview that survives a crash: the program killed after each kind
// of step of a whole interview, the next start offers its recovery copy,
// and "Sauver" after recovery writes the file "Sauver" would have written
// before the kill. And the copy's life in one program: written while
// changes are unsaved, gone after "Sauver", "Nouveau", a load and the
// normal end; "Non" keeps it aside; a damaged one is kept and said; two
// programs in one folder keep two copies.
//
// The killed program is this test program started again with
// --interview-child: the real screens driven through the same steps as a
// user, its recovery copies kept as the program keeps them.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QAbstractButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "shell/MainMenuWindow.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "weights/ZScreen.hpp"
#include "shell/recovery.hpp"
#include "core/project_file.hpp"
#include "core/recovery.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "entry/ActorDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "help/FormatNotice.hpp"
#include "support/harness.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;

namespace {

// The kinds of step after which the program is killed, in interview order.
const QStringList kSteps{QStringLiteral("criteria"), QStringLiteral("actor"),   QStringLiteral("ranking"),
                         QStringLiteral("whitecards"), QStringLiteral("variant"), QStringLiteral("secondranking")};

// Drives the screens as the user does; false (and a line on standard error)
// when a screen is not where the step expects it.
class Interview {
public:
    // The harness is held by reference and not owned, so it must outlive the Interview.
    explicit Interview(Harness& h) : h_(h) {}

    // Walks the interview in the user's order and returns true as soon as the named step has been
    // passed, so the program's state at return is the state the killed program is left in; an
    // unknown step name runs the whole interview.
    bool run(const QString& step)
    {
        const auto& s = h_.screens();
        // Four criteria, so the rank table has rows 0 to 3, which is what classes() below indexes.
        h_.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                                   {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")},
                                   {QStringLiteral("Qualité"), QStringLiteral("Q"), QStringLiteral("3")},
                                   {QStringLiteral("Risque"), QStringLiteral("R"), QStringLiteral("4")}});
        if (!expect(s.actorDialog->isVisible(), "actor dialog") || step == QLatin1String("criteria"))
            return true;
        h_.identifyActor(QStringLiteral("Dupont"));
        if (!expect(s.ranks->isVisible(), "rank table") || step == QLatin1String("actor"))
            return true;
        // Row k gets class all[k]: criteria 0 to 3 get classes 1, 2, 2, 3, so the two middle
        // criteria share a class.
        if (!classes({1, 2, 2, 3}))
            return false;
        h_.click(s.ranks, names::ranks::next);
        if (!expect(s.furtherRankings->isVisible(), "further rankings") || step == QLatin1String("ranking"))
            return true;
        h_.click(s.furtherRankings, names::ranks::furtherNo);
        if (!expect(s.whiteCards->isVisible(), "white-card table"))
            return false;
        // Taken by value here because the variant step below refers to the same lines again.
        const std::vector<int> gaps = s.whiteCards->gapLines();
        // The total typed is the sum of the two gap counts, 2 + 1 = 3.
        if (!expect(gaps.size() == 2, "two gaps") || !count(gaps[0], "2") || !count(gaps[1], "1") || !total("3"))
            return false;
        // Declining the variants and dismissing the format notice leaves the program at rest right
        // after the white cards.
        if (step == QLatin1String("whitecards"))
            return noMoreVariants();
        // Accepting a variant reopens the counts: the second gap goes from 1 to 0, so the total
        // becomes 2 + 0 = 2.
        h_.click(s.furtherVariants, "OKBtn");
        if (!count(gaps[1], "0") || !total("2") || !noMoreVariants() || step == QLatin1String("variant"))
            return true;
        // A second actor is added through the menu, so the secondranking row expects two actors in
        // the question.
        h_.menu("Ajouter1");
        h_.identifyActor(QStringLiteral("Hélène"));
        if (!classes({2, 1, 1, 2}))
            return false;
        h_.click(s.ranks, names::ranks::next);
        // Asks for a further ranking of the same actor, in which only row 3 is classed again, with
        // class 3.
        h_.click(s.furtherRankings, names::ranks::furtherYes);
        if (!classes({}, {{3, 3}}))
            return false;
        h_.click(s.ranks, names::ranks::next);
        // The interview ends on the further-rankings question shown again.
        return expect(s.furtherRankings->isVisible(), "further rankings after the second ranking");
    }

private:
    // Passes `ok` through unchanged, so it can sit inside a condition and still report what was
    // missing.
    bool expect(bool ok, const char* what)
    {
        if (!ok)
            std::fprintf(stderr, "interview: not as expected: %s\n", what);
        return ok;
    }

    // A row with no item is ignored without a word; the item is scrolled into view first so that
    // the centre of its rectangle is inside the viewport when clicked.
    void clickRow(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        if (item == nullptr)
            return;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // Each criterion's class in turn, or only the rows given.
    bool classes(const std::vector<int>& all, const std::vector<std::pair<int, int>>& some = {})
    {
        // The `some` pairs come first, then (k, all[k]) for each k: {1, 2, 2, 3} gives (0,1),
        // (1,2), (2,2), (3,3).
        std::vector<std::pair<int, int>> rows = some;
        for (std::size_t k = 0; k < all.size(); ++k)
            rows.emplace_back(static_cast<int>(k), all[k]);
        auto* list = h_.find<QListWidget>(h_.screens().ranks, "ListBox1");
        for (const auto& [row, c] : rows) {
            // For each pair: select the row, open the rank dialog with "Button1", type the class,
            // confirm.
            clickRow(list, row);
            h_.click(h_.screens().ranks, "Button1");
            if (!expect(h_.screens().rankDialog->isVisible(), "rank dialog"))
                return false;
            h_.type(h_.screens().rankDialog, names::ranks::dialogClass, QString::number(c));
            h_.click(h_.screens().rankDialog, names::ranks::dialogNext);
        }
        return true;
    }

    // Selects the gap line, opens the count dialog from it, types the count and confirms; false
    // only when the count dialog does not appear.
    bool count(int line, const char* n)
    {
        clickRow(h_.find<QListWidget>(h_.screens().whiteCards, names::whiteCards::list), line);
        h_.click(h_.screens().whiteCards, names::whiteCards::gap);
        if (!expect(h_.screens().whiteCardCount->isVisible(), "count dialog"))
            return false;
        h_.type(h_.screens().whiteCardCount, names::whiteCards::count, QLatin1String(n));
        h_.click(h_.screens().whiteCardCount, "OKBtn");
        return true;
    }

    // "next" on the white-card table opens the total dialog; after the total is confirmed, the
    // further-variants question must be showing.
    bool total(const char* n)
    {
        h_.click(h_.screens().whiteCards, names::whiteCards::next);
        if (!expect(h_.screens().whiteCardTotal->isVisible(), "total dialog"))
            return false;
        h_.type(h_.screens().whiteCardTotal, "Edit1", QLatin1String(n));
        h_.click(h_.screens().whiteCardTotal, "Button1");
        return expect(h_.screens().furtherVariants->isVisible(), "further variants");
    }

    // Cancel on the variants question leads to the format notice, which must be dismissed before
    // the program is at rest.
    bool noMoreVariants()
    {
        h_.click(h_.screens().furtherVariants, "CancelBtn");
        if (!expect(h_.screens().formatInformation->isVisible(), "format notice"))
            return false;
        h_.click(h_.screens().formatInformation, "OKBtn");
        return true;
    }

    Harness& h_;
};

// The program killed: the interview up to `step`, what "Sauver" would
// write then put in `expected`, its folder said, and nothing more until
// the kill.
int interviewChild(const QString& step, const QString& expected)
{
    // Recovery copies are switched on before the interview, so the copy is written as the steps
    // change the project.
    Harness h;
    h.app().keepRecoveryCopies();
    // Any message the sink received during the interview also counts as a failure; the program
    // then exits with 3 and never prints "ready", so the parent sees an empty folder.
    if (!Interview(h).run(step) || !h.sink().all.isEmpty()) {
        std::fprintf(stderr, "interview: %s\n", qPrintable(h.sink().all.join(QLatin1Char('\n'))));
        return 3;
    }
    const QByteArray file = QFile::encodeName(expected);
    // The expected bytes are written from the store by saveProjectFile and not through the
    // "Sauver" menu.
    kardo::saveProjectFile(h.store(), std::filesystem::path(file.constData()));
    // The parent reads this one line and keeps what follows "ready\t" as the folder.
    std::printf("ready\t%s\n", qPrintable(QFileInfo(QDir::currentPath()).canonicalFilePath()));
    // Standard output is a pipe here and is buffered; without the flush the parent would wait
    // until its timeout.
    std::fflush(stdout);
    // Waits until SIGKILL arrives, so the program never reaches its normal end and never removes
    // its copy.
    for (;;)
        ::pause();
}

// A missing or unreadable file reads as an empty array, so the tests check non-emptiness wherever
// that difference matters.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The copies of a state folder, by name.
QStringList copiesIn(const QString& state)
{
    // Returns an empty list when the folder does not exist yet.
    return QDir(state + QStringLiteral("/kardo")).entryList({QStringLiteral("*.pdo")}, QDir::Files, QDir::Name);
}

// Builds the exact question text the program is expected to ask, with the copy's write time shown
// in local time as dd/MM/yyyy HH:mm.
QString questionFor(int criteria, int actors, std::int64_t writtenAt, const QString& folder)
{
    return QStringLiteral("Un projet non sauvé a été retrouvé (%1 critères, %2 acteurs, %3, dossier %4). Le récupérer ?")
        .arg(criteria)
        .arg(actors)
        .arg(QDateTime::fromSecsSinceEpoch(writtenAt).toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")),
             folder);
}

}  // namespace

// Each test runs with its own temporary root, and XDG_STATE_HOME points inside it, so recovery
// copies from one test never reach another.
class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void killedAfterEachStep_data();
    void killedAfterEachStep();
    void nonKeepsTheCopyAside();
    void enterAnswersNon();
    void damagedCopyIsSaidAndKept();
    void copyFollowsTheProject();
    void twoProgramsInOneFolder();
    void commandLineProjectAsksBeforeDroppingARecoveredOne();

private:
    // Starts the killed program; returns its folder, or empty.
    QString startChild(QProcess& child, const QString& step, const QString& expected);
    // SIGKILL cannot be caught, so the child runs no cleanup at all: the copy stays as a crash
    // would leave it.
    void kill(QProcess& child);
    QString stateHome() const { return root_->path() + QStringLiteral("/state"); }

    // Created fresh in init and reset in cleanup, which deletes the folder and everything the
    // tests wrote in it.
    std::unique_ptr<QTemporaryDir> root_;
    // The caller's XDG_STATE_HOME, put back in cleanup.
    QByteArray savedState_;
};

void RecoveryTest::init()
{
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    savedState_ = qgetenv("XDG_STATE_HOME");
    // The value must be set before any Harness is created in the test, since copiesIn and the
    // program both rely on this folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome()));
}

void RecoveryTest::cleanup()
{
    qputenv("XDG_STATE_HOME", savedState_);
    root_.reset();
}

QString RecoveryTest::startChild(QProcess& child, const QString& step, const QString& expected)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child must see the same state folder as this process, or this process would find none of
    // its copies.
    env.insert(QStringLiteral("XDG_STATE_HOME"), stateHome());
    // Its working folders inside this test's folder.
    env.insert(QStringLiteral("TMPDIR"), root_->path());
    // The child shows its screens without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // The child's standard error (the interview's own messages) goes to this test's output; only
    // its standard output is read, for the ready line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The same executable, started with exactly the three arguments that main recognises as the
    // child mode.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--interview-child"), step, expected});
    if (!child.waitForStarted(30000))
        return {};
    // Waits up to 60 seconds for each chunk of output until a whole line is there; a child that
    // exits without one gives an empty result.
    while (!child.canReadLine())
        if (!child.waitForReadyRead(60000))
            return {};
    const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
    if (!line.startsWith(QLatin1String("ready\t")))
        return {};
    // Skips "ready\t", 5 letters and a tab, which leaves the folder path.
    return line.mid(6);
}

void RecoveryTest::kill(QProcess& child)
{
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    // Reaps the killed child so its process id is not reused while the test checks copy names.
    child.waitForFinished(30000);
}

void RecoveryTest::killedAfterEachStep_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("actors");
    // One count for each entry of kSteps, at the same index: no actor after "criteria", one up to
    // "variant", two after "secondranking".
    const int actors[] = {0, 1, 1, 1, 1, 2};
    for (int i = 0; i < kSteps.size(); ++i)
        QTest::newRow(qPrintable(kSteps[i])) << kSteps[i] << actors[i];
}

void RecoveryTest::killedAfterEachStep()
{
    QFETCH(QString, step);
    QFETCH(int, actors);
    const QString expected = root_->path() + QStringLiteral("/expected.pdo");
    QProcess child;
    const QString folder = startChild(child, step, expected);
    QVERIFY2(!folder.isEmpty(), "the interview did not reach its step");
    // Taken before recovery, to show later that recovery neither recreates nor touches the log.
    const QByteArray logBefore = bytesOf(folder + QStringLiteral("/Pondois.log"));

    // While it runs, its copy is held: another program offers nothing.
    QStringList copies = copiesIn(stateHome());
    QCOMPARE(copies.size(), 1);
    // The copy's name ends with the id of the program that holds it.
    QVERIFY(copies[0].endsWith(QStringLiteral("~%1.pdo").arg(child.processId())));
    {
        // A program in this process, started while the child is alive, must not offer the child's
        // copy.
        Harness other;
        other.app().keepRecoveryCopies();
        QVERIFY(!other.app().offerRecoveredProjects());
        QCOMPARE(other.sink().questions, QStringList());
    }
    kill(child);
    // The kill leaves the same single copy under the same name.
    QCOMPARE(copiesIn(stateHome()), copies);

    const QString copy = stateHome() + QStringLiteral("/kardo/") + copies[0];
    const std::optional<kardo::recovery::CopyLine> line =
        kardo::recovery::readCopyLine(bytesOf(copy).toStdString());
    QVERIFY(line.has_value());
    // The folder recorded in the copy is the one the child reported.
    QCOMPARE(QString::fromLocal8Bit(line->folder.c_str()), folder);

    // The next start: the question, "Oui", the project in hand, unsaved, in
    // its folder, the log of the interview going on.
    Harness h;
    h.app().keepRecoveryCopies();
    // The sink answers "Oui" to the recovery question.
    h.sink().answer = true;
    QVERIFY(h.app().offerRecoveredProjects());
    // Four criteria in every row; the actor count comes from the data row.
    QCOMPARE(h.sink().questions, QStringList{questionFor(4, actors, line->writtenAt, folder)});
    QCOMPARE(h.sink().all, QStringList());
    // Recovery moves the program into the recovered project's folder.
    QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), folder);
    QVERIFY(h.store().unsavedChanges);
    QVERIFY(h.screens().browser->isVisible());
    QCOMPARE(bytesOf(folder + QStringLiteral("/Pondois.log")), logBefore);
    // Only one log file in the folder: no dated copy of the log was made.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files).size(), 1);
    // The copy now this program's.
    copies = copiesIn(stateHome());
    QCOMPARE(copies.size(), 1);
    // The copy is renamed after this process's id, since this program now holds it.
    QVERIFY(copies[0].endsWith(QStringLiteral("~%1.pdo").arg(::getpid())));

    h.menu("Sauver1");
    h.type(h.screens().saveDialog, names::saveFileName, QStringLiteral("Reprise"));
    h.click(h.screens().saveDialog, "Button1");
    QCOMPARE(h.sink().all, QStringList());
    const QByteArray saved = bytesOf(folder + QStringLiteral("/Reprise.pdo"));
    QVERIFY(!saved.isEmpty());
    // The file saved after recovery must match, byte for byte, what the child wrote before the
    // kill.
    QCOMPARE(saved, bytesOf(expected));
    // Saved: no copy is left.
    QCOMPARE(copiesIn(stateHome()), QStringList());
}

void RecoveryTest::nonKeepsTheCopyAside()
{
    QProcess child;
    const QString folder = startChild(child, QStringLiteral("actor"), root_->path() + QStringLiteral("/e.pdo"));
    QVERIFY(!folder.isEmpty());
    kill(child);
    const QStringList copies = copiesIn(stateHome());
    QCOMPARE(copies.size(), 1);
    const QByteArray bytes = bytesOf(stateHome() + QStringLiteral("/kardo/") + copies[0]);

    Harness h;
    h.app().keepRecoveryCopies();
    // The sink answers "Non" to the recovery question.
    h.sink().answer = false;
    const QString here = QDir::currentPath();
    QVERIFY(!h.app().offerRecoveredProjects());
    QCOMPARE(h.sink().questions.size(), 1);
    // With "Non", the current folder is unchanged and no project is loaded.
    QCOMPARE(QDir::currentPath(), here);
    QCOMPARE(h.store().criteriaCount, 0);
    // Renamed with its date, said where, its bytes whole.
    const QStringList kept = copiesIn(stateHome());
    QCOMPARE(kept.size(), 1);
    // The kept name has no '~'.
    QVERIFY(!kept[0].contains(QLatin1Char('~')));
    const QString keptPath = stateHome() + QStringLiteral("/kardo/") + kept[0];
    QCOMPARE(bytesOf(keptPath), bytes);
    QCOMPARE(h.sink().messages,
             QStringList{QStringLiteral("Le projet non sauvé est gardé dans le fichier « %1 ».").arg(keptPath)});
    // Never offered again.
    h.sink().clear();
    // The kept file is not offered again, not even in the same program.
    QVERIFY(!h.app().offerRecoveredProjects());
    QCOMPARE(h.sink().questions, QStringList());
}

// The real question: "Non" its default, Enter keeps the copy aside.
void RecoveryTest::enterAnswersNon()
{
    QProcess child;
    QVERIFY(!startChild(child, QStringLiteral("criteria"), root_->path() + QStringLiteral("/e.pdo")).isEmpty());
    kill(child);
    Harness h;
    h.app().keepRecoveryCopies();
    // A real message box is shown instead of the sink's stored answer.
    h.sink().realQuestions = true;
    QString shown;
    QStringList buttons;
    // A zero timer fires once the box's own event loop is running, which is when the box is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        shown = box->text();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        // Return presses the default button; the checks below require that it declines.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(!h.app().offerRecoveredProjects());
    // At the "criteria" step the project has four criteria and no actor.
    QVERIFY2(shown.startsWith(QStringLiteral("Un projet non sauvé a été retrouvé (4 critères, 0 acteurs, ")), qPrintable(shown));
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(h.store().criteriaCount, 0);
    const QStringList kept = copiesIn(stateHome());
    QCOMPARE(kept.size(), 1);
    QVERIFY(!kept[0].contains(QLatin1Char('~')));
}

void RecoveryTest::damagedCopyIsSaidAndKept()
{
    QDir().mkpath(stateHome() + QStringLiteral("/kardo"));
    // A copy written directly, with a name in the same form as a program's copy.
    const QString damaged = stateHome() + QStringLiteral("/kardo/+tmp+gone~999999999.pdo");
    // The checks below require the program to treat these bytes as unreadable.
    const QByteArray bytes("c A|a|1\r\nc B|b|2\r\na x|\r\n");
    {
        QFile f(damaged);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    Harness h;
    h.app().keepRecoveryCopies();
    QVERIFY(!h.app().offerRecoveredProjects());
    QCOMPARE(h.sink().questions, QStringList());
    QCOMPARE(h.sink().errors.size(), 1);
    QVERIFY2(h.sink().errors[0].startsWith(QStringLiteral("Une copie de récupération illisible a été trouvée : ")),
             qPrintable(h.sink().errors[0]));
    const QStringList kept = copiesIn(stateHome());
    QCOMPARE(kept.size(), 1);
    // The kept name keeps the part before '~' and continues with '_' instead.
    QVERIFY(kept[0].startsWith(QStringLiteral("+tmp+gone_")));
    QVERIFY(h.sink().errors[0].endsWith(QStringLiteral("« %1 ».").arg(stateHome() + QStringLiteral("/kardo/") + kept[0])));
    // The damaged bytes are kept whole under the new name.
    QCOMPARE(bytesOf(stateHome() + QStringLiteral("/kardo/") + kept[0]), bytes);
    // Said once.
    h.sink().clear();
    // Renamed, the file is neither reported nor offered a second time.
    QVERIFY(!h.app().offerRecoveredProjects());
    QCOMPARE(h.sink().all, QStringList());
}

void RecoveryTest::copyFollowsTheProject()
{
    // Held in a unique_ptr so that the harness can be destroyed halfway, to check what the normal
    // end removes.
    auto h = std::make_unique<Harness>();
    h->app().keepRecoveryCopies();
    kardo::ui::ProjectRecovery& r = *h->app().recovery();
    // No project yet, so no copy path.
    QCOMPARE(r.copyPath(), QString());
    h->newProjectWithCriteria({{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("1")},
                               {QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("2")}});
    const QString copy = r.copyPath();
    QVERIFY(QFileInfo::exists(copy));
    QCOMPARE(QFileInfo(copy).dir().absolutePath(), stateHome() + QStringLiteral("/kardo"));
    // Masking out the owner and user bits must leave nothing: no group or other access to the
    // copies' folder.
    QCOMPARE(QFile(stateHome() + QStringLiteral("/kardo")).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), QFile::Permissions());
    // The project file's bytes up to the first NUL; the copy must begin with them.
    QByteArray file(kardo::projectFileBytes(h->store()).bytes().data());
    QVERIFY(bytesOf(copy).startsWith(file));

    // "Sauver": gone; the next step brings it back.
    h->menu("Sauver1");
    h->type(h->screens().saveDialog, names::saveFileName, QStringLiteral("P"));
    h->click(h->screens().saveDialog, "Button1");
    // After "Sauver" the copy is removed; the next change, identifying an actor, writes a new one
    // containing that actor's line.
    QVERIFY(!QFileInfo::exists(copy));
    h->identifyActor(QStringLiteral("Ana"));
    QVERIFY(QFileInfo::exists(r.copyPath()));
    QVERIFY(bytesOf(r.copyPath()).contains("d Ana|\r\n"));

    // A load: gone.
    h->sink().answer = true;
    QVERIFY(h->app().openProject(h->dir() + QStringLiteral("/P.pdo")));
    // Loading leaves no copy and no copy path.
    QCOMPARE(r.copyPath(), QString());
    QCOMPARE(copiesIn(stateHome()), QStringList());

    // "Nouveau" after the question: gone.
    h->menu("Ajouter1");
    h->identifyActor(QStringLiteral("Bo"));
    QCOMPARE(copiesIn(stateHome()).size(), 1);
    h->menu("Nouveau1");
    QCOMPARE(copiesIn(stateHome()), QStringList());

    // The normal end: gone, its lock too.
    h->type(h->screens().criteriaEntry, names::criteria::title, QStringLiteral("C"));
    h->type(h->screens().criteriaEntry, names::criteria::code, QStringLiteral("c"));
    h->type(h->screens().criteriaEntry, names::criteria::number, QStringLiteral("1"));
    h->click(h->screens().criteriaEntry, names::criteria::next);
    QCOMPARE(copiesIn(stateHome()).size(), 1);
    h.reset();
    // Every file is listed, not only *.pdo, so a lock file left behind would also fail this.
    QCOMPARE(QDir(stateHome() + QStringLiteral("/kardo")).entryList(QDir::Files), QStringList());
}

void RecoveryTest::twoProgramsInOneFolder()
{
    Harness a;
    Harness b;
    a.app().keepRecoveryCopies();
    b.app().keepRecoveryCopies();
    // Both harnesses live in one process, so the two copies must differ even though they share a
    // process id.
    QDir::setCurrent(a.dir());
    a.newProjectWithCriteria({{QStringLiteral("De A"), QStringLiteral("a"), QStringLiteral("1")},
                              {QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("2")}});
    b.newProjectWithCriteria({{QStringLiteral("De B"), QStringLiteral("a"), QStringLiteral("1")},
                              {QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("2")}});
    const QString copyA = a.app().recovery()->copyPath();
    const QString copyB = b.app().recovery()->copyPath();
    QVERIFY(copyA != copyB);
    QCOMPARE(copiesIn(stateHome()).size(), 2);
    QVERIFY(bytesOf(copyA).startsWith("c De A|"));
    QVERIFY(bytesOf(copyB).startsWith("c De B|"));
    // Each in the folder they share.
    const std::string folder = QFile::encodeName(QFileInfo(a.dir()).canonicalFilePath()).toStdString();
    QCOMPARE(kardo::recovery::readCopyLine(bytesOf(copyA).toStdString())->folder, folder);
    QCOMPARE(kardo::recovery::readCopyLine(bytesOf(copyB).toStdString())->folder, folder);
}

void RecoveryTest::commandLineProjectAsksBeforeDroppingARecoveredOne()
{
    QProcess child;
    const QString folder = startChild(child, QStringLiteral("criteria"), root_->path() + QStringLiteral("/e.pdo"));
    QVERIFY(!folder.isEmpty());
    kill(child);
    QTemporaryDir other;
    const QString project = other.path() + QStringLiteral("/Autre.pdo");
    {
        QFile f(project);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Another project in another folder, which stands for the one given on the command line.
        f.write("c X|x|1\r\nc Y|y|2\r\ne\r\ne\r\n");
    }
    Harness h;
    h.app().keepRecoveryCopies();
    h.sink().answer = true;
    // The recovered project is unsaved, so opening another project must ask first.
    QVERIFY(h.app().offerRecoveredProjects());
    h.sink().clear();
    h.sink().answer = false;
    // With "Non" the load is refused, the recovered project stays and so does its copy.
    QVERIFY(!h.app().openProject(project));
    QCOMPARE(h.sink().questions, QStringList{QStringLiteral("Le projet n'a pas été sauvé. Continuer sans sauver ?")});
    QCOMPARE(h.store().criteriaCount, 4);
    QCOMPARE(copiesIn(stateHome()).size(), 1);
}

int main(int argc, char** argv)
{
    // The child mode needs exactly the flag, a step and a path; it builds its own QApplication and
    // only returns if the interview fails.
    if (argc == 4 && qstrcmp(argv[1], "--interview-child") == 0) {
        QApplication app(argc, argv);
        return interviewChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    RecoveryTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "recovery_test.moc"
