// The archive browser, the save and open dialogs, driven on the real
// screens with an archive put straight into the store.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QTreeView>
#include <memory>
#include <string>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/interview.hpp"
#include "core/layout.hpp"
#include "core/numbers.hpp"
#include "core/project_file.hpp"
#include "core/results_log.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/LastNumberNotice.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "support/harness.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::ProjectStore;
using kardo::test::Harness;
using kardo::ui::LineListBox;

namespace {

// Expected whole, as the only message, when "Continuer" is clicked on the open dialog while its
// edit still holds the "*.pdo" pattern it opens with, so no file has been chosen.
const QString kNoFileChosen = QStringLiteral("Choisir un fichier ou Fermer s'il n'existe pas de fichier");
// The message of a refused name, then the rule on its second line.
const QString kNameRefused =
    QStringLiteral("Donnez un autre nom à votre fichier\n1 à 8 lettres ou chiffres, sans extension");

using kardo::test::setIntArray;

// Four criteria entered on the screens, actor 1 the placeholder and actor 2
// "Alpha" identified; then Alpha's archive put into the store:
//   iteration 1: classes 1, 2, 2, 3 (ranks 1 2 2 4, class starts 1 2 4 5)
//     with three variants of white cards: {0, 1}, {2, 0}, {1, 1};
//   iteration 2: criteria 4, 3, 2, 1 from least to most important, ranked
//     but without white-card table (no class starts, no variant).
void setUpArchive(Harness& h)
{
    // Each triple gives a criterion's name, its short name and a third field; the short name is
    // the one shown in parentheses in the list lines, as in "1 (Cti) " and "2 - (D) " checked
    // later.
    h.newProjectWithCriteria({{QStringLiteral("Coûts d'implantation"), QStringLiteral("Cti"), QStringLiteral("1")},
                              {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")},
                              {QStringLiteral("Qualité"), QStringLiteral("Q"), QStringLiteral("3")},
                              {QStringLiteral("Risque"), QStringLiteral("R"), QStringLiteral("4")}});
    // Actor 1 already exists as the placeholder, so the identified actor becomes actor 2, which
    // the next comparison checks before the archive is written into its record.
    h.identifyActor(QStringLiteral("Alpha"));
    ProjectStore& s = h.store();
    QCOMPARE(s.actorCount, 2);
    // A reference into the store: the records below are changed in place, without any screen, and
    // the browser reads them when it is shown.
    kardo::ActorRecord& alpha = s.actors[2];
    alpha.iterationCount = 2;
    kardo::IterationRecord& it1 = alpha.iterations[1];
    // Arrays are indexed from 1, as the loops over t = 1..4 and the later check of whiteCards[2]
    // show, so these values fill criteria 1 to 4.
    setIntArray(it1.rank, {1, 2, 2, 4});
    // Ranks 1 2 2 4 give three classes, starting at positions 1, 2 and 4; the last start, 5, is
    // one past the four criteria. With three classes each variant holds two gap counts.
    setIntArray(it1.classStart, {1, 2, 4, 5});
    it1.variantCount = 3;
    setIntArray(it1.variants[1].whiteCards, {0, 1});
    setIntArray(it1.variants[2].whiteCards, {2, 0});
    setIntArray(it1.variants[3].whiteCards, {1, 1});
    kardo::IterationRecord& it2 = alpha.iterations[2];
    setIntArray(it2.rank, {4, 3, 2, 1});
    // No class starts are set and no variant exists, so this iteration can only be reopened
    // through "Rang", never through "Résult." or "Interv.".
    it2.variantCount = 0;
    // The ranks screen is closed so the tests can check that only the browser opens it again; the
    // sink is then emptied so each test's checks on messages count its own alone.
    h.screens().ranks->closeForm();
    h.sink().clear();
}

kardo::ui::ActorBrowser* browser(Harness& h) { return h.screens().browser; }

// A mouse click on a row of a list, as the user makes it.
void clickRow(QListWidget* list, int row)
{
    // The list is scrolled to the item first so that its visual rectangle lies inside the viewport
    // and the click lands on that row.
    QListWidgetItem* item = list->item(row);
    QVERIFY2(item != nullptr, "no such row");
    list->scrollToItem(item);
    // A real mouse click on the viewport, not a call that sets the current row, so the selection
    // goes through the same signals a user's click sends.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QStringList texts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Shows the browser and clicks actor a, iteration i and variant v (0: no
// click on that list).
void choose(Harness& h, int a, int i, int v)
{
    // The browser's lists take 0-based rows while the arguments are 1-based actor, iteration and
    // variant numbers, hence the "- 1" on each.
    h.menu("Rechercheacteur1");
    if (a > 0)
        clickRow(browser(h)->actors(), a - 1);
    if (i > 0)
        clickRow(browser(h)->iterations(), i - 1);
    if (v > 0)
        browser(h)->variants()->selectIndex(v - 1);
}

// The normalized weights of the last calculation, as the screens write them.
QStringList normalizedWeights(Harness& h)
{
    QStringList out;
    // Weights are written with ',' as the decimal separator, giving strings such as "7,1", so the
    // tests compare them as the screens show them.
    for (int t = 1; t <= h.store().criteriaCount; ++t)
        out << QString::fromStdString(kardo::formatGeneral7(h.ctx().results.normalizedWeight[t], ','));
    return out;
}

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    // A missing file gives an empty array, so comparing the log to an earlier copy also detects a
    // log that was deleted.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    // The file is truncated first; a failure to open or a short write fails the test.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The whole store serialized as a save would write it; equal strings before and after a step show
// the store's project data was not changed.
std::string projectBytes(const ProjectStore& s) { return kardo::projectFileBytes(s).bytes(); }

bool sameWorking(const kardo::WorkingRanking& a, const kardo::WorkingRanking& b)
{
    // Compares the working ranking field by field; the Z value is compared after conversion to
    // Extended.
    return a.actorName.bytes() == b.actorName.bytes() && a.enteredClass == b.enteredClass && a.rank == b.rank &&
           a.classStart == b.classStart && a.whiteCards == b.whiteCards &&
           static_cast<kardo::Extended>(a.zValue) == static_cast<kardo::Extended>(b.zValue);
}

// "&Sauver", the name, "Continuer".
void save(Harness& h, const QString& name)
{
    // The save dialog is typed into and confirmed with Button1, the dialog's "Continuer".
    h.menu("Sauver1");
    h.type(h.screens().saveDialog, names::saveFileName, name);
    h.click(h.screens().saveDialog, "Button1");
}

// "&Ouvrir", the file chosen, "Continuer".
void open(Harness& h, const QString& name)
{
    h.menu("Ouvrir1");
    // The file name is set in the dialog without a click on its list, then Button2, its
    // "Continuer", opens it.
    h.screens().openDialog->chooseFile(name);
    h.click(h.screens().openDialog, "Button2");
}

// A snapshot of the menus: the enabled flag of each item, then the checked flag of each format
// item, compared with the defaulted == to prove a step left the menus as they were.
struct MenuState {
    std::vector<bool> enabled;
    bool operator==(const MenuState&) const = default;
};
// Ten items whose enabled flags are taken; the three format items also give their checked flags,
// so each snapshot holds 10 + 3 = 13 entries.
const char* const kMenuItems[] = {names::menu::save,    names::menu::printMenu,   names::menu::printResults, names::menu::editMenu, names::menu::optionsMenu, names::menu::zValue,
                                  names::menu::resultsMenu, names::menu::format0, names::menu::format1, names::menu::format2};
MenuState menuState(Harness& h)
{
    MenuState m;
    for (const char* n : kMenuItems)
        m.enabled.push_back(h.menuEnabled(n));
    for (const char* n : {names::menu::format0, names::menu::format1, names::menu::format2})
        m.enabled.push_back(h.screens().menu->item(n)->isChecked());
    return m;
}

}  // namespace

// Each slot builds its own Harness and archive, so slots do not depend on one another's screens or
// store.
class ArchiveTest : public QObject {
    Q_OBJECT
private slots:
    void clicksFillTheLowerLists();
    void buttonsWithoutTheirSelectionsDoNothing();
    void resultThenAfficherGivesThatVariantsWeights();
    void rankOnAnIterationWithoutVariants();
    void intervOnAnOlderVariantLeadsToTheNotice();
    void saveAndReopenGiveTheSameProject();
    void refusedSaveNames_data();
    void refusedSaveNames();
    void openWithoutAFileChosen();
    void damagedFileLeavesEverythingInPlace();
    void directoriesAndFilesOfTheDialogs();
    void aFileThatDisappearsStaysChosen();
    void newProjectWithoutALogChangesNothing();
    void earlierFileWithStaleClassStarts();
};

void ArchiveTest::clicksFillTheLowerLists()
{
    Harness h;
    setUpArchive(h);
    // All three arguments 0: the browser is only shown, with nothing clicked.
    choose(h, 0, 0, 0);
    QVERIFY(browser(h)->isVisible());
    // In the store set up on the screens the placeholder actor's name shows as three blanks; after
    // a file is opened it shows empty instead.
    QCOMPARE(texts(browser(h)->actors()), (QStringList{QStringLiteral("   "), QStringLiteral("Alpha")}));

    // A click on actor 2 lists its two iterations and leaves the variant list empty until an
    // iteration is clicked.
    clickRow(browser(h)->actors(), 1);
    QCOMPARE(texts(browser(h)->iterations()), (QStringList{"1", "2"}));
    QVERIFY(texts(browser(h)->variants()).isEmpty());
    clickRow(browser(h)->iterations(), 0);
    QCOMPARE(texts(browser(h)->variants()), (QStringList{"1", "2", "3"}));
    // Iteration 2 has variantCount 0, so clicking it empties the variant list filled by iteration
    // 1.
    clickRow(browser(h)->iterations(), 1);
    QVERIFY(texts(browser(h)->variants()).isEmpty());
    clickRow(browser(h)->iterations(), 0);
    // Variant 3 is selected so that the next click shows the lower lists being cleared even with a
    // full selection below.
    browser(h)->variants()->selectIndex(2);

    // A click on the actor already selected empties both lower lists and
    // lists its iterations again, none selected.
    clickRow(browser(h)->actors(), 1);
    QCOMPARE(texts(browser(h)->iterations()), (QStringList{"1", "2"}));
    // -1 means no row of the iteration list is selected.
    QCOMPARE(browser(h)->iterations()->selectedIndex(), -1);
    QVERIFY(texts(browser(h)->variants()).isEmpty());

    // The placeholder actor has no iteration.
    clickRow(browser(h)->actors(), 0);
    QVERIFY(texts(browser(h)->iterations()).isEmpty());

    // The keys move the selection as a click does.
    browser(h)->actors()->setFocus();
    // The last click left actor row 0 selected; Down moves to row 1 and fills the iteration list
    // as a click would.
    QTest::keyClick(browser(h)->actors(), Qt::Key_Down);
    QCOMPARE(browser(h)->actors()->selectedIndex(), 1);
    QCOMPARE(texts(browser(h)->iterations()), (QStringList{"1", "2"}));
    // No message box of any kind was raised by the clicks or the key.
    QVERIFY(h.sink().all.isEmpty());
}

void ArchiveTest::buttonsWithoutTheirSelectionsDoNothing()
{
    Harness h;
    setUpArchive(h);
    const std::string before = projectBytes(h.store());
    const kardo::SessionCursor cursor = h.store().cursor;
    // A copy of the working ranking taken before any step, compared after each one.
    const auto working = std::make_unique<kardo::WorkingRanking>(h.store().working);
    const MenuState menus = menuState(h);

    struct Step {
        int actor, iteration, variant;
        std::vector<const char*> buttons;
    };
    // Button3 ("Rang") needs an iteration and Button5 ("Interv.") and Button6 ("Résult.") need a
    // variant; each step clicks only the buttons its selection cannot serve, so with an iteration
    // chosen Button3 is left out.
    const std::vector<Step> steps = {
        {0, 0, 0, {"Button3", "Button5", "Button6"}},  // nothing selected
        {2, 0, 0, {"Button3", "Button5", "Button6"}},  // an actor only
        {2, 1, 0, {"Button5", "Button6"}},             // no variant
        {2, 2, 0, {"Button5", "Button6"}},             // an iteration without variants
    };
    for (const Step& s : steps) {
        choose(h, s.actor, s.iteration, s.variant);
        for (const char* b : s.buttons)
            h.click(browser(h), b);
        // After every step the cursor, the working ranking, the saved bytes, the menus and the two
        // ranking screens must all be as before, so any button that acted would fail here.
        QCOMPARE(h.store().cursor.currentIteration, cursor.currentIteration);
        QCOMPARE(h.store().cursor.currentVariant, cursor.currentVariant);
        QCOMPARE(h.store().cursor.currentActor, cursor.currentActor);
        QVERIFY(sameWorking(h.store().working, *working));
        QVERIFY(projectBytes(h.store()) == before);
        QVERIFY(menuState(h) == menus);
        QVERIFY(!h.screens().ranks->isVisible());
        QVERIFY(!h.screens().whiteCards->isVisible());
    }
    QVERIFY(h.sink().all.isEmpty());
}

void ArchiveTest::resultThenAfficherGivesThatVariantsWeights()
{
    Harness h;
    setUpArchive(h);
    // Before any variant is taken back, neither Z entry nor results can be reached.
    QVERIFY(!h.menuEnabled(names::menu::zValue));
    QVERIFY(!h.menuEnabled(names::menu::resultsMenu));

    // Variant 2 of iteration 1: classes 1, 2, 2, 3 with 2 white cards, then
    // none: positions 1, 4, 5, so weights 1, 4, 4, 5 for Z = 5.
    choose(h, 2, 1, 2);
    // "Résult." moves the cursor to the chosen actor, iteration and variant and copies its classes
    // into the working ranking; it enables the Z and results menus but does not show the Z screen.
    h.click(browser(h), "Button6");
    QVERIFY(h.menuEnabled(names::menu::zValue));
    QVERIFY(h.menuEnabled(names::menu::resultsMenu));
    QVERIFY(!h.screens().zEntry->isVisible());
    const ProjectStore& s = h.store();
    QCOMPARE(s.cursor.currentActor, 2);
    QCOMPARE(s.cursor.currentIteration, 1);
    QCOMPARE(s.cursor.currentVariant, 2);
    QCOMPARE(QString::fromStdString(std::string(s.working.actorName.bytes())), QStringLiteral("Alpha"));
    for (int t = 1; t <= 4; ++t)
        QCOMPARE(s.working.enteredClass[t], (std::vector<int>{1, 2, 2, 3})[t - 1]);

    h.showWeightsForZ(QStringLiteral("5"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    // Weights 1, 4, 4 and 5 sum to 14: 1/14 is 7,14 %, 4/14 is 28,57 % and 5/14 is 35,71 %, shown
    // with one decimal.
    QCOMPARE(normalizedWeights(h), (QStringList{"7,1", "28,6", "28,6", "35,7"}));

    // Variant 1, the worked case: 9,4 21,8 21,9 46,9.
    choose(h, 2, 1, 1);
    h.click(browser(h), "Button6");
    h.showWeightsForZ(QStringLiteral("5"));
    QCOMPARE(normalizedWeights(h), (QStringList{"9,4", "21,8", "21,9", "46,9"}));
    // The header line of the block is written with CRLF and names the actor, iteration and variant
    // whose results were saved.
    h.click(h.screens().zEntry, "Button5");  // "Enregistrer"
    QVERIFY(fileBytes(QString::fromLatin1(kardo::kResultsLogName))
                .contains("    Acteur : Alpha  Iteration : 1    Variante : 1\r\n"));

    // The results in hand belong to variant 1: once variant 3 is taken back
    // they are not written under its name.
    const QByteArray log = fileBytes(QString::fromLatin1(kardo::kResultsLogName));
    choose(h, 2, 1, 3);
    h.click(browser(h), "Button6");
    h.click(h.screens().zEntry, "Button5");
    // Identical bytes mean the second "Enregistrer" wrote no block at all.
    QCOMPARE(fileBytes(QString::fromLatin1(kardo::kResultsLogName)), log);
}

void ArchiveTest::rankOnAnIterationWithoutVariants()
{
    Harness h;
    setUpArchive(h);
    // Results on screen and menus enabled first, from variant 1.
    choose(h, 2, 1, 1);
    h.click(browser(h), "Button6");
    h.showWeightsForZ(QStringLiteral("5"));
    // The results table and both charts are opened so the test can check that "Rang" hides each of
    // them.
    h.menu("Histogramme1");
    h.menu("parcritre1");
    h.menu("parrang1");
    QVERIFY(h.screens().results->isVisible() && h.screens().chartByCriterion->isVisible() && h.screens().chartByRank->isVisible());
    ProjectStore& s = h.store();
    // Copies of the class starts and white cards left by variant 1, to show that "Rang" rewrites
    // the classes only.
    const kardo::IntArray classStart = s.working.classStart;
    const kardo::IntArray whiteCards = s.working.whiteCards;

    choose(h, 2, 2, 0);
    // Button3, "Rang", on iteration 2, which has ranks but no variant.
    h.click(browser(h), "Button3");
    QCOMPARE(s.cursor.currentActor, 2);
    QCOMPARE(s.cursor.currentIteration, 2);
    QCOMPARE(s.cursor.currentVariant, 1);  // kept
    // Ranks 4 3 2 1: criterion 4 is class 1 ... criterion 1 class 4.
    for (int t = 1; t <= 4; ++t)
        QCOMPARE(s.working.enteredClass[t], 5 - t);
    // Class starts and white cards still hold variant 1's values although the classes now come
    // from iteration 2.
    QVERIFY(s.working.classStart == classStart);
    QVERIFY(s.working.whiteCards == whiteCards);

    auto* rangs = h.screens().ranks.get();
    QVERIFY(rangs->isVisible());
    QCOMPARE(h.text(rangs, names::ranks::actor), QStringLiteral("Alpha"));
    QCOMPARE(h.text(rangs, names::ranks::iteration), QStringLiteral("2"));
    const std::vector<std::string> lines = rangs->table()->lines();
    QCOMPARE(lines.size(), std::size_t{4});
    // The first line starts with the number, the short name in parentheses and the criterion's
    // name, its bytes as stored.
    QCOMPARE(lines[0].substr(0, 28), std::string("1 (Cti) Co\xFBts d'implantation"));
    for (int t = 1; t <= 4; ++t)
        QCOMPARE(lines[static_cast<std::size_t>(t - 1)].substr(54, 2), " " + kardo::decimal(5 - t));

    // Every window showing results of the earlier variant is hidden once another ranking is in
    // hand.
    for (QWidget* w : {static_cast<QWidget*>(h.screens().zEntry), static_cast<QWidget*>(h.screens().chartByCriterion),
                       static_cast<QWidget*>(h.screens().chartByRank), static_cast<QWidget*>(h.screens().results)})
        QVERIFY(!w->isVisible());
    // The results table can no longer be opened, while Z stays enabled for the new ranking.
    QVERIFY(!h.menuEnabled(names::menu::resultsTable));
    QVERIFY(h.menuEnabled(names::menu::zValue));
    QVERIFY(h.sink().all.isEmpty());
}

void ArchiveTest::intervOnAnOlderVariantLeadsToTheNotice()
{
    Harness h;
    setUpArchive(h);
    choose(h, 2, 1, 1);
    // Variant 1 is taken back first so the results menu is enabled before "Interv." is used on the
    // same variant.
    h.click(browser(h), "Button6");
    QVERIFY(h.menuEnabled(names::menu::resultsMenu));

    choose(h, 2, 1, 1);
    // Button5, "Interv.", opens the white-card table of the chosen variant.
    h.click(browser(h), "Button5");
    auto* table = h.screens().whiteCards.get();
    QVERIFY(table->isVisible());
    // Opening the white-card table disables the results table menu.
    QVERIFY(!h.menuEnabled(names::menu::resultsTable));
    QCOMPARE(h.text(table, names::whiteCards::actor), QStringLiteral("Alpha"));
    QCOMPARE(h.text(table, names::whiteCards::iteration), QStringLiteral("1"));
    QCOMPARE(h.text(table, names::whiteCards::variant), QStringLiteral("1"));
    // Criterion 1, the gap of 0 cards, criteria 2 and 3, the gap of 1 card,
    // criterion 4: the gap lines at 3 and 8 show the stored counts.
    const std::vector<std::string> lines = table->table()->lines();
    QCOMPARE(lines.size(), std::size_t{12});
    // The first line is a rule of 73 underscores.
    QCOMPARE(lines[0], std::string(73, '_'));
    QCOMPARE(lines[5].substr(0, 10), std::string("2 - (D) D\xE9"));
    // Column 43 holds the rank, 2 for criterion 2.
    QCOMPARE(lines[5].substr(43, 1), std::string("2"));
    // Column 54 shows the stored count of each gap: variant 1 holds {0, 1}, so "0 " on the first
    // gap line and "1 " on the second.
    QCOMPARE(lines[3].substr(54, 2), std::string("0 "));
    QCOMPARE(lines[8].substr(54, 2), std::string("1 "));
    QCOMPARE(table->gapLines(), (std::vector<int>{3, 8}));

    // A count entered on the second gap goes to variant 1, not to the last.
    table->table()->selectIndex(8);
    h.click(table, names::whiteCards::gap);
    QVERIFY(h.screens().whiteCardCount->isVisible());
    h.type(h.screens().whiteCardCount, names::whiteCards::count, QStringLiteral("12"));
    h.click(h.screens().whiteCardCount, "OKBtn");
    const kardo::IterationRecord& it = h.store().actors[2].iterations[1];
    // whiteCards[2] is the second gap: variant 1 now holds 12, while variant 3's second gap keeps
    // 1, so the edit reached the variant shown and not the last one.
    QCOMPARE(it.variants[1].whiteCards[2], 12);
    QCOMPARE(it.variants[3].whiteCards[2], 1);

    // "next" closes the table and leads to the notice on iterations and variants.
    h.click(table, names::whiteCards::next);
    QVERIFY(!table->isVisible());
    QVERIFY(h.screens().iterVarNotice->isVisible());
    QVERIFY(h.sink().all.isEmpty());
}

void ArchiveTest::saveAndReopenGiveTheSameProject()
{
    Harness h;
    setUpArchive(h);
    choose(h, 2, 1, 2);
    h.click(browser(h), "Button6");
    h.showWeightsForZ(QStringLiteral("5"));
    const QStringList weights = normalizedWeights(h);
    // The results are written to the log before the bytes are taken, so the saved project is
    // compared with a store that has already logged.
    h.click(h.screens().zEntry, "Button5");
    const std::string saved = projectBytes(h.store());
    const int criteria = h.store().criteriaCount;

    save(h, QStringLiteral("Projet1"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QVERIFY(!h.screens().saveDialog->isVisible());
    // The file holds exactly the serialized store, byte for byte.
    QCOMPARE(fileBytes(QStringLiteral("Projet1.pdo")), QByteArray::fromStdString(saved));

    // Another project in hand, two decimals, then the file opened.
    h.newProjectWithCriteria({{QStringLiteral("Autre"), QStringLiteral("A"), QStringLiteral("1")},
                              {QStringLiteral("Encore"), QStringLiteral("E"), QStringLiteral("2")}});
    // Two decimals are set on the other project so that opening the file must bring the format
    // back to one decimal.
    h.menu("N2Chiffresdefaut1");
    open(h, QStringLiteral("Projet1.pdo"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));

    const ProjectStore& s = h.store();
    QCOMPARE(projectBytes(s), saved);
    QCOMPARE(s.criteriaCount, criteria);
    QCOMPARE(s.DecimalDigits, 1);
    // After opening no results are ready: the results table and white-card table are empty and the
    // Z and results menus are off.
    QVERIFY(!s.resultsReady);
    QVERIFY(!h.screens().openDialog->isVisible());
    QVERIFY(browser(h)->isVisible());
    // The placeholder actor comes back with an empty name.
    QCOMPARE(texts(browser(h)->actors()), (QStringList{QString(), QStringLiteral("Alpha")}));
    QVERIFY(texts(browser(h)->iterations()).isEmpty());
    // Opening starts the results log again with its two-line header, dropping the block written
    // before saving.
    QCOMPARE(fileBytes(QString::fromLatin1(kardo::kResultsLogName)),
             QByteArray("Ce fichier contient les r\xE9sultats sous forme de tableaux\r\n          \r\n"));
    for (const char* on : {names::menu::editMenu, names::menu::optionsMenu, names::menu::save, names::menu::printMenu})
        QVERIFY2(h.menuEnabled(on), on);
    for (const char* off : {names::menu::zValue, names::menu::resultsTable, names::menu::chartByCriterion, names::menu::printResults})
        QVERIFY2(!h.menuEnabled(off), off);
    // The checked format item agrees with the one decimal read from the file.
    QVERIFY(h.screens().menu->item(names::menu::format1)->isChecked());
    QVERIFY(!h.screens().menu->item(names::menu::format2)->isChecked());
    // Line index 1 is the second criterion, written as its number, " - ", the short name in
    // parentheses and the name.
    QCOMPARE(h.screens().criteriaList->list()->line(1).bytes(), std::string("2 - (D) D\xE9lai"));
    QCOMPARE(h.screens().criteriaList->list()->lineCount(), criteria);
    // The ranks screen is filled from the opened store, line for line as rankTableLines gives
    // them.
    QVERIFY(h.screens().ranks->table()->lines() == kardo::rankTableLines(s));
    QCOMPARE(h.screens().results->table()->lineCount(), 0);
    QCOMPARE(h.screens().whiteCards->table()->lineCount(), 0);
    QVERIFY(!h.screens().zEntry->findChild<QCheckBox*>(names::z::singleMode)->isChecked());
    QCOMPARE(h.text(h.screens().chartByCriterion, "EditerActeur"), QString());

    // The same variant gives the same weights.
    choose(h, 2, 1, 2);
    h.click(browser(h), "Button6");
    h.showWeightsForZ(QStringLiteral("5"));
    // Taking back the same variant after the round trip gives the same weights as before saving.
    QCOMPARE(normalizedWeights(h), weights);

    // Saving under the same name replaces the file.
    h.store().actors[2].name = kardo::Cp1252View("Beta");
    save(h, QStringLiteral("Projet1"));
    QVERIFY(fileBytes(QStringLiteral("Projet1.pdo")).contains("d Beta|\r\n"));
}

void ArchiveTest::refusedSaveNames_data()
{
    QTest::addColumn<QString>("name");
    // Each row breaks the rule of 1 to 8 letters or digits: empty, a full stop, an accented
    // letter, a blank, a path, and a character outside CP1252.
    QTest::newRow("empty") << QString();
    QTest::newRow("full stop") << QStringLiteral("a.b");
    QTest::newRow("accent") << QStringLiteral("projé");
    QTest::newRow("blank") << QStringLiteral("ab cd");
    QTest::newRow("path") << QStringLiteral("../x");
    QTest::newRow("not cp1252") << QStringLiteral("a\u4e00");
}

void ArchiveTest::refusedSaveNames()
{
    QFETCH(QString, name);
    Harness h;
    setUpArchive(h);
    save(h, name);
    // The refusal is a plain message, compared whole with its rule on the second line.
    QCOMPARE(h.sink().messages, QStringList{kNameRefused});
    QVERIFY(h.screens().saveDialog->isVisible());
    QCOMPARE(h.text(h.screens().saveDialog, names::saveFileName), name);
    // No project file at all is written for a refused name.
    QCOMPARE(QDir(h.dir()).entryList(QStringList{"*.pdo"}, QDir::Files), QStringList{});

    // Letters and digits at the ends of their ranges pass.
    h.sink().clear();
    // Six characters, the first and last letter of each case and the first and last digit, are
    // accepted and give AZaz09.pdo.
    h.type(h.screens().saveDialog, names::saveFileName, QStringLiteral("AZaz09"));
    h.click(h.screens().saveDialog, "Button1");
    QVERIFY(h.sink().all.isEmpty());
    QVERIFY(QFile::exists(QStringLiteral("AZaz09.pdo")));
}

void ArchiveTest::openWithoutAFileChosen()
{
    Harness h;
    setUpArchive(h);
    const std::string before = projectBytes(h.store());
    h.menu("Ouvrir1");
    auto* dialog = h.screens().openDialog.get();
    // The dialog opens with the filter pattern in its edit, which is not a file.
    QCOMPARE(h.text(dialog, "Edit1"), QStringLiteral("*.pdo"));
    h.click(dialog, "Button2");
    QCOMPARE(h.sink().messages, QStringList{kNoFileChosen});
    QVERIFY(dialog->isVisible());
    QCOMPARE(projectBytes(h.store()), before);
}

void ArchiveTest::damagedFileLeavesEverythingInPlace()
{
    Harness h;
    setUpArchive(h);
    // Variant 2 taken back, two decimals, results computed and logged, then actor 2 and iteration
    // 1 clicked: a state with results, a log block and browser lists to keep.
    choose(h, 2, 1, 2);
    h.click(browser(h), "Button6");
    h.menu("N2Chiffresdefaut1");
    h.showWeightsForZ(QStringLiteral("5"));
    h.click(h.screens().zEntry, "Button5");
    clickRow(browser(h)->actors(), 1);
    clickRow(browser(h)->iterations(), 0);

    // A full copy of the store, so its saved bytes, working ranking and cursor can be compared
    // after each failed open.
    const auto kept = std::make_unique<ProjectStore>(h.store());
    const ProjectStore& before = *kept;
    const QByteArray log = fileBytes(QString::fromLatin1(kardo::kResultsLogName));
    const MenuState menus = menuState(h);
    const std::vector<std::string> results = h.screens().results->table()->lines();
    const QStringList actors = texts(browser(h)->actors());
    const QStringList variants = texts(browser(h)->variants());
    const std::vector<std::string> archive = h.screens().criteriaList->list()->lines();
    const std::vector<std::string> ranks = h.screens().ranks->table()->lines();
    const QString z = h.text(h.screens().zEntry, names::z::single);
    const QString chartActor = h.text(h.screens().chartByCriterion, "EditerActeur");
    QVERIFY(!results.empty());

    writeFile(QStringLiteral("abime.pdo"), QByteArray("c Co\xFBt|C|1\r\nc D\xE9lai|D|2\r\na 1|\r\nd Zed|\r\nn 1|\r\n"
                                                      "i1 1 x|\r\ne\r\ne\r\n"));
    // The file stops after its fourth line, before the closing records, so the error says where it
    // ends.
    writeFile(QStringLiteral("coupe.pdo"), QByteArray("c Co\xFBt|C|1\r\nc D\xE9lai|D|2\r\na 1|\r\nd Zed|\r\n"));
    struct Case {
        QString file;
        QString part;
    };
    // Each case must give exactly one error containing its part, leave the dialog open with the
    // file name, and leave the store, log, menus and every screen as they were.
    for (const Case& c : {Case{QStringLiteral("abime.pdo"), QStringLiteral("« abime.pdo », ligne 6 : « x »")},
                          Case{QStringLiteral("coupe.pdo"), QStringLiteral("« coupe.pdo » se termine à la ligne 4")},
                          Case{QStringLiteral("absent.pdo"), QStringLiteral("« absent.pdo »")}}) {
        h.sink().clear();
        open(h, c.file);
        QCOMPARE(h.sink().errors.size(), 1);
        QVERIFY2(h.sink().errors[0].contains(c.part), qPrintable(h.sink().errors[0]));
        QVERIFY(h.screens().openDialog->isVisible());
        QCOMPARE(h.text(h.screens().openDialog, "Edit1"), c.file);

        const ProjectStore& s = h.store();
        QCOMPARE(projectBytes(s), projectBytes(before));
        QVERIFY(sameWorking(s.working, before.working));
        QCOMPARE(s.cursor.currentActor, before.cursor.currentActor);
        QCOMPARE(s.cursor.currentIteration, before.cursor.currentIteration);
        QCOMPARE(s.cursor.currentVariant, before.cursor.currentVariant);
        // The two decimals set before the failed opens remain.
        QCOMPARE(s.DecimalDigits, 2);
        QVERIFY(s.resultsReady);
        QCOMPARE(fileBytes(QString::fromLatin1(kardo::kResultsLogName)), log);
        QVERIFY(menuState(h) == menus);
        QVERIFY(h.screens().results->table()->lines() == results);
        QCOMPARE(texts(browser(h)->actors()), actors);
        QCOMPARE(texts(browser(h)->variants()), variants);
        QVERIFY(h.screens().criteriaList->list()->lines() == archive);
        QVERIFY(h.screens().ranks->table()->lines() == ranks);
        QCOMPARE(h.text(h.screens().zEntry, names::z::single), z);
        QCOMPARE(h.text(h.screens().chartByCriterion, "EditerActeur"), chartActor);
    }
    // The project in hand still calculates and saves.
    h.click(h.screens().zEntry, "Button5");
    QVERIFY(fileBytes(QString::fromLatin1(kardo::kResultsLogName)).size() > log.size());
}

void ArchiveTest::directoriesAndFilesOfTheDialogs()
{
    Harness h;
    setUpArchive(h);
    // A subdirectory with one project file and one other file; only the project file may be
    // listed.
    QDir(h.dir()).mkdir(QStringLiteral("sous"));
    const QString sub = QDir(h.dir()).canonicalPath() + QStringLiteral("/sous");
    writeFile(sub + QStringLiteral("/dans.pdo"), "c A|A|1\r\nc B|B|2\r\ne\r\ne\r\n");
    writeFile(sub + QStringLiteral("/autre.txt"), "x");

    h.menu("Ouvrir1");
    auto* dialog = h.screens().openDialog.get();
    auto* files = h.find<QListView>(dialog, "ListeFichiersListeFichiers");
    auto* combo = h.find<QComboBox>(dialog, "RepertoireComboListeFichiers");
    QVERIFY(combo->count() >= 1);
    // The file type box shows the project file filter.
    QCOMPARE(h.find<QComboBox>(dialog, "ListeLsiteFichiers")->currentText(), QStringLiteral("Fichiers Kardo  (*.pdo)"));

    // A directory chosen: the file list shows its project files only; the
    // working directory stays until a file is opened there.
    const QString here = QDir(h.dir()).canonicalPath();
    auto* dirs = h.find<QTreeView>(dialog, "ListeRepertoireListeFichiers");
    auto* dirModel = qobject_cast<QFileSystemModel*>(dirs->model());
    QVERIFY(dirModel != nullptr);
    // The directory model loads in the background, so the index of the subdirectory is waited for
    // until it is valid.
    QTRY_VERIFY(dirModel->index(sub).isValid());
    // The tree's clicked signal is emitted directly with the subdirectory's index, as a click on
    // it would send.
    emit dirs->clicked(dirModel->index(sub));
    QCOMPARE(dialog->browser()->directory(), sub);
    // Choosing a directory in the dialog does not change the process's current directory.
    QCOMPARE(QDir::current().canonicalPath(), here);
    QCOMPARE(h.text(dialog, "Edit1"), QStringLiteral("*.pdo"));
    QAbstractItemModel* model = dialog->browser()->fileListModel();
    QCOMPARE(files->model(), model);
    // The file system is listed in the background.
    const auto listed = [&] {
        // Listed means the file list's root is the subdirectory and it shows one row, the text
        // file being filtered out.
        return model->data(files->rootIndex(), QFileSystemModel::FilePathRole).toString() == sub &&
               model->rowCount(files->rootIndex()) == 1;
    };
    QTRY_VERIFY(listed());
    const QModelIndex file = model->index(0, 0, files->rootIndex());
    QCOMPARE(model->data(file).toString(), QStringLiteral("dans.pdo"));
    // A click on the file puts its name in the dialog's edit.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(file).center());
    QCOMPARE(h.text(dialog, "Edit1"), QStringLiteral("dans.pdo"));

    // Closed without a file: the save dialog shows the working directory,
    // and writes there.
    h.click(dialog, "Button1");
    save(h, QStringLiteral("ici"));
    QVERIFY(h.sink().all.isEmpty());
    QCOMPARE(QFileInfo(h.screens().saveDialog->browser()->directory()).canonicalFilePath(), here);
    QVERIFY(QFile::exists(here + QStringLiteral("/ici.pdo")));
    QVERIFY(!QFile::exists(sub + QStringLiteral("/ici.pdo")));

    // The file is read from the directory the dialog shows, which becomes
    // the working directory.
    h.menu("Ouvrir1");
    // The dialog opens again on the working directory, not on the subdirectory shown the last
    // time.
    QCOMPARE(dialog->browser()->directory(), here);
    emit dirs->clicked(dirModel->index(sub));
    dialog->chooseFile(QStringLiteral("dans.pdo"));
    h.click(dialog, "Button2");
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QCOMPARE(h.store().criteriaCount, 2);
    QCOMPARE(h.store().actorCount, 0);
    // Opening a file makes its directory the current one, and the results log is created there.
    QCOMPARE(QDir::current().canonicalPath(), sub);
    QVERIFY(QFile::exists(sub + QStringLiteral("/") + QString::fromLatin1(kardo::kResultsLogName)));
}

void ArchiveTest::aFileThatDisappearsStaysChosen()
{
    Harness h;
    setUpArchive(h);
    const std::string before = projectBytes(h.store());
    const QByteArray log = fileBytes(QString::fromLatin1(kardo::kResultsLogName));
    const MenuState menus = menuState(h);
    const QString here = QDir(h.dir()).canonicalPath();
    // Two project files; zz1.pdo sorts first in the list.
    writeFile(here + QStringLiteral("/zz1.pdo"), "c A|A|1\r\nc B|B|2\r\ne\r\ne\r\n");
    writeFile(here + QStringLiteral("/zz2.pdo"), "c C|C|1\r\nc D|D|2\r\ne\r\ne\r\n");

    h.menu("Ouvrir1");
    auto* dialog = h.screens().openDialog.get();
    auto* files = h.find<QListView>(dialog, "ListeFichiersListeFichiers");
    QAbstractItemModel* model = dialog->browser()->fileListModel();
    // The list fills in the background, so both rows are waited for.
    QTRY_COMPARE(model->rowCount(files->rootIndex()), 2);
    const QModelIndex first = model->index(0, 0, files->rootIndex());
    QCOMPARE(model->data(first).toString(), QStringLiteral("zz1.pdo"));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(first).center());
    QCOMPARE(h.text(dialog, "Edit1"), QStringLiteral("zz1.pdo"));

    // Deleted from outside: the list loses it, the choice stays.
    QVERIFY(QFile::remove(here + QStringLiteral("/zz1.pdo")));
    QTRY_COMPARE(model->rowCount(files->rootIndex()), 1);
    // A short wait lets any late update of the list reach the edit before the choice is checked.
    QTest::qWait(50);
    QCOMPARE(h.text(dialog, "Edit1"), QStringLiteral("zz1.pdo"));
    // The list has no selection left, yet the edit still names the deleted file.
    QVERIFY(!files->selectionModel()->hasSelection());

    // "Continuer" on it: a message, and nothing changed.
    h.click(dialog, "Button2");
    // "Continuer" on the deleted file gives one error naming it; the store, the log and the menus
    // stay as they were.
    QCOMPARE(h.sink().errors,
             QStringList{QStringLiteral("Le fichier « zz1.pdo » est introuvable : il n'existe pas, ou a été supprimé "
                                        "ou renommé.")});
    QVERIFY(dialog->isVisible());
    QCOMPARE(projectBytes(h.store()), before);
    QCOMPARE(fileBytes(QString::fromLatin1(kardo::kResultsLogName)), log);
    QVERIFY(menuState(h) == menus);

    // The file left can still be chosen with a click.
    const QModelIndex left = model->index(0, 0, files->rootIndex());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(left).center());
    QCOMPARE(h.text(dialog, "Edit1"), QStringLiteral("zz2.pdo"));
}

// "Nouveau" creates the log first: when it cannot, the project in hand
// stays as it was, menus included, and can still be saved.
void ArchiveTest::newProjectWithoutALogChangesNothing()
{
    Harness h;
    setUpArchive(h);
    const std::string before = projectBytes(h.store());
    const MenuState menus = menuState(h);
    const std::vector<std::string> archive = h.screens().criteriaList->list()->lines();
    const QStringList actors = texts(browser(h)->actors());
    // A folder in the log's place cannot be removed or replaced.
    const QString logName = QString::fromLatin1(kardo::kResultsLogName);
    // The log is replaced by a directory holding a file, so it can be neither removed nor
    // recreated.
    QVERIFY(QFile::remove(logName));
    QVERIFY(QDir().mkdir(logName));
    writeFile(logName + QStringLiteral("/garde"), "x");

    // "Nouveau" fails on the log with one error naming it, leaving the project, menus, criteria
    // list and actor list untouched and the criteria entry screen closed.
    h.menu("Nouveau1");
    QCOMPARE(h.sink().errors.size(), 1);
    QVERIFY2(h.sink().errors[0].contains(logName), qPrintable(h.sink().errors[0]));
    QCOMPARE(projectBytes(h.store()), before);
    QVERIFY(menuState(h) == menus);
    QVERIFY(h.menuEnabled(names::menu::save));
    QVERIFY(!h.screens().criteriaEntry->isVisible());
    QVERIFY(h.screens().criteriaList->list()->lines() == archive);
    QCOMPARE(texts(browser(h)->actors()), actors);

    save(h, QStringLiteral("sauve"));
    // The count of errors stays at the one from "Nouveau": the save adds none.
    QVERIFY2(h.sink().errors.size() == 1, qPrintable(h.sink().all.join('\n')));
    QCOMPARE(fileBytes(QStringLiteral("sauve.pdo")).toStdString(), before);
}

// A file written before ranks changed after the white cards were refused:
// iteration 1 of "Jean" holds ranks beside the class starts of earlier
// ones. It opens; "Résult." and "Interv." on its variant say which ranking
// disagrees and change nothing; once its ranks are stored again ("Rang",
// "Fermer") it calculates.
void ArchiveTest::earlierFileWithStaleClassStarts()
{
    Harness h;
    // Nine criteria, the placeholder actor with an empty name and no iteration, then actor 2 with
    // two iterations. Sorted, the i1 values are 1 2 2 4 4 6 6 8 8, whose classes start at 1 2 4 6
    // 8, while p1 holds 1 3 6 8 9; the i2 values match those starts, which is the disagreement
    // checked below.
    writeFile(QStringLiteral("ancien.pdo"),
              "c A|A|1\r\nc B|B|2\r\nc C|C|3\r\nc D|D|4\r\nc E|E|5\r\nc F|F|6\r\nc G|G|7\r\nc H|H|8\r\nc I|I|9\r\n"
              "a 1|\r\nd |\r\nn 0|\r\na 2|\r\nd Jean|\r\nn 2|\r\n"
              "i1 8 2 6 4 6 1 8 4 2|\r\np1 1 3 6 8 9 10|\r\nk 1|\r\nv1 2 0 1 3|\r\n"
              "i2 1 3 3 6 8 1 9 6 3|\r\np2 1 3 6 8 9 10|\r\nk 1|\r\nv1 2 0 1 3|\r\ne\r\ne\r\n");
    open(h, QStringLiteral("ancien.pdo"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    const QString refusal = QStringLiteral(
        "Le rangement de l'acteur 2 « Jean », itération 1, ne correspond pas à ses cartes blanches : ses rangs ont "
        "été changés après la saisie de ses variantes. Ses rangs doivent être enregistrés à nouveau : choisir cette "
        "itération, « Rang », puis « Fermer ».");
    const ProjectStore& s = h.store();
    const kardo::WorkingRanking working = s.working;
    const kardo::SessionCursor cursor = s.cursor;
    // "Résult." and "Interv." on the same variant give the same refusal and change nothing.
    for (const char* button : {"Button6", "Button5"}) {
        h.sink().clear();
        choose(h, 2, 1, 1);
        h.click(browser(h), button);
        QCOMPARE(h.sink().all, QStringList{refusal});
        // The refusal is a message, not an error, and no menu or screen opens.
        QVERIFY(h.sink().errors.isEmpty());
        QVERIFY(sameWorking(s.working, working));
        QCOMPARE(s.cursor.currentIteration, cursor.currentIteration);
        QCOMPARE(s.cursor.currentVariant, cursor.currentVariant);
        QVERIFY(!h.menuEnabled(names::menu::zValue));
        QVERIFY(!h.screens().whiteCards->isVisible());
    }

    // Its ranks stored again, with the classes "Rang" recovers from them.
    h.sink().clear();
    choose(h, 2, 1, 0);
    h.click(browser(h), "Button3");
    std::vector<int> classes;
    for (int t = 1; t <= 9; ++t)
        classes.push_back(s.working.enteredClass[t]);
    // The distinct ranks 1, 2, 4, 6 and 8 become classes 1 to 5, so the ranks 8 2 6 4 6 1 8 4 2
    // give 5 2 4 3 4 1 5 3 2.
    QCOMPARE(classes, (std::vector<int>{5, 2, 4, 3, 4, 1, 5, 3, 2}));
    // Button3 on the ranks screen stores the ranks again with no question asked and marks the
    // project as changed.
    h.click(h.screens().ranks, "Button3");
    QVERIFY(h.sink().questions.isEmpty());
    QVERIFY(s.unsavedChanges);
    choose(h, 2, 1, 1);
    h.click(browser(h), "Button6");
    // With the ranks stored again, the variant is taken back and calculates with Z = 5 without any
    // message.
    h.showWeightsForZ(QStringLiteral("5"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QCOMPARE(s.cursor.currentIteration, 1);
    QVERIFY(h.screens().results->table()->lineCount() > 0);
}

// QTEST_MAIN creates the application and runs every slot; the moc file is included because the
// class with Q_OBJECT is declared in this file.
QTEST_MAIN(ArchiveTest)
#include "archive_test.moc"
