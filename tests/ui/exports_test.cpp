// The results that leave Kardo from the desktop: "Exporter les poids…", the
// chart images of "Enregistrer l'image…" and the "Synthèse des acteurs"
// window with its printing and export, on the real screens and the real
// save dialog. Files are read back with Python's own parsers.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QLocale>
#include <QRandomGenerator>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>

#include "shell/MainMenuWindow.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/chart.hpp"
#include "core/print_layout.hpp"
#include "core/summary_layout.hpp"
#include "core/z_sweep.hpp"
#include "files/ExportDialog.hpp"
#include "support/harness.hpp"
#include "support/pdf_queue.hpp"
#include "support/z_screen.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "weights/ActorsSummaryWindow.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;
using kardo::test::runProgram;
namespace ui = kardo::ui;

namespace {

// Answers the standard save dialogs that open while it lives, as a user
// does with the keyboard: the filter chosen with the arrow keys, the name
// typed over the one in the field (or that one kept, kSuggested), Enter,
// and "Yes" to the question whether to replace a file. A dialog still open
// after Enter (the name was not taken) is closed with Escape, the name it
// kept in `leftOpenWith`. With an empty name it cancels with Escape. What
// each dialog offered is kept.
class SaveDialogAnswer {
public:
    static inline const QString kSuggested = QStringLiteral("<suggested>");

    explicit SaveDialogAnswer(QString name, int filterDownKeys = 0)
        : name_(std::move(name)), downKeys_(filterDownKeys)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    int dialogs = 0;
    int replaceQuestions = 0;
    QStringList filters;
    QString suggestedName;
    QString nameAfterFilter;  // the name in the field once the filter was chosen
    QString directory;
    QString leftOpenWith;

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            ++replaceQuestions;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            return;
        }
        auto* d = qobject_cast<QFileDialog*>(w);
        if (d == nullptr || d == last_ || !d->isVisible())
            return;
        last_ = d;
        ++dialogs;
        filters = d->nameFilters();
        directory = d->directory().absolutePath();
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        suggestedName = edit != nullptr ? edit->text() : QString();
        if (name_.isEmpty() || edit == nullptr) {
            QTimer::singleShot(0, d, [d] { QTest::keyClick(d, Qt::Key_Escape); });
            return;
        }
        if (auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int k = 0; k < downKeys_; ++k)
                QTest::keyClick(types, Qt::Key_Down);
        }
        nameAfterFilter = edit->text();
        edit->setFocus();
        if (name_ != kSuggested) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, name_);
        }
        // Pressed once this poll has returned: a question the dialog asks
        // then runs its own loop, where the poll must come again.
        QTimer::singleShot(0, edit, [this, d, edit] {
            QTest::keyClick(edit, Qt::Key_Return);
            if (d->isVisible()) {
                leftOpenWith = edit->text();
                QTest::keyClick(d, Qt::Key_Escape);
            }
        });
    }

    QString name_;
    int downKeys_;
    QTimer timer_;
    QFileDialog* last_ = nullptr;
};

QString coreData(const char* name) { return QStringLiteral(KARDO_CORE_DATA "/") + QString::fromLatin1(name); }

// The small campaign (criteria CT, D;1, R, Q; Émile with two rankings of
// one variant, Zoé with one), opened as the user opens a project.
void openCampaign(Harness& h)
{
    const QString path = h.dir() + QStringLiteral("/campagne.pdo");
    QVERIFY(QFile::copy(coreData("export_campaign.pdo"), path));
    QVERIFY(h.app().openProject(path));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
}

void clickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    QVERIFY2(item != nullptr, "no such row");
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The browser's "Résult." on actor a, iteration i, variant v, then Z on
// the Z screen and "Afficher".
void calculateVariant(Harness& h, int a, int i, int v, const QString& z)
{
    h.menu("Rechercheacteur1");
    ui::ActorBrowser* b = h.screens().browser;
    clickRow(b->actors(), a - 1);
    clickRow(b->iterations(), i - 1);
    b->variants()->selectIndex(v - 1);
    h.click(b, "Button6");
    h.showWeightsForZ(z);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
}

// A file read back by tests/ui/read_back.py.
QJsonArray readBack(const QString& kind, const QString& path)
{
    const auto run = runProgram(kardo::test::tool(QStringLiteral("python3")), {QStringLiteral(KARDO_READ_BACK), kind, path});
    if (run.code != 0)
        qWarning("%s", run.err.constData());
    return QJsonDocument::fromJson(run.out).array();
}

QStringList strings(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& x : v.toArray())
        out << (x.isString() ? x.toString() : QString::number(x.toDouble()));
    return out;
}

// The criterion lines of the results table: number, class, weight and
// normalized weight, with decimal points.
QList<QStringList> tableRows(Harness& h)
{
    QList<QStringList> rows;
    for (const std::string& line : h.screens().results->tableLines()) {
        const QString l = ui::toQ(kardo::Cp1252View(line));
        if (l.isEmpty() || !l.at(0).isDigit())
            continue;
        QStringList cols = l.mid(39).simplified().split(QLatin1Char(' '));
        cols.prepend(l.section(QLatin1Char(' '), 0, 0));
        for (QString& c : cols)
            c.replace(QLatin1Char(','), QLatin1Char('.'));
        rows << cols;
    }
    std::sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) { return a[0].toInt() < b[0].toInt(); });
    return rows;
}

QWidget* exportDialog(Harness& h) { return h.screens().exportDialog; }

// Chooses entry `index` of a combo box with the arrow keys, from its first.
void chooseWithKeys(QComboBox* combo, int index)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int k = 0; k < index; ++k)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

bool exists(const QString& path) { return QFileInfo::exists(path); }

// Worked out by hand for Z = 3, one decimal (Émile: classes 1,1,2,2 and
// 1,2,2,2; Zoé: 1,1,1,2): group, criterion, n, min, median, mean, max.
const QList<QStringList> kHandSummary = {
    {"tous", "1", "3", "10", "12.500", "13.033", "16.6"},
    {"tous", "2", "3", "12.5", "16.700", "19.733", "30"},
    {"tous", "3", "3", "16.7", "30.000", "28.067", "37.5"},
    {"tous", "4", "3", "30", "37.500", "39.167", "50"},
    {"Émile", "1", "2", "10", "11.250", "11.250", "12.5"},
    {"Émile", "2", "2", "12.5", "21.250", "21.250", "30"},
    {"Émile", "3", "2", "30", "33.750", "33.750", "37.5"},
    {"Émile", "4", "2", "30", "33.750", "33.750", "37.5"},
    {"Zoé", "1", "1", "16.6", "16.600", "16.600", "16.6"},
    {"Zoé", "2", "1", "16.7", "16.700", "16.700", "16.7"},
    {"Zoé", "3", "1", "16.7", "16.700", "16.700", "16.7"},
    {"Zoé", "4", "1", "50", "50.000", "50.000", "50"},
};

// The summary window's list as [group, criterion, n, min, median, mean,
// max] with decimal points; the group is carried down from its first line.
QList<QStringList> summaryList(Harness& h)
{
    QList<QStringList> out;
    QString group;
    for (const std::string& line : h.screens().actorsSummary->list()->lines()) {
        const QString l = ui::toQ(kardo::Cp1252View(line));
        if (l.trimmed().isEmpty())
            continue;
        if (!l.left(10).trimmed().isEmpty())
            group = l.left(10).trimmed();
        const QStringList numbers = l.mid(49).simplified().replace(QLatin1Char(','), QLatin1Char('.')).split(' ');
        QStringList row{group, l.mid(11).section(QLatin1Char(' '), 0, 0)};
        row << numbers;
        out << row;
    }
    return out;
}

// The rows of the chart image where a colour is, over all columns: first
// and last, or {-1, -1}.
std::pair<int, int> rowsOfColour(const QImage& image, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The columns where a colour is on one row.
std::pair<int, int> columnsOfColour(const QImage& image, int y, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

QRgb barColour(int criterion)
{
    const kardo::Colour c = kardo::kBarPalette[static_cast<std::size_t>(criterion - 1)];
    return qRgb(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

// "Synthèse des acteurs" for Z and the Format, "Afficher".
void showSummary(Harness& h, const QString& z, int digits)
{
    h.menu("SyntheseActeurs1");
    QWidget* w = h.screens().actorsSummary;
    QVERIFY(w->isVisible());
    h.type(w, "EditZSynthese", z);
    chooseWithKeys(h.find<QComboBox>(w, "ComboFormatSynthese"), digits);
    h.click(w, "ButtonAfficher");
}

// "Enregistrer l'image…" chosen in the chart's context menu, opened by a
// right click on the chart, with `answer` waiting for the save dialog.
void saveChartImage(ui::ChartWindow* chart, SaveDialogAnswer& answer)
{
    QWidget* view = chart->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(view != nullptr);
    bool offered = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* a : menu->actions()) {
            if (a->text() == QStringLiteral("&Enregistrer l'image…")) {
                offered = true;
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        }
    });
    const QPoint at = view->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &event);
    QTRY_COMPARE(answer.dialogs, 1);
    QVERIFY(offered);
}

// The format of a file Kardo wrote, told by its first bytes and first line.
QString formatOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("missing");
    const QByteArray bytes = f.readAll();
    const QByteArray first = bytes.left(bytes.indexOf('\n'));
    if (bytes.startsWith("\x89PNG"))
        return QStringLiteral("png");
    if (bytes.startsWith("<?xml") && bytes.contains("<svg"))
        return QStringLiteral("svg");
    if (bytes.startsWith("["))
        return QStringLiteral("json");
    if (first.contains('\t'))
        return QStringLiteral("tsv");
    if (first.contains(';'))
        return QStringLiteral("csv2");
    return first.contains(',') ? QStringLiteral("csv") : QStringLiteral("unknown");
}

}  // namespace

class ExportsTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsFollowTheProject();
    void exportedRowsAreThoseOfTheResultsTable_data();
    void exportedRowsAreThoseOfTheResultsTable();
    void sweepOverEveryActor();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void nothingToExport();
    void aFileThatCannotBeWrittenIsAnError();
    void choicesNameWhatTheyCover();
    void zScreenCarriedIntoTheDialog_data();
    void zScreenCarriedIntoTheDialog();
    void theFormatGivesTheExtension_data();
    void theFormatGivesTheExtension();
    void chartImagesAsDrawn_data();
    void chartImagesAsDrawn();
    void chartImageNames_data();
    void chartImageNames();
    void summaryOfASmallCampaign();
    void summaryExportedAndStaleAfterNewProject();
    void summaryPrintedOnTheDefaultPrinter();
    void numbersFollowTheRegionalSettings_data();
    void numbersFollowTheRegionalSettings();
    void resultsReportAsPdfFromTheMenu();
    void summaryAsPdf();
    void pdfRefusalsWriteNothing();
};

void ExportsTest::menuItemsFollowTheProject()
{
    Harness h;
    QVERIFY(!h.menuEnabled(names::menu::exportWeights));
    h.newProjectWithCriteria({{{"Prix", "P", "1"}}, {{"Bruit", "B", "2"}}});
    // With the criteria accepted, as "Sauver"; no variant yet for the summary.
    QVERIFY(h.menuEnabled(names::menu::save));
    QVERIFY(h.menuEnabled(names::menu::exportWeights));
    QVERIFY(!h.menuEnabled(names::menu::actorsSummary));

    openCampaign(h);
    QVERIFY(h.menuEnabled(names::menu::exportWeights));
    QVERIFY(h.menuEnabled(names::menu::actorsSummary));
    // The results of no calculation are in hand: their views stay closed.
    QVERIFY(!h.menuEnabled(names::menu::resultsTable));
    QVERIFY(!h.menuEnabled(names::menu::chartByCriterion));

    h.menu("Nouveau1");
    QVERIFY(!h.menuEnabled(names::menu::exportWeights));
    QVERIFY(!h.menuEnabled(names::menu::actorsSummary));
    QVERIFY(!h.menuEnabled(names::menu::resultsMenu));
}

void ExportsTest::exportedRowsAreThoseOfTheResultsTable_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("csv") << 0 << "csv" << "poids.csv";
    QTest::newRow("csv2") << 1 << "csv2" << "poids.csv";
    QTest::newRow("tsv") << 2 << "tsv" << "poids.tsv";
    QTest::newRow("json") << 3 << "json" << "poids.json";
    QTest::newRow("xmcda") << 4 << "xmcda" << "poids.xml";
}

void ExportsTest::exportedRowsAreThoseOfTheResultsTable()
{
    QFETCH(int, format);
    QFETCH(QString, kind);
    QFETCH(QString, file);
    Harness h;
    openCampaign(h);
    // Émile's second ranking, Z = 2,5 with two decimals.
    h.screens().menu->state().setFormat(2);
    calculateVariant(h, 2, 2, 1, QStringLiteral("2,5"));
    const QList<QStringList> table = tableRows(h);
    QCOMPARE(table.size(), 4);

    h.menu("ExporterPoids1");
    QWidget* d = exportDialog(h);
    QVERIFY(d->isVisible());
    // Prefilled from the Z screen and the Format; the current variant chosen.
    QCOMPARE(h.text(d, "EditZ"), QStringLiteral("2,5"));
    QCOMPARE(h.find<QComboBox>(d, "ComboFormat")->currentIndex(), 2);
    QVERIFY(h.find<QRadioButton>(d, "RadioVarianteCourante")->isChecked());
    chooseWithKeys(h.find<QComboBox>(d, "ComboFichier"), format);
    {
        // The name typed without its extension: the format's is added.
        SaveDialogAnswer answer(QStringLiteral("poids"));
        h.click(d, "ButtonExporter");
        QCOMPARE(answer.dialogs, 1);
        QCOMPARE(answer.directory, QDir(h.dir()).absolutePath());
        QCOMPARE(answer.suggestedName, file);
        QCOMPARE(answer.filters.size(), 1);
        QVERIFY(answer.filters[0].endsWith(QStringLiteral("(*.") + QFileInfo(file).suffix() + ')'));
    }
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QVERIFY(!d->isVisible());
    const QJsonArray back = readBack(kind, h.dir() + '/' + file);

    if (kind == QLatin1String("xmcda")) {
        QCOMPARE(back.size(), 4);
        for (int k = 0; k < 4; ++k) {
            const QStringList v = strings(back[k]);
            QCOMPARE(v[1], QStringLiteral("c") + table[k][0]);
            QCOMPARE(v[2], table[k][3]);
        }
        return;
    }
    QCOMPARE(strings(back[0]), (QStringList{"acteur", "num_acteur", "iteration", "variante", "z", "decimales",
                                            "numero", "code", "intitule", "classe", "poids", "poids_norme"}));
    QCOMPARE(back.size(), 5);
    // The title "=Risque" of criterion 3 after an apostrophe where a
    // spreadsheet opens the file.
    const QString risque = kind == QLatin1String("json") ? QStringLiteral("=Risque") : QStringLiteral("'=Risque");
    for (int k = 0; k < 4; ++k) {
        const QStringList r = strings(back[k + 1]);
        // Émile is the second actor of the file.
        QCOMPARE(r.mid(0, 7), (QStringList{"Émile", "2", "2", "1", "2.5", "2", table[k][0]}));
        if (table[k][0] == QLatin1String("3"))
            QCOMPARE(r.mid(7, 2), (QStringList{"R", risque}));
        // Class, weight and normalized weight as the table shows them.
        QCOMPARE(r.mid(9), table[k].mid(1));
    }
}

void ExportsTest::sweepOverEveryActor()
{
    Harness h;
    openCampaign(h);
    h.menu("ExporterPoids1");
    QWidget* d = exportDialog(h);
    // No variant taken back: only the variants of the archive can be chosen.
    QVERIFY(!h.find<QRadioButton>(d, "RadioVarianteCourante")->isEnabled());
    QTest::mouseClick(h.find<QRadioButton>(d, "RadioTousActeurs"), Qt::LeftButton);
    h.find<QRadioButton>(d, "RadioZIntervalle")->click();
    h.type(d, "EditZBas", QStringLiteral("2"));
    h.type(d, "EditZHaut", QStringLiteral("3"));
    h.type(d, "EditZPas", QStringLiteral("0,5"));
    chooseWithKeys(h.find<QComboBox>(d, "ComboFormat"), 1);
    chooseWithKeys(h.find<QComboBox>(d, "ComboFichier"), 3);
    {
        SaveDialogAnswer answer(QStringLiteral("balayage.json"));
        h.click(d, "ButtonExporter");
        QCOMPARE(answer.dialogs, 1);
    }
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    const QJsonArray back = readBack(QStringLiteral("json"), h.dir() + QStringLiteral("/balayage.json"));
    // Three variants, three values of Z, four criteria.
    QCOMPARE(back.size(), 1 + 3 * 3 * 4);
    QMap<QString, int> perZ;
    QStringList zoeAt3;
    for (int k = 1; k < back.size(); ++k) {
        const QStringList r = strings(back[k]);
        ++perZ[r[4]];
        if (r[0] == QStringLiteral("Zoé") && r[4] == QStringLiteral("3"))
            zoeAt3 << r[11];
    }
    QCOMPARE(perZ.keys(), (QStringList{"2", "2.5", "3"}));
    QCOMPARE(perZ.values(), (QList<int>{12, 12, 12}));
    // Zoé (classes 1, 1, 1, 2) for Z = 3, worked out by hand.
    QCOMPARE(zoeAt3, (QStringList{"16.6", "16.7", "16.7", "50"}));
}

void ExportsTest::refusalsWriteNothing_data()
{
    QTest::addColumn<bool>("range");
    QTest::addColumn<QStringList>("fields");  // Z, or LOW, HIGH, STEP
    QTest::addColumn<QString>("message");
    QTest::newRow("below one") << false << QStringList{"0,5"} << "Z doit être un nombre d'au moins 1 : « 0,5 »";
    QTest::newRow("not a number") << false << QStringList{"trois"} << "Z doit être un nombre d'au moins 1 : « trois »";
    QTest::newRow("empty") << false << QStringList{""} << "Z doit être un nombre d'au moins 1 : «  »";
    QTest::newRow("high below low") << true << QStringList{"5", "2", "1"}
                                    << "La borne haute de Z est inférieure à la borne basse : « 2 »";
    QTest::newRow("step zero") << true << QStringList{"2", "5", "0"} << "Le pas de Z doit être positif : « 0 »";
    QTest::newRow("low below one") << true << QStringList{"0", "5", "1"}
                                   << "Z doit être un nombre d'au moins 1 : « 0 »";
    QTest::newRow("too many") << true << QStringList{"1", "20000", "1"}
                              << "L'intervalle de Z donnerait plus de 10000 valeurs : « 1:20000:1 »";
}

void ExportsTest::refusalsWriteNothing()
{
    QFETCH(bool, range);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    Harness h;
    openCampaign(h);
    h.menu("ExporterPoids1");
    QWidget* d = exportDialog(h);
    if (range) {
        h.find<QRadioButton>(d, "RadioZIntervalle")->click();
        h.type(d, "EditZBas", fields[0]);
        h.type(d, "EditZHaut", fields[1]);
        h.type(d, "EditZPas", fields[2]);
    } else {
        h.find<QRadioButton>(d, "RadioZUnique")->click();
        h.type(d, "EditZ", fields[0]);
    }
    const QStringList before = QDir(h.dir()).entryList(QDir::Files);
    SaveDialogAnswer answer(QStringLiteral("jamais.csv"));
    h.click(d, "ButtonExporter");
    QCOMPARE(answer.dialogs, 0);
    QCOMPARE(h.sink().all, QStringList{message});
    QVERIFY(d->isVisible());
    QCOMPARE(QDir(h.dir()).entryList(QDir::Files), before);
}

void ExportsTest::nothingToExport()
{
    Harness h;
    h.newProjectWithCriteria({{{"Prix", "P", "1"}}, {{"Bruit", "B", "2"}}});
    h.sink().clear();
    h.menu("ExporterPoids1");
    QWidget* d = exportDialog(h);
    for (const char* r : {"RadioVarianteCourante", "RadioActeurCourant", "RadioTousActeurs"})
        QVERIFY(!h.find<QRadioButton>(d, r)->isEnabled());
    h.type(d, "EditZ", QStringLiteral("3"));
    SaveDialogAnswer answer(QStringLiteral("vide.csv"));
    h.click(d, "ButtonExporter");
    QCOMPARE(answer.dialogs, 0);
    QCOMPARE(h.sink().all, QStringList{"Rien à exporter : le projet ne contient encore aucune variante."});
    QVERIFY(!exists(h.dir() + QStringLiteral("/vide.csv")));
}

void ExportsTest::aFileThatCannotBeWrittenIsAnError()
{
    Harness h;
    openCampaign(h);
    // A named pipe where the file should go: asked whether to replace it,
    // the user says yes, and the writer refuses what is no regular file.
    const QString fifo = h.dir() + QStringLiteral("/tube.csv");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    h.menu("ExporterPoids1");
    QWidget* d = exportDialog(h);
    h.type(d, "EditZ", QStringLiteral("3"));
    {
        SaveDialogAnswer answer(QStringLiteral("tube.csv"));
        h.click(d, "ButtonExporter");
        QCOMPARE(answer.dialogs, 1);
        QCOMPARE(answer.replaceQuestions, 1);
    }
    QCOMPARE(h.sink().errors.size(), 1);
    QVERIFY2(h.sink().errors[0].contains(QStringLiteral("tube.csv")), qPrintable(h.sink().errors[0]));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    // The dialog stays, for another name.
    QVERIFY(d->isVisible());
}

// Each row choice names what it covers; with nothing chosen in the
// browser, the current actor is the last one of the file, and the export
// of its variants holds that actor.
void ExportsTest::choicesNameWhatTheyCover()
{
    Harness h;
    openCampaign(h);
    h.store().actors[3].name = ui::fromQ(QStringLiteral("Zoé & Cie"));
    h.menu("ExporterPoids1");
    QWidget* d = exportDialog(h);
    const auto shown = [&](const char* name) { return h.find<QRadioButton>(d, name)->accessibleName(); };
    QCOMPARE(shown("RadioVarianteCourante"), QStringLiteral("La variante courante (aucune)"));
    QCOMPARE(shown("RadioActeurCourant"),
             QStringLiteral("Toutes les variantes de l'acteur courant (Zoé & Cie : 1 itération, 1 variante)"));
    QCOMPARE(shown("RadioTousActeurs"), QStringLiteral("Toutes les variantes de tous les acteurs (2 acteurs, 3 variantes)"));
    // The "&" of the name is no mnemonic: the letter after it is not underlined.
    QVERIFY(h.find<QRadioButton>(d, "RadioActeurCourant")->text().contains(QStringLiteral("Zoé && Cie")));
    QVERIFY(h.find<QRadioButton>(d, "RadioActeurCourant")->isChecked());
    h.type(d, "EditZ", QStringLiteral("3"));
    chooseWithKeys(h.find<QComboBox>(d, "ComboFichier"), 3);
    {
        SaveDialogAnswer answer(QStringLiteral("acteur.json"));
        h.click(d, "ButtonExporter");
        QCOMPARE(answer.dialogs, 1);
    }
    const QJsonArray back = readBack(QStringLiteral("json"), h.dir() + QStringLiteral("/acteur.json"));
    QCOMPARE(back.size(), 1 + 4);
    for (int k = 1; k < back.size(); ++k)
        QCOMPARE(strings(back[k]).mid(0, 4), (QStringList{"Zoé & Cie", "3", "1", "1"}));

    // A variant taken back in the browser: it and its actor are named.
    calculateVariant(h, 2, 2, 1, QStringLiteral("3"));
    h.menu("ExporterPoids1");
    QCOMPARE(shown("RadioVarianteCourante"), QStringLiteral("La variante courante (Émile, itération 2, variante 1)"));
    QCOMPARE(shown("RadioActeurCourant"),
             QStringLiteral("Toutes les variantes de l'acteur courant (Émile : 2 itérations, 2 variantes)"));
    // The widest choice fits in the window.
    for (const char* r : {"RadioVarianteCourante", "RadioActeurCourant", "RadioTousActeurs"}) {
        auto* b = h.find<QRadioButton>(d, r);
        QVERIFY2(b->sizeHint().width() <= b->width(), r);
    }
}

void ExportsTest::zScreenCarriedIntoTheDialog_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typed");  // on the Z screen: the value, the bounds or the three values
    QTest::addColumn<QStringList>("offered");  // one value, or LOW and HIGH
    QTest::newRow("one value") << "single" << QStringList{"2.5"} << QStringList{"2,5"};
    QTest::newRow("interval") << "interval" << QStringList{"2", "4"} << QStringList{"2", "4"};
    QTest::newRow("interval, point typed") << "interval" << QStringList{"1.5", "3"} << QStringList{"1,5", "3"};
    // Three values are no sweep: their current value, the first after
    // "Afficher".
    QTest::newRow("three values") << "three" << QStringList{"3", "5", "8"} << QStringList{"3"};
}

// Z as the Z screen has it: one value in "Une valeur", an interval in the
// bounds of the sweep with the step left for the user, focused.
void ExportsTest::zScreenCarriedIntoTheDialog()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, offered);
    using namespace kardo::test::zscreen;
    Harness h;
    openCampaign(h);
    calculateVariant(h, 2, 1, 1, QStringLiteral("7"));
    QWidget* zs = h.screens().zEntry;
    const char* box = mode == QLatin1String("single") ? kSingleBox : mode == QLatin1String("interval") ? kIntervalBox : kThreeBox;
    if (!h.find<QCheckBox>(zs, box)->isChecked())
        h.find<QCheckBox>(zs, box)->click();
    if (mode == QLatin1String("single")) {
        h.type(zs, kSingle, typed[0]);
    } else if (mode == QLatin1String("interval")) {
        h.type(zs, kLower, typed[0]);
        h.type(zs, kUpper, typed[1]);
    } else {
        for (int k = 0; k < 3; ++k)
            h.type(zs, kThree[k], typed[k]);
    }
    h.click(zs, kAfficher);
    h.sink().clear();

    h.menu("ExporterPoids1");
    QWidget* d = exportDialog(h);
    const bool range = offered.size() == 2;
    QCOMPARE(h.find<QRadioButton>(d, "RadioZIntervalle")->isChecked(), range);
    QCOMPARE(h.find<QRadioButton>(d, "RadioZUnique")->isChecked(), !range);
    if (!range) {
        QCOMPARE(h.text(d, "EditZ"), offered[0]);
        QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("EditZ"));
        return;
    }
    QCOMPARE((QStringList{h.text(d, "EditZBas"), h.text(d, "EditZHaut"), h.text(d, "EditZPas")}),
             (QStringList{offered[0], offered[1], QString()}));
    QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("EditZPas"));
    // The step typed where the focus is, Enter: the sweep is exported.
    chooseWithKeys(h.find<QComboBox>(d, "ComboFichier"), 3);
    h.find<QLineEdit>(d, "EditZPas")->setFocus();
    QTest::keyClicks(d->focusWidget(), QStringLiteral("0,5"));
    {
        SaveDialogAnswer answer(QStringLiteral("balayage"));
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        QCOMPARE(answer.dialogs, 1);
    }
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QStringList zs2;
    for (const QJsonValue& row : readBack(QStringLiteral("json"), h.dir() + QStringLiteral("/balayage.json"))) {
        const QString z = strings(row).value(4);
        if (!zs2.contains(z))
            zs2 << z;
    }
    const double low = QString(offered[0]).replace(',', '.').toDouble();
    const double high = QString(offered[1]).replace(',', '.').toDouble();
    QStringList expected{QStringLiteral("z")};
    for (double z = low; z <= high + 1e-9; z += 0.5)
        expected << QString::number(z);
    QCOMPARE(zs2, expected);
}

void ExportsTest::theFormatGivesTheExtension_data()
{
    QTest::addColumn<QString>("window");   // export (json chosen), summary, image (by rank)
    QTest::addColumn<int>("filter");       // Down presses in the dialog's list of types
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("yes");         // the answer to a question
    QTest::addColumn<QString>("question");  // none when empty
    QTest::addColumn<QString>("written");  // none when the dialog stays open
    QTest::addColumn<QString>("format");
    const QString keep = SaveDialogAnswer::kSuggested;
    QTest::newRow("export: bare name") << "export" << 0 << "poids" << true << "" << "poids.json" << "json";
    QTest::newRow("export: its own extension") << "export" << 0 << "poids.JSON" << true << "" << "poids.JSON" << "json";
    QTest::newRow("export: another format's, yes")
        << "export" << 0 << "mismatch.csv" << true << "Remplacer .csv par .json ?" << "mismatch.json" << "json";
    QTest::newRow("export: another format's, no")
        << "export" << 0 << "mismatch.csv" << false << "Remplacer .csv par .json ?" << "" << "";
    QTest::newRow("export: xmcda's") << "export" << 0 << "poids.xml" << true << "Remplacer .xml par .json ?"
                                     << "poids.json" << "json";
    QTest::newRow("export: another ending") << "export" << 0 << "poids.v2" << true << "" << "poids.v2.json" << "json";
    QTest::newRow("export: a final dot") << "export" << 0 << "poids." << true << "" << "poids.json" << "json";
    QTest::newRow("summary: json typed, csv chosen, yes")
        << "summary" << 0 << "synthese.json" << true << "Remplacer .json par .csv ?" << "synthese.csv" << "csv";
    QTest::newRow("summary: json typed, csv chosen, no")
        << "summary" << 0 << "synthese.json" << false << "Remplacer .json par .csv ?" << "" << "";
    QTest::newRow("summary: csv typed, json chosen")
        << "summary" << 3 << "synthese.csv" << true << "Remplacer .csv par .json ?" << "synthese.json" << "json";
    QTest::newRow("summary: csv2 shares csv's extension") << "summary" << 1 << "synthese.csv" << true << ""
                                                          << "synthese.csv" << "csv2";
    QTest::newRow("summary: bare name") << "summary" << 2 << "synthese" << true << "" << "synthese.tsv" << "tsv";
    QTest::newRow("summary: a format it cannot take") << "summary" << 0 << "synthese.xml" << true
                                                      << "Remplacer .xml par .csv ?" << "synthese.csv" << "csv";
    QTest::newRow("summary: the suggested name follows the filter")
        << "summary" << 3 << keep << true << "" << "synthese.json" << "json";
    QTest::newRow("image: svg typed, png chosen, yes")
        << "image" << 0 << "graphique.svg" << true << "Remplacer .svg par .png ?" << "graphique.png" << "png";
    QTest::newRow("image: png typed, svg chosen, no")
        << "image" << 1 << "graphique.png" << false << "Remplacer .png par .svg ?" << "" << "";
    QTest::newRow("image: bare name") << "image" << 1 << "graphique" << true << "" << "graphique.svg" << "svg";
    QTest::newRow("image: an ending it does not know")
        << "image" << 0 << "graphique.jpg" << true << "" << "graphique.jpg.png" << "png";
    QTest::newRow("image: the suggested name follows the filter")
        << "image" << 1 << keep << true << "" << "histogramme-rangs-Émile-i1-v1-z3.svg" << "svg";
}

// One rule in the save dialog of every export: the format chosen gives the
// extension, and a name ending in another format's is asked about.
void ExportsTest::theFormatGivesTheExtension()
{
    QFETCH(QString, window);
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, written);
    QFETCH(QString, format);
    Harness h;
    openCampaign(h);
    std::function<void()> save;
    if (window == QLatin1String("export")) {
        h.menu("ExporterPoids1");
        h.type(exportDialog(h), "EditZ", QStringLiteral("3"));
        chooseWithKeys(h.find<QComboBox>(exportDialog(h), "ComboFichier"), 3);
        save = [&] { h.click(exportDialog(h), "ButtonExporter"); };
    } else if (window == QLatin1String("summary")) {
        showSummary(h, QStringLiteral("3"), 1);
        save = [&] { h.click(h.screens().actorsSummary, "ButtonExporterSynthese"); };
    } else {
        calculateVariant(h, 2, 1, 1, QStringLiteral("3"));
        h.menu("parrang1");
    }
    h.sink().clear();
    h.sink().answer = yes;
    const QStringList before = QDir(h.dir()).entryList(QDir::Files);
    SaveDialogAnswer answer(typed, filter);
    if (save)
        save();
    else
        saveChartImage(h.screens().chartByRank, answer);
    QCOMPARE(answer.dialogs, 1);
    QCOMPARE(h.sink().questions, question.isEmpty() ? QStringList() : QStringList{question});
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    if (written.isEmpty()) {
        // "Non": the dialog stayed open with the name as typed; nothing written.
        QCOMPARE(answer.leftOpenWith, typed);
        QCOMPARE(QDir(h.dir()).entryList(QDir::Files), before);
        return;
    }
    QCOMPARE(answer.leftOpenWith, QString());
    QStringList after = QDir(h.dir()).entryList(QDir::Files);
    for (const QString& f : before)
        after.removeOne(f);
    QCOMPARE(after, QStringList{written});
    QCOMPARE(formatOf(h.dir() + QLatin1Char('/') + written), format);
}

void ExportsTest::chartImagesAsDrawn_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("byCriterion");
    QTest::newRow("by criterion") << names::menu::chartByCriterion << true;
    QTest::newRow("by rank") << names::menu::chartByRank << false;
}

void ExportsTest::chartImagesAsDrawn()
{
    QFETCH(QString, item);
    QFETCH(bool, byCriterion);
    Harness h;
    openCampaign(h);
    calculateVariant(h, 2, 1, 1, QStringLiteral("3"));
    h.menu(item.toLatin1().constData());
    ui::ChartWindow* chart = byCriterion ? static_cast<ui::ChartWindow*>(h.screens().chartByCriterion)
                                       : static_cast<ui::ChartWindow*>(h.screens().chartByRank);
    QVERIFY(chart->isVisible());
    const QString caption = QStringLiteral("Émile, itération 1, variante 1, Z = 3");
    const QString title = byCriterion ? QStringLiteral("Histogramme des Poids Normés (par critère)")
                                      : QStringLiteral("Histogramme des Poids Normés (par rang)");
    const int height = kardo::kChartHeight + kardo::kChartCaptionHeight;

    // The file named in the save dialog; the second filter is SVG.
    {
        SaveDialogAnswer answer(QStringLiteral("graphique"));
        saveChartImage(chart, answer);
        QCOMPARE(answer.filters.size(), 2);
    }
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    const QImage png = QImage(h.dir() + QStringLiteral("/graphique.png"), "png").convertToFormat(QImage::Format_RGB32);
    // The plot as the screen shows it (which has no caption), then under it
    // the caption line: black letters on white.
    QCOMPARE(chart->image().size(), QSize(kardo::kChartWidth, kardo::kChartHeight));
    QCOMPARE(png.size(), QSize(kardo::kChartWidth, height));
    QCOMPARE(png.copy(0, 0, kardo::kChartWidth, kardo::kChartHeight), chart->image());
    int black = 0;
    int other = 0;
    for (int y = kardo::kChartHeight; y < height; ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb p = png.pixel(x, y) & 0xFFFFFF;
            black += p == 0 ? 1 : 0;
            other += p != 0 && p != 0xFFFFFF ? 1 : 0;
        }
    }
    QVERIFY2(black > 100, qPrintable(QString::number(black)));
    QCOMPARE(other, 0);

    {
        SaveDialogAnswer answer(QStringLiteral("graphique"), 1);
        saveChartImage(chart, answer);
    }
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    const QJsonArray svg = readBack(QStringLiteral("svg"), h.dir() + QStringLiteral("/graphique.svg"));
    QCOMPARE(strings(svg).mid(0, 3), (QStringList{"{http://www.w3.org/2000/svg}svg", "350", QString::number(height)}));
    QCOMPARE(svg[4].toString(), title + QStringLiteral(" : ") + caption);
    // One text under the plot: the caption.
    QStringList below;
    for (const QJsonValue& t : svg[5].toArray()) {
        if (t.toArray()[1].toDouble() > kardo::kChartHeight)
            below << t.toArray()[2].toString();
    }
    QCOMPARE(below, QStringList{caption});
}

void ExportsTest::chartImageNames_data()
{
    QTest::addColumn<bool>("byCriterion");
    QTest::addColumn<QString>("actor");
    QTest::addColumn<QString>("z");
    QTest::addColumn<bool>("english");  // English regional settings: a decimal point
    QTest::addColumn<QString>("name");
    QTest::newRow("by rank") << false << "Émile" << "3" << false << "histogramme-rangs-Émile-i2-v1-z3.png";
    QTest::newRow("by criterion, comma Z") << true << "Émile" << "2,5" << false
                                           << "histogramme-criteres-Émile-i2-v1-z2,5.png";
    QTest::newRow("point Z") << false << "Émile" << "2.5" << true << "histogramme-rangs-Émile-i2-v1-z2_5.png";
    QTest::newRow("blank, slash, dot") << false << "a/b c.d" << "3" << false << "histogramme-rangs-a_b_c_d-i2-v1-z3.png";
    QTest::newRow("shell characters") << false << "x&y*?$'\"" << "3" << false
                                      << "histogramme-rangs-x_y_____-i2-v1-z3.png";
    QTest::newRow("letters and a comma kept") << true << "Œil,ça" << "3" << false
                                              << "histogramme-criteres-Œil,ça-i2-v1-z3.png";
}

// The name the save dialog suggests tells the images of several variants
// apart.
void ExportsTest::chartImageNames()
{
    QFETCH(bool, byCriterion);
    QFETCH(QString, actor);
    QFETCH(QString, z);
    QFETCH(bool, english);
    QFETCH(QString, name);
    Harness h;
    if (english)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    openCampaign(h);
    h.store().actors[2].name = ui::fromQ(actor);
    calculateVariant(h, 2, 2, 1, z);
    h.menu(byCriterion ? names::menu::chartByCriterion : names::menu::chartByRank);
    ui::ChartWindow* chart = byCriterion ? static_cast<ui::ChartWindow*>(h.screens().chartByCriterion)
                                       : static_cast<ui::ChartWindow*>(h.screens().chartByRank);
    SaveDialogAnswer answer{QString()};
    saveChartImage(chart, answer);
    QCOMPARE(answer.suggestedName, name);
}

void ExportsTest::summaryOfASmallCampaign()
{
    Harness h;
    openCampaign(h);
    showSummary(h, QStringLiteral("3"), 1);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QCOMPARE(summaryList(h), kHandSummary);

    // The chart of all actors: the scale goes to 55 (the largest maximum is
    // 50), a value v stands at row 179 - ceil(v 160 / 55). Criterion 4 from
    // 30 (row 91) to 50 (row 33): its colour inside the pen, rows 34 to 90,
    // the mean 39,167 (row 65) a black mark across the bar.
    ui::ActorsSummaryWindow* w = h.screens().actorsSummary;
    QImage image = w->chartImage();
    QCOMPARE(rowsOfColour(image, barColour(4)), std::make_pair(34, 90));
    const auto bar = columnsOfColour(image, 40, barColour(4));
    QVERIFY(bar.first > 0);
    QCOMPARE(image.pixel((bar.first + bar.second) / 2, 65) & 0xFFFFFF, 0u);
    // (Rows 20, 60, 100 and 140 carry the scale lines.)
    QCOMPARE(image.pixel((bar.first + bar.second) / 2, 50) & 0xFFFFFF, barColour(4) & 0xFFFFFF);
    // Criterion 1 from 10 (row 149) to 16,6 (row 130).
    QCOMPARE(rowsOfColour(image, barColour(1)), std::make_pair(131, 148));

    // Zoé alone, chosen in the list of groups: criterion 4 is one value, 50
    // (row 33), drawn five rows high up from it.
    chooseWithKeys(h.find<QComboBox>(w, "ComboGroupe"), 2);
    QCOMPARE(h.find<QComboBox>(w, "ComboGroupe")->currentText(), QStringLiteral("Zoé"));
    image = w->chartImage();
    QCOMPARE(rowsOfColour(image, barColour(4)).first, 30);
}

void ExportsTest::summaryExportedAndStaleAfterNewProject()
{
    Harness h;
    openCampaign(h);
    showSummary(h, QStringLiteral("3"), 1);
    QWidget* w = h.screens().actorsSummary;
    // csv, csv2 and tsv, the first three filters; json is the fourth.
    const char* const kinds[] = {"csv", "csv2", "tsv"};
    for (int filter = 0; filter < 3; ++filter) {
        {
            SaveDialogAnswer answer(QStringLiteral("synthese%1").arg(filter), filter);
            h.click(w, "ButtonExporterSynthese");
            QCOMPARE(answer.dialogs, 1);
            QCOMPARE(answer.filters.size(), 4);
        }
        QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
        const QString kind = QString::fromLatin1(kinds[filter]);
        const QJsonArray back =
            readBack(kind, h.dir() + QStringLiteral("/synthese%1.%2").arg(filter).arg(filter == 2 ? "tsv" : "csv"));
        QCOMPARE(strings(back[0]), (QStringList{"groupe", "num_acteur", "numero", "code", "intitule", "n", "min",
                                                "mediane", "moyenne", "max"}));
        QCOMPARE(back.size(), 1 + kHandSummary.size());
        for (int k = 0; k < kHandSummary.size(); ++k) {
            const QStringList r = strings(back[k + 1]);
            QStringList figures{r[0], r[2]};
            figures << r.mid(5);
            QCOMPARE(figures, kHandSummary[k]);
            // The actor's number: 0 for all actors, then the number of its
            // line in the file.
            const QString& group = kHandSummary[k][0];
            const QString number = group == QLatin1String("tous")    ? QStringLiteral("0")
                                   : group == QStringLiteral("Émile") ? QStringLiteral("2")
                                                                      : QStringLiteral("3");
            QCOMPARE(r[1], number);
            if (r[2] == QLatin1String("3"))
                QCOMPARE(r[4], QStringLiteral("'=Risque"));
        }
    }

    // A project opened: the figures belonged to the one in hand.
    const QString again = h.dir() + QStringLiteral("/encore.pdo");
    QVERIFY(QFile::copy(coreData("export_campaign.pdo"), again));
    QVERIFY(h.app().openProject(again));
    QVERIFY(!w->isVisible());
    QCOMPARE(h.screens().actorsSummary->list()->lineCount(), 0);
    showSummary(h, QStringLiteral("3"), 1);
    QCOMPARE(summaryList(h), kHandSummary);

    // "Nouveau": the summary of the project that was in hand is gone.
    h.menu("Nouveau1");
    QVERIFY(!w->isVisible());
    QCOMPARE(h.screens().actorsSummary->list()->lineCount(), 0);
    QVERIFY(h.screens().actorsSummary->rows().empty());
}

void ExportsTest::summaryPrintedOnTheDefaultPrinter()
{
    REQUIRE_PRINT_QUEUE(queue);
    Harness h;
    openCampaign(h);
    // A name of this run for Zoé, to tell this job's file from others.
    QString tag = QStringLiteral("S");
    for (int i = 0; i < 7; ++i)
        tag += QChar(u'A' + static_cast<char16_t>(QRandomGenerator::global()->bounded(26)));
    h.store().actors[3].name = ui::fromQ(tag);
    showSummary(h, QStringLiteral("3"), 1);
    queue.startJobs(1);
    h.click(h.screens().actorsSummary, "ButtonImprimer");
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    const QHash<QString, QString>& pdfs = queue.printed(tag);
    QCOMPARE(pdfs.size(), 1);
    const QStringList lines = kardo::test::textLines(pdfs.begin().value());
    QVERIFY2(lines.contains(QStringLiteral("SYNTHÈSE DES ACTEURS :")), qPrintable(lines.join('\n')));
    // The figures of the list, on paper.
    QVERIFY2(lines.filter(QStringLiteral("13,033")).size() == 1, qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter(tag).size() == 4, qPrintable(lines.join('\n')));
}

void ExportsTest::numbersFollowTheRegionalSettings_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");  // Z typed with the other separator
    QTest::addColumn<QChar>("separator");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "2.5" << QChar(',');
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "2,5" << QChar('.');
}

// The Z field, the results table, the export dialog and the summary list
// write their numbers with the separator of the regional settings, and the
// tables align on it.
void ExportsTest::numbersFollowTheRegionalSettings()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QChar, separator);
    Harness h;
    QLocale::setDefault(locale);
    const QChar other = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const QString z = QStringLiteral("2") + separator + QStringLiteral("5");
    openCampaign(h);
    h.screens().menu->state().setFormat(2);
    calculateVariant(h, 2, 2, 1, typed);
    QCOMPARE(h.text(h.screens().zEntry, names::z::single), z);
    QCOMPARE(h.text(h.screens().results, names::results::z), z);

    // Each weight on the column of its separator (62 and 74).
    int withDecimals = 0;
    for (const std::string& line : h.screens().results->tableLines()) {
        const QString l = ui::toQ(kardo::Cp1252View(line));
        if (l.isEmpty() || !l.at(0).isDigit())
            continue;
        QVERIFY2(!l.mid(39).contains(other), qPrintable(l));
        for (const int column : {62, 74}) {
            // The units in the column before; the separator and the
            // decimals from the column on, or a blank.
            QVERIFY2(l.at(column - 2).isDigit(), qPrintable(l));
            if (l.at(column - 1) == separator) {
                QVERIFY2(l.at(column).isDigit(), qPrintable(l));
                ++withDecimals;
            } else {
                QVERIFY2(l.at(column - 1) == QLatin1Char(' '), qPrintable(l));
            }
        }
    }
    QVERIFY(withDecimals >= 4);

    h.menu("ExporterPoids1");
    QCOMPARE(h.text(exportDialog(h), "EditZ"), z);
    h.click(exportDialog(h), "ButtonAnnuler");

    showSummary(h, QStringLiteral("3"), 1);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QCOMPARE(summaryList(h), kHandSummary);
    // Minimum, median, mean and maximum on their separators' columns 64,
    // 74, 84 and 94: "tous", criterion 1 is 10, 12.500, 13.033, 16.6.
    const QString first = ui::toQ(kardo::Cp1252View(h.screens().actorsSummary->list()->lines().front()));
    QCOMPARE(first.mid(60, 36), QStringLiteral(" 10        12,500    13,033    16,6 ").replace(QLatin1Char(','), separator));
}

namespace {

// The non-blank texts of composed pages, blanks made one, page after page.
QList<QStringList> composedPages(const std::vector<kardo::PrintedDocument>& docs)
{
    QList<QStringList> pages;
    for (const kardo::PrintedDocument& doc : docs) {
        QStringList lines;
        for (const kardo::PrintedText& t : doc.texts) {
            const QString s = ui::toQ(kardo::Cp1252View(t.text)).simplified();
            if (!s.isEmpty())
                lines << s;
        }
        pages << lines;
    }
    return pages;
}

// A PDF file read back: its pages' texts (pdftotext -layout, split at the
// form feeds), its page count and size (pdfinfo), whether every face is
// embedded (pdffonts) and where its first word stands (pdftotext -bbox,
// points from the page's top-left corner).
struct PdfReadBack {
    QList<QStringList> pages;
    QString pageCount;
    QString pageSize;
    QString title;
    bool fontsEmbedded = false;
    QPointF firstWord{-1, -1};
};

PdfReadBack readPdf(const QString& path)
{
    PdfReadBack back;
    QStringList pages = kardo::test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path,
                                                                           QStringLiteral("-")})
                            .text()
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (const QString& page : pages)
        back.pages << kardo::test::textLines(page);
    for (const QString& line : kardo::test::runTool(QStringLiteral("pdfinfo"), {path}).text().split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.startsWith(QLatin1String("Pages:")))
            back.pageCount = value;
        else if (line.startsWith(QLatin1String("Page size:")))
            back.pageSize = value;
        else if (line.startsWith(QLatin1String("Title:")))
            back.title = value;
    }
    const QStringList fonts =
        kardo::test::runTool(QStringLiteral("pdffonts"), {path}).text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    back.fontsEmbedded = fonts.size() > 2;
    for (const QString& row : fonts.mid(2)) {
        const QStringList fields = row.simplified().split(QLatin1Char(' '));
        back.fontsEmbedded = back.fontsEmbedded && fields.size() >= 5 && fields[fields.size() - 5] == QLatin1String("yes");
    }
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    const QRegularExpressionMatch m = word.match(
        kardo::test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}).text());
    if (m.hasMatch())
        back.firstWord = QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return back;
}

QString pdfToolsMissing()
{
    for (const char* name : {"pdftotext", "pdfinfo", "pdffonts"})
        if (kardo::test::tool(QString::fromLatin1(name)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/deps.sh test: poppler-utils)").arg(QLatin1String(name));
    return {};
}

// The pages as composed, on A4, faces embedded, and the first text where the
// printout puts it: its top-left corner in 1/600 inch from the corner of
// the printable area of a common printer (1/4 inch from the left edge,
// 1/2 inch from the top).
void checkPdf(const QString& path, const std::vector<kardo::PrintedDocument>& docs, const QString& title)
{
    const PdfReadBack back = readPdf(path);
    QCOMPARE(back.pageCount, QString::number(docs.size()));
    QVERIFY2(back.pageSize.startsWith(QLatin1String("595")) && back.pageSize.endsWith(QLatin1String("(A4)")),
             qPrintable(back.pageSize));
    QCOMPARE(back.title, title);
    QVERIFY(back.fontsEmbedded);
    QCOMPARE(back.pages, composedPages(docs));
    const kardo::PrintedText& first = docs.front().texts.front();
    const QPointF want(18 + first.x * 72.0 / 600, 36 + first.y * 72.0 / 600);
    QVERIFY2(qAbs(back.firstWord.x() - want.x()) < 1 && qAbs(back.firstWord.y() - want.y()) < 1,
             qPrintable(QStringLiteral("first word at (%1, %2), (%3, %4) wanted")
                            .arg(back.firstWord.x())
                            .arg(back.firstWord.y())
                            .arg(want.x())
                            .arg(want.y())));
}

// "Fichier" opened on the main menu window and an item chosen by its
// mnemonic, as the keyboard does it.
void chooseInFileMenu(Harness& h, Qt::Key mnemonic)
{
    h.screens().menu->showMenu();
    QMenu* fichier = h.screens().menu->submenu("Fichier1");
    QVERIFY(fichier != nullptr);
    fichier->popup(h.screens().menu->mapToGlobal(QPoint(0, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(fichier));
    QTest::keyClick(fichier, mnemonic);
}

}  // namespace

// "Fichier" > "Exporter le rapport en PDF…", usable exactly when "Imprimer"
// > "Tableau des Résultats" is, writes the pages of that printout.
void ExportsTest::resultsReportAsPdfFromTheMenu()
{
    REQUIRE_MACHINE(pdfToolsMissing());
    Harness h;
    const auto sameAsPrinting = [&h](const char* when) {
        QVERIFY2(h.menuEnabled(names::menu::exportReportPdf) == h.menuEnabled(names::menu::printResults), when);
    };
    sameAsPrinting("at start");
    QVERIFY(!h.menuEnabled(names::menu::exportReportPdf));
    h.newProjectWithCriteria({{{"Prix", "P", "1"}}, {{"Bruit", "B", "2"}}});
    sameAsPrinting("criteria accepted");
    openCampaign(h);
    sameAsPrinting("project opened");
    QVERIFY(!h.menuEnabled(names::menu::exportReportPdf));
    calculateVariant(h, 2, 2, 1, QStringLiteral("3"));
    sameAsPrinting("weights calculated");
    QVERIFY(h.menuEnabled(names::menu::exportReportPdf));

    const std::vector<kardo::PrintedDocument> docs = kardo::composeResultsReport(
        h.store(), h.ctx().results.classCount, h.screens().results->tableLines(), ui::decimalSeparator());
    {
        SaveDialogAnswer answer(SaveDialogAnswer::kSuggested);
        chooseInFileMenu(h, Qt::Key_P);
        QCOMPARE(answer.dialogs, 1);
        QCOMPARE(answer.filters, QStringList{QStringLiteral("Documents PDF (*.pdf)")});
        QCOMPARE(answer.suggestedName, QStringLiteral("rapport-Émile-i2-v1-z3.pdf"));
    }
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    const QString path = h.dir() + QStringLiteral("/rapport-Émile-i2-v1-z3.pdf");
    checkPdf(path, docs, QStringLiteral("Tableau des Résultats"));
    QVERIFY(QDir(h.dir()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kardo-tmp")).isEmpty());

    h.menu("Nouveau1");
    sameAsPrinting("new project");
    QVERIFY(!h.menuEnabled(names::menu::exportReportPdf));
}

// The summary window's "Exporter en PDF…": its printed pages.
void ExportsTest::summaryAsPdf()
{
    REQUIRE_MACHINE(pdfToolsMissing());
    Harness h;
    openCampaign(h);
    ui::ActorsSummaryWindow* w = h.screens().actorsSummary;
    h.menu("SyntheseActeurs1");
    // Nothing shown yet: nothing to export.
    {
        SaveDialogAnswer answer(QStringLiteral("jamais"));
        h.click(w, "ButtonExporterPdfSynthese");
        QCOMPARE(answer.dialogs, 0);
    }
    QCOMPARE(h.sink().messages, QStringList{QStringLiteral("Cliquer d'abord sur « Afficher ».")});
    h.sink().clear();

    showSummary(h, QStringLiteral("3"), 1);
    kardo::SummaryPrintHeader header;
    header.z = *kardo::readZValue("3").z;
    header.digits = 1;
    header.calculations = 3;  // Émile's two rankings and Zoé's
    const std::vector<kardo::PrintedDocument> docs =
        kardo::composeSummaryReport(h.store(), w->rows(), header, ui::decimalSeparator());
    {
        SaveDialogAnswer answer(QStringLiteral("campagne-synthese"));
        h.click(w, "ButtonExporterPdfSynthese");
        QCOMPARE(answer.dialogs, 1);
        QCOMPARE(answer.suggestedName, QStringLiteral("synthese.pdf"));
    }
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    checkPdf(h.dir() + QStringLiteral("/campagne-synthese.pdf"), docs, QStringLiteral("Synthèse des acteurs"));
}

// A report that cannot be made asks for no file; a file that cannot be
// written is an error and keeps what it was; a cancelled dialog writes
// nothing.
void ExportsTest::pdfRefusalsWriteNothing()
{
    Harness h;
    openCampaign(h);
    calculateVariant(h, 2, 2, 1, QStringLiteral("3"));
    const QStringList before = QDir(h.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    {
        SaveDialogAnswer answer{QString()};
        h.menu("ExporterRapportPdf1");
        QCOMPARE(answer.dialogs, 1);
    }
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join('\n')));
    QCOMPARE(QDir(h.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);

    // A named pipe where the file should go: replacing it is asked, and the
    // writer refuses what is no regular file.
    const QString fifo = h.dir() + QStringLiteral("/tube.pdf");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    {
        SaveDialogAnswer answer(QStringLiteral("tube.pdf"));
        h.menu("ExporterRapportPdf1");
        QCOMPARE(answer.replaceQuestions, 1);
    }
    QCOMPARE(h.sink().errors.size(), 1);
    QVERIFY2(h.sink().errors[0].contains(QStringLiteral("tube.pdf")), qPrintable(h.sink().errors[0]));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QStringList withPipe = before + QStringList{QStringLiteral("tube.pdf")};
    QStringList after = QDir(h.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    withPipe.sort();
    after.sort();
    QCOMPARE(after, withPipe);
    h.sink().clear();

    // A new actor's ranking has no weights yet: the table in hand is not
    // its own, and no file is asked for.
    h.menu("Ajouter1");
    h.identifyActor(QStringLiteral("Yann"));
    QVERIFY(h.menuEnabled(names::menu::exportReportPdf));
    {
        SaveDialogAnswer answer(QStringLiteral("jamais"));
        h.menu("ExporterRapportPdf1");
        QCOMPARE(answer.dialogs, 0);
    }
    QCOMPARE(h.sink().errors,
             QStringList{QStringLiteral("Rien n'a été exporté : le tableau des résultats n'est pas celui du "
                                        "classement en cours ; calculez d'abord ses poids (« Valeur de Z ... », "
                                        "« Afficher »).")});
    QVERIFY(!QFile::exists(h.dir() + QStringLiteral("/jamais.pdf")));
}

QTEST_MAIN(ExportsTest)
#include "exports_test.moc"
