// Long work shows its progress: the export window and the summary window
// calculate under a progress dialog with "Annuler", shown beyond about half
// a second. A cancelled export writes nothing and leaves the file there as
// it was; a cancelled summary leaves the one shown. The tests cancel at the
// first report of the calculation, not after a time.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "shell/MainMenuWindow.hpp"
#include "kit/progress.hpp"
#include "kit/widgets.hpp"
#include "files/ExportDialog.hpp"
#include "support/harness.hpp"
#include "weights/ActorsSummaryWindow.hpp"

using kardo::test::Harness;
using kardo::ui::WorkProgress;

namespace {

// What the calculation's dialog went through; cancels at the report
// numbered `cancelAt` (from 1; 0 for never).
struct Watch {
    explicit Watch(int cancelAt) : cancelAt_(cancelAt)
    {
        WorkProgress::setObserver([this](QProgressDialog& d) {
            ++reports;
            values << d.value();
            maximum = d.maximum();
            minimumDuration = d.minimumDuration();
            modal = d.windowModality() == Qt::ApplicationModal;
            for (QPushButton* b : d.findChildren<QPushButton*>())
                buttons << b->text();
            // "Annuler" pressed as the user presses it.
            if (reports == cancelAt_)
                for (QPushButton* b : d.findChildren<QPushButton*>())
                    b->click();
        });
    }
    ~Watch() { WorkProgress::setObserver({}); }
    int reports = 0;
    QList<int> values;
    int maximum = 0;
    int minimumDuration = 0;
    bool modal = false;
    QStringList buttons;

private:
    int cancelAt_;
};

// Any save dialog that comes up, counted and closed.
struct SaveDialogs {
    SaveDialogs()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                d->reject();
            }
        });
        timer.start(20);
    }
    QTimer timer;
    int shown = 0;
};

void openCampaign(Harness& h)
{
    const QString path = h.dir() + QStringLiteral("/campagne.pdo");
    QVERIFY(QFile::copy(QStringLiteral(KARDO_TEST_DATA "/../../core/data/export_campaign.pdo"), path));
    QVERIFY(h.app().openProject(path));
    QCOMPARE(h.sink().all, QStringList());
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ProgressTest : public QObject {
    Q_OBJECT
private slots:
    void cancelledExportWritesNothing();
    void exportReportsToTheEnd();
    void cancelledSummaryLeavesTheOneShown();
};

void ProgressTest::cancelledExportWritesNothing()
{
    Harness h;
    openCampaign(h);
    const QString existing = h.dir() + QStringLiteral("/poids.csv");
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ancien\n");
    }
    const QStringList before = QDir(h.dir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    h.menu("ExporterPoids1");
    QWidget* d = h.screens().exportDialog;
    h.find<QRadioButton>(d, "RadioTousActeurs")->click();
    h.type(d, "EditZ", QStringLiteral("3"));
    Watch watch(1);
    SaveDialogs dialogs;
    h.click(d, "ButtonExporter");
    QCOMPARE(watch.reports, 1);
    QCOMPARE(dialogs.shown, 0);
    QCOMPARE(h.sink().all, QStringList());
    QCOMPARE(bytesOf(existing), QByteArray("ancien\n"));
    QCOMPARE(QDir(h.dir()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
    // The window stays for another try.
    QVERIFY(d->isVisible());
    // The dialog as the user meets it: modal, "Annuler", beyond half a second.
    QCOMPARE(watch.buttons, QStringList{QStringLiteral("Annuler")});
    QVERIFY(watch.modal);
    QCOMPARE(watch.minimumDuration, 500);
}

void ProgressTest::exportReportsToTheEnd()
{
    Harness h;
    openCampaign(h);
    h.menu("ExporterPoids1");
    QWidget* d = h.screens().exportDialog;
    h.find<QRadioButton>(d, "RadioTousActeurs")->click();
    h.find<QRadioButton>(d, "RadioZIntervalle")->click();
    h.type(d, "EditZBas", QStringLiteral("1"));
    h.type(d, "EditZHaut", QStringLiteral("20"));
    h.type(d, "EditZPas", QStringLiteral("0,25"));
    Watch watch(0);
    SaveDialogs dialogs;
    h.click(d, "ButtonExporter");
    // Not cancelled: the save dialog comes (closed here, nothing written).
    QCOMPARE(dialogs.shown, 1);
    QVERIFY(watch.reports >= 2);
    QCOMPARE(watch.values.first(), 0);
    QCOMPARE(watch.values.last(), watch.maximum);
    for (int i = 1; i < watch.values.size(); ++i)
        QVERIFY(watch.values[i] >= watch.values[i - 1]);
}

void ProgressTest::cancelledSummaryLeavesTheOneShown()
{
    Harness h;
    openCampaign(h);
    h.menu("SyntheseActeurs1");
    QWidget* w = h.screens().actorsSummary;
    h.type(w, "EditZSynthese", QStringLiteral("3"));
    h.click(w, "ButtonAfficher");
    QCOMPARE(h.sink().all, QStringList());
    const std::vector<std::string> shown = h.screens().actorsSummary->list()->lines();
    QVERIFY(!shown.empty());

    h.type(w, "EditZSynthese", QStringLiteral("7"));
    Watch watch(1);
    h.click(w, "ButtonAfficher");
    QCOMPARE(watch.reports, 1);
    QCOMPARE(h.sink().all, QStringList());
    QCOMPARE(h.screens().actorsSummary->list()->lines(), shown);
}

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
