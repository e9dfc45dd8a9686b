// The interview of one actor on the real screens: the rank screen and its
// dialogs, the white-card table with its count and total dialogs, further
// rankings and white-card variants.
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/interview.hpp"
#include "core/project_file.hpp"
#include "core/weights.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/CriterionInformationDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/LastNumberNotice.hpp"
#include "entry/RankTableScreen.hpp"
#include "help/FormatNotice.hpp"
#include "help/HelpWindow.hpp"
#include "help/RankExampleWindow.hpp"
#include "support/harness.hpp"
#include "support/keys.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;
using kardo::ui::LineListBox;

namespace {

// Object names of the rank list, the class field of the rank dialog, the white-card list and the
// count field of the count dialog.
const char* const kRankList = "ListBox1";
const char* const kClassField = names::ranks::dialogClass;
const char* const kTableList = names::whiteCards::list;
const char* const kCountField = names::whiteCards::count;

// "Nouveau", criteria 1..n and the actor: the rank screen is open.
void startInterview(Harness& h, int n)
{
    // Criterion t gets the title "Critère numéro t", the code "Ct" and the number t as text.
    // Because the numbers run in order, criterion t sits on row t-1 of the rank list.
    std::vector<std::array<QString, 3>> criteria;
    for (int t = 1; t <= n; ++t)
        criteria.push_back({QStringLiteral("Critère numéro %1").arg(t), QStringLiteral("C%1").arg(t),
                            QString::number(t)});
    // Criteria are entered in a new project, then the actor "Dupont" is identified.
    h.newProjectWithCriteria(criteria);
    h.identifyActor(QStringLiteral("Dupont"));
}

// Both lists are looked up again by object name on every call.
LineListBox* rankList(Harness& h) { return h.find<LineListBox>(h.screens().ranks, kRankList); }
LineListBox* tableList(Harness& h) { return h.find<LineListBox>(h.screens().whiteCards, kTableList); }

// "Rang" on a row, the class typed, "Continuer" of the rank dialog.
void typeClass(Harness& h, int row, const QString& text)
{
    // The row is 0-based, and the class lands in enteredClass[row + 1]. rankColumnAsTyped types on
    // row 1 and reads enteredClass[2].
    rankList(h)->selectIndex(row);
    h.click(h.screens().ranks, "Button1");
    h.type(h.screens().rankDialog, kClassField, text);
    h.click(h.screens().rankDialog, names::ranks::dialogNext);
}

// Classes for rows 0.., 0 meaning none typed.
void typeClasses(Harness& h, const std::vector<int>& classes)
{
    // Entry k goes to row k, that is criterion k+1. A zero is skipped, so that criterion keeps no
    // class; the refusal rows rely on this.
    for (std::size_t k = 0; k < classes.size(); ++k)
        if (classes[k] != 0)
            typeClass(h, static_cast<int>(k), QString::number(classes[k]));
}

// "Intervalle" on a line, the count typed, "Continuer" of the count dialog.
void typeCount(Harness& h, int line, const QString& text)
{
    // Line is a 0-based line of the white-card table. Only its gap lines open the count dialog.
    tableList(h)->selectIndex(line);
    h.click(h.screens().whiteCards, names::whiteCards::gap);
    h.type(h.screens().whiteCardCount, kCountField, text);
    h.click(h.screens().whiteCardCount, "OKBtn");
}

void typeTotal(Harness& h, const QString& text)
{
    // The total dialog's Edit1 takes the total, and its Button1 submits it.
    h.type(h.screens().whiteCardTotal, "Edit1", text);
    h.click(h.screens().whiteCardTotal, "Button1");
}

// The interview of five criteria with classes 3, 1, 2, 3, 2 up to the
// white-card table (gap lines 3 and 8).
void interviewUpToTable(Harness& h)
{
    // Classes 3,1,2,3,2 give three classes and so two gaps. After "Continuer", "Non" to the
    // further-rankings question opens the white-card table.
    startInterview(h, 5);
    typeClasses(h, {3, 1, 2, 3, 2});
    h.click(h.screens().ranks, names::ranks::next);
    h.click(h.screens().furtherRankings, names::ranks::furtherNo);
}

// IntArray is read from index 1. Entries 1 to count are copied into a vector so a whole array
// compares in one QCOMPARE, and index 0 is never read.
std::vector<int> entries(const kardo::IntArray& a, int count)
{
    std::vector<int> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(a[i]);
    return out;
}

// Background colour of an editable list or field.
QColor baseColour(QWidget* w) { return w->palette().color(QPalette::Base); }

}  // namespace

class InterviewTest : public QObject {
    Q_OBJECT
private slots:
    void countForAnotherVariantThanTheTableIsNotStored();
    void wholeInterview();
    void rankingRefusals_data();
    void rankingRefusals();
    void rankColumnAsTyped_data();
    void rankColumnAsTyped();
    void rankDialogStoresIntoTheCriterionShown();
    void noRowSelectedAndInformation();
    void countForms_data();
    void countForms();
    void gapChoiceRefusals();
    void countGoesToTheRecordedGapOfTheTableShown();
    void totalCheck();
    void totalOfLargeCountsDoesNotOverflow();
    void twentyIterations();
    void tenVariants();
    void noticeWhenAnOlderIterationIsCurrent();
    void noticeForAnOlderVariantAndForWhiteCardsAgain();
    void helpAndCloseButtons();
    void ranksStoredAgainForARankingWithVariants();
};

// Follows a full interview. Classes lead to derived ranks; "Continuer" leads to the
// further-rankings question; Escape leads to the white-card table; the counts and "Continuer" lead
// to the total dialog; a matching total leads to the further-variants question; "Non" there leads
// to the Format notice.
void InterviewTest::wholeInterview()
{
    Harness h;
    startInterview(h, 5);
    const auto& s = h.screens();
    QVERIFY(s.ranks->isVisible());
    QCOMPARE(h.text(s.ranks, names::ranks::actor), QStringLiteral("Dupont"));
    QCOMPARE(h.text(s.ranks, names::ranks::iteration), QStringLiteral("1"));
    QCOMPARE(baseColour(rankList(h)), kardo::ui::colors::paleYellow);

    typeClasses(h, {3, 1, 2, 3, 2});
    QVERIFY(h.sink().all.isEmpty());
    QCOMPARE(entries(h.store().working.enteredClass, 5), (std::vector<int>{3, 1, 2, 3, 2}));
    // Columns 54-55 of a rank line hold the class right-aligned in two characters, " 3" for class
    // 3.
    QCOMPARE(rankList(h)->line(0).bytes().substr(54, 2), std::string(" 3"));

    h.click(s.ranks, names::ranks::next);
    QVERIFY(h.sink().all.isEmpty());
    const kardo::IterationRecord& it = h.store().actors[2].iterations[1];
    // A rank is the position of its class's first criterion once the classes are sorted. Class 1
    // holds C2, so its rank is 1. Class 2 holds C3 and C5, so its rank is 2. Class 3 holds C1 and
    // C4, starting after 1+2 criteria, so its rank is 4.
    QCOMPARE(entries(h.store().working.rank, 5), (std::vector<int>{4, 1, 2, 4, 2}));
    QCOMPARE(entries(it.rank, 5), (std::vector<int>{4, 1, 2, 4, 2}));
    QVERIFY(!s.ranks->isVisible());
    QVERIFY(s.furtherRankings->isVisible());
    // The Z-value and results menus stay disabled until the total is confirmed; they are enabled
    // at the check after typeTotal.
    QVERIFY(!h.menuEnabled(names::menu::zValue));
    QVERIFY(!h.menuEnabled(names::menu::resultsMenu));

    // Escape answers "Non": the white-card table of the ranking.
    QTest::keyClick(s.furtherRankings, Qt::Key_Escape);
    QVERIFY(!s.furtherRankings->isVisible());
    QVERIFY(s.whiteCards->isVisible());
    QCOMPARE(it.variantCount, 1);
    QCOMPARE(h.store().cursor.currentVariant, 1);
    // The start position of each class: 1, 2 and 4. Then comes 6, which is n+1 and closes the last
    // class. Unused entries are 0.
    QCOMPARE(entries(it.classStart, 5), (std::vector<int>{1, 2, 4, 6, 0}));
    QCOMPARE(entries(h.store().working.classStart, 5), (std::vector<int>{1, 2, 4, 6, 0}));
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::actor), QStringLiteral("Dupont"));
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::iteration), QStringLiteral("1"));
    QCOMPARE(h.text(s.whiteCards, names::whiteCards::variant), QStringLiteral("1"));

    const std::vector<std::string> lines = tableList(h)->lines();
    // Criterion lines sit at 1, 5-6 and 10-11, grouped by class. The two gap lines, 3 and 8, fall
    // between the classes.
    QCOMPARE(lines.size(), std::size_t{13});
    QCOMPARE(s.whiteCards->gapLines(), (std::vector<int>{3, 8}));
    const std::vector<std::pair<int, std::string>> criterionLines = {{1, "2 (C2)"}, {5, "3 (C3)"}, {6, "5 (C5)"},
                                                                     {10, "1 (C1)"}, {11, "4 (C4)"}};
    for (const auto& [index, start] : criterionLines)
        QCOMPARE(lines[index].substr(0, start.size()), start);
    // An unfilled gap line shows "#cartes blanches" at columns 43-58, and both gap lines start out
    // identical.
    QCOMPARE(lines[3].substr(43, 16), std::string("#cartes blanches"));
    QCOMPARE(lines[8], lines[3]);

    typeCount(h, 3, QStringLiteral("2"));
    typeCount(h, 8, QStringLiteral("5"));
    QVERIFY(h.sink().all.isEmpty());
    // Counts are stored in gap order, whiteCards[1] and whiteCards[2]. The third entry stays 0
    // because three classes make only two gaps.
    QCOMPARE(entries(h.store().working.whiteCards, 3), (std::vector<int>{2, 5, 0}));
    QCOMPARE(entries(it.variants[1].whiteCards, 3), (std::vector<int>{2, 5, 0}));
    QCOMPARE(tableList(h)->line(3).bytes(), kardo::enteredCountGapLine("2"));
    QCOMPARE(tableList(h)->line(8).bytes(), kardo::enteredCountGapLine("5"));

    h.click(s.whiteCards, names::whiteCards::next);
    QVERIFY(s.whiteCardTotal->isVisible());
    // The typed total 7 equals 2+5 from the table, so the dialog accepts it.
    typeTotal(h, QStringLiteral("7"));
    QVERIFY(h.sink().all.isEmpty());
    QVERIFY(h.menuEnabled(names::menu::zValue));
    QVERIFY(h.menuEnabled(names::menu::resultsMenu));
    QVERIFY(!s.whiteCards->isVisible());
    QVERIFY(!s.whiteCardTotal->isVisible());
    QVERIFY(s.furtherVariants->isVisible());

    // "Non" to further variants (CancelBtn) closes the table and opens the Format notice.
    h.click(s.furtherVariants, "CancelBtn");
    QVERIFY(!s.furtherVariants->isVisible());
    QVERIFY(!s.whiteCards->isVisible());
    QVERIFY(s.formatInformation->isVisible());
    // The lines stay in the closed table.
    QCOMPARE(tableList(h)->lineCount(), 13);
}

// Each case is run twice, once with "Continuer" (names::ranks::next) and once with "Fermer"
// (Button3). "example" means the rank example window opens instead of a message; "passes" means
// the ranking is accepted and the rank screen closes.
void InterviewTest::rankingRefusals_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<std::vector<int>>("classes");
    QTest::addColumn<QString>("expectedMessage");
    QTest::addColumn<bool>("example");
    QTest::addColumn<bool>("passes");

    const QString single = QStringLiteral("Il n'y a qu'un seul Rang?!...");
    const QString unranked = QStringLiteral("Certains critères n'ont pas de Rang ?!...");
    for (const char* button : {names::ranks::next, "Button3"}) {
        const QString b = QString::fromLatin1(button);
        auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s %s", name, button) << b; };
        // With class 2 missing, no message box appears; the rank example window opens instead.
        row("class 2 missing") << std::vector<int>{1, 3, 3} << QString() << true << false;
        // The missing class 1 is found before the single rank.
        row("classes 2,2,2") << std::vector<int>{2, 2, 2} << QString() << true << false;
        row("single class") << std::vector<int>{1, 1, 1} << single << false << false;
        // When no criterion has any class, the single-rank message is shown.
        row("no class") << std::vector<int>{0, 0, 0} << single << false << false;
        row("criterion without class") << std::vector<int>{1, 2, 0} << unranked << false << false;
        // The tie at class 1 is accepted: criteria 1 and 2 both get rank 1, and criterion 3 gets
        // rank 3.
        row("ex aequo pass") << std::vector<int>{1, 1, 2} << QString() << false << true;
    }
}

void InterviewTest::rankingRefusals()
{
    QFETCH(QString, button);
    QFETCH(std::vector<int>, classes);
    QFETCH(QString, expectedMessage);
    QFETCH(bool, example);
    QFETCH(bool, passes);

    Harness h;
    startInterview(h, 3);
    typeClasses(h, classes);
    h.click(h.screens().ranks, qPrintable(button));

    // An empty expected message means that no message may appear at all.
    const QStringList expected = expectedMessage.isEmpty() ? QStringList{} : QStringList{expectedMessage};
    QCOMPARE(h.sink().all, expected);
    QCOMPARE(h.screens().rankExample->isVisible(), example);
    QCOMPARE(h.screens().ranks->isVisible(), !passes);
    const bool continuer = button == QLatin1String(names::ranks::next);
    // An accepted ranking opens the further-rankings question after "Continuer" and the browser
    // after "Fermer".
    QCOMPARE(h.screens().furtherRankings->isVisible(), passes && continuer);
    QCOMPARE(h.screens().browser->isVisible(), passes && !continuer);
    if (passes)
        QCOMPARE(entries(h.store().actors[2].iterations[1].rank, 3), (std::vector<int>{1, 1, 3}));
}

// The class column keeps the text as typed ("05", "+2"), and a single digit is right-aligned as "
// 5". With five criteria, 6 is refused, as are 0, a sign other than "+", letters, a trailing blank
// and empty input.
void InterviewTest::rankColumnAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");  // 0: refused
    QTest::addColumn<QString>("column");

    QTest::newRow("05") << QStringLiteral("05") << 5 << QStringLiteral("05");
    QTest::newRow("blank 5") << QStringLiteral(" 5") << 5 << QStringLiteral(" 5");
    QTest::newRow("5") << QStringLiteral("5") << 5 << QStringLiteral(" 5");
    QTest::newRow("+2") << QStringLiteral("+2") << 2 << QStringLiteral("+2");
    QTest::newRow("above n") << QStringLiteral("6") << 0 << QString();
    QTest::newRow("zero") << QStringLiteral("0") << 0 << QString();
    QTest::newRow("negative") << QStringLiteral("-1") << 0 << QString();
    QTest::newRow("letters") << QStringLiteral("ab") << 0 << QString();
    QTest::newRow("trailing blank") << QStringLiteral("5 ") << 0 << QString();
    QTest::newRow("empty") << QString() << 0 << QString();
}

void InterviewTest::rankColumnAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, column);

    Harness h;
    startInterview(h, 5);
    // The row's text before typing, used to prove that a refused class leaves the row untouched.
    const std::string before = rankList(h)->line(1).bytes();
    typeClass(h, 1, typed);
    const bool accepted = stored != 0;
    // Row 1 is criterion 2, so the class is read from enteredClass[2], which stays 0 on refusal.
    QCOMPARE(h.store().working.enteredClass[2], stored);
    QCOMPARE(h.screens().rankDialog->isVisible(), !accepted);
    QVERIFY(h.sink().all.isEmpty());
    if (accepted) {
        QCOMPARE(QString::fromStdString(rankList(h)->line(1).bytes().substr(54, 2)), column);
    } else {
        QCOMPARE(h.text(h.screens().rankDialog, kClassField), QStringLiteral("?????"));
        QCOMPARE(rankList(h)->line(1).bytes(), before);
        // The marker left in the field is refused again.
        h.click(h.screens().rankDialog, names::ranks::dialogNext);
        QCOMPARE(h.store().working.enteredClass[2], 0);
        QVERIFY(h.screens().rankDialog->isVisible());
        // Typed over, the field takes two characters again.
        auto* field = h.find<QLineEdit>(h.screens().rankDialog, kClassField);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("123"));
        QCOMPARE(field->text(), QStringLiteral("12"));
    }
}

// The rank dialog shows the number and code of the selected criterion with an empty class field.
// BoutonContinueDialogue8 is its default button.
void InterviewTest::rankDialogStoresIntoTheCriterionShown()
{
    Harness h;
    startInterview(h, 5);
    const auto& s = h.screens();

    rankList(h)->selectIndex(1);
    h.click(s.ranks, "Button1");
    QCOMPARE(h.text(s.rankDialog, names::ranks::dialogNumber), QStringLiteral("2"));
    QCOMPARE(h.text(s.rankDialog, names::ranks::dialogCode), QStringLiteral("C2"));
    QCOMPARE(h.text(s.rankDialog, kClassField), QString());
    QCOMPARE(s.rankDialog->defaultButton()->objectName(), QStringLiteral("BoutonContinueDialogue8"));
    // Another row chosen while the dialog is open: the class still goes to
    // the criterion the dialog shows.
    rankList(h)->selectIndex(3);
    h.type(s.rankDialog, kClassField, QStringLiteral("2"));
    h.click(s.rankDialog, names::ranks::dialogNext);
    QVERIFY(!s.rankDialog->isVisible());
    QCOMPARE(entries(h.store().working.enteredClass, 5), (std::vector<int>{0, 2, 0, 0, 0}));
    QCOMPARE(rankList(h)->line(1).bytes().substr(54, 2), std::string(" 2"));
    QCOMPARE(rankList(h)->line(3).bytes().substr(54, 2), std::string("  "));

    // The table rebuilt (as the browser's "Rang" does) or emptied while the
    // dialog is open: nothing is stored.
    const std::vector<std::string> lines = kardo::rankTableLines(h.store());
    const std::vector<std::pair<const char*, std::function<void()>>> rebuilds = {
        {"rebuilt", [&] { s.ranks->setTableLines(lines); }},
        {"emptied", [&] { s.ranks->clearTable(); }},
        {"ranks blanked", [&] { s.ranks->clearRankColumns(5); }},
    };
    // Each round restores the table, opens the dialog on row 0, changes the table, reselects row 0
    // and types 1. The dialog closes, but enteredClass[1] stays 0 and the row's column stays
    // blank, even though the same row is selected again.
    for (const auto& [name, rebuild] : rebuilds) {
        s.ranks->setTableLines(lines);
        rankList(h)->selectIndex(0);
        h.click(s.ranks, "Button1");
        rebuild();
        rankList(h)->selectIndex(0);
        h.type(s.rankDialog, kClassField, QStringLiteral("1"));
        h.click(s.rankDialog, names::ranks::dialogNext);
        QVERIFY2(!s.rankDialog->isVisible(), name);
        QVERIFY2(h.store().working.enteredClass[1] == 0, name);
        // After "emptied" the list has no line to check.
        if (rankList(h)->lineCount() > 0)
            QVERIFY2(rankList(h)->line(0).bytes().substr(54, 2) == "  ", name);
    }
    QVERIFY(h.sink().all.isEmpty());
}

void InterviewTest::noRowSelectedAndInformation()
{
    Harness h;
    startInterview(h, 3);
    const auto& s = h.screens();
    // With no row selected, the rank button and the information button each report "Choisir une
    // Ligne" and open nothing.
    rankList(h)->selectIndex(-1);
    h.click(s.ranks, "Button1");
    h.click(s.ranks, "Button2");
    const QString noRow = QStringLiteral("Choisir une Ligne");
    QCOMPARE(h.sink().messages, (QStringList{noRow, noRow}));
    QVERIFY(!s.rankDialog->isVisible());
    QVERIFY(!s.criterionInformation->isVisible());

    // With row 2 selected, the information dialog shows criterion 3's number, title and code on a
    // pale yellow window, and Return closes it.
    rankList(h)->selectIndex(2);
    h.click(s.ranks, "Button2");
    QVERIFY(s.criterionInformation->isVisible());
    QCOMPARE(h.text(s.criterionInformation, names::ranks::informationNumber), QStringLiteral("3"));
    QCOMPARE(h.text(s.criterionInformation, "EditerIntituleDialogue9"), QStringLiteral("Critère numéro 3"));
    QCOMPARE(h.text(s.criterionInformation, names::ranks::informationCode), QStringLiteral("C3"));
    QCOMPARE(s.criterionInformation->palette().color(QPalette::Window), kardo::ui::colors::paleYellow);
    QTest::keyClick(s.criterionInformation, Qt::Key_Return);
    QVERIFY(!s.criterionInformation->isVisible());
}

// The shown column is the two characters at 0-based offsets 53-54. "$A" is read as hexadecimal 10
// and shown as typed. "2147483648" is one above the largest signed 32-bit value and is refused.
void InterviewTest::countForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");  // -1: refused
    QTest::addColumn<QString>("shown");  // columns 54-55

    QTest::newRow("blank 7") << QStringLiteral(" 7") << 7 << QStringLiteral(" 7");
    QTest::newRow("+3") << QStringLiteral("+3") << 3 << QStringLiteral("+3");
    QTest::newRow("12") << QStringLiteral("12") << 12 << QStringLiteral("12");
    QTest::newRow("0") << QStringLiteral("0") << 0 << QStringLiteral(" 0");
    QTest::newRow("hexadecimal") << QStringLiteral("$A") << 10 << QStringLiteral("$A");
    QTest::newRow("negative") << QStringLiteral("-1") << -1 << QString();
    QTest::newRow("empty") << QString() << -1 << QString();
    QTest::newRow("letters") << QStringLiteral("sept") << -1 << QString();
    QTest::newRow("trailing blank") << QStringLiteral("7 ") << -1 << QString();
    QTest::newRow("above 32 bits") << QStringLiteral("2147483648") << -1 << QString();
}

void InterviewTest::countForms()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);

    Harness h;
    interviewUpToTable(h);
    const std::string before = tableList(h)->line(8).bytes();
    typeCount(h, 8, typed);
    const auto& variant = h.store().actors[2].iterations[1].variants[1];
    QVERIFY(h.sink().all.isEmpty());
    if (stored >= 0) {
        QVERIFY(!h.screens().whiteCardCount->isVisible());
        QCOMPARE(h.store().working.whiteCards[2], stored);
        QCOMPARE(variant.whiteCards[2], stored);
        const std::string line = tableList(h)->line(8).bytes();
        // The rewritten line is 200 characters long, and the count is its only non-blank content.
        // For " 7" the first non-blank is at 54; for "12" it is at 53; the last non-blank is
        // always at 54.
        QCOMPARE(line.size(), std::size_t{200});
        QCOMPARE(QString::fromStdString(line.substr(53, 2)), shown);
        QCOMPARE(line.find_first_not_of(' '), std::size_t{53} + (shown.startsWith(' ') ? 1 : 0));
        QCOMPARE(line.find_last_not_of(' '), std::size_t{54});
    } else {
        QVERIFY(h.screens().whiteCardCount->isVisible());
        QCOMPARE(h.text(h.screens().whiteCardCount, kCountField), QStringLiteral("???"));
        QCOMPARE(h.store().working.whiteCards[2], 0);
        QCOMPARE(variant.whiteCards[2], 0);
        QCOMPARE(tableList(h)->line(8).bytes(), before);
    }
}

void InterviewTest::gapChoiceRefusals()
{
    Harness h;
    interviewUpToTable(h);
    const auto& s = h.screens();
    const QString notAGap = QStringLiteral("Cette ligne ne peut pas être chosie");

    // With no selection, the message reads "Choisir une ligne" with a lower-case l, unlike the
    // rank screen's message.
    tableList(h)->selectIndex(-1);
    h.click(s.whiteCards, names::whiteCards::gap);
    QCOMPARE(h.sink().messages, QStringList{QStringLiteral("Choisir une ligne")});
    // The rules, a criterion line and the closing rule.
    for (int line : {0, 1, 2, 4, 10, 12}) {
        // The sink is cleared on each pass, so each check sees only the message for that line.
        h.sink().clear();
        tableList(h)->selectIndex(line);
        h.click(s.whiteCards, names::whiteCards::gap);
        QVERIFY2(h.sink().messages == QStringList{notAGap}, qPrintable(QString::number(line)));
    }
    QVERIFY(!s.whiteCardCount->isVisible());
    QCOMPARE(entries(h.store().working.whiteCards, 3), (std::vector<int>{0, 0, 0}));
}

// The count is written to the gap that was recorded when "Intervalle" was pressed, not to the line
// selected later.
void InterviewTest::countGoesToTheRecordedGapOfTheTableShown()
{
    Harness h;
    interviewUpToTable(h);
    const auto& s = h.screens();
    const auto& variant = h.store().actors[2].iterations[1].variants[1];

    // Another line chosen without "Intervalle": the count goes to the gap
    // recorded by "Intervalle".
    tableList(h)->selectIndex(3);
    h.click(s.whiteCards, names::whiteCards::gap);
    QVERIFY(s.whiteCardCount->isVisible());
    QCOMPARE(s.whiteCardCount->defaultButton()->objectName(), QStringLiteral("OKBtn"));
    tableList(h)->selectIndex(8);
    h.type(s.whiteCardCount, kCountField, QStringLiteral("4"));
    h.click(s.whiteCardCount, "OKBtn");
    QCOMPARE(entries(variant.whiteCards, 2), (std::vector<int>{4, 0}));
    QCOMPARE(tableList(h)->line(3).bytes(), kardo::enteredCountGapLine("4"));
    QCOMPARE(tableList(h)->line(8).bytes().substr(43, 16), std::string("#cartes blanches"));

    // "Intervalle" on a line that is no gap, with the count dialog still
    // open: the dialog has no gap to write to any more.
    tableList(h)->selectIndex(8);
    h.click(s.whiteCards, names::whiteCards::gap);
    tableList(h)->selectIndex(5);
    h.click(s.whiteCards, names::whiteCards::gap);
    h.type(s.whiteCardCount, kCountField, QStringLiteral("9"));
    h.click(s.whiteCardCount, "OKBtn");
    QVERIFY(!s.whiteCardCount->isVisible());
    QCOMPARE(entries(variant.whiteCards, 2), (std::vector<int>{4, 0}));

    // The table emptied, or shown anew, while the dialog is open: nothing
    // is stored and no line is written.
    const std::vector<std::string> lines = tableList(h)->lines();
    const std::vector<int> gaps = s.whiteCards->gapLines();
    const std::vector<std::pair<const char*, std::function<void()>>> replacements = {
        {"emptied", [&] { s.whiteCards->clearTable(); }},
        {"shown anew", [&] { s.whiteCards->showTable(lines, gaps); }},
    };
    for (const auto& [name, replace] : replacements) {
        s.whiteCards->showTable(lines, gaps);
        tableList(h)->selectIndex(8);
        h.click(s.whiteCards, names::whiteCards::gap);
        replace();
        h.type(s.whiteCardCount, kCountField, QStringLiteral("6"));
        h.click(s.whiteCardCount, "OKBtn");
        QVERIFY2(!s.whiteCardCount->isVisible(), name);
        QVERIFY2(variant.whiteCards[2] == 0 && h.store().working.whiteCards[2] == 0, name);
        QVERIFY2(tableList(h)->lineCount() == 0 || tableList(h)->line(8).bytes() == lines[8], name);
    }
    // The last round showed the table anew, so it again has 13 lines and the same gaps. clearTable
    // then also empties the gap list.
    QVERIFY(tableList(h)->lineCount() == 13);
    QVERIFY(s.whiteCards->gapLines() == gaps);
    s.whiteCards->clearTable();
    QVERIFY(s.whiteCards->gapLines().empty());
    QCOMPARE(h.sink().all, QStringList{QStringLiteral("Cette ligne ne peut pas être chosie")});
}

void InterviewTest::totalCheck()
{
    Harness h;
    interviewUpToTable(h);
    const auto& s = h.screens();
    typeCount(h, 3, QStringLiteral("2"));
    typeCount(h, 8, QStringLiteral("5"));
    h.click(s.whiteCards, names::whiteCards::next);
    // The table total is summed when "Continuer" is pressed: 2+5 = 7.
    QCOMPARE(s.whiteCards->whiteTotal(), std::int64_t{7});

    auto* messageField = h.find<QLineEdit>(s.whiteCardTotal, "EditerNombrecartesDialogue12");
    QCOMPARE(baseColour(messageField), kardo::ui::colors::silver);
    for (const QString& bad : {QString(), QStringLiteral("sept"), QStringLiteral(" "), QStringLiteral("7 ")}) {
        typeTotal(h, bad);
        QCOMPARE(h.text(s.whiteCardTotal, "Edit1"), QStringLiteral("????"));
        QCOMPARE(messageField->text(), QString());
    }
    // A well-formed but wrong total shows the table's figure on an aqua field. The dialog and the
    // table stay open, and the menus stay disabled.
    typeTotal(h, QStringLiteral("6"));
    QCOMPARE(messageField->text(), QStringLiteral("Erreur! Le tableau en mentionne 7"));
    QCOMPARE(baseColour(messageField), kardo::ui::colors::aqua);
    QVERIFY(s.whiteCardTotal->isVisible());
    QVERIFY(s.whiteCards->isVisible());
    QVERIFY(!h.menuEnabled(names::menu::zValue));
    QVERIFY(!h.menuEnabled(names::menu::resultsMenu));

    // "Fermer" empties both fields; the table stays open.
    h.click(s.whiteCardTotal, "Button2");
    QVERIFY(!s.whiteCardTotal->isVisible());
    QVERIFY(s.whiteCards->isVisible());
    QCOMPARE(h.text(s.whiteCardTotal, "Edit1"), QString());
    QCOMPARE(messageField->text(), QString());
    QCOMPARE(baseColour(messageField), kardo::ui::colors::silver);

    // A count changed after "Continuer" counts from the next "Continuer".
    typeCount(h, 3, QStringLiteral("3"));
    h.click(s.whiteCards, names::whiteCards::next);
    typeTotal(h, QStringLiteral("7"));
    QCOMPARE(messageField->text(), QStringLiteral("Erreur! Le tableau en mentionne 8"));
    typeTotal(h, QStringLiteral("+8"));
    QCOMPARE(messageField->text(), QString());
    QCOMPARE(h.text(s.whiteCardTotal, "Edit1"), QString());
    QCOMPARE(baseColour(messageField), kardo::ui::colors::silver);
    QVERIFY(h.menuEnabled(names::menu::zValue));
    QVERIFY(h.menuEnabled(names::menu::resultsMenu));
    QVERIFY(!s.whiteCardTotal->isVisible());
    QVERIFY(!s.whiteCards->isVisible());
    QVERIFY(s.furtherVariants->isVisible());
    QVERIFY(h.sink().all.isEmpty());
}

void InterviewTest::totalOfLargeCountsDoesNotOverflow()
{
    Harness h;
    startInterview(h, 3);
    typeClasses(h, {1, 2, 3});
    h.click(h.screens().ranks, names::ranks::next);
    h.click(h.screens().furtherRankings, names::ranks::furtherNo);
    QCOMPARE(h.screens().whiteCards->gapLines(), (std::vector<int>{3, 7}));
    typeCount(h, 3, QStringLiteral("2000000000"));
    typeCount(h, 7, QStringLiteral("2000000000"));
    h.click(h.screens().whiteCards, names::whiteCards::next);
    QCOMPARE(h.screens().whiteCards->whiteTotal(), std::int64_t{4000000000});
    typeTotal(h, QStringLiteral("4000000001"));
    QCOMPARE(h.text(h.screens().whiteCardTotal, "EditerNombrecartesDialogue12"),
             QStringLiteral("Erreur! Le tableau en mentionne 4000000000"));
    typeTotal(h, QStringLiteral("4000000000"));
    QVERIFY(h.screens().furtherVariants->isVisible());
    QVERIFY(h.sink().all.isEmpty());
}

// With classes 2,1,2, criterion 2 alone takes rank 1, and criteria 1 and 3 take rank 2. Each
// "Continuer" then "Oui" opens the next iteration on the rank screen, up to iteration 20.
void InterviewTest::twentyIterations()
{
    Harness h;
    startInterview(h, 3);
    const auto& s = h.screens();
    typeClasses(h, {2, 1, 2});
    const kardo::ActorRecord& actor = h.store().actors[2];
    for (int i = 2; i <= 20; ++i) {
        h.click(s.ranks, names::ranks::next);
        h.click(s.furtherRankings, names::ranks::furtherYes);
        QVERIFY(!s.furtherRankings->isVisible());
        QVERIFY(s.ranks->isVisible());
        QCOMPARE(h.text(s.ranks, names::ranks::iteration), QString::number(i));
    }
    QCOMPARE(actor.iterationCount, 20);
    QCOMPARE(h.store().cursor.currentIteration, 20);
    // Iteration 20 already holds the ranks {2,1,2} and has no variants, because no white cards
    // were entered.
    QCOMPARE(entries(actor.iterations[20].rank, 3), (std::vector<int>{2, 1, 2}));
    QCOMPARE(actor.iterations[20].variantCount, 0);
    // The table still shows the classes of the previous ranking.
    QCOMPARE(rankList(h)->line(0).bytes().substr(54, 2), std::string(" 2"));

    // A further "Oui" at 20 iterations closes both screens without a notice and without adding an
    // iteration.
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherYes);
    QVERIFY(!s.furtherRankings->isVisible());
    QVERIFY(!s.ranks->isVisible());
    QVERIFY(!s.iterVarNotice->isVisible());
    QCOMPARE(actor.iterationCount, 20);
    QCOMPARE(h.store().cursor.currentIteration, 20);
    QVERIFY(h.sink().all.isEmpty());
}

// The count 2 on gap 3 stays fixed. Each pass types v on gap 8, confirms the total 2+v and answers
// "Oui", which creates variant v as a copy of the one just confirmed.
void InterviewTest::tenVariants()
{
    Harness h;
    interviewUpToTable(h);
    const auto& s = h.screens();
    const kardo::IterationRecord& it = h.store().actors[2].iterations[1];
    typeCount(h, 3, QStringLiteral("2"));
    for (int v = 2; v <= 10; ++v) {
        typeCount(h, 8, QString::number(v));
        h.click(s.whiteCards, names::whiteCards::next);
        typeTotal(h, QString::number(2 + v));
        h.click(s.furtherVariants, "OKBtn");
        QVERIFY(!s.furtherVariants->isVisible());
        QVERIFY(s.whiteCards->isVisible());
        QCOMPARE(h.text(s.whiteCards, names::whiteCards::variant), QString::number(v));
        // A copy of the variant just confirmed, in the store and the
        // working ranking; the table is not refilled.
        QCOMPARE(entries(it.variants[v].whiteCards, 3), (std::vector<int>{2, v, 0}));
        QCOMPARE(entries(h.store().working.whiteCards, 3), (std::vector<int>{2, v, 0}));
        QCOMPARE(tableList(h)->line(8).bytes(), kardo::enteredCountGapLine(std::to_string(v)));
    }
    QCOMPARE(it.variantCount, 10);
    QCOMPARE(h.store().cursor.currentVariant, 10);
    // A count changed on variant 10 stays in it.
    typeCount(h, 8, QStringLiteral("20"));
    QCOMPARE(it.variants[10].whiteCards[2], 20);
    // Each count typed went to the variant on screen before its copy.
    QCOMPARE(it.variants[9].whiteCards[2], 10);
    QCOMPARE(it.variants[1].whiteCards[2], 2);

    // The total 22 equals 2+20. At 10 variants, "Oui" closes the screens without a notice, and the
    // count stays at 10.
    h.click(s.whiteCards, names::whiteCards::next);
    typeTotal(h, QStringLiteral("22"));
    h.click(s.furtherVariants, "OKBtn");
    QVERIFY(!s.furtherVariants->isVisible());
    QVERIFY(!s.whiteCards->isVisible());
    QVERIFY(!s.iterVarNotice->isVisible());
    QCOMPARE(it.variantCount, 10);
    QCOMPARE(h.store().cursor.currentVariant, 10);
    QVERIFY(h.sink().all.isEmpty());
}

// Two iterations exist. The cursor and the rank screen are set back to iteration 1, so "Continuer"
// then "Oui" shows the notice over the question instead of adding an iteration.
void InterviewTest::noticeWhenAnOlderIterationIsCurrent()
{
    Harness h;
    startInterview(h, 3);
    const auto& s = h.screens();
    typeClasses(h, {1, 2, 2});
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherYes);
    QCOMPARE(h.store().actors[2].iterationCount, 2);

    // Iteration 1 taken back into work, as the browser's "Rang" does.
    h.store().cursor.currentIteration = 1;
    s.ranks->setIteration(1);
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherYes);
    QVERIFY(s.iterVarNotice->isVisible());
    QVERIFY(s.furtherRankings->isVisible());
    QCOMPARE(h.store().actors[2].iterationCount, 2);
    QCOMPARE(h.store().cursor.currentIteration, 1);
    QVERIFY(h.sink().all.isEmpty());

    // The further-variants question is opened on purpose, to check that the notice's button closes
    // it too and opens the browser.
    s.furtherVariants->showForm();
    h.click(s.iterVarNotice, "Button1");
    QVERIFY(!s.iterVarNotice->isVisible());
    QVERIFY(!s.furtherRankings->isVisible());
    QVERIFY(!s.furtherVariants->isVisible());
    QVERIFY(s.browser->isVisible());
}

void InterviewTest::noticeForAnOlderVariantAndForWhiteCardsAgain()
{
    Harness h;
    interviewUpToTable(h);
    const auto& s = h.screens();
    const kardo::IterationRecord& it = h.store().actors[2].iterations[1];
    h.click(s.whiteCards, names::whiteCards::next);
    // No counts were typed, so the table total is 0 and the total 0 is accepted. "Oui" then adds
    // variant 2.
    typeTotal(h, QStringLiteral("0"));
    h.click(s.furtherVariants, "OKBtn");
    QCOMPARE(it.variantCount, 2);

    // Variant 1 taken back into work: "Continuer" shows the notice instead
    // of the total dialog, and "Oui" of the variants question too.
    h.store().cursor.currentVariant = 1;
    h.click(s.whiteCards, names::whiteCards::next);
    QVERIFY(!s.whiteCards->isVisible());
    QVERIFY(!s.whiteCardTotal->isVisible());
    QVERIFY(s.iterVarNotice->isVisible());
    h.click(s.iterVarNotice, "Button1");
    s.furtherVariants->showForm();
    h.click(s.furtherVariants, "OKBtn");
    QVERIFY(s.iterVarNotice->isVisible());
    QVERIFY(s.furtherVariants->isVisible());
    QCOMPARE(it.variantCount, 2);
    h.click(s.iterVarNotice, "Button1");

    // White cards asked for again for a ranking that has them.
    s.ranks->showForm();
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherNo);
    QVERIFY(s.iterVarNotice->isVisible());
    QVERIFY(s.furtherRankings->isVisible());
    QVERIFY(!s.whiteCards->isVisible());
    QCOMPARE(it.variantCount, 2);
    QVERIFY(h.sink().all.isEmpty());
}

void InterviewTest::helpAndCloseButtons()
{
    Harness h;
    interviewUpToTable(h);
    const auto& s = h.screens();
    // The table's help button opens the white-card help. The table's Button1 closes the table and
    // opens the browser.
    h.click(s.whiteCards, "BoutonAidePanneauBasIntervalle");
    QVERIFY(s.whiteCardHelp->isVisible());
    h.click(s.whiteCards, "Button1");
    QVERIFY(!s.whiteCards->isVisible());
    QVERIFY(s.browser->isVisible());
    // Counts entered stay stored; the list keeps its lines.
    QCOMPARE(tableList(h)->lineCount(), 13);

    s.ranks->showForm();
    h.click(s.ranks, names::ranks::help);
    QVERIFY(s.rankHelp->isVisible());

    // The questions' default and cancel buttons: both "Non", which adds
    // nothing (tests/ui/keyboard_test.cpp presses the keys); "Fermer"
    // changes nothing.
    QCOMPARE(s.furtherRankings->defaultButton()->objectName(), QStringLiteral("BoutonNonDialogue2"));
    QCOMPARE(s.furtherRankings->cancelButton()->objectName(), QStringLiteral("BoutonNonDialogue2"));
    QCOMPARE(s.furtherVariants->defaultButton()->objectName(), QStringLiteral("CancelBtn"));
    QCOMPARE(s.furtherVariants->cancelButton()->objectName(), QStringLiteral("CancelBtn"));
    // "Fermer" (Button1) of each question closes it without adding an iteration or a variant.
    s.furtherVariants->showForm();
    h.click(s.furtherVariants, "Button1");
    QVERIFY(!s.furtherVariants->isVisible());
    s.furtherRankings->showForm();
    h.click(s.furtherRankings, "Button1");
    QVERIFY(!s.furtherRankings->isVisible());
    QCOMPARE(h.store().actors[2].iterationCount, 1);
    QCOMPARE(h.store().actors[2].iterations[1].variantCount, 1);
}

void InterviewTest::countForAnotherVariantThanTheTableIsNotStored()
{
    Harness h;
    interviewUpToTable(h);
    typeCount(h, 3, QStringLiteral("2"));
    // The total 2 matches the single count of 2, so "Oui" creates variant 2 and shows the table
    // again.
    typeTotal(h, QStringLiteral("2"));
    h.click(h.screens().furtherVariants, "OKBtn");  // variant 2, the table shown again
    QCOMPARE(h.store().cursor.currentVariant, 2);
    // "Intervalle" on the table of variant 2, then the browser takes
    // variant 1 back ("Résult."), the table still open on variant 2.
    tableList(h)->selectIndex(8);
    h.click(h.screens().whiteCards, names::whiteCards::gap);
    h.store().cursor.currentVariant = 1;
    h.type(h.screens().whiteCardCount, kCountField, QStringLiteral("9"));
    h.click(h.screens().whiteCardCount, "OKBtn");
    QVERIFY(!h.screens().whiteCardCount->isVisible());
    auto& iteration = h.store().actors[2].iterations[1];
    QCOMPARE(iteration.variants[1].whiteCards[2], 0);
    QCOMPARE(iteration.variants[2].whiteCards[2], 0);
    QVERIFY(!tableList(h)->item(8)->text().contains(QLatin1Char('9')));
}

// "Rang" in the browser on a ranking that has white-card variants: the
// classes of two criteria changed, their number kept, then "Fermer" stores
// them with the class starts derived again and the variants kept (they
// calculate as a fresh ranking would). With another number of classes the
// question comes first, in the real box: Enter and Escape answer "Non",
// which changes nothing and leaves the rank screen open; "Oui" stores the
// ranks as a further ranking, from "Fermer" as from "Continuer".
void InterviewTest::ranksStoredAgainForARankingWithVariants()
{
    Harness h;
    const auto& s = h.screens();
    // Classes {1,2,2,3,4,1,5,3,2} make five classes and so four gaps. The counts 2,0,1,3 total 6,
    // and two variants are confirmed with the same counts.
    startInterview(h, 9);
    typeClasses(h, {1, 2, 2, 3, 4, 1, 5, 3, 2});
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherNo);
    const std::vector<int> gaps = s.whiteCards->gapLines();
    QCOMPARE(gaps.size(), std::size_t{4});
    const int counts[] = {2, 0, 1, 3};
    for (std::size_t g = 0; g < gaps.size(); ++g)
        typeCount(h, gaps[g], QString::number(counts[g]));
    h.click(s.whiteCards, names::whiteCards::next);
    typeTotal(h, QStringLiteral("6"));
    h.click(s.furtherVariants, "OKBtn");  // variant 2, the same counts
    h.click(s.whiteCards, names::whiteCards::next);
    typeTotal(h, QStringLiteral("6"));
    h.click(s.furtherVariants, "CancelBtn");
    QVERIFY(h.sink().all.isEmpty());
    h.sink().clear();  // the question of "Fin Saisie"

    const kardo::ActorRecord& actor = h.store().actors[2];
    const kardo::IterationRecord& first = actor.iterations[1];
    // Selects actor row 1 and iteration row 0 in the browser, then presses its "Rang" (Button3) to
    // reopen the rank screen on iteration 1.
    auto takeRankingBack = [&] {
        s.browser->actors()->selectIndex(1);
        s.browser->onActorChosen();
        s.browser->iterations()->selectIndex(0);
        s.browser->onIterationChosen();
        h.click(s.browser, "Button3");
        QVERIFY(s.ranks->isVisible());
    };

    // The same number of classes: stored with the ranks, nothing asked.
    takeRankingBack();
    // Criterion 1 moves to class 5 and criterion 3 to class 4, giving {5,2,4,3,4,1,5,3,2}. There
    // are still five classes: C6 alone gives rank 1, C2 and C9 rank 2, C4 and C8 rank 4, C3 and C5
    // rank 6, C1 and C7 rank 8.
    typeClass(h, 0, QStringLiteral("5"));
    typeClass(h, 2, QStringLiteral("4"));
    // The store is marked saved first, so unsavedChanges afterwards proves that "Fermer" wrote the
    // new ranks.
    h.store().markSaved();
    h.click(s.ranks, "Button3");
    QVERIFY(h.sink().questions.isEmpty());
    QVERIFY(h.sink().all.isEmpty());
    QVERIFY(!s.ranks->isVisible());
    QVERIFY(s.browser->isVisible());
    QCOMPARE(entries(first.rank, 9), (std::vector<int>{8, 2, 6, 4, 6, 1, 8, 4, 2}));
    // The class starts are derived again, with 10 = n+1 closing the last class, and both variants
    // are kept.
    QCOMPARE(entries(first.classStart, 6), (std::vector<int>{1, 2, 4, 6, 8, 10}));
    QCOMPARE(first.variantCount, 2);
    QVERIFY(h.store().unsavedChanges);

    // "Résult." then the calculation: the weights of the new classes with
    // the same white cards, no error box.
    s.browser->variants()->selectIndex(0);
    h.click(s.browser, "Button6");
    h.showWeightsForZ(QStringLiteral("5"));
    QVERIFY(h.sink().all.isEmpty());
    kardo::WorkingRanking fresh;
    const std::vector<int> moved = {5, 2, 4, 3, 4, 1, 5, 3, 2};
    for (int t = 1; t <= 9; ++t)
        fresh.enteredClass[t] = moved[static_cast<std::size_t>(t - 1)];
    QCOMPARE(kardo::deriveRanks(9, fresh.enteredClass, fresh.rank, nullptr), kardo::RankingCheck::Ok);
    kardo::deriveClassStarts(9, fresh.rank, fresh.classStart);
    for (int g = 1; g <= 4; ++g)
        fresh.whiteCards[g] = counts[g - 1];
    fresh.zValue = kardo::Real6(5);
    const kardo::WeightResults expected = kardo::computeWeights(9, fresh, 10);
    for (int t = 1; t <= 9; ++t)
        QCOMPARE(h.ctx().results.normalizedWeight[t].value(), expected.normalizedWeight[t].value());

    // Another number of classes (criterion 1 to class 4, criterion 7 too).
    h.sink().realQuestions = true;
    // Criteria 1 and 7 join class 4 with criteria 3 and 5, leaving four classes instead of five,
    // so the question is asked.
    takeRankingBack();
    typeClass(h, 0, QStringLiteral("4"));
    typeClass(h, 6, QStringLiteral("4"));
    h.store().markSaved();
    // File bytes before answering. Each "Non" must leave them identical and unsavedChanges false.
    const std::string saved = kardo::projectFileBytes(h.store()).bytes();
    const QString question = QStringLiteral(
        "Le nombre de classes a changé et ce rangement a 2 variantes de cartes blanches. Enregistrer ces rangs comme "
        "un nouveau rangement ?");
    // Answers the box once it is up and active, with `key` (a key pressed
    // where the focus sends it, or the name of the button clicked).
    QString shown;
    QStringList buttons;
    bool keyReachedTheBox = false;
    // The click blocks while the modal box runs its own event loop, so the answer is scheduled on
    // a zero-delay timer that fires inside that loop. "Oui" clicks BoutonOui. For any other key,
    // the timer waits until the box is active and holds the key target, then presses the key. A
    // box still open afterwards is rejected so the test cannot hang.
    auto answerWith = [&](const QString& key) {
        keyReachedTheBox = false;
        // The key is captured by value because the timer fires after answerWith has returned. The
        // rest is captured by reference and lives in the test function.
        QTimer::singleShot(0, [&, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;  // no box: the question checks below fail
            shown = box->text();
            buttons.clear();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            if (key == QLatin1String("Oui")) {
                h.click(box, "BoutonOui");
                return;
            }
            keyReachedTheBox = kardo::test::keys::waitActive(box) && kardo::test::keys::target() != nullptr &&
                               kardo::test::keys::target()->window() == box;
            if (keyReachedTheBox)
                kardo::test::keys::press(key == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
            if (box->isVisible())
                box->reject();  // never left waiting
        });
    };
    // Enter and Escape are each tried with "Fermer" and with "Continuer". Every case must record
    // the question once, deliver the key to the box and keep the rank screen open without opening
    // the further-rankings question.
    for (const char* key : {"Enter", "Escape"}) {
        for (const char* button : {"Button3", names::ranks::next}) {
            const QString what = QStringLiteral("%1 then %2").arg(QLatin1String(button), QLatin1String(key));
            h.sink().clear();
            answerWith(QLatin1String(key));
            h.click(s.ranks, button);
            QCOMPARE(h.sink().questions, QStringList{question});
            QVERIFY2(keyReachedTheBox, qPrintable(what));
            QVERIFY2(h.sink().all.isEmpty(), qPrintable(what));
            QCOMPARE(shown, question);
            // Sorted so that the order of the buttons in the box does not matter.
            buttons.sort();
            QCOMPARE(buttons, (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")}));
            QVERIFY2(s.ranks->isVisible(), qPrintable(what));
            QVERIFY2(!s.furtherRankings->isVisible(), qPrintable(what));
            QVERIFY2(kardo::projectFileBytes(h.store()).bytes() == saved, qPrintable(what));
            QVERIFY2(!h.store().unsavedChanges, qPrintable(what));
        }
    }

    // "Oui" from "Fermer": iteration 2, chosen in the browser.
    h.sink().clear();
    // "Oui" from "Fermer" stores the ranks as iteration 2, with C1, C3, C5 and C7 at rank 6 and no
    // variants. Iteration 1 is unchanged, and the browser lists both iterations with the new one
    // selected.
    answerWith(QStringLiteral("Oui"));
    h.click(s.ranks, "Button3");
    QCOMPARE(h.sink().questions, QStringList{question});
    QVERIFY(!s.ranks->isVisible());
    QVERIFY(s.browser->isVisible());
    QCOMPARE(actor.iterationCount, 2);
    QCOMPARE(entries(actor.iterations[2].rank, 9), (std::vector<int>{6, 2, 6, 4, 6, 1, 6, 4, 2}));
    QCOMPARE(actor.iterations[2].variantCount, 0);
    QCOMPARE(entries(first.rank, 9), (std::vector<int>{8, 2, 6, 4, 6, 1, 8, 4, 2}));
    QCOMPARE(entries(first.classStart, 6), (std::vector<int>{1, 2, 4, 6, 8, 10}));
    QCOMPARE(s.browser->iterations()->lineCount(), 2);
    QCOMPARE(s.browser->iterations()->selectedIndex(), 1);
    QCOMPARE(s.browser->variants()->lineCount(), 0);
    QVERIFY(h.store().unsavedChanges);

    // "Oui" from "Continuer": iteration 3, then the rankings question.
    takeRankingBack();
    typeClass(h, 0, QStringLiteral("4"));
    typeClass(h, 6, QStringLiteral("4"));
    h.sink().clear();
    answerWith(QStringLiteral("Oui"));
    h.click(s.ranks, names::ranks::next);
    QCOMPARE(h.sink().questions, QStringList{question});
    QCOMPARE(actor.iterationCount, 3);
    QCOMPARE(h.store().cursor.currentIteration, 3);
    QCOMPARE(h.text(s.ranks, names::ranks::iteration), QStringLiteral("3"));
    QVERIFY(!s.ranks->isVisible());
    QVERIFY(s.furtherRankings->isVisible());
    // Its white cards next, as for any ranking without variants.
    h.click(s.furtherRankings, names::ranks::furtherNo);
    QVERIFY(s.whiteCards->isVisible());
    QCOMPARE(s.whiteCards->gapLines().size(), std::size_t{3});
    QVERIFY(h.sink().all.isEmpty());
}

QTEST_MAIN(InterviewTest)
#include "interview_test.moc"
