// Nothing is lost without a word: an old results log that holds results is
// kept before "Nouveau" or a load recreates it, and unsaved work is dropped
// only after the interviewer said so.
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QRegularExpression>
#include <QtTest>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/layout.hpp"
#include "core/ranking.hpp"
#include "core/results_log.hpp"
#include "entry/RankDialog.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "support/harness.hpp"
#include "weights/ZScreen.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;

namespace {

// The exact question each unsaved-changes check expects.
const QString kQuestion = QStringLiteral("Le projet n'a pas été sauvé. Continuer sans sauver ?");
// A relative name, read in the program's current folder.
const QString kLogName = QString::fromLatin1(kardo::kResultsLogName);

// An empty array also when the file is missing or cannot be opened.
QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The dated copies of the log in the harness folder, sorted by name.
QStringList keptLogs(Harness& h)
{
    return QDir(h.dir()).entryList({QStringLiteral("Pondois-*.log")}, QDir::Files, QDir::Name);
}

// Two criteria in two classes, Z = 5, computed on the Z screen and
// appended to the log by "Enregistrer".
void recordResults(Harness& h)
{
    kardo::ProjectStore& s = h.store();
    // Criteria are numbered from 1; criterion t is placed in class t, so two criteria give two
    // classes.
    s.criteriaCount = 2;
    for (int t = 1; t <= 2; ++t) {
        s.criteria[t].title = kardo::Cp1252View(t == 1 ? "Co\xFBt" : "D\xE9lai");
        s.criteria[t].code = kardo::Cp1252View(t == 1 ? "C" : "D");
        s.criteria[t].number = kardo::Cp1252View(kardo::decimal(t));
        s.working.enteredClass[t] = t;
    }
    // Actor 2 is the one being ranked; the name is set both on the actor and on the working
    // ranking.
    s.actorCount = 2;
    s.actors[2].name = kardo::Cp1252View("Jean");
    s.actors[2].iterationCount = 1;
    s.cursor = {2, 1, 1};
    s.working.actorName = kardo::Cp1252View("Jean");
    // Ranks come from the entered classes, and class starts from those ranks, so this order is
    // needed.
    kardo::deriveRanks(2, s.working.enteredClass, s.working.rank, nullptr);
    kardo::deriveClassStarts(2, s.working.rank, s.working.classStart);
    s.working.whiteCards[1] = 1;
    QWidget* z = h.screens().zEntry;
    // Single mode lets one Z value be typed in place of a range.
    h.find<QCheckBox>(z, names::z::singleMode)->click();
    h.type(z, names::z::single, QStringLiteral("5"));
    h.click(z, names::z::show);  // "Afficher"
    h.click(z, "Button5");                  // "Enregistrer"
    // Neither step may send a message to the sink.
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    // The log now holds results, not just its header.
    QVERIFY(fileBytes(kLogName).contains("R\xC9SULTATS :"));
}

// A project "projet.pdo" saved by "Sauver", so that "Ouvrir" has a file.
void saveProject(Harness& h)
{
    h.menu("Sauver1");
    h.type(h.screens().saveDialog, names::saveFileName, QStringLiteral("projet"));
    h.click(h.screens().saveDialog, "Button1");
    // The file name is relative, so it is looked for in the current folder.
    QVERIFY(QFile::exists(QStringLiteral("projet.pdo")));
}

void openProject(Harness& h)
{
    h.menu("Ouvrir1");
    h.screens().openDialog->chooseFile(QStringLiteral("projet.pdo"));
    // "Button2" confirms the chosen file.
    h.click(h.screens().openDialog, "Button2");
}

// Names of the visible top-level windows, sorted, so two snapshots compare equal when nothing
// opened or closed.
QStringList shownWindows()
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w->objectName();
    shown.sort();
    return shown;
}

}  // namespace

class SafekeepingTest : public QObject {
    Q_OBJECT
private slots:
    void oldLogKept_data();
    void oldLogKept();
    void logThatCannotBeKeptChangesNothing();
    void unsavedWorkAsksFirst_data();
    void unsavedWorkAsksFirst();
    void openAsksAgainAboutLaterChanges();
    void questionBox_data();
    void questionBox();
};

void SafekeepingTest::oldLogKept_data()
{
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("recorded");
    // Each row crosses load or "Nouveau" with a log that holds results or only its header.
    QTest::newRow("Nouveau after Enregistrer") << false << true;
    QTest::newRow("Nouveau, header only") << false << false;
    QTest::newRow("Ouvrir after Enregistrer") << true << true;
    QTest::newRow("Ouvrir, header only") << true << false;
}

// The old log, whole, under its dated name; then a new log as before.
void SafekeepingTest::oldLogKept()
{
    QFETCH(bool, load);
    QFETCH(bool, recorded);
    Harness h;
    h.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")}});
    saveProject(h);
    if (recorded)
        recordResults(h);
    const QByteArray old = fileBytes(kLogName);

    // One second of margin on each side, since the dated name has a resolution of one second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    if (load)
        openProject(h);
    else
        h.menu("Nouveau1");
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    QVERIFY(load ? h.screens().browser->isVisible() : h.screens().criteriaEntry->isVisible());

    // Either way the log is recreated holding only its header.
    QCOMPARE(fileBytes(kLogName),
             QByteArray("Ce fichier contient les r\xE9sultats sous forme de tableaux\r\n          \r\n"));
    const QStringList kept = keptLogs(h);
    // A log with only its header is not kept.
    if (!recorded) {
        QCOMPARE(kept, QStringList());
        return;
    }
    QCOMPARE(kept.size(), 1);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pondois-(\\d{8}-\\d{6})\\.log$")).match(kept.front());
    QVERIFY2(m.hasMatch(), qPrintable(kept.front()));
    // The eight and six digits of the name are read back as date and time, and must fall between
    // `before` and `after`.
    const QDateTime when = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    QVERIFY2(when >= before && when <= after, qPrintable(when.toString()));
    // The kept copy holds the old log byte for byte.
    QCOMPARE(fileBytes(kept.front()), old);
}

// Every name of the next two minutes taken: the old log cannot be kept, so
// "Nouveau" stops with an error box before anything is recreated.
void SafekeepingTest::logThatCannotBeKeptChangesNothing()
{
    Harness h;
    h.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")}});
    recordResults(h);
    const QByteArray old = fileBytes(kLogName);
    const QDateTime now = QDateTime::currentDateTime();
    // 125 names, from 5 seconds before now to 119 seconds after, each written with other content.
    for (int s = -5; s < 120; ++s) {
        QFile f(QStringLiteral("Pondois-%1.log").arg(now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("autre");
    }
    const QStringList taken = keptLogs(h);
    const QStringList shown = shownWindows();

    h.menu("Nouveau1");
    QCOMPARE(h.sink().errors.size(), 1);
    QVERIFY2(h.sink().errors.front().startsWith(
                 QStringLiteral("Impossible de garder l'ancien fichier « Pondois.log » sous le nom « Pondois-")),
             qPrintable(h.sink().errors.front()));
    QVERIFY(h.sink().errors.front().endsWith(QStringLiteral(".log » : rien n'a été changé.")));
    QCOMPARE(fileBytes(kLogName), old);
    QCOMPARE(keptLogs(h), taken);
    // Criteria, actors and results are unchanged after the failed "Nouveau".
    QCOMPARE(h.store().criteriaCount, 2);
    QCOMPARE(h.store().actorCount, 2);
    QVERIFY(h.store().resultsReady);
    QCOMPARE(shownWindows(), shown);
}

void SafekeepingTest::unsavedWorkAsksFirst_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("yes");
    // Five steps, with and without changes, answered Oui or Non: 20 rows.
    for (const char* step : {"Nouveau", "Ouvrir", "Quitter", "fermer la page", "fermer le menu"})
        for (bool changed : {true, false})
            for (bool yes : {true, false})
                QTest::addRow("%s, %s, %s", step, changed ? "changed" : "saved", yes ? "Oui" : "Non")
                    << QString::fromLatin1(step) << changed << yes;
}

// With unsaved changes the question comes first and "Non" does nothing
// else; without them nothing is asked and the step runs as it always did.
void SafekeepingTest::unsavedWorkAsksFirst()
{
    QFETCH(QString, step);
    QFETCH(bool, changed);
    QFETCH(bool, yes);
    Harness h;
    bool ended = false;
    // Set when the presentation page reports that it closed, to tell whether "fermer la page"
    // really went through.
    h.screens().present->setOnClosed([&] { ended = true; });
    // The menu is shown first so that "fermer le menu" has a window to close.
    h.screens().menu->showMenu();
    h.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")}});
    saveProject(h);
    QVERIFY(!h.store().unsavedChanges);
    if (changed) {
        h.identifyActor(QStringLiteral("Jean"));  // actor 2 and its first ranking
        QVERIFY(h.store().unsavedChanges);
    }
    h.sink().clear();
    h.sink().answer = yes;
    // Snapshots taken after the setup, so that a refused step can be shown to have changed
    // nothing.
    const int actors = h.store().actorCount;
    const QStringList shown = shownWindows();

    if (step == QLatin1String("Nouveau")) {
        h.menu("Nouveau1");
    } else if (step == QLatin1String("Ouvrir")) {
        // Asked before the screens close; the dialog's "Continuer" does
        // not ask again.
        h.menu("Ouvrir1");
        if (h.screens().openDialog->isVisible()) {
            h.screens().openDialog->chooseFile(QStringLiteral("projet.pdo"));
            h.click(h.screens().openDialog, "Button2");
        }
    } else if (step == QLatin1String("Quitter"))
        h.menu("Sortir1");
    else if (step == QLatin1String("fermer la page"))
        h.screens().present->close();
    else
        h.screens().menu->close();

    QCOMPARE(h.sink().questions, changed ? QStringList{kQuestion} : QStringList());
    // Without changes nothing is asked, so the step goes on whatever `yes` says; with changes it
    // goes on only after "Oui".
    const bool goesOn = !changed || yes;
    if (!goesOn) {
        QCOMPARE(h.sink().all, QStringList());
        QCOMPARE(shownWindows(), shown);
        QCOMPARE(h.store().actorCount, actors);
        QVERIFY(h.store().unsavedChanges);
        QVERIFY(!ended);
        return;
    }
    if (step == QLatin1String("Nouveau")) {
        QVERIFY(h.screens().criteriaEntry->isVisible());
        QCOMPARE(h.store().criteriaCount, 0);
        QVERIFY(!h.store().unsavedChanges);
    } else if (step == QLatin1String("Ouvrir")) {
        QVERIFY(h.screens().browser->isVisible());
        QVERIFY(!h.screens().openDialog->isVisible());
        QCOMPARE(h.store().actorCount, 1);  // the saved project: the placeholder actor only
        QVERIFY(!h.store().unsavedChanges);
    } else if (step == QLatin1String("fermer la page")) {
        QVERIFY(ended);
    } else {
        // "Quitter", from the menu or the window's title bar.
        QVERIFY(!h.screens().menu->isVisible());
        // Quitting ends on this reminder.
        QCOMPARE(h.sink().messages, QStringList{QStringLiteral("N'oubliez pas de sauver vos données")});
    }
}

// "Ouvrir" asked before it opened the dialog; a change made while the
// dialog is open (a class given through the browser) is asked about again
// at "Continuer".
void SafekeepingTest::openAsksAgainAboutLaterChanges()
{
    Harness h;
    const auto& s = h.screens();
    h.screens().menu->showMenu();
    h.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")}});
    h.identifyActor(QStringLiteral("Jean"));
    saveProject(h);
    h.sink().clear();
    h.menu("Ouvrir1");
    // The project was saved just before, so "Ouvrir" asks nothing and shows its dialog.
    QVERIFY(h.sink().questions.isEmpty());
    QVERIFY(s.openDialog->isVisible());

    h.menu("Rechercheacteur1");
    // Picks the actor at index 1 and its first iteration; "Button3" opens that ranking in the rank
    // table.
    s.browser->actors()->selectIndex(1);
    s.browser->iterations()->selectIndex(0);
    h.click(s.browser, "Button3");
    QVERIFY(s.ranks->isVisible());
    s.ranks->table()->selectIndex(0);
    h.click(s.ranks, "Button1");
    // Giving the first criterion class 2 is the change made while the open dialog stays up.
    h.type(s.rankDialog, names::ranks::dialogClass, QStringLiteral("2"));
    h.click(s.rankDialog, names::ranks::dialogNext);
    QVERIFY(h.store().unsavedChanges);
    QVERIFY(s.openDialog->isVisible());

    h.sink().answer = false;
    s.openDialog->chooseFile(QStringLiteral("projet.pdo"));
    h.click(s.openDialog, "Button2");
    // The question is asked again at "Continuer"; with "Non" the dialog stays and the class given
    // is kept.
    QCOMPARE(h.sink().questions, QStringList{kQuestion});
    QVERIFY(s.openDialog->isVisible());
    QCOMPARE(h.store().working.enteredClass[1], 2);
    h.sink().answer = true;
    h.click(s.openDialog, "Button2");
    // With "Oui" a second question is counted, then the load closes the dialog and leaves nothing
    // unsaved.
    QCOMPARE(h.sink().questions, (QStringList{kQuestion, kQuestion}));
    QVERIFY(!s.openDialog->isVisible());
    QVERIFY(!h.store().unsavedChanges);
    QVERIFY(h.sink().all.isEmpty());
}

void SafekeepingTest::questionBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Oui clicked") << QStringLiteral("Oui") << true;
    QTest::newRow("Non clicked") << QStringLiteral("Non") << false;
    QTest::newRow("Enter") << QStringLiteral("Enter") << false;
    QTest::newRow("Escape") << QStringLiteral("Escape") << false;
}

// The box the interviewer meets: the question as plain text, "Oui" and
// "Non"; a key pressed by mistake drops nothing.
void SafekeepingTest::questionBox()
{
    QFETCH(QString, answer);
    QFETCH(bool, yes);
    // The sink that shows a real box, unlike the harness sink with its stored answer.
    kardo::ui::BoxMessageSink sink;
    QStringList buttons;
    QString text;
    // Runs once the box's event loop has started, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        text = box->text();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        // Enter and Escape must both mean "Non", per the data rows.
        if (answer == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer)
                    b->click();
    });
    QCOMPARE(sink.question(nullptr, kQuestion), yes);
    QCOMPARE(text, kQuestion);
    // Sorted so that the check does not depend on the order the box gives its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")}));
}

QTEST_MAIN(SafekeepingTest)
#include "safekeeping_test.moc"
