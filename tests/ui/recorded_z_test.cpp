// The Z and Format recorded with each variant, on the real screens:
// "Enregistrer" records them, "Sauver" writes them, "Résult." of the
// browser puts them back on the Z screen, and the export dialog and the
// summary window calculate each variant with its own.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <string>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/project_file.hpp"
#include "core/results_log.hpp"
#include "core/weights.hpp"
#include "entry/RankTableScreen.hpp"
#include "files/ExportDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "support/harness.hpp"
#include "support/z_screen.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ActorsSummaryWindow.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::ProjectStore;
using kardo::test::Harness;
namespace zs = kardo::test::zscreen;

namespace {

using kardo::test::setIntArray;

// Four criteria entered on the screens, actor 1 the placeholder and actor 2
// "Alpha" identified, whose one ranking (classes 1, 2, 2, 3) has three
// variants of white cards {0, 1}, {2, 0}, {1, 1}; then saved, so that
// nothing is unsaved.
void setUpArchive(Harness& h)
{
    h.newProjectWithCriteria({{QStringLiteral("Coûts"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")},
                              {QStringLiteral("Qualité"), QStringLiteral("Q"), QStringLiteral("3")},
                              {QStringLiteral("Risque"), QStringLiteral("R"), QStringLiteral("4")}});
    h.identifyActor(QStringLiteral("Alpha"));
    ProjectStore& s = h.store();
    kardo::ActorRecord& alpha = s.actors[2];
    alpha.iterationCount = 1;
    kardo::IterationRecord& it = alpha.iterations[1];
    setIntArray(it.rank, {1, 2, 2, 4});
    setIntArray(it.classStart, {1, 2, 4, 5});
    it.variantCount = 3;
    setIntArray(it.variants[1].whiteCards, {0, 1});
    setIntArray(it.variants[2].whiteCards, {2, 0});
    setIntArray(it.variants[3].whiteCards, {1, 1});
    h.screens().ranks->closeForm();
    s.markSaved();
    h.sink().clear();
}

kardo::ui::ActorBrowser* browser(Harness& h) { return h.screens().browser; }

// A mouse click on a row of a list, as the user makes it.
void clickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    QVERIFY2(item != nullptr, "no such row");
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The browser's "Résult." on variant v of Alpha's ranking.
void takeResults(Harness& h, int v)
{
    h.menu("Rechercheacteur1");
    clickRow(browser(h)->actors(), 1);
    clickRow(browser(h)->iterations(), 0);
    clickRow(browser(h)->variants(), v - 1);
    h.click(browser(h), "Button6");
}

// What variant v of Alpha holds: "text/digits", or "-" for nothing.
QString recorded(Harness& h, int v)
{
    const kardo::RecordedZ* z = h.store().recordedZ(2, 1, v);
    if (z == nullptr)
        return QStringLiteral("-");
    return QString::fromStdString(std::string(z->text.bytes())) + '/' + QString::number(z->digits);
}

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QCheckBox* box(Harness& h, const char* name) { return h.find<QCheckBox>(h.screens().zEntry, name); }

}  // namespace

class RecordedZTest : public QObject {
    Q_OBJECT
private slots:
    void enregistrerRecordsAndReplaces();
    void resultPutsTheRecordedZBack();
    void exportAndSummaryWithEachVariantsZ();
};

void RecordedZTest::enregistrerRecordsAndReplaces()
{
    Harness h;
    setUpArchive(h);
    const ProjectStore& s = h.store();

    // Results in hand, two decimals: "Enregistrer" writes the block and the
    // variant remembers Z as read (a point typed, a comma kept).
    takeResults(h, 1);
    h.menu("N2Chiffresdefaut1");
    h.showWeightsForZ(QStringLiteral(" 6.5"));
    QVERIFY(!s.unsavedChanges);
    h.click(h.screens().zEntry, zs::kEnregistrer);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QVERIFY(fileBytes(QString::fromLatin1(kardo::kResultsLogName)).contains("    Valeur Z : 6,5\r\n"));
    QCOMPARE(recorded(h, 1), QStringLiteral("6,5/2"));
    QCOMPARE(recorded(h, 2), QStringLiteral("-"));
    QVERIFY(s.unsavedChanges);

    // Another Z and Format for the same variant replace them.
    h.menu("N0Chiffres1");
    h.showWeightsForZ(QStringLiteral("3"));
    h.click(h.screens().zEntry, zs::kEnregistrer);
    QCOMPARE(recorded(h, 1), QStringLiteral("3/0"));

    // Results of the interval's current value: that value is recorded.
    takeResults(h, 2);
    h.menu("ValeurdeZ1");
    box(h, zs::kIntervalBox)->click();
    h.type(h.screens().zEntry, zs::kLower, QStringLiteral("2"));
    h.type(h.screens().zEntry, zs::kUpper, QStringLiteral("4"));
    h.click(h.screens().zEntry, zs::kAfficher);
    h.click(h.screens().zEntry, zs::kUp);
    h.click(h.screens().zEntry, zs::kAfficher);
    QCOMPARE(h.text(h.screens().zEntry, zs::kIntervalCurrent), QStringLiteral("2,05"));
    h.click(h.screens().zEntry, zs::kEnregistrer);
    QCOMPARE(recorded(h, 2), QStringLiteral("2,05/0"));

    // Without results in hand (a variant just taken back) nothing is
    // written nor recorded.
    takeResults(h, 3);
    h.menu("ValeurdeZ1");
    h.click(h.screens().zEntry, zs::kEnregistrer);
    QCOMPARE(recorded(h, 3), QStringLiteral("-"));

    // "Sauver" writes each right after its variant's line.
    h.menu("Sauver1");
    h.type(h.screens().saveDialog, names::saveFileName, QStringLiteral("Projet1"));
    h.click(h.screens().saveDialog, "Button1");
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QVERIFY(!s.unsavedChanges);
    const QByteArray file = fileBytes(QStringLiteral("Projet1.pdo"));
    QVERIFY2(file.contains("k 3|\r\nv1 0 1|\r\nz1|3|0|\r\nv2 2 0|\r\nz2|2,05|0|\r\nv3 1 1|\r\ne\r\n"), file.constData());
}

void RecordedZTest::resultPutsTheRecordedZBack()
{
    Harness h;
    setUpArchive(h);
    ProjectStore& s = h.store();
    QVERIFY(s.recordZ(2, 1, 2, kardo::Cp1252View("6,5"), 0));
    s.markSaved();

    // The Z screen in interval mode, as the interviewer left it.
    takeResults(h, 1);
    h.menu("ValeurdeZ1");
    QWidget* z = h.screens().zEntry;
    box(h, zs::kIntervalBox)->click();
    h.type(z, zs::kLower, QStringLiteral("2"));
    h.type(z, zs::kUpper, QStringLiteral("4"));
    const kardo::ZFields before = h.screens().zEntry->fields();

    // A variant without a recorded Z: the Z screen is left as it is.
    takeResults(h, 3);
    QVERIFY(h.screens().zEntry->fields() == before);
    QVERIFY(box(h, zs::kIntervalBox)->isChecked());
    QCOMPARE(s.DecimalDigits, 1);

    // With one: one value, its Z in the field, its Format in the menu; the
    // other modes emptied; nothing calculated until "Afficher".
    takeResults(h, 2);
    QVERIFY(box(h, zs::kSingleBox)->isChecked());
    QVERIFY(!box(h, zs::kIntervalBox)->isChecked());
    QVERIFY(!box(h, zs::kThreeBox)->isChecked());
    QCOMPARE(h.text(z, zs::kSingle), QStringLiteral("6,5"));
    QCOMPARE(h.text(z, zs::kLower), QString());
    QCOMPARE(h.text(z, zs::kUpper), QString());
    QCOMPARE(s.DecimalDigits, 0);
    QVERIFY(h.screens().menu->item(names::menu::format0)->isChecked());
    QVERIFY(!h.screens().menu->item(names::menu::format1)->isChecked());
    QVERIFY(!s.resultsReady);
    QVERIFY(!s.unsavedChanges);

    h.menu("ValeurdeZ1");
    h.click(z, zs::kAfficher);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QVERIFY(s.resultsReady);
    QCOMPARE(static_cast<double>(s.working.zValue.value()), 6.5);
    const kardo::WeightResults expected = kardo::computeWeights(4, s.working, 1);
    for (int t = 1; t <= 4; ++t)
        QCOMPARE(h.ctx().results.normalizedWeight[t].value(), expected.normalizedWeight[t].value());
}

void RecordedZTest::exportAndSummaryWithEachVariantsZ()
{
    Harness h;
    setUpArchive(h);
    ProjectStore& s = h.store();
    QVERIFY(s.recordZ(2, 1, 1, kardo::Cp1252View("5"), 2));
    QVERIFY(s.recordZ(2, 1, 2, kardo::Cp1252View("2,5"), 0));
    takeResults(h, 1);

    // The export dialog: a third way of giving Z, naming what it leaves out.
    h.menu("ExporterPoids1");
    auto* d = h.screens().exportDialog.get();
    QVERIFY(d->isVisible());
    auto* recordedZ = h.find<QRadioButton>(d, "RadioZEnregistre");
    QCOMPARE(recordedZ->text().remove('&'), QStringLiteral("Z enregistré de chaque variante"));
    auto* leftOut = h.find<QLabel>(d, "LabelSansZ");
    QCOMPARE(leftOut->text(), QString());
    h.find<QRadioButton>(d, "RadioTousActeurs")->click();
    recordedZ->click();
    QCOMPARE(leftOut->text(), QStringLiteral("Sans Z enregistré, laissée de côté : Alpha (itération 1, variante 3)"));
    h.find<QComboBox>(d, "ComboFormat")->setCurrentIndex(1);
    const std::optional<std::string> csv = d->composeExport();
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QVERIFY(csv.has_value());
    // Each variant with its own Z, in the Format of the dialog.
    QVERIFY2(csv->find("Alpha,2,1,1,5,1,") != std::string::npos, csv->c_str());
    QVERIFY2(csv->find("Alpha,2,1,2,2.5,1,") != std::string::npos, csv->c_str());
    QVERIFY2(csv->find("Alpha,2,1,3,") == std::string::npos, csv->c_str());
    // One value again: every variant, the label emptied.
    h.find<QRadioButton>(d, "RadioZUnique")->click();
    QCOMPARE(leftOut->text(), QString());
    d->closeForm();

    // The summary window: the same choice beside its Z.
    h.menu("SyntheseActeurs1");
    kardo::ui::ActorsSummaryWindow* w = h.screens().actorsSummary;
    QVERIFY(w->isVisible());
    auto* check = h.find<QCheckBox>(w, "CheckZEnregistreSynthese");
    QCOMPARE(check->text().remove('&'), QStringLiteral("Z enregistré de chaque variante"));
    h.type(w, "EditZSynthese", QString());
    check->click();
    QVERIFY(!h.find<QLineEdit>(w, "EditZSynthese")->isEnabled());
    QCOMPARE(h.find<QLabel>(w, "LabelSansZSynthese")->toolTip(),
             QStringLiteral("Sans Z enregistré, laissée de côté : Alpha (itération 1, variante 3)"));
    h.click(w, "ButtonAfficher");
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QCOMPARE(h.find<QLabel>(w, "LabelCalculs")->text(), QStringLiteral("Calculs : 2"));
    // Criterion 1 of the all-actors group: one value from each variant.
    QCOMPARE(w->rows().front().count, std::uint64_t{2});

    // No variant with a recorded Z: said, nothing calculated.
    for (int v = 1; v <= 3; ++v)
        s.actors[2].iterations[1].variants[v].recordedZ.clear();
    h.click(w, "ButtonAfficher");
    QCOMPARE(h.sink().messages, QStringList{QStringLiteral("Aucune variante n'a de Z enregistré.")});
}

QTEST_MAIN(RecordedZTest)
#include "recorded_z_test.moc"
