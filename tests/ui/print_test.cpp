// The printed reports on a real printer: the default printer of the tests'
// own CUPS server, a queue that writes each job as a PDF file (ctest starts
// it, tests/print);
// the files are read back as text and as placed words. Also the refusals:
// no default printer, a printer that cannot be found, is stopped or refuses
// jobs. Without CUPS the tests that need it are skipped, unless CI=true, where
// they fail.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "shell/MainMenuWindow.hpp"
#include "core/layout.hpp"
#include "core/numbers.hpp"
#include "core/print_layout.hpp"
#include "core/ranking.hpp"
#include "core/weights.hpp"
#include "kit/printing.hpp"
#include "shell/workflow.hpp"
#include "kit/report_pdf.hpp"
#include "pages/pdf_report.hpp"
#include "entry/RankTableScreen.hpp"
#include "support/harness.hpp"
#include "support/pdf_queue.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;
using kardo::test::findPdfQueue;
using kardo::test::runTool;
using kardo::test::textLines;
namespace ui = kardo::ui;

namespace {

// A tag of this run, carried by the documents so that their files are told
// from any other's.
QString runTag()
{
    QString tag = QStringLiteral("Q");
    for (int i = 0; i < 7; ++i)
        tag += QChar(u'A' + static_cast<char16_t>(QRandomGenerator::global()->bounded(26)));
    return tag;
}

QStringList composedLines(const kardo::PrintedDocument& doc)
{
    QStringList lines;
    for (const kardo::PrintedText& t : doc.texts) {
        const QString s = ui::toQ(kardo::Cp1252View(t.text)).simplified();
        if (!s.isEmpty())
            lines << s;
    }
    return lines;
}

// Every line of the page as it stands on paper: the left and top edges of
// its words (points), from pdftotext -bbox.
struct PlacedLine {
    double x = 0;
    double y = 0;
    QString text;
};

QList<PlacedLine> placedLines(const QString& pdf)
{
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).text();
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QList<PlacedLine> lines;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double x = m.captured(1).toDouble();
        const double y = m.captured(2).toDouble();
        QString w = m.captured(3);
        w.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        w.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
        w.replace(QLatin1String("&amp;"), QLatin1String("&"));
        auto line = std::find_if(lines.begin(), lines.end(), [y](const PlacedLine& l) { return qAbs(l.y - y) < 0.5; });
        if (line == lines.end()) {
            lines.append(PlacedLine{x, y, w});
        } else if (x < line->x) {
            line->x = x;
            line->text = w + QLatin1Char(' ') + line->text;
        } else {
            line->text += QLatin1Char(' ') + w;
        }
    }
    std::sort(lines.begin(), lines.end(), [](const PlacedLine& a, const PlacedLine& b) { return a.y < b.y; });
    return lines;
}

int leadingBlanks(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? 0 : static_cast<int>(first);
}

// Places in points against the composed device units: one unit is 1/600
// inch, and a character of the fixed-pitch font is 0.6 of its point size
// wide.
// The first text is placed by its top-left corner from the corner of the
// printable area.
void checkPlacement(const kardo::PrintedDocument& doc, const QString& pdf, const QString& printer)
{
    std::vector<const kardo::PrintedText*> texts;
    for (const kardo::PrintedText& t : doc.texts)
        if (!ui::toQ(kardo::Cp1252View(t.text)).simplified().isEmpty())
            texts.push_back(&t);
    const QList<PlacedLine> lines = placedLines(pdf);
    QCOMPARE(lines.size(), static_cast<qsizetype>(texts.size()));
    const kardo::PrintedText& first = *texts.front();
    const QPrinter device(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
    const QPointF corner = device.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const QPointF firstAt = corner + QPointF(first.x + leadingBlanks(first.text) * 0.6 * first.pointSize * 600 / 72,
                                             first.y) * 72.0 / 600.0;
    QVERIFY2(qAbs(lines.front().x - firstAt.x()) < 1 && qAbs(lines.front().y - firstAt.y()) < 1,
             qPrintable(QStringLiteral("first text at (%1, %2) pt, (%3, %4) wanted")
                            .arg(lines.front().x)
                            .arg(lines.front().y)
                            .arg(firstAt.x())
                            .arg(firstAt.y())));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const kardo::PrintedText& t = *texts[i];
        const PlacedLine& l = lines[static_cast<qsizetype>(i)];
        const double wantY = (t.y - first.y) * 72.0 / 600.0;
        const double wantX = (t.x - first.x) * 72.0 / 600.0 +
                             (leadingBlanks(t.text) - leadingBlanks(first.text)) * 0.6 * t.pointSize;
        QVERIFY2(qAbs((l.y - lines.front().y) - wantY) < 0.6,
                 qPrintable(QStringLiteral("row of \"%1\": %2 pt below the first, %3 wanted")
                                .arg(l.text)
                                .arg(l.y - lines.front().y)
                                .arg(wantY)));
        // Glyph advances are rounded to whole device pixels: 1 % slack.
        QVERIFY2(qAbs((l.x - lines.front().x) - wantX) < 0.6 + 0.01 * qAbs(wantX),
                 qPrintable(QStringLiteral("column of \"%1\": %2 pt right of the first, %3 wanted")
                                .arg(l.text)
                                .arg(l.x - lines.front().x)
                                .arg(wantX)));
    }
}

// The criteria of the project: number k, code "C" k, and a title of the
// given length (criterion 1's carries the tag).
void putCriteria(kardo::ProjectStore& st, int n, const QString& tag, int titleLength = 20)
{
    st.clearCriteria();
    for (int k = 1; k <= n; ++k) {
        QString title = QStringLiteral("Critère n°%1 ").arg(k);
        if (k == 1)
            title += tag + QLatin1Char(' ');
        while (title.size() < titleLength)
            title += QChar(u'a' + static_cast<char16_t>(title.size() % 26));
        st.criteria[k].title = ui::fromQ(title.left(titleLength));
        st.criteria[k].code = kardo::Cp1252View("C" + kardo::decimal(k));
        st.criteria[k].number = kardo::Cp1252View(kardo::decimal(k));
    }
    st.criteriaCount = n;
}

// A project of n criteria ranked in `classes` classes taken in turn
// (criterion t in class (t - 1) mod classes + 1, so the table order is not
// the numbers' order), computed and shown as "Afficher" leaves it, with the
// menu items enabled as at that point.
void calculated(Harness& h, int n, int classes, const QString& tag)
{
    kardo::ProjectStore& st = h.store();
    putCriteria(st, n, tag);
    h.screens().menu->state().setFormat(2);
    st.working.actorName = ui::fromQ(tag);
    st.cursor.currentIteration = 2;
    st.cursor.currentVariant = 3;
    for (int t = 1; t <= n; ++t)
        st.working.enteredClass[t] = (t - 1) % classes + 1;
    QCOMPARE(kardo::deriveRanks(n, st.working.enteredClass, st.working.rank, nullptr), kardo::RankingCheck::Ok);
    QCOMPARE(kardo::deriveClassStarts(n, st.working.rank, st.working.classStart), classes);
    for (int c = 1; c < classes; ++c)
        st.working.whiteCards[c] = c % 3;
    st.working.zValue = 7.5L;
    h.ctx().results = kardo::computeWeights(st);
    QCOMPARE(h.ctx().results.classCount, classes);
    st.resultsReady = true;
    ui::workflow::fillResultsDisplays(h.app().shell());
    h.screens().menu->state().report(ui::MenuEvent::CriteriaAccepted);
    h.screens().menu->state().report(ui::MenuEvent::WeightsCalculated);
}

// What the refusals must leave as it was.
QStringList snapshot(Harness& h)
{
    const kardo::ProjectStore& st = h.store();
    QStringList s;
    s << QStringLiteral("criteria %1 format %2/%3 actors %4 cursor %5.%6.%7")
             .arg(st.criteriaCount)
             .arg(st.DecimalDigits)
             .arg(st.DecimalScale)
             .arg(st.actorCount)
             .arg(st.cursor.currentActor)
             .arg(st.cursor.currentIteration)
             .arg(st.cursor.currentVariant);
    for (int k = 1; k <= kardo::kCriteriaSlots; ++k)
        s << ui::toQ(st.criteria[k].number.text()) + QLatin1Char('|') + ui::toQ(st.criteria[k].code.text()) +
                 QLatin1Char('|') + ui::toQ(st.criteria[k].title.text());
    s << ui::toQ(st.working.actorName.text()) + QLatin1Char(' ') +
             ui::utf8(kardo::formatGeneral7(st.working.zValue, ','));
    for (int t = 1; t <= kardo::kEntries; ++t)
        s << QStringLiteral("%1 %2 %3 %4")
                 .arg(st.working.enteredClass[t])
                 .arg(st.working.rank[t])
                 .arg(st.working.classStart[t])
                 .arg(st.working.whiteCards[t]);
    s << QStringLiteral("classes %1").arg(h.ctx().results.classCount);
    for (const std::string& l : h.screens().results->tableLines())
        s << ui::toQ(kardo::Cp1252View(l));
    for (const char* item : {names::menu::printMenu, names::menu::printCriteria, names::menu::printResults, names::menu::save, names::menu::editMenu, names::menu::zValue})
        s << QStringLiteral("%1 %2").arg(QString::fromLatin1(item)).arg(h.menuEnabled(item));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            s << QStringLiteral("shown ") + w->objectName();
    return s;
}

// Puts a printer lookup in place for one test and takes it away after.
struct LookupInPlace {
    explicit LookupInPlace(ui::PrinterLookup lookup) { ui::setPrinterLookup(std::move(lookup)); }
    ~LookupInPlace() { ui::setPrinterLookup({}); }
};

// A queue of this test on the tests' print server, removed at the end. Its
// jobs would land in a folder of their own, which none should reach.
struct TemporaryQueue {
    QString name = QStringLiteral("KardoEssai%1").arg(QCoreApplication::applicationPid());
    QTemporaryDir folder;
    bool created = false;
    bool create()
    {
        created = runTool(QStringLiteral("lpadmin"),
                          {QStringLiteral("-p"), name, QStringLiteral("-v"),
                           QLatin1String(kardo::test::kPdfScheme) + folder.path(), QStringLiteral("-m"),
                           QStringLiteral("raw")})
                      .code == 0;
        return created;
    }
    // Puts the queue in the state the commands give it ("cupsenable",
    // "cupsreject", ...); false when one of them fails.
    bool setState(const QStringList& commands) const
    {
        for (const QString& command : commands)
            if (runTool(command, {name}).code != 0)
                return false;
        return true;
    }
    // What reached the queue: the jobs it holds and the files it wrote,
    // empty when nothing did.
    QString reached() const
    {
        QString jobs = runTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), name}).text().trimmed();
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        if (!files.isEmpty())
            jobs += QStringLiteral(" files: ") + files.join(QLatin1Char(' '));
        return jobs;
    }
    ~TemporaryQueue()
    {
        if (created)
            runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
    }
};

// The temporary queue of a test, as `queue`, in the state the commands of
// the QStringList that follows give it: the test is skipped without the
// tests' print server (failed in CI), failed when the queue cannot be set.
#define REQUIRE_TEMPORARY_QUEUE(queue, ...)                                                             \
    REQUIRE_MACHINE(findPdfQueue().problem);                                                         \
    TemporaryQueue queue;                                                                              \
    REQUIRE_MACHINE(queue.create() ? QString() : QStringLiteral("cannot create a queue on the print server")); \
    QVERIFY2(queue.setState(__VA_ARGS__), "the print server did not set the state of the queue")

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void criteriaListOnPaper();
    void resultsReportOnPaper_data();
    void resultsReportOnPaper();
    void pdfReportLaidOutAsThePrintout();
    void noPrinterToPrintOn_data();
    void noPrinterToPrintOn();
    void queueNotReady_data();
    void queueNotReady();
    void nothingAfterAFailedCalculation();
    void nothingForARankingWithoutItsWeights();
};

// 49 criteria with titles of 80 characters: the longest list, all of it on
// the page, one row apart between two rules of 100 "=".
void PrintTest::criteriaListOnPaper()
{
    REQUIRE_PRINT_QUEUE(queue);
    Harness h;
    const QString tag = runTag();
    putCriteria(h.store(), 49, tag, 80);
    h.screens().menu->state().report(ui::MenuEvent::CriteriaAccepted);

    queue.startJobs();
    h.screens().menu->item(names::menu::printCriteria)->trigger();
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));

    const QHash<QString, QString>& pdfs = queue.printed(tag);
    QCOMPARE(pdfs.size(), 1);
    const QStringList lines = textLines(pdfs.begin().value());
    QCOMPARE(lines.size(), 52);
    QCOMPARE(lines.front(), QStringLiteral("LISTE DES CRITÈRES : Numéro - (Code) Intitulé"));
    QCOMPARE(lines[1], QString(100, QLatin1Char('=')));
    for (int k = 1; k <= 49; ++k) {
        const kardo::CriterionRecord& c = h.store().criteria[k];
        QCOMPARE(lines[k + 1], QStringLiteral("%1 - (%2) %3")
                                   .arg(ui::toQ(c.number.text()), ui::toQ(c.code.text()), ui::toQ(c.title.text()))
                                   .simplified());
    }
    QCOMPARE(lines.back(), QString(100, QLatin1Char('=')));
    checkPlacement(kardo::composeCriteriaList(h.store()).front(), pdfs.begin().key(), queue.printer());
}

void PrintTest::resultsReportOnPaper_data()
{
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("classes");
    QTest::newRow("30 criteria: one page") << 30 << 4;
    QTest::newRow("31 criteria in 5 classes: two pages") << 31 << 5;
}

// The report as the results table holds it: header, the table lines in
// table order and the closing lines; from 31 criteria on two documents,
// page 1 ending after table line P - 1 (P = 30 + classes / 2).
void PrintTest::resultsReportOnPaper()
{
    QFETCH(int, criteria);
    QFETCH(int, classes);
    REQUIRE_PRINT_QUEUE(queue);
    Harness h;
    const QString tag = runTag();
    calculated(h, criteria, classes, tag);
    if (QTest::currentTestFailed())
        return;
    const std::vector<std::string> table = h.screens().results->tableLines();
    const int shown = criteria + classes - 1;
    QCOMPARE(static_cast<int>(table.size()), shown + 2);

    queue.startJobs();
    h.screens().menu->item(names::menu::printResults)->trigger();
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));

    const bool twoPages = criteria > 30;
    const QHash<QString, QString>& pdfs = queue.printed(tag, twoPages ? 2 : 1);
    QCOMPARE(pdfs.size(), twoPages ? 2 : 1);

    // Pages in order, by their titles.
    QStringList files = pdfs.keys();
    std::sort(files.begin(), files.end(), [&](const QString& a, const QString& b) {
        return textLines(pdfs[a]).front() < textLines(pdfs[b]).front();
    });
    const std::vector<kardo::PrintedDocument> docs =
        kardo::composeResultsReport(h.store(), classes, table, ui::decimalSeparator());
    QCOMPARE(docs.size(), static_cast<std::size_t>(files.size()));

    const QString header[] = {
        QStringLiteral("Acteur : %1 Iteration : 2 Variante : 3").arg(tag),
        QStringLiteral("Format : 2"),
        QStringLiteral("Valeur Z : 7,5"),
    };
    const QString equals(twoPages ? 100 : 80, QLatin1Char('='));
    const QString underscores(80, QLatin1Char('_'));
    const QString resultsTitle = QStringLiteral("RÉSULTATS :");
    const QString columns =
        QStringLiteral("Numéro - (Code) Intitulé Rang Intervalle P. Non Nor. P. Normés");
    const QString total = QStringLiteral("100");
    auto row = [&](int k) { return ui::toQ(kardo::Cp1252View(table[static_cast<std::size_t>(k)])).simplified(); };

    QList<QStringList> pages;
    for (const QString& f : files)
        pages << textLines(pdfs[f]);
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList& lines = pages[p];
        QCOMPARE(lines, composedLines(docs[static_cast<std::size_t>(p)]));
        const QStringList head = {header[0], header[1], header[2], equals, resultsTitle, columns, underscores};
        QCOMPARE(lines.mid(1, 7), head);
        checkPlacement(docs[static_cast<std::size_t>(p)], files[p], queue.printer());
    }
    if (!twoPages) {
        QCOMPARE(pages[0].front(), QStringLiteral("RAPPORT D'ACTIVITÉ :"));
        QStringList rows;
        for (int k = 0; k < shown; ++k)
            rows << row(k);
        const QStringList closing = {underscores, total, equals};
        QCOMPARE(pages[0].mid(8), rows + closing);
        return;
    }
    const int split = 30 + classes / 2;
    QCOMPARE(pages[0].front(), QStringLiteral("RAPPORT D'ACTIVITÉ (Page 1) :"));
    QCOMPARE(pages[1].front(), QStringLiteral("RAPPORT D'ACTIVITÉ (Page 2) :"));
    QStringList rows1;
    QStringList rows2;
    for (int k = 0; k < shown; ++k)
        (k < split ? rows1 : rows2) << row(k);
    QCOMPARE(pages[0].mid(8), rows1 + QStringList(equals));
    const QStringList closing = {underscores, total, equals};
    QCOMPARE(pages[1].mid(8), rows2 + closing);
    // The split falls inside the last class (criteria 5, 10, ..., 30):
    // page 1 ends with criterion 15, page 2 starts with criterion 20.
    QVERIFY(pages[0].at(pages[0].size() - 2).startsWith(QStringLiteral("15 - (C15)")));
    QVERIFY(pages[1].at(8).startsWith(QStringLiteral("20 - (C20)")));
}

// The PDF of the report against its printout on the tests' printer, an A4
// page whose printable area is that of a common printer: every word at the
// same place on each page.
void PrintTest::pdfReportLaidOutAsThePrintout()
{
    REQUIRE_PRINT_QUEUE(queue);
    Harness h;
    const QString tag = runTag();
    calculated(h, 31, 5, tag);
    if (QTest::currentTestFailed())
        return;
    queue.startJobs();
    h.screens().menu->item(names::menu::printResults)->trigger();
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    const QHash<QString, QString>& printed = queue.printed(tag, 2);
    QCOMPARE(printed.size(), 2);
    QStringList files = printed.keys();
    std::sort(files.begin(), files.end(), [&](const QString& a, const QString& b) {
        return textLines(printed[a]).front() < textLines(printed[b]).front();
    });

    const std::vector<kardo::PrintedDocument> docs = ui::currentResultsReport(
        h.ctx(), ui::ReportOutput::Pdf, h.screens().results->tableLines(), h.screens().zEntry->calculationFailure());
    QCOMPARE(docs.size(), std::size_t{2});
    QTemporaryDir dir;
    for (int p = 0; p < 2; ++p) {
        // Each page as a document of its own, to be read as the printed one.
        const std::optional<QByteArray> pdf = kardo::pages::pdfOfPages({docs[static_cast<std::size_t>(p)]},
                                                                       QStringLiteral("Tableau des Résultats"));
        QVERIFY(pdf.has_value());
        const QString path = dir.filePath(QStringLiteral("page%1.pdf").arg(p + 1));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(*pdf), pdf->size());
        file.close();
        const QList<PlacedLine> onPaper = placedLines(files[p]);
        const QList<PlacedLine> inPdf = placedLines(path);
        QCOMPARE(inPdf.size(), onPaper.size());
        for (qsizetype i = 0; i < inPdf.size(); ++i) {
            QCOMPARE(inPdf[i].text, onPaper[i].text);
            QVERIFY2(qAbs(inPdf[i].x - onPaper[i].x) < 0.5 && qAbs(inPdf[i].y - onPaper[i].y) < 0.5,
                     qPrintable(QStringLiteral("\"%1\" at (%2, %3) in the PDF, (%4, %5) on paper")
                                    .arg(inPdf[i].text)
                                    .arg(inPdf[i].x)
                                    .arg(inPdf[i].y)
                                    .arg(onPaper[i].x)
                                    .arg(onPaper[i].y)));
        }
    }
}

void PrintTest::noPrinterToPrintOn_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("error");
    const QString none = QStringLiteral("Aucune imprimante par défaut n'est installée : impression impossible.");
    const QString missing =
        QStringLiteral("L'imprimante par défaut « Kardo Absente » est introuvable : impression impossible.");
    QTest::newRow("criteria list, no default printer") << QByteArray(names::menu::printCriteria) << QString() << none;
    QTest::newRow("results, no default printer") << QByteArray(names::menu::printResults) << QString() << none;
    QTest::newRow("criteria list, printer gone") << QByteArray(names::menu::printCriteria) << QStringLiteral("Kardo Absente")
                                                 << missing;
    QTest::newRow("results, printer gone") << QByteArray(names::menu::printResults) << QStringLiteral("Kardo Absente") << missing;
}

// A French error box and nothing else: the program goes on as it was.
void PrintTest::noPrinterToPrintOn()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, printer);
    QFETCH(QString, error);
    Harness h;
    calculated(h, 6, 3, runTag());
    if (QTest::currentTestFailed())
        return;
    LookupInPlace lookup([printer] { return printer; });
    const QStringList before = snapshot(h);
    h.menu(item.constData());
    QCOMPARE(h.sink().errors, QStringList{error});
    QVERIFY(h.sink().messages.isEmpty());
    QCOMPARE(snapshot(h), before);
}

void PrintTest::queueNotReady_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("error");
    const QString refuses = QStringLiteral("L'imprimante « %1 » n'accepte pas de travaux d'impression : impression impossible.");
    const QString stopped = QStringLiteral("L'imprimante « %1 » est arrêtée ou en erreur : impression impossible.");
    // setup: the two commands that put the queue in its state
    QTest::newRow("criteria list, refuses jobs") << QByteArray(names::menu::printCriteria) << QStringLiteral("cupsenable cupsreject") << refuses;
    QTest::newRow("results, refuses jobs") << QByteArray(names::menu::printResults) << QStringLiteral("cupsenable cupsreject") << refuses;
    QTest::newRow("criteria list, stopped") << QByteArray(names::menu::printCriteria) << QStringLiteral("cupsaccept cupsdisable") << stopped;
    QTest::newRow("results, stopped") << QByteArray(names::menu::printResults) << QStringLiteral("cupsaccept cupsdisable") << stopped;
}

// A queue that exists but would lose or hold the job: refused before any
// job is sent.
void PrintTest::queueNotReady()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, setup);
    QFETCH(QString, error);
    REQUIRE_TEMPORARY_QUEUE(queue, setup.split(QLatin1Char(' ')));

    Harness h;
    calculated(h, 6, 3, runTag());
    if (QTest::currentTestFailed())
        return;
    LookupInPlace lookup([&queue] { return queue.name; });
    const QStringList before = snapshot(h);
    h.menu(item.constData());
    QCOMPARE(h.sink().errors, QStringList{error.arg(queue.name)});
    QCOMPARE(snapshot(h), before);
    QCOMPARE(queue.reached(), QString());
}

// A calculation that failed leaves the results table empty: "Tableau des
// Résultats" then sends no job and says why.
void PrintTest::nothingAfterAFailedCalculation()
{
    REQUIRE_TEMPORARY_QUEUE(queue, {QStringLiteral("cupsenable"), QStringLiteral("cupsaccept")});

    Harness h;
    calculated(h, 6, 3, runTag());
    if (QTest::currentTestFailed())
        return;
    // "Afficher" on the Z screen for a ranking of one class, as only a
    // project file can give: the calculation fails.
    kardo::ProjectStore& st = h.store();
    for (int t = 1; t <= 6; ++t)
        st.working.enteredClass[t] = 1;
    QCOMPARE(kardo::deriveRanks(6, st.working.enteredClass, st.working.rank, nullptr), kardo::RankingCheck::SingleRank);
    kardo::deriveClassStarts(6, st.working.rank, st.working.classStart);
    QWidget* z = h.screens().zEntry;
    h.find<QCheckBox>(z, names::z::singleMode)->click();
    h.type(z, names::z::single, QStringLiteral("5"));
    h.click(z, names::z::show);
    QCOMPARE(h.sink().errors.size(), 1);
    const QString cause = h.sink().errors.front();
    QVERIFY(h.screens().results->tableLines().empty());
    QVERIFY(h.menuEnabled(names::menu::printResults));

    LookupInPlace lookup([&queue] { return queue.name; });
    h.sink().clear();
    h.menu("Rsultats1");
    QCOMPARE(h.sink().errors,
             QStringList{QStringLiteral("Rien n'a été imprimé : le dernier calcul des poids a échoué.\n") + cause});
    QCOMPARE(queue.reached(), QString());

    // A calculation that succeeds again forgets the failure.
    calculated(h, 6, 3, runTag());
    h.click(z, names::z::show);
    h.sink().clear();
    QVERIFY(!h.screens().results->tableLines().empty());
    QVERIFY(h.screens().zEntry->calculationFailure().empty());
}

// A new actor's ranking has no weights yet while the results table still
// holds the last actor's: "Tableau des Résultats" would print that table
// under the new actor's name. It sends no job and says why.
void PrintTest::nothingForARankingWithoutItsWeights()
{
    REQUIRE_TEMPORARY_QUEUE(queue, {QStringLiteral("cupsenable"), QStringLiteral("cupsaccept")});

    Harness h;
    calculated(h, 6, 3, runTag());
    if (QTest::currentTestFailed())
        return;
    h.menu("Ajouter1");
    h.identifyActor(QStringLiteral("Zoé"));
    QVERIFY(h.screens().ranks->isVisible());
    QVERIFY(!h.screens().results->tableLines().empty());
    QVERIFY(h.menuEnabled(names::menu::printResults));

    LookupInPlace lookup([&queue] { return queue.name; });
    h.sink().clear();
    const QStringList before = snapshot(h);
    h.menu("Rsultats1");
    QCOMPARE(h.sink().errors,
             QStringList{QStringLiteral("Rien n'a été imprimé : le tableau des résultats n'est pas celui du "
                                        "classement en cours ; calculez d'abord ses poids (« Valeur de Z ... », "
                                        "« Afficher »).")});
    QCOMPARE(snapshot(h), before);
    QCOMPARE(queue.reached(), QString());
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
