// One whole campaign driven on the real screens, as an interviewer runs it:
// a new project of five criteria; actor Dupont with two rankings (the
// second one at once, the first one given its white cards later through
// the browser) and actor Hélène with two sets of white cards; Z as one
// value, as an interval stepped up and down, and as three values cycled;
// "Enregistrer" after each calculation; the project saved and opened again;
// every variant of the opened file taken back with "Résult." and
// calculated; and the results printed on a PDF printer queue.
//
// Checked: the results tables of a few calculations against weights worked
// out by hand; the results log before and after the opening, and the saved
// project file, byte for byte against frozen copies in
// data/campaign; pondo-calc, run on the saved file under the same regional
// settings, printing the blocks the log holds for the same Z and Format;
// and the printed page.
//
// Run under French regional settings and under English ones: the numbers of
// the screens, the log, the printout and pondo-calc's report carry a comma,
// or a point, on the same columns (the frozen logs *_point.log); the Z
// fields read either separator and are written back with the settings' one.
//
// The printed page needs the tests' own print server, whose default queue
// writes PDF files (ctest starts it, tests/print): without it that step is
// skipped, unless CI=true, where it fails.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/project_file.hpp"
#include "core/results_log.hpp"
#include "core/text.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/RankTableScreen.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "help/FormatNotice.hpp"
#include "support/harness.hpp"
#include "support/language.hpp"
#include "support/z_screen.hpp"
#include "support/pdf_queue.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

#ifndef PONDO_CALC
#error "PONDO_CALC must name the pondo-calc program"
#endif

using kardo::test::Harness;
using kardo::test::ProgramRun;
using kardo::test::runProgram;
using kardo::test::textLines;
using kardo::ui::LineListBox;

namespace {

// ---------------------------------------------------------------------------
// The project.

struct Criterion {
    const char* number;
    const char* code;
    QString title;
};
// By number; entered in the order 1, 2, 3, 5, 4.
const Criterion kCriteria[5] = {
    {"1", "Inv", QStringLiteral("Investissement")},
    {"2", "Bru", QStringLiteral("Bruit")},
    {"3", "Sec", QStringLiteral("Sécurité des riverains et des usagers")},
    {"4", "Emp", QStringLiteral("Emplois")},
    {"5", "Pay", QStringLiteral("Paysage")},
};
const int kEntryOrder[5] = {1, 2, 3, 5, 4};

const QString kProjectName = QStringLiteral("Campagne");
const QString kProjectFile = QStringLiteral("Campagne.pdo");

// A ranking as the results table shows it: the criteria of each class from
// the least important, the white cards between classes and the class typed
// for each criterion 1..5.
struct Ranking {
    std::vector<std::vector<int>> classes;
    std::vector<int> whiteCards;
    std::vector<int> typed;
};
// Dupont, ranking 1: classes 3, 1, 2, 3, 2, white cards 0 and 4 (entered
// through the browser).
const Ranking kDupont1{{{2}, {3, 5}, {1, 4}}, {0, 4}, {3, 1, 2, 3, 2}};
// Dupont, ranking 2: criterion 4 moved up to a class of its own.
const Ranking kDupont2{{{2}, {3, 5}, {1}, {4}}, {2, 0, 1}, {3, 1, 2, 4, 2}};
// Hélène, one ranking, variant 1 (1 and 3 white cards) and variant 2 (1 and 0).
const Ranking kHelene1{{{2}, {1, 5}, {3, 4}}, {1, 3}, {2, 1, 3, 3, 2}};
const Ranking kHelene2{{{2}, {1, 5}, {3, 4}}, {1, 0}, {2, 1, 3, 3, 2}};

// The decimal separator of the regional settings the test was started for.
QChar separator()
{
    return kardo::test::expectedLanguage() == kardo::text::Language::English ? QLatin1Char('.') : QLatin1Char(',');
}

// A number written below with a comma, as the screens show it under the
// regional settings.
QString shown(const QString& frenchNumber)
{
    return QString(frenchNumber).replace(QLatin1Char(','), separator());
}

// The frozen copy of a log: the French one, or the one with points.
const char* logFixture(const char* french, const char* point)
{
    return separator() == QLatin1Char(',') ? french : point;
}

// What the campaign calculates after the project is opened again: every
// variant, in the order of the file, with this Z (typed with a comma) and
// no decimals.
const QString kZAfterOpen = QStringLiteral("3,5");
const int kDigitsAfterOpen = 0;
// Each with the Z and the Format that its last "Enregistrer" recorded
// before the project was saved (none for Hélène's first variant).
struct StoredVariant {
    int actor, iteration, variant;
    const char* recordedZ;  // nullptr: none
    int recordedDigits;
};
const StoredVariant kStoredVariants[] = {
    {2, 1, 1, "8", 1}, {2, 2, 1, "3,06", 1}, {3, 1, 1, nullptr, 0}, {3, 1, 2, "7,5", 2}};

// ---------------------------------------------------------------------------
// Controls.

const char* const kRankList = "ListBox1";
const char* const kTableList = names::whiteCards::list;
using namespace kardo::test::zscreen;

// A mouse click on a row of a list, as the user makes it.
void clickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    QVERIFY2(item != nullptr, qPrintable(QStringLiteral("no row %1 in %2").arg(row).arg(list->objectName())));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCOMPARE(list->currentRow(), row);
}

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void noMessages(Harness& h)
{
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
}

LineListBox* rankList(Harness& h) { return h.find<LineListBox>(h.screens().ranks, kRankList); }
LineListBox* tableList(Harness& h) { return h.find<LineListBox>(h.screens().whiteCards, kTableList); }
QWidget* zScreen(Harness& h) { return h.screens().zEntry; }

// "Rang" on the row of each criterion, its class typed, "Continuer".
void typeClasses(Harness& h, const std::vector<int>& classes)
{
    for (std::size_t k = 0; k < classes.size(); ++k) {
        clickRow(rankList(h), static_cast<int>(k));
        h.click(h.screens().ranks, "Button1");
        QVERIFY(h.screens().rankDialog->isVisible());
        h.type(h.screens().rankDialog, names::ranks::dialogClass, QString::number(classes[k]));
        h.click(h.screens().rankDialog, names::ranks::dialogNext);
        QVERIFY(!h.screens().rankDialog->isVisible());
    }
}

// "Intervalle" on a gap line, the count typed, "Continuer".
void typeCount(Harness& h, int line, const QString& count)
{
    clickRow(tableList(h), line);
    h.click(h.screens().whiteCards, names::whiteCards::gap);
    QVERIFY(h.screens().whiteCardCount->isVisible());
    h.type(h.screens().whiteCardCount, names::whiteCards::count, count);
    h.click(h.screens().whiteCardCount, "OKBtn");
    QVERIFY(!h.screens().whiteCardCount->isVisible());
}

// "Continuer" of the white-card table and the total confirmed: the
// variants question is up.
void confirmTotal(Harness& h, const QString& total)
{
    h.click(h.screens().whiteCards, names::whiteCards::next);
    QVERIFY(h.screens().whiteCardTotal->isVisible());
    h.type(h.screens().whiteCardTotal, "Edit1", total);
    h.click(h.screens().whiteCardTotal, "Button1");
    QVERIFY(!h.screens().whiteCardTotal->isVisible());
    QVERIFY(h.screens().furtherVariants->isVisible());
}

// "Non" to the variants question, and the Format notice closed.
void noMoreVariants(Harness& h)
{
    h.click(h.screens().furtherVariants, "CancelBtn");
    QVERIFY(!h.screens().whiteCards->isVisible());
    QVERIFY(h.screens().formatInformation->isVisible());
    h.click(h.screens().formatInformation, "OKBtn");
    QVERIFY(h.menuEnabled(names::menu::zValue));
    QVERIFY(h.menuEnabled(names::menu::resultsMenu));
}

void chooseMode(Harness& h, const char* box)
{
    auto* b = h.find<QCheckBox>(zScreen(h), box);
    if (!b->isChecked())
        b->click();
    QVERIFY(b->isChecked());
}

void afficher(Harness& h)
{
    h.click(zScreen(h), kAfficher);
    noMessages(h);
    QCOMPARE(h.text(zScreen(h), "Erro"), QString());
    QVERIFY(h.store().resultsReady);
}

QString headerOfResults(Harness& h)
{
    QStringList fields;
    for (const char* name : {names::results::actor, names::results::iteration, names::results::variant, names::results::format, names::results::z})
        fields << h.text(h.screens().results, name);
    return fields.join(QLatin1Char('|'));
}

// ---------------------------------------------------------------------------
// The results table as the layout rules place it (columns from 1).

// `s` with its last character in column `last`.
void putEnding(QString& line, int last, const QString& s)
{
    line.replace(last - static_cast<int>(s.size()), s.size(), s);
}

// A number with its decimal separator in column `comma`, or, without one,
// ending just before it.
void putNumber(QString& line, int comma, const QString& s)
{
    const qsizetype p = s.indexOf(separator());
    if (p < 0)
        putEnding(line, comma - 1, s);
    else
        line.replace(comma - 1 - static_cast<int>(p), s.size(), s);
}

QString criterionText(int t)
{
    const Criterion& c = kCriteria[t - 1];
    return QStringLiteral("%1 - (%2) %3").arg(QLatin1String(c.number), QLatin1String(c.code), c.title);
}

QString criterionRow(int t, int typedClass, const QString& weight, const QString& normalized)
{
    const QString text = criterionText(t).left(34);
    QString line = text + QString(166, QLatin1Char(' '));
    for (int column = static_cast<int>(text.size()) + 1; column <= 39; ++column)
        line[column - 1] = QLatin1Char('.');
    putEnding(line, 43, QString::number(typedClass));
    putNumber(line, 62, shown(weight));
    putNumber(line, 74, shown(normalized));
    return line;
}

QString whiteCardRow(int count)
{
    QString line(200, QLatin1Char(' '));
    putEnding(line, 50, QString::number(count));
    return line;
}

// The whole table: criterion rows class by class, white-card rows between
// the classes, the rule and the total. Weights are given for criteria 1..5,
// with commas.
QStringList resultsTable(const Ranking& r, const QStringList& weights, const QStringList& normalized)
{
    QStringList lines;
    for (std::size_t c = 0; c < r.classes.size(); ++c) {
        for (int t : r.classes[c])
            lines << criterionRow(t, r.typed[static_cast<std::size_t>(t - 1)], weights[t - 1], normalized[t - 1]);
        if (c + 1 < r.classes.size())
            lines << whiteCardRow(r.whiteCards[c]);
    }
    QString total(200, QLatin1Char(' '));
    putEnding(total, 73, QStringLiteral("100"));
    return lines << QString(150, QLatin1Char('_')) << total;
}

void checkResultsTable(Harness& h, const QStringList& expected)
{
    const QStringList shown = texts(h.screens().results->table());
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        QVERIFY2(shown[i] == expected[i], qPrintable(QStringLiteral("line %1:\n  shown    \"%2\"\n  expected \"%3\"")
                                                         .arg(i)
                                                         .arg(shown[i], expected[i])));
}

// ---------------------------------------------------------------------------
// Files.

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

const QByteArray kLogHeader =
    QByteArray("Ce fichier contient les r\xE9sultats sous forme de tableaux\r\n") + QByteArray(10, ' ') + "\r\n";

QByteArray logBytes() { return fileBytes(QString::fromLatin1(kardo::kResultsLogName)); }

QString fixturePath(const char* name) { return QStringLiteral(KARDO_TEST_DATA "/campaign/") + QLatin1String(name); }

// Where the bytes a run wrote are kept when they differ from the frozen copy.
QString actualPath(const char* name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/campaign-actual/") + QLatin1String(name);
}

// Compares what the program wrote with the frozen copy. A difference is
// recorded (the campaign goes on, so that one run shows every difference)
// and the bytes written are kept beside the test program.
void compareWithFixture(const QByteArray& actual, const char* name, QStringList& faults)
{
    const QByteArray expected = fileBytes(fixturePath(name));
    if (actual == expected && !expected.isEmpty())
        return;
    QDir().mkpath(QFileInfo(actualPath(name)).path());
    QFile out(actualPath(name));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(actual);
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    qsizetype line = 0;
    while (line < a.size() && line < e.size() && a[line] == e[line])
        ++line;
    // A line as UTF-8, its carriage return written out.
    const auto show = [](const QList<QByteArray>& lines, qsizetype i) {
        if (i >= lines.size())
            return QStringLiteral("(none)");
        return QString::fromStdString(kardo::cp1252ToUtf8(kardo::Cp1252View(lines[i].toStdString())))
            .replace(QLatin1Char('\r'), QLatin1String("\\r"));
    };
    faults << QStringLiteral("%1 differs from %2 at line %3:\n  written  \"%4\"\n  expected \"%5\"\n"
                             "  (what the program wrote is in %6)")
                  .arg(QLatin1String(name), fixturePath(name))
                  .arg(line + 1)
                  .arg(show(a, line), show(e, line), actualPath(name));
}

// The blocks of a results log (its header left out) as pondo-calc prints
// them: UTF-8, lines ended by a line feed alone.
QByteArray blocksAsPrinted(const QByteArray& log)
{
    const std::string utf8 = kardo::cp1252ToUtf8(kardo::Cp1252View(log.mid(kLogHeader.size()).toStdString()));
    return QByteArray::fromStdString(utf8).replace("\r\n", "\n");
}

// What a user can meet of each screen built so far: whether it is shown,
// where, its caption, and every control with its place, state and text.
using ScreensSeen = std::map<QString, QStringList>;

ScreensSeen screensSeen(Harness& h)
{
    ScreensSeen seen;
    for (QWidget* screen : h.app().builtScreens()) {
        QStringList& lines = seen[screen->objectName()];
        const auto rect = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        lines << QStringLiteral("shown=%1 %2 \"%3\"")
                     .arg(screen->isVisible())
                     .arg(rect(screen->geometry()), screen->windowTitle());
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            QString line = QStringLiteral("%1 %2 shown=%3 enabled=%4 %5")
                               .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                               .arg(w->isVisibleTo(screen))
                               .arg(w->isEnabled())
                               .arg(rect(w->geometry()));
            if (const auto* e = qobject_cast<QLineEdit*>(w))
                line += QStringLiteral(" text=\"%1\"").arg(e->text());
            else if (const auto* b = qobject_cast<QAbstractButton*>(w))
                line += QStringLiteral(" text=\"%1\" checked=%2").arg(b->text()).arg(b->isChecked());
            else if (const auto* l = qobject_cast<QLabel*>(w))
                line += QStringLiteral(" text=\"%1\"").arg(l->text());
            else if (const auto* list = qobject_cast<QListWidget*>(w))
                line += QStringLiteral(" row=%1 items=\"%2\"").arg(list->currentRow()).arg(texts(list).join(QLatin1Char('|')));
            // Each run has a working directory of its own.
            lines << line.replace(QDir(h.dir()).canonicalPath(), QStringLiteral("{working directory}"));
        }
        for (const QAction* a : screen->findChildren<QAction*>())
            lines << QStringLiteral("action %1 enabled=%2 checked=%3")
                         .arg(a->objectName())
                         .arg(a->isEnabled())
                         .arg(a->isChecked());
    }
    return seen;
}

}  // namespace

class CampaignTest : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { h_.reset(); }
    void campaign();
    void printedResults();
    void screensBuiltLateActAsScreensBuiltAtStart();

private:
    // The whole campaign but the printing; `done_` once it has run through.
    // The screens are built when first needed, as the program builds them,
    // or all at start; what they show is kept after every step.
    void runCampaign(bool screensAtStart = false);
    // Runs the campaign unless a test before did; whether it ran through.
    bool campaignRanThrough()
    {
        if (!h_)
            runCampaign();
        return !QTest::currentTestFailed() && done_;
    }
    void enterCriteria();
    void interviewDupont();
    void zAsOneValueAndInterval();
    void whiteCardsOfTheFirstRanking();
    void zAsThreeValues();
    void interviewHelene();
    void saveProject();
    void openProject();
    void calculateEveryVariant();
    void pondoCalcPrintsTheSameBlocks();

    std::unique_ptr<Harness> h_;
    QStringList fixtureFaults_;
    bool done_ = false;
    // After each step (the first before any), what each screen built so far
    // shows, by screen.
    std::vector<ScreensSeen> seen_;
};

void CampaignTest::campaign() { runCampaign(); }

void CampaignTest::runCampaign(bool screensAtStart)
{
    // The harness before goes first: it gives back the working directory
    // it found.
    h_.reset();
    h_ = std::make_unique<Harness>();
    // The screens take the separator this run is for.
    QCOMPARE(QLocale().decimalPoint(), QString(separator()));
    if (screensAtStart)
        h_->app().creationOrder();
    fixtureFaults_.clear();
    done_ = false;
    seen_ = {screensSeen(*h_)};
    for (void (CampaignTest::*step)() :
         {&CampaignTest::enterCriteria, &CampaignTest::interviewDupont, &CampaignTest::zAsOneValueAndInterval,
          &CampaignTest::whiteCardsOfTheFirstRanking, &CampaignTest::zAsThreeValues, &CampaignTest::interviewHelene,
          &CampaignTest::saveProject, &CampaignTest::openProject, &CampaignTest::calculateEveryVariant,
          &CampaignTest::pondoCalcPrintsTheSameBlocks}) {
        (this->*step)();
        if (QTest::currentTestFailed())
            return;
        seen_.push_back(screensSeen(*h_));
    }
    QVERIFY2(fixtureFaults_.isEmpty(), qPrintable(fixtureFaults_.join(QLatin1Char('\n'))));
    done_ = true;
}

// "&Nouveau", the five criteria in the order 1, 2, 3, 5, 4, "Fin Saisie".
void CampaignTest::enterCriteria()
{
    Harness& h = *h_;
    std::vector<std::array<QString, 3>> typed;
    for (int t : kEntryOrder) {
        const Criterion& c = kCriteria[t - 1];
        typed.push_back({c.title, QLatin1String(c.code), QLatin1String(c.number)});
    }
    h.newProjectWithCriteria(typed);
    noMessages(h);
    QCOMPARE(h.store().criteriaCount, 5);
    QVERIFY(h.screens().actorDialog->isVisible());
    // The list of criteria in the order of entry, the rank table in the
    // order of the numbers.
    QStringList entered;
    for (int t : kEntryOrder)
        entered << criterionText(t);
    QCOMPARE(texts(h.screens().criteriaList->list()), entered);
    const QStringList ranks = texts(rankList(h));
    QCOMPARE(ranks.size(), 5);
    QCOMPARE(ranks[2].left(39), QStringLiteral("3 (Sec) Sécurité des riverains et des u"));
    QCOMPARE(ranks[2].mid(39, 11), QString(11, QLatin1Char('.')));
}

// Dupont: ranking 1, "Oui" to a further ranking, ranking 2 with criterion 4
// one class up, "Non": its white-card table, three counts, the total, "Non"
// to further variants.
void CampaignTest::interviewDupont()
{
    Harness& h = *h_;
    const auto& s = h.screens();
    h.identifyActor(QStringLiteral("Dupont"));
    QVERIFY(s.ranks->isVisible());
    QCOMPARE(h.text(s.ranks, names::ranks::iteration), QStringLiteral("1"));
    typeClasses(h, kDupont1.typed);
    h.click(s.ranks, names::ranks::next);
    QVERIFY(s.furtherRankings->isVisible());
    h.click(s.furtherRankings, names::ranks::furtherYes);
    QVERIFY(s.ranks->isVisible());
    QCOMPARE(h.text(s.ranks, names::ranks::iteration), QStringLiteral("2"));
    // The table still shows ranking 1: only criterion 4 changes.
    QCOMPARE(rankList(h)->item(3)->text().mid(54, 2), QStringLiteral(" 3"));
    clickRow(rankList(h), 3);
    h.click(s.ranks, "Button1");
    h.type(s.rankDialog, names::ranks::dialogClass, QStringLiteral("4"));
    h.click(s.rankDialog, names::ranks::dialogNext);
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherNo);
    noMessages(h);

    QVERIFY(s.whiteCards->isVisible());
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::actor), QStringLiteral("Dupont"));
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::iteration), QStringLiteral("2"));
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::variant), QStringLiteral("1"));
    // Four classes of 1, 2, 1 and 1 criteria: gaps after lines 1, 4 and 6.
    QCOMPARE(s.whiteCards->gapLines(), (std::vector<int>{3, 8, 12}));
    QCOMPARE(tableList(h)->lineCount(), 5 + 3 * 4 - 1);
    typeCount(h, 3, QStringLiteral("2"));
    typeCount(h, 8, QStringLiteral("0"));
    typeCount(h, 12, QStringLiteral("1"));
    confirmTotal(h, QStringLiteral("3"));
    noMoreVariants(h);
    noMessages(h);
}

// Dupont's ranking 2: Z = 4,2 typed with a point; then the interval 3 to 4
// stepped up twice (3,07 and 3,14) and down once (3,06); "Enregistrer"
// after each "Afficher".
void CampaignTest::zAsOneValueAndInterval()
{
    Harness& h = *h_;
    QWidget* z = zScreen(h);
    h.menu("ValeurdeZ1");
    QVERIFY(z->isVisible());
    chooseMode(h, kSingleBox);
    h.type(z, kSingle, QStringLiteral("4.2"));
    afficher(h);
    QCOMPARE(h.text(z, kSingle), shown(QStringLiteral("4,2")));
    h.menu("Histogramme1");
    QVERIFY(h.screens().results->isVisible());
    QCOMPARE(headerOfResults(h), shown(QStringLiteral("Dupont|2|1|1|4,2")));
    // u = 3,2 / 6 = 0,533333; classes 1, 2,6, 3,13, 4,2 (sum 13,53); shares
    // 23,13 7,39 19,22 31,04 19,22 truncated to 23,1 7,3 19,2 31 19,2 leave
    // two tenths; all but criterion 2 cost more up than down (count 4, and
    // 5 < 4 + 2): criterion 2 gets the first, criterion 4 (first of the
    // costly ones along the up order) the second.
    checkResultsTable(h, resultsTable(kDupont2, {"3,13", "1", "2,6", "4,2", "2,6"},
                                      {"23,1", "7,4", "19,2", "31,1", "19,2"}));
    h.click(z, kEnregistrer);

    chooseMode(h, kIntervalBox);
    QCOMPARE(h.text(z, kSingle), QString());
    h.type(z, kLower, QStringLiteral("3"));
    h.type(z, kUpper, QStringLiteral("4"));
    h.click(z, kActualiser);
    QCOMPARE(h.text(z, kIntervalCurrent), QStringLiteral("3"));
    h.click(z, kUp);
    QCOMPARE(h.text(z, kIntervalCurrent), shown(QStringLiteral("3,07")));
    h.click(z, kUp);
    QCOMPARE(h.text(z, kIntervalCurrent), shown(QStringLiteral("3,14")));
    afficher(h);
    QCOMPARE(headerOfResults(h), shown(QStringLiteral("Dupont|2|1|1|3,14")));
    // u = 0,356666; classes 1, 2,07, 2,43, 3,14 (sum 10,71); truncated
    // 22,6 9,3 19,3 29,3 19,3; criterion 1 (not costly) and then criterion 4
    // get the two tenths.
    checkResultsTable(h, resultsTable(kDupont2, {"2,43", "1", "2,07", "3,14", "2,07"},
                                      {"22,7", "9,3", "19,3", "29,4", "19,3"}));
    h.click(z, kEnregistrer);
    h.click(z, kDown);
    QCOMPARE(h.text(z, kIntervalCurrent), shown(QStringLiteral("3,06")));
    afficher(h);
    QCOMPARE(headerOfResults(h), shown(QStringLiteral("Dupont|2|1|1|3,06")));
    h.click(z, kEnregistrer);
    noMessages(h);
}

// The browser: Dupont's ranking 1, which has no white cards yet, taken back
// with "Rang"; "Continuer", "Non": its white-card table.
void CampaignTest::whiteCardsOfTheFirstRanking()
{
    Harness& h = *h_;
    const auto& s = h.screens();
    h.menu("Rechercheacteur1");
    QVERIFY(s.browser->isVisible());
    QCOMPARE(texts(s.browser->actors()), (QStringList{QStringLiteral("   "), QStringLiteral("Dupont")}));
    clickRow(s.browser->actors(), 1);
    QCOMPARE(texts(s.browser->iterations()), (QStringList{"1", "2"}));
    clickRow(s.browser->iterations(), 0);
    QVERIFY(texts(s.browser->variants()).isEmpty());
    h.click(s.browser, "Button3");
    QVERIFY(s.ranks->isVisible());
    QVERIFY(!s.zEntry->isVisible());
    QVERIFY(!s.results->isVisible());
    QVERIFY(!h.menuEnabled(names::menu::resultsTable));
    QCOMPARE(h.text(s.ranks, names::ranks::iteration), QStringLiteral("1"));
    // The classes recovered from the stored ranks.
    for (int t = 1; t <= 5; ++t)
        QCOMPARE(rankList(h)->item(t - 1)->text().mid(54, 2), QStringLiteral(" %1").arg(kDupont1.typed[t - 1]));
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherNo);
    QVERIFY(s.whiteCards->isVisible());
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::iteration), QStringLiteral("1"));
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::variant), QStringLiteral("1"));
    QCOMPARE(s.whiteCards->gapLines(), (std::vector<int>{3, 8}));
    typeCount(h, 3, QStringLiteral("0"));
    typeCount(h, 8, QStringLiteral("4"));
    confirmTotal(h, QStringLiteral("4"));
    noMoreVariants(h);
    noMessages(h);
}

// Dupont's ranking 1 with three values 4, 5 and 8: "Actualiser" and "<>"
// to 5, "Afficher", "<>" to 8, "Afficher", "<>" back to 4.
void CampaignTest::zAsThreeValues()
{
    Harness& h = *h_;
    QWidget* z = zScreen(h);
    h.menu("ValeurdeZ1");
    chooseMode(h, kThreeBox);
    QCOMPARE(h.text(z, kLower), QString());
    QCOMPARE(h.text(z, kIntervalCurrent), QString());
    h.type(z, kThree[0], QStringLiteral("4"));
    h.type(z, kThree[1], QStringLiteral("5"));
    h.type(z, kThree[2], QStringLiteral("8"));
    h.click(z, kActualiser);
    QCOMPARE(h.text(z, kThreeCurrent), QStringLiteral("4"));
    h.click(z, kNext);
    QCOMPARE(h.text(z, kThreeCurrent), QStringLiteral("5"));
    afficher(h);
    QCOMPARE(headerOfResults(h), QStringLiteral("Dupont|1|1|1|5"));
    // u = 4 / 6 = 0,666666; classes 1, 1,67, 5 (sum 14,34); truncated
    // 34,8 6,9 11,6 34,8 11,6 leave three tenths, for the three criteria
    // that cost less up than down: 4, 1 and 2. Criterion 2's 7 shows
    // without a comma.
    checkResultsTable(h, resultsTable(kDupont1, {"5", "1", "1,67", "5", "1,67"},
                                      {"34,9", "7", "11,6", "34,9", "11,6"}));
    h.click(z, kEnregistrer);
    h.click(z, kNext);
    QCOMPARE(h.text(z, kThreeCurrent), QStringLiteral("8"));
    afficher(h);
    QCOMPARE(headerOfResults(h), QStringLiteral("Dupont|1|1|1|8"));
    h.click(z, kEnregistrer);
    h.click(z, kNext);
    QCOMPARE(h.text(z, kThreeCurrent), QStringLiteral("4"));
    noMessages(h);
}

// "&Ajouter Acteur": Hélène, one ranking, variant 1 with 1 and 3 white
// cards, "Oui" to a further variant, variant 2 with 1 and 0; two decimals,
// Z = 7,5.
void CampaignTest::interviewHelene()
{
    Harness& h = *h_;
    const auto& s = h.screens();
    h.menu("Ajouter1");
    QVERIFY(s.actorDialog->isVisible());
    h.identifyActor(QStringLiteral("Hélène"));
    QVERIFY(s.ranks->isVisible());
    QCOMPARE(h.text(s.ranks, names::ranks::actor), QStringLiteral("Hélène"));
    QCOMPARE(h.text(s.ranks, names::ranks::iteration), QStringLiteral("1"));
    for (const QString& row : texts(rankList(h)))
        QCOMPARE(row.mid(54, 2), QStringLiteral("  "));
    typeClasses(h, kHelene1.typed);
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherNo);
    QVERIFY(s.whiteCards->isVisible());
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::actor), QStringLiteral("Hélène"));
    QCOMPARE(s.whiteCards->gapLines(), (std::vector<int>{3, 8}));
    typeCount(h, 3, QStringLiteral("1"));
    typeCount(h, 8, QStringLiteral("3"));
    confirmTotal(h, QStringLiteral("4"));
    h.click(s.furtherVariants, "OKBtn");
    QVERIFY(s.whiteCards->isVisible());
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::variant), QStringLiteral("2"));
    typeCount(h, 8, QStringLiteral("0"));
    confirmTotal(h, QStringLiteral("1"));
    noMoreVariants(h);
    noMessages(h);

    QWidget* z = zScreen(h);
    h.menu("N2Chiffresdefaut1");
    h.menu("ValeurdeZ1");
    // The new actor emptied the Z screen.
    QCOMPARE(h.text(z, kThree[0]), QString());
    chooseMode(h, kSingleBox);
    h.type(z, kSingle, QStringLiteral("7,5"));
    afficher(h);
    QCOMPARE(h.text(z, kSingle), shown(QStringLiteral("7,5")));
    QCOMPARE(headerOfResults(h), shown(QStringLiteral("Hélène|1|2|2|7,5")));
    // u = 6,5 / 3 = 2,166666; classes 1, 5,33, 7,5 (sum 26,66); truncated
    // 19,99 3,75 28,13 28,13 19,99 leave one hundredth; every criterion
    // costs at least as much up as down, so it goes to the first of the up
    // order: criterion 4 (tied with 3, the higher number first).
    checkResultsTable(h, resultsTable(kHelene2, {"5,33", "1", "7,5", "7,5", "5,33"},
                                      {"19,99", "3,75", "28,13", "28,14", "19,99"}));
    h.click(z, kEnregistrer);
    noMessages(h);
}

// "&Sauver": the name, "Continuer". The project file and the log as they
// stand, against their frozen copies.
void CampaignTest::saveProject()
{
    Harness& h = *h_;
    h.menu("Sauver1");
    QVERIFY(h.screens().saveDialog->isVisible());
    h.type(h.screens().saveDialog, names::saveFileName, kProjectName);
    h.click(h.screens().saveDialog, "Button1");
    noMessages(h);
    QVERIFY(!h.screens().saveDialog->isVisible());
    const QByteArray saved = fileBytes(kProjectFile);
    QVERIFY(!saved.isEmpty());
    compareWithFixture(saved, "Campagne.pdo", fixtureFaults_);
    // Six blocks: Z 4,2, 3,14 and 3,06 for Dupont's ranking 2, 5 and 8 for
    // his ranking 1, 7,5 for Hélène's variant 2.
    const QByteArray log = logBytes();
    QVERIFY(log.startsWith(kLogHeader));
    QCOMPARE(log.count("R\xC9SULTATS :\r\n"), 6);
    compareWithFixture(log, logFixture("before_open.log", "before_open_point.log"), fixtureFaults_);
}

// "&Ouvrir": the file chosen, "Continuer". The log starts anew; the browser
// is up with the actors of the file.
void CampaignTest::openProject()
{
    Harness& h = *h_;
    const auto& s = h.screens();
    h.menu("Ouvrir1");
    QVERIFY(s.openDialog->isVisible());
    s.openDialog->chooseFile(kProjectFile);
    h.click(s.openDialog, "Button2");
    noMessages(h);
    QVERIFY(!s.openDialog->isVisible());
    QVERIFY(s.browser->isVisible());
    QCOMPARE(logBytes(), kLogHeader);
    // The project in hand is the one saved.
    QCOMPARE(QByteArray::fromStdString(kardo::projectFileBytes(h.store()).bytes()), fileBytes(kProjectFile));
    QCOMPARE(texts(s.browser->actors()), (QStringList{QString(), QStringLiteral("Dupont"), QStringLiteral("Hélène")}));
    QVERIFY(h.screens().menu->item(names::menu::format1)->isChecked());
    for (const char* off : {names::menu::zValue, names::menu::resultsTable, names::menu::chartByCriterion, names::menu::printResults})
        QVERIFY2(!h.menuEnabled(off), off);
}

// Every variant of the file: "Résult." (which puts the Z and Format
// recorded with it on the Z screen and in the menu), "&Valeur de Z ...",
// then Z = 3,5 and no decimals, "Afficher", "Enregistrer".
void CampaignTest::calculateEveryVariant()
{
    Harness& h = *h_;
    const auto& s = h.screens();
    QWidget* z = zScreen(h);
    const char* const formats[] = {names::menu::format0, names::menu::format1, names::menu::format2};
    for (const StoredVariant& v : kStoredVariants) {
        const int digitsBefore = h.store().DecimalDigits;
        const QString zBefore = h.text(z, kSingle);
        h.menu("Rechercheacteur1");
        clickRow(s.browser->actors(), v.actor - 1);
        clickRow(s.browser->iterations(), v.iteration - 1);
        clickRow(s.browser->variants(), v.variant - 1);
        h.click(s.browser, "Button6");
        h.menu("ValeurdeZ1");
        const int digits = v.recordedZ != nullptr ? v.recordedDigits : digitsBefore;
        QCOMPARE(h.text(z, kSingle), v.recordedZ != nullptr ? shown(QString::fromLatin1(v.recordedZ)) : zBefore);
        QCOMPARE(h.store().DecimalDigits, digits);
        QVERIFY(h.screens().menu->item(formats[digits])->isChecked());
        if (v.recordedZ != nullptr)
            QVERIFY(h.find<QCheckBox>(z, kSingleBox)->isChecked());
        QVERIFY(!h.store().resultsReady);
        h.menu(formats[kDigitsAfterOpen]);
        chooseMode(h, kSingleBox);
        h.type(z, kSingle, kZAfterOpen);
        afficher(h);
        if (QTest::currentTestFailed())
            return;
        const QString actor = v.actor == 2 ? QStringLiteral("Dupont") : QStringLiteral("Hélène");
        QCOMPARE(headerOfResults(h), QStringLiteral("%1|%2|%3|%4|%5")
                                         .arg(actor)
                                         .arg(v.iteration)
                                         .arg(v.variant)
                                         .arg(kDigitsAfterOpen)
                                         .arg(shown(kZAfterOpen)));
        if (v.actor == 2 && v.iteration == 1) {
            // u = 2,5 / 6 = 0,416666; classes 1, 1,42, 3,5 (sum 10,84);
            // truncated 32 9 13 32 13 leave one unit; all five are costly,
            // so it goes to the first of the up order: criterion 4 (tied
            // with 1, the higher number first).
            checkResultsTable(h, resultsTable(kDupont1, {"3,5", "1", "1,42", "3,5", "1,42"},
                                              {"32", "9", "13", "33", "13"}));
        }
        h.click(z, kEnregistrer);
    }
    noMessages(h);
    const QByteArray log = logBytes();
    QCOMPARE(log.count("R\xC9SULTATS :\r\n"), 4);
    compareWithFixture(log, logFixture("after_open.log", "after_open_point.log"), fixtureFaults_);
}

// pondo-calc on the saved file, with the same Z and Format under the same
// regional settings, prints the blocks of the log.
void CampaignTest::pondoCalcPrintsTheSameBlocks()
{
    const QByteArray log = logBytes();
    // Every line of the log ends with a carriage return and a line feed.
    QCOMPARE(log.count('\n'), log.count("\r\n"));
    using kardo::test::SettingsBy;
    for (const SettingsBy by : {SettingsBy::Lang, SettingsBy::LcAll}) {
        const ProgramRun r = runProgram(QStringLiteral(PONDO_CALC),
                                        {QDir::current().absoluteFilePath(kProjectFile), QStringLiteral("--z"),
                                         kZAfterOpen, QStringLiteral("--decimals"), QString::number(kDigitsAfterOpen)},
                                        QString(), kardo::test::regionalEnvironment(by));
        QVERIFY2(r.code == 0, r.err.constData());
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, blocksAsPrinted(log));
    }
}

// "Tableau des Résultats" of Hélène's variant 2 with two decimals, on the
// PDF queue; its weights are also those pondo-calc finds for that ranking.
void CampaignTest::printedResults()
{
    if (!campaignRanThrough()) {
        if (!QTest::currentTestFailed())
            QSKIP("the campaign stopped before its end");
        return;
    }
    REQUIRE_PRINT_QUEUE(queue);

    Harness& h = *h_;
    QWidget* z = zScreen(h);
    // A value of Z of this run only, which tells its page from any other:
    // four decimals, the last one not 0.
    const int decimals = static_cast<int>(QRandomGenerator::global()->bounded(100, 1000)) * 10 +
                         static_cast<int>(QRandomGenerator::global()->bounded(1, 10));
    const QString zText = QStringLiteral("3,%1").arg(decimals);
    h.menu("N2Chiffresdefaut1");
    h.type(z, kSingle, zText);
    afficher(h);
    QCOMPARE(headerOfResults(h), QStringLiteral("Hélène|1|2|2|%1").arg(shown(zText)));
    QVERIFY(h.menuEnabled(names::menu::printResults));

    queue.startJobs();
    h.menu("Rsultats1");
    noMessages(h);
    const QHash<QString, QString>& pdf = queue.printed(QStringLiteral("Valeur Z : ") + shown(zText));
    QCOMPARE(pdf.size(), 1);

    QStringList expected{QStringLiteral("RAPPORT D'ACTIVITÉ :"),
                         QStringLiteral("Acteur : Hélène Iteration : 1 Variante : 2"),
                         QStringLiteral("Format : 2"),
                         QStringLiteral("Valeur Z : ") + shown(zText),
                         QString(80, QLatin1Char('=')),
                         QStringLiteral("RÉSULTATS :"),
                         QStringLiteral("Numéro - (Code) Intitulé Rang Intervalle P. Non Nor. P. Normés"),
                         QString(80, QLatin1Char('_'))};
    // Five criterion rows and two white-card rows, as the table shows them.
    const QStringList table = texts(h.screens().results->table());
    QCOMPARE(table.size(), 5 + 3 - 1 + 2);
    for (qsizetype k = 0; k < 7; ++k)
        expected << table[k].simplified();
    expected << QString(80, QLatin1Char('_')) << QStringLiteral("100") << QString(80, QLatin1Char('='));
    const QStringList printed = textLines(pdf.begin().value());
    QCOMPARE(printed, expected);

    // Number, class, weight and normalized weight of each printed criterion
    // row, as pondo-calc gives them (tab-separated, after a heading line).
    QStringList rows;
    static const QRegularExpression criterionRowPattern(
        QStringLiteral("^(\\d+) - \\(.* (\\d+) ([0-9,.]+) ([0-9,.]+)$"));
    for (const QString& line : printed) {
        const QRegularExpressionMatch m = criterionRowPattern.match(line);
        if (m.hasMatch())
            rows << m.captured(1) + QLatin1Char('\t') + m.captured(2) + QLatin1Char('\t') + m.captured(3) +
                        QLatin1Char('\t') + m.captured(4);
    }
    rows.sort();
    const ProgramRun calc = runProgram(QStringLiteral(PONDO_CALC),
                                {QStringLiteral("--classes"), QStringLiteral("2,1,3,3,2"), QStringLiteral("--white"),
                                 QStringLiteral("1,0"), QStringLiteral("--z"), zText, QStringLiteral("--decimals"),
                                 QStringLiteral("2")},
                                QString(), kardo::test::regionalEnvironment(kardo::test::SettingsBy::Lang));
    QVERIFY2(calc.code == 0, calc.err.constData());
    QStringList expectedRows = QString::fromUtf8(calc.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(expectedRows.value(0), QStringLiteral("critère\tclasse\tpoids\tnormé"));
    expectedRows.removeFirst();
    QCOMPARE(rows, expectedRows);
}

// The campaign again with every screen built at start: after each step,
// every screen the program had built shows the same as it does here, and
// every screen it had not built yet is still as it was made (so that, built
// then, it would show the same).
void CampaignTest::screensBuiltLateActAsScreensBuiltAtStart()
{
    if (!campaignRanThrough()) {
        if (!QTest::currentTestFailed())
            QSKIP("the campaign stopped before its end");
        return;
    }
    const std::vector<ScreensSeen> late = seen_;
    QVERIFY(late.front().size() < 5);  // only the first screens are built at start
    runCampaign(true);
    if (QTest::currentTestFailed())
        return;
    const std::vector<ScreensSeen>& atStart = seen_;
    QCOMPARE(atStart.size(), late.size());
    QCOMPARE(atStart.front().size(), std::size_t{31});
    for (std::size_t step = 0; step < late.size(); ++step) {
        for (const auto& [name, lines] : atStart[step]) {
            const auto built = late[step].find(name);
            const QStringList& expected = built != late[step].end() ? built->second : atStart.front().at(name);
            for (qsizetype i = 0; i < std::max(lines.size(), expected.size()); ++i)
                QVERIFY2(lines.value(i) == expected.value(i),
                         qPrintable(QStringLiteral("after step %1, %2 (%3): built at start \"%4\", built %5 \"%6\"")
                                        .arg(step)
                                        .arg(name, built != late[step].end() ? QStringLiteral("built late") : QStringLiteral("not built yet"),
                                             lines.value(i),
                                             built != late[step].end() ? QStringLiteral("late") : QStringLiteral("fresh"),
                                             expected.value(i))));
        }
    }
}

// Run twice by ctest: under French regional settings and in French, and
// under English ones and in English (the log, the project file, the printout
// and pondo-calc's output stay French, their numbers written with points).
KARDO_TEST_MAIN_IN_LANGUAGE(CampaignTest)
#include "campaign_test.moc"
