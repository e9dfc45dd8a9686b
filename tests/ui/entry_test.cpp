// A new project, criteria entry, the list of criteria window and the actor
// dialog, driven on the real screens.
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "help/HelpWindow.hpp"
#include "support/harness.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;
using kardo::ui::LineListBox;

namespace {

// Object names of the three criteria fields and two buttons, read from names::criteria;
// criteriaChecks compares a button against kContinue by pointer, so callers must pass these exact
// constants, not equal strings.
const char* const kTitle = names::criteria::title;
const char* const kCode = names::criteria::code;
const char* const kNumber = names::criteria::number;
const char* const kContinue = names::criteria::next;
const char* const kFinish = names::criteria::finish;

// Types title, code and number into the criteria entry screen, in that order, and clicks nothing,
// so each test chooses which button follows.
void fill(Harness& h, const QString& title, const QString& code, const QString& number)
{
    h.type(h.screens().criteriaEntry, kTitle, title);
    h.type(h.screens().criteriaEntry, kCode, code);
    h.type(h.screens().criteriaEntry, kNumber, number);
}

// Collects each row's text from top to bottom; an empty list gives an empty QStringList, which is
// what the comparisons expect for an empty archive.
QStringList listTexts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

}  // namespace

// Each slot builds its own Harness, so no state passes between tests; under QtTest each _data slot
// supplies the rows for the slot of the same name without that suffix.
class EntryTest : public QObject {
    Q_OBJECT
private slots:
    void menuThroughAnInterviewStart();
    void newProjectWithoutItsLogKeepsTheProject();
    void criteriaChecks_data();
    void criteriaChecks();
    void numberFormsAddressTheSameSlot();
    void finishForTheFirstCriterionIsRefusedThenContinueStoresIt();
    void finishRequiresNumbersOneToN();
    void finishWith49StoredAndEmptyFields();
    void rankTableInNumberOrder();
    void actorNameMarkers_data();
    void actorNameMarkers();
    void archiveFullClosesTheDialog();
    void addActorKeepsCriteriaAndBlanksRanks();
    void helpAndArchivesButtons();
    void pastedControlCharactersAreRefused_data();
    void pastedControlCharactersAreRefused();
};

// Walks one whole start: presentation page, "Nouveau1", two criteria, the actor dialog, then the
// rank table, checking counts and which menus are enabled at each stage.
void EntryTest::menuThroughAnInterviewStart()
{
    Harness h;
    h.click(h.screens().present, "Button1");
    h.menu("Nouveau1");
    QVERIFY(h.screens().criteriaEntry->isVisible());
    QCOMPARE(h.text(h.screens().criteriaEntry, names::criteria::count), QStringLiteral("0"));
    // A fresh project already counts one actor, the placeholder, which is why the first named
    // actor later gets index 2.
    QCOMPARE(h.store().actorCount, 1);
    QCOMPARE(h.store().DecimalDigits, 1);
    // DecimalDigits 1 goes with format1 checked and format2 unchecked.
    QVERIFY(h.screens().menu->item(names::menu::format1)->isChecked());
    QVERIFY(!h.screens().menu->item(names::menu::format2)->isChecked());
    // Before any criterion is stored, save, print, edit, options and results are all disabled;
    // QVERIFY2 reports the failing menu's name.
    for (const char* n : {names::menu::save, names::menu::printMenu, names::menu::editMenu, names::menu::optionsMenu, names::menu::resultsMenu})
        QVERIFY2(!h.menuEnabled(n), n);
    // The browser's actor list holds the placeholder actor.
    auto* actors = h.find<QListWidget>(h.screens().browser, "ListActeursActeur");
    QCOMPARE(listTexts(actors), QStringList{QStringLiteral("   ")});

    fill(h, QStringLiteral("Coûts d'implantation"), QStringLiteral("Cti"), QStringLiteral("1"));
    // Continue stores the criterion, raises the shown count to 1 and empties the title field for
    // the next one.
    h.click(h.screens().criteriaEntry, kContinue);
    QCOMPARE(h.text(h.screens().criteriaEntry, names::criteria::count), QStringLiteral("1"));
    QCOMPARE(h.text(h.screens().criteriaEntry, kTitle), QString());
    fill(h, QStringLiteral("Nuisances"), QStringLiteral("Ns"), QStringLiteral("2"));
    // Finish stores the criterion still in the fields, so the count reaches 2, with no message at
    // all, then hands over to the actor dialog.
    h.click(h.screens().criteriaEntry, kFinish);
    QVERIFY(h.sink().all.isEmpty());
    QVERIFY(!h.screens().criteriaEntry->isVisible());
    QVERIFY(h.screens().actorDialog->isVisible());
    QCOMPARE(h.store().criteriaCount, 2);
    // Once criteria exist the project can be saved, printed, edited and given actors; zValue and
    // the results menus stay off because no ranks have been entered yet.
    for (const char* n : {names::menu::save, names::menu::printMenu, names::menu::printCriteria, names::menu::editMenu, names::menu::addActor, names::menu::optionsMenu,
                          names::menu::browse, names::menu::format0})
        QVERIFY2(h.menuEnabled(n), n);
    for (const char* n : {names::menu::zValue, names::menu::resultsMenu, names::menu::printResults})
        QVERIFY2(!h.menuEnabled(n), n);

    // format2 is triggered while the actor dialog is open, yet after Alice is identified the test
    // expects DecimalDigits still 1 and format1 still checked.
    h.screens().menu->item(names::menu::format2)->trigger();
    h.identifyActor(QStringLiteral("Alice"));
    QVERIFY(!h.screens().actorDialog->isVisible());
    QVERIFY(h.screens().ranks->isVisible());
    // Alice becomes actor 2, after the placeholder at 1, and is the current actor in iteration 1;
    // the rank screen shows her name and that iteration.
    QCOMPARE(h.store().actorCount, 2);
    QCOMPARE(h.store().cursor.currentActor, 2);
    QCOMPARE(h.store().cursor.currentIteration, 1);
    QCOMPARE(h.store().DecimalDigits, 1);
    QVERIFY(h.screens().menu->item(names::menu::format1)->isChecked());
    QCOMPARE(h.text(h.screens().ranks, names::ranks::actor), QStringLiteral("Alice"));
    QCOMPARE(h.text(h.screens().ranks, names::ranks::iteration), QStringLiteral("1"));
    QCOMPARE(listTexts(actors), (QStringList{QStringLiteral("   "), QStringLiteral("Alice")}));
    // The archive list shows each criterion as "number - (code) title", in the order they were
    // entered.
    auto* archive = h.find<QListWidget>(h.screens().criteriaList, "ListBoxArchive");
    QCOMPARE(listTexts(archive),
             (QStringList{QStringLiteral("1 - (Cti) Coûts d'implantation"), QStringLiteral("2 - (Ns) Nuisances")}));
}

// When "Nouveau1" cannot create the results log, one error is reported and the open project is
// left as it was: criteria, actors, working actor name, and the enabled menus.
void EntryTest::newProjectWithoutItsLogKeepsTheProject()
{
    Harness h;
    h.click(h.screens().present, "Button1");
    h.newProjectWithCriteria({{QStringLiteral("Coûts"), QStringLiteral("Cti"), QStringLiteral("1")},
                              {QStringLiteral("Nuisances"), QStringLiteral("Ns"), QStringLiteral("2")}});
    h.identifyActor(QStringLiteral("Alice"));
    // The results log cannot be created: a directory holds its name.
    QFile::remove(QDir(h.dir()).filePath(QStringLiteral("Pondois.log")));
    QVERIFY(QDir(h.dir()).mkdir(QStringLiteral("Pondois.log")));
    // Clearing the sink means the error count below counts only what the failed "Nouveau1"
    // reported.
    h.sink().clear();

    h.menu("Nouveau1");
    QCOMPARE(h.sink().errors.size(), 1);
    QCOMPARE(h.store().criteriaCount, 2);
    QCOMPARE(h.store().actorCount, 2);
    // Actors are indexed from 1 with the placeholder at 1, so Alice sits at index 2.
    QCOMPARE(h.store().actors[2].name.bytes(), std::string_view("Alice"));
    QCOMPARE(h.store().working.actorName.bytes(), std::string_view("Alice"));
    QVERIFY(!h.screens().criteriaEntry->isVisible());
    // Nor the menus: the project can still be saved.
    QVERIFY(h.menuEnabled(names::menu::save));
    QVERIFY(h.menuEnabled(names::menu::addActor));
}

// Each row gives the three fields and the message expected after Continue and after Finish. The
// two differ in some rows: Finish's code message has a blank before the closing quote, and
// all-blank numbers get the emptiness message on Continue but the character message on Finish.
void EntryTest::criteriaChecks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("continueMessage");
    QTest::addColumn<QString>("finishMessage");

    // Criterion 3 is already stored; one criterion is enough for "Fin Saisie"
    // to pass its count check, so the last rows reach the later checks.
    const QString title = QStringLiteral("Titre");
    QTest::newRow("title empty") << "" << "C" << "4" << "Remplir la case 'Intitulé du critère'"
                                 << "Remplir la case 'Intitulé du critère'";
    QTest::newRow("title blanks") << "   " << "C" << "4" << "Remplir la case 'Intitulé du critère'"
                                  << "Remplir la case 'Intitulé du critère'";
    QTest::newRow("code blanks") << title << "  " << "4" << "Remplir la case 'Code du critère'"
                                 << "Remplir la case 'Code du critère '";
    QTest::newRow("number empty") << title << "C" << "" << "Remplir la case 'Numéro du critère'"
                                  << "Remplir la case 'Numéro du critère'";
    // Continue treats an all-blank number as empty; Finish treats the blanks as characters not
    // allowed in a number.
    QTest::newRow("number blanks") << title << "C" << "  " << "Remplir la case 'Numéro du critère'"
                                   << "Ce carácter n'est pas permis comme numéro";
    // A trailing blank is refused by both buttons, while numberFormsAddressTheSameSlot shows a
    // leading blank accepted.
    QTest::newRow("trailing blank") << title << "C" << "7 " << "Ce carácter n'est pas permis comme numéro"
                                    << "Ce carácter n'est pas permis comme numéro";
    QTest::newRow("letter") << title << "C" << "a" << "Ce carácter n'est pas permis comme numéro"
                            << "Ce carácter n'est pas permis comme numéro";
    // The allowed range is 1 to 49; "-1" gets the range message rather than the character message,
    // so a leading minus is read as part of the number.
    QTest::newRow("zero") << title << "C" << "0" << "Le numéro doit être 1,...,49" << "Le numéro doit être 1,...,49";
    QTest::newRow("fifty") << title << "C" << "50" << "Le numéro doit être 1,...,49" << "Le numéro doit être 1,...,49";
    QTest::newRow("minus one") << title << "C" << "-1" << "Le numéro doit être 1,...,49"
                               << "Le numéro doit être 1,...,49";
    // "3" and "03" both clash with stored criterion 3, so the duplicate check compares numeric
    // values, not the typed text.
    QTest::newRow("taken") << title << "C" << "3" << "Ce numéro est déjà dans les archives"
                           << "Ce numéro de critère est déjà dans les archives";
    QTest::newRow("taken as 03") << title << "C" << "03" << "Ce numéro est déjà dans les archives"
                                 << "Ce numéro de critère est déjà dans les archives";
    // The files are Windows-1252: a character it cannot hold would be
    // saved and logged as "?".
    const QString latin = QStringLiteral("' : le fichier de projet et le journal ne gardent que les caractères de "
                                         "Windows-1252");
    const QString inTitle = QStringLiteral(" n'est pas permis dans la case 'Intitulé du critère") + latin;
    const QString inCode = QStringLiteral(" n'est pas permis dans la case 'Code du critère") + latin;
    // The message names the character and its code point; ő is U+0151, outside Windows-1252. The
    // emoji row gives a single code point, U+1F600, though it takes two UTF-16 units in the
    // QString.
    const QString titleO = QStringLiteral("Le caractère « ő » (U+0151)") + inTitle;
    QTest::newRow("title ő") << "Erdős" << "E" << "4" << titleO << titleO;
    const QString arrow = QStringLiteral("Le caractère « → » (U+2192)") + inTitle;
    QTest::newRow("title arrow") << "a → b" << "A" << "4" << arrow << arrow;
    const QString han = QStringLiteral("Le caractère « 中 » (U+4E2D)") + inCode;
    QTest::newRow("code 中文") << title << "中文" << "4" << han << han;
    const QString emoji = QStringLiteral("Le caractère « 😀 » (U+1F600)") + inCode;
    QTest::newRow("code emoji") << title << "😀" << "4" << emoji << emoji;
    // After the emptiness checks.
    QTest::newRow("ł then empty code") << "Łódź" << "" << "4" << "Remplir la case 'Code du critère'"
                                       << "Remplir la case 'Code du critère '";
}

// Runs each row once per button, each time in a fresh Harness so one button's message or state
// cannot carry into the other's run.
void EntryTest::criteriaChecks()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(QString, continueMessage);
    QFETCH(QString, finishMessage);
    for (const char* button : {kContinue, kFinish}) {
        Harness h;
        h.menu("Nouveau1");
        // Criterion 3 is stored with Continue first; the count must be exactly 1 before the row
        // under test is tried.
        fill(h, QStringLiteral("Existant"), QStringLiteral("E"), QStringLiteral("3"));
        h.click(h.screens().criteriaEntry, kContinue);
        QCOMPARE(h.store().criteriaCount, 1);

        fill(h, title, code, number);
        h.click(h.screens().criteriaEntry, button);
        // The button pointer picks which expected message applies, and exactly one message must be
        // shown, nothing more.
        QCOMPARE(h.sink().messages, QStringList{button == kContinue ? continueMessage : finishMessage});
        // Nothing stored, the fields kept.
        QCOMPARE(h.store().criteriaCount, 1);
        QCOMPARE(h.text(h.screens().criteriaEntry, kTitle), title);
        QCOMPARE(h.text(h.screens().criteriaEntry, kNumber), number);
        QVERIFY(h.screens().criteriaEntry->isVisible());
        QVERIFY(!h.screens().actorDialog->isVisible());
    }
}

// Each typed form, "7", "07", "$7" and " 7", lands in slot 7, and the slot keeps the number
// exactly as typed, so "$7" is stored as "$7".
void EntryTest::numberFormsAddressTheSameSlot()
{
    for (const QString& typed : {QStringLiteral("7"), QStringLiteral("07"), QStringLiteral("$7"), QStringLiteral(" 7")}) {
        Harness h;
        h.menu("Nouveau1");
        fill(h, QStringLiteral("Titre"), QStringLiteral("C"), typed);
        h.click(h.screens().criteriaEntry, kContinue);
        QVERIFY2(h.sink().all.isEmpty(), qPrintable(typed));
        // The typed forms are ASCII, so reading the stored bytes as UTF-8 gives back the same
        // text.
        QCOMPARE(QString::fromStdString(std::string(h.store().criteria[7].number.bytes())), typed);
        // A second 7 in another form is refused.
        fill(h, QStringLiteral("Autre"), QStringLiteral("D"), QStringLiteral("7"));
        h.click(h.screens().criteriaEntry, kContinue);
        QCOMPARE(h.sink().messages, QStringList{QStringLiteral("Ce numéro est déjà dans les archives")});
    }
}

// Finish with only the first criterion in the fields is refused for too few criteria, stores
// nothing and keeps the fields; Continue then stores that same criterion at slot 1.
void EntryTest::finishForTheFirstCriterionIsRefusedThenContinueStoresIt()
{
    Harness h;
    h.menu("Nouveau1");
    fill(h, QStringLiteral("Seul"), QStringLiteral("S"), QStringLiteral("1"));
    h.click(h.screens().criteriaEntry, kFinish);
    QCOMPARE(h.sink().messages, QStringList{QStringLiteral("Nombre de critères insuffisant")});
    QCOMPARE(h.store().criteriaCount, 0);
    QCOMPARE(h.text(h.screens().criteriaEntry, kTitle), QStringLiteral("Seul"));
    h.click(h.screens().criteriaEntry, kContinue);
    QCOMPARE(h.store().criteriaCount, 1);
    QCOMPARE(std::string(h.store().criteria[1].title.bytes()), std::string("Seul"));
}

// Finish requires the numbers 1 to n with none skipped, counting the criterion still in the
// fields. With 1, 2 stored and 4 in the fields, one message names 3, slot 4 stays empty and the 4
// remains in the field.
void EntryTest::finishRequiresNumbersOneToN()
{
    Harness h;
    h.menu("Nouveau1");
    fill(h, QStringLiteral("Un"), QStringLiteral("A"), QStringLiteral("1"));
    h.click(h.screens().criteriaEntry, kContinue);
    fill(h, QStringLiteral("Deux"), QStringLiteral("B"), QStringLiteral("2"));
    h.click(h.screens().criteriaEntry, kContinue);
    // 1, 2 and 4: criterion 3 is missing.
    fill(h, QStringLiteral("Quatre"), QStringLiteral("D"), QStringLiteral("4"));
    h.click(h.screens().criteriaEntry, kFinish);
    QCOMPARE(h.sink().messages.size(), 1);
    QVERIFY2(h.sink().messages.first().contains(QLatin1String("3")), qPrintable(h.sink().messages.first()));
    QCOMPARE(h.store().criteriaCount, 2);
    QVERIFY(h.store().criteria[4].number.empty());
    QCOMPARE(h.text(h.screens().criteriaEntry, kNumber), QStringLiteral("4"));
    // The interviewer adds criterion 3 and ends again.
    fill(h, QStringLiteral("Trois"), QStringLiteral("C"), QStringLiteral("3"));
    h.click(h.screens().criteriaEntry, kContinue);
    fill(h, QStringLiteral("Quatre"), QStringLiteral("D"), QStringLiteral("4"));
    // After 3 is stored with Continue, Finish stores the 4 from the fields, giving four criteria
    // and the actor dialog.
    h.click(h.screens().criteriaEntry, kFinish);
    QCOMPARE(h.store().criteriaCount, 4);
    QVERIFY(h.screens().actorDialog->isVisible());
}

// A full list can only end: "Fin Saisie" asks nothing, whether the 49th
// criterion is in the fields or already stored (the fields then empty).
void EntryTest::finishWith49StoredAndEmptyFields()
{
    // false stores all 49 with Continue, leaving the fields empty; true leaves the 49th in the
    // fields for Finish to store.
    for (const bool lastInFields : {false, true}) {
        Harness h;
        // Any question would get "no"; the test also requires that none is asked at all.
        h.sink().answer = false;
        h.menu("Nouveau1");
        for (int k = 1; k <= 49; ++k) {
            fill(h, QStringLiteral("Critère %1").arg(k), QStringLiteral("C%1").arg(k), QString::number(k));
            if (k < 49 || !lastInFields)
                h.click(h.screens().criteriaEntry, kContinue);
        }
        QCOMPARE(h.store().criteriaCount, lastInFields ? 48 : 49);
        QVERIFY(h.sink().all.isEmpty());
        h.click(h.screens().criteriaEntry, kFinish);
        QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('|'))));
        QVERIFY(h.sink().questions.isEmpty());
        QCOMPARE(h.store().criteriaCount, 49);
        QVERIFY(h.screens().actorDialog->isVisible());
        // The rank table gets one line per criterion, 49 here.
        QCOMPARE(h.screens().ranks->table()->lineCount(), 49);
        QVERIFY(h.menuEnabled(names::menu::save));
    }
}

// The archive keeps entry order, 3, 1, 2, while the rank table lists criteria by number, 1, 2, 3.
void EntryTest::rankTableInNumberOrder()
{
    Harness h;
    h.newProjectWithCriteria({{QStringLiteral("Trois"), QStringLiteral("C"), QStringLiteral("3")},
                              {QStringLiteral("Coûts d'implantation"), QStringLiteral("Cti"), QStringLiteral("1")},
                              {QStringLiteral("Deux"), QStringLiteral("B"), QStringLiteral("2")}});
    QVERIFY(h.sink().all.isEmpty());
    auto* archive = h.find<QListWidget>(h.screens().criteriaList, "ListBoxArchive");
    QCOMPARE(listTexts(archive), (QStringList{QStringLiteral("3 - (C) Trois"),
                                              QStringLiteral("1 - (Cti) Coûts d'implantation"),
                                              QStringLiteral("2 - (B) Deux")}));
    LineListBox* table = h.screens().ranks->table();
    QCOMPARE(table->lineCount(), 3);
    // Each rank line is 200 characters: "number (code) title", dots up to column 50, then blanks.
    // For "1 (Cti) Coûts d'implantation", 28 characters, 22 dots fill columns 28 to 49 and 150
    // blanks fill 50 to 199.
    const QString first = table->item(0)->text();
    QCOMPARE(first.size(), 200);
    QCOMPARE(first.left(28), QStringLiteral("1 (Cti) Coûts d'implantation"));
    QCOMPARE(first.mid(28, 22), QString(22, QLatin1Char('.')));
    QCOMPARE(first.mid(50), QString(150, QLatin1Char(' ')));
    QVERIFY(table->item(1)->text().startsWith(QLatin1String("2 (B) Deux....")));
    QVERIFY(table->item(2)->text().startsWith(QLatin1String("3 (C) Trois....")));
    // No actor has been identified yet, so the current actor is 0.
    QCOMPARE(h.store().cursor.currentActor, 0);
}

void EntryTest::actorNameMarkers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blanks") << "    " << false << "";
    QTest::newRow("marker") << "??????" << false << "";
    QTest::newRow("bar") << "Al|ce" << false << "Le caractère '|' n'est pas permis dans le nom de l'acteur";
    // " Bob " is accepted with its blanks intact: the stored name is compared against the row's
    // name as given.
    QTest::newRow("blanks around") << " Bob " << true << "";
    QTest::newRow("accented") << "Hélène" << true << "";
}

// An empty name is marked in the field; a name the project file cannot
// hold is said, and stays in the field to be put right.
void EntryTest::actorNameMarkers()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    Harness h;
    h.newProjectWithCriteria({{QStringLiteral("Un"), QStringLiteral("A"), QStringLiteral("1")},
                              {QStringLiteral("Deux"), QStringLiteral("B"), QStringLiteral("2")}});
    h.identifyActor(name);
    // The sink must hold exactly the row's message, or nothing when the row has none.
    QCOMPARE(h.sink().all, message.isEmpty() ? QStringList{} : QStringList{message});
    if (accepted) {
        QCOMPARE(h.store().actorCount, 2);
        QCOMPARE(kardo::ui::toQ(h.store().actors[2].name.text()), name);
        QVERIFY(!h.screens().actorDialog->isVisible());
    } else {
        QCOMPARE(h.store().actorCount, 1);
        // Without a message the field shows the marker; with the bar refusal the typed name stays
        // for correction.
        QCOMPARE(h.text(h.screens().actorDialog, names::actor::name),
                 message.isEmpty() ? QStringLiteral("??????") : name);
        QVERIFY(h.screens().actorDialog->isVisible());
        // Refused again as it stands.
        h.click(h.screens().actorDialog, names::actor::next);
        QCOMPARE(h.store().actorCount, 1);
    }
}

// Actors A2 to A50 are added, 49 of them, which with the placeholder makes 50, the full archive. A
// 51st name closes the dialog silently: the count stays 50, the current actor stays 50 and no
// message appears.
void EntryTest::archiveFullClosesTheDialog()
{
    Harness h;
    h.newProjectWithCriteria({{QStringLiteral("Un"), QStringLiteral("A"), QStringLiteral("1")},
                              {QStringLiteral("Deux"), QStringLiteral("B"), QStringLiteral("2")}});
    for (int i = 2; i <= 50; ++i) {
        // onAddActor is called on the menu window directly, not through a menu click.
        h.screens().menu->onAddActor();
        h.identifyActor(QStringLiteral("A%1").arg(i));
    }
    QCOMPARE(h.store().actorCount, 50);
    h.screens().menu->onAddActor();
    QVERIFY(h.screens().actorDialog->isVisible());
    h.identifyActor(QStringLiteral("De trop"));
    QVERIFY(!h.screens().actorDialog->isVisible());
    QCOMPARE(h.store().actorCount, 50);
    QCOMPARE(h.store().cursor.currentActor, 50);
    QVERIFY(h.sink().all.isEmpty());
}

void EntryTest::addActorKeepsCriteriaAndBlanksRanks()
{
    Harness h;
    h.newProjectWithCriteria({{QStringLiteral("Un"), QStringLiteral("A"), QStringLiteral("1")},
                              {QStringLiteral("Deux"), QStringLiteral("B"), QStringLiteral("2")}});
    h.identifyActor(QStringLiteral("Alice"));
    // A class written in the rank column, then "Ajouter Acteur".
    LineListBox* table = h.screens().ranks->table();
    // Windows-1252 uses one byte per character, so bytes 54 and 55 are columns 54 and 55, inside
    // the blank part after column 50.
    std::string line = table->line(0).bytes();
    line[54] = '1';
    line[55] = '2';
    table->replaceLine(0, kardo::Cp1252View(line));
    // "Ajouter1" hides the rank screen, opens the actor dialog and blanks the written class, while
    // keeping both criteria.
    h.menu("Ajouter1");
    QVERIFY(h.screens().actorDialog->isVisible());
    QVERIFY(!h.screens().ranks->isVisible());
    QCOMPARE(table->line(0).bytes().substr(54, 2), std::string("  "));
    QCOMPARE(h.store().criteriaCount, 2);
    // Bernard becomes actor 3 and his name is shown on the rank screen.
    h.identifyActor(QStringLiteral("Bernard"));
    QCOMPARE(h.store().actorCount, 3);
    QCOMPARE(h.text(h.screens().ranks, names::ranks::actor), QStringLiteral("Bernard"));
}

// "Button1" on the entry screen shows criteriaHelp and showList shows criteriaList;
// "BoutonFermerArchive" hides the list, and "Nouveau1" hides both, including help that was never
// closed.
void EntryTest::helpAndArchivesButtons()
{
    Harness h;
    h.menu("Nouveau1");
    h.click(h.screens().criteriaEntry, "Button1");
    QVERIFY(h.screens().criteriaHelp->isVisible());
    h.click(h.screens().criteriaEntry, names::criteria::showList);
    QVERIFY(h.screens().criteriaList->isVisible());
    h.click(h.screens().criteriaList, "BoutonFermerArchive");
    QVERIFY(!h.screens().criteriaList->isVisible());
    // "Nouveau" closes them again.
    h.click(h.screens().criteriaEntry, names::criteria::showList);
    h.menu("Nouveau1");
    QVERIFY(!h.screens().criteriaList->isVisible());
    QVERIFY(!h.screens().criteriaHelp->isVisible());
}

// Each row gives the pasted text and the phrase naming its control character; for "\r\n" the
// phrase names the carriage return, which comes before the line feed. Other control characters are
// named by code point.
void EntryTest::pastedControlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("named");
    QTest::newRow("line feed") << "Coût\ntotal" << "un retour à la ligne";
    QTest::newRow("carriage return and line feed") << "Coût\r\ntotal" << "un retour chariot";
    QTest::newRow("tab") << "Coût\ttotal" << "une tabulation";
    QTest::newRow("escape") << "Co\x1b[2J" << "un caractère de contrôle (U+001B)";
}

// Fields hold one line: a text pasted with a line break (or another control
// character) would split its line of the project file and of the log.
void EntryTest::pastedControlCharactersAreRefused()
{
    QFETCH(QString, pasted);
    QFETCH(QString, named);
    // Builds the expected refusal for a field from its label and the row's phrase.
    const auto refusal = [&](const char* field) {
        return QStringLiteral("La case '") + QString::fromUtf8(field) + QStringLiteral("' contient ") + named +
               QStringLiteral(" : ce caractère n'est pas permis, la case tient sur une seule ligne");
    };
    // Pastes through the clipboard with Ctrl+V, so the text enters through the line edit's own
    // paste rather than h.type, then checks the field holds the paste cut to its maxLength.
    const auto paste = [&](QWidget* screen, const char* editName) {
        auto* e = screen->findChild<QLineEdit*>(QString::fromLatin1(editName));
        QVERIFY(e != nullptr);
        e->clear();
        e->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(e->text() == pasted.left(e->maxLength()), qPrintable(e->text()));
    };

    Harness h;
    h.menu("Nouveau1");
    QWidget* saisie = h.screens().criteriaEntry;
    // Both buttons must refuse the same way; one Harness is reused, the sink is cleared before
    // each attempt, and no criterion is ever stored.
    for (const char* button : {kContinue, kFinish}) {
        h.sink().clear();
        // The title is filled empty so the paste alone supplies its text.
        fill(h, QString(), QStringLiteral("C"), QStringLiteral("1"));
        paste(saisie, kTitle);
        h.click(saisie, button);
        QCOMPARE(h.sink().messages, QStringList{refusal("Intitulé du critère")});
        QCOMPARE(h.store().criteriaCount, 0);
        QCOMPARE(h.text(saisie, kTitle), pasted);  // kept, to be corrected

        h.sink().clear();
        fill(h, QStringLiteral("Titre"), QString(), QStringLiteral("1"));
        paste(saisie, kCode);
        h.click(saisie, button);
        QCOMPARE(h.sink().messages, QStringList{refusal("Code du critère")});
        QCOMPARE(h.store().criteriaCount, 0);
    }

    // Two valid criteria are then entered to reach the actor dialog.
    fill(h, QStringLiteral("Un"), QStringLiteral("A"), QStringLiteral("1"));
    h.click(saisie, kContinue);
    fill(h, QStringLiteral("Deux"), QStringLiteral("B"), QStringLiteral("2"));
    h.click(saisie, kFinish);
    QVERIFY(h.screens().actorDialog->isVisible());
    h.sink().clear();
    paste(h.screens().actorDialog, names::actor::name);
    h.click(h.screens().actorDialog, names::actor::next);
    QCOMPARE(h.sink().messages, QStringList{refusal("Nom de l'acteur")});
    QCOMPARE(h.store().actorCount, 1);
    QVERIFY(h.screens().actorDialog->isVisible());
    // The name field holds at most 10 characters: "Coût\r\ntotal" is 11, so its final "l" is cut,
    // while "Coût\ntotal" and "Coût\ttotal" fit exactly.
    QCOMPARE(h.text(h.screens().actorDialog, names::actor::name), pasted.left(10));  // at most 10 characters
    // A character outside Windows-1252 in a name.
    h.sink().clear();
    // ł (U+0142) comes before ę, which is also outside Windows-1252, and only ł is named, so the
    // first such character is reported.
    h.type(h.screens().actorDialog, names::actor::name, QStringLiteral("Wałęsa"));
    h.click(h.screens().actorDialog, names::actor::next);
    QCOMPARE(h.sink().messages,
             QStringList{QStringLiteral("Le caractère « ł » (U+0142) n'est pas permis dans la case 'Nom de l'acteur' : "
                                        "le fichier de projet et le journal ne gardent que les caractères de "
                                        "Windows-1252")});
    QCOMPARE(h.store().actorCount, 1);
}

// QTEST_MAIN supplies main, creating the application object the clipboard needs and running every
// private slot; the moc include is required because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(EntryTest)
#include "entry_test.moc"
