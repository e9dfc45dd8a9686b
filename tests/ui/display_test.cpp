// Nothing cut, nothing hidden: wide actor names in the header fields, whole
// lines in the list of criteria, the working directory in sight in the file
// dialogs; and the Z screen's mode boxes, however they are changed.
#include <QAccessible>
#include <QApplication>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTreeView>
#include <QtTest>

#include "shell/MainMenuWindow.hpp"
#include "shell/program_icon.hpp"
#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/layout.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/RankTableScreen.hpp"
#include "files/ExportDialog.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "support/harness.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ZScreen.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;
namespace ui = kardo::ui;

namespace {

const QString kWide = QStringLiteral("WMWMWMWMWM");

// The pixels a line edit has for its text: its contents rect less its
// frame, its text margins and the two pixels it keeps free on each side.
int textRoom(const QLineEdit* e)
{
    const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const QMargins m = e->textMargins();
    return e->contentsRect().width() - 2 * frame - m.left() - m.right() - 2 * 2;
}

// `field` shows `text` whole, lies inside its window and covers none of
// the window's other labels and fields.
void showsWhole(QLineEdit* field, const QString& text)
{
    field->setText(text);
    QVERIFY2(field->fontMetrics().horizontalAdvance(text) <= textRoom(field),
             qPrintable(QStringLiteral("%1: %2 pixels of text, room for %3")
                            .arg(field->objectName())
                            .arg(field->fontMetrics().horizontalAdvance(text))
                            .arg(textRoom(field))));
    QWidget* window = field->window();
    const QRect place(field->mapTo(window, QPoint(0, 0)), field->size());
    QVERIFY2(window->rect().contains(place), qPrintable(field->objectName()));
    for (QWidget* other : window->findChildren<QWidget*>()) {
        if (other == field || !(qobject_cast<QLabel*>(other) || qobject_cast<QLineEdit*>(other)) ||
            other->isAncestorOf(field) || field->isAncestorOf(other))
            continue;
        const QRect otherPlace(other->mapTo(window, QPoint(0, 0)), other->size());
        QVERIFY2(!place.intersects(otherPlace),
                 qPrintable(field->objectName() + QStringLiteral(" covers ") + other->objectName()));
    }
}

const char* const kModeBoxes[3] = {names::z::singleMode, "VerifierIntervalle_RectangleDialogue5",
                                   "VerifierTrois_RectangleDialogue5"};
// The fields of each mode: the single value; the bounds and the current
// value; the three values and their current value.
const QList<const char*> kModeFields[3] = {
    {names::z::single},
    {"EditerInter_binf_RectangleDialogue5", "EditerInter_bsup_RectangleDialogue5", names::z::interval},
    {"Editer3val1_RectangleDialogue5", "Editer3val2_RectangleDialogue5", "Editer3val3_RectangleDialogue5",
     names::z::three}};

}  // namespace

class DisplayTest : public QObject {
    Q_OBJECT
private slots:
    void programIconDrawsEverySize();
    void wideActorNameShownWhole();
    void criteriaListShowsWholeLines();
    void fileDialogsShowTheWorkingDirectory_data();
    void fileDialogsShowTheWorkingDirectory();
    void modeBoxesFollowEveryChange_data();
    void modeBoxesFollowEveryChange();
    void disabledTextsStayReadable();
    void screensAsDocumented();
    void chartPlacesOnEveryScreen_data();
    void chartPlacesOnEveryScreen();
};

// docs/screens.md, the cross-reference of the screens, tells them as the
// program builds them: in the order of the list of screens, each row with
// the screen's role, class, form name, caption and the file of its class.
void DisplayTest::screensAsDocumented()
{
    const QString root = QStringLiteral(KARDO_TEST_DATA "/../../..");
    QFile doc(root + QStringLiteral("/docs/screens.md"));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("| `")))
            continue;
        QStringList cells;
        for (const QString& cell : line.mid(1, line.size() - 2).split(QStringLiteral(" | ")))
            cells << QString(cell).remove(QLatin1Char('`')).trimmed();
        rows << cells;
    }
    Harness h;
    const std::vector<QWidget*>& screens = h.app().creationOrder();
    QCOMPARE(static_cast<std::size_t>(rows.size()), screens.size());
    QCOMPARE(std::size(ui::kScreenRoleNames), screens.size());
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const QStringList& row = rows[static_cast<qsizetype>(i)];
        const QWidget* w = screens[i];
        const QString where = QStringLiteral("row %1 (%2)").arg(i + 1).arg(row.value(0));
        QVERIFY2(row.size() == 6, qPrintable(where));
        QCOMPARE(row[0], QString::fromLatin1(ui::kScreenRoleNames[i]));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QStringLiteral("kardo::ui::") + row[1]);
        QCOMPARE(w->objectName(), row[2]);
        QCOMPARE(w->windowTitle().trimmed(), row[3]);
        QVERIFY2(QFile::exists(root + QStringLiteral("/src/ui/") + row[4]), qPrintable(where + QStringLiteral(": ") + row[4]));
    }
}

// A disabled choice is dimmed, not erased: its letters keep the contrast of
// readable text with the grey they are drawn on, on the screen as in the
// palettes of every control of every window and of Qt's own dialogs.
void DisplayTest::disabledTextsStayReadable()
{
    Harness h;
    h.newProjectWithCriteria({{{"Prix", "P", "1"}}, {{"Bruit", "B", "2"}}});
    h.menu("ExporterPoids1");
    auto* choice = h.find<QRadioButton>(h.screens().exportDialog, "RadioVarianteCourante");
    QVERIFY(!choice->isEnabled());
    // The pixels of its caption against the window's grey beside them.
    const QImage image = choice->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStyleOptionButton option;
    option.initFrom(choice);
    const QRect caption = choice->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, choice);
    const QColor background = image.pixelColor(image.width() - 1, image.height() / 2);
    QCOMPARE(background, ui::colors::buttonFace);
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = caption.left(); x < std::min(caption.right(), image.width()); ++x)
            strongest = std::max(strongest, ui::contrastRatio(image.pixelColor(x, y), background));
    QVERIFY2(strongest >= ui::kDisabledTextContrast, qPrintable(QString::number(strongest)));

    QStringList faint;
    const auto check = [&faint](const QPalette& p, const QString& where) {
        static constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kPairs[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},
        };
        for (const auto& [text, back] : kPairs) {
            const double c = ui::contrastRatio(p.color(QPalette::Disabled, text), p.color(QPalette::Disabled, back));
            if (c < ui::kDisabledTextContrast)
                faint << QStringLiteral("%1, role %2: %3").arg(where).arg(int(text)).arg(c);
        }
    };
    check(QApplication::palette(), QStringLiteral("Qt's dialogs"));
    for (QWidget* screen : h.app().creationOrder()) {
        check(screen->palette(), screen->objectName());
        for (QWidget* w : screen->findChildren<QWidget*>())
            check(w->palette(), screen->objectName() + QLatin1Char('/') + w->objectName());
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

void DisplayTest::wideActorNameShownWhole()
{
    Harness h;
    h.screens().ranks->setHeader(kWide, 12);
    showsWhole(h.find<QLineEdit>(h.screens().ranks, names::ranks::actor), kWide);
    showsWhole(h.find<QLineEdit>(h.screens().ranks, names::ranks::iteration), QStringLiteral("20"));

    // The charts' header rows: every field in its window, none over another.
    const kardo::ResultsHeader header{ui::fromQ(kWide), kardo::Cp1252Text("20"), kardo::Cp1252Text("10"), kardo::Cp1252Text("2"), kardo::Cp1252Text("12345,67")};
    h.screens().chartByCriterion->setHeader(header);
    h.screens().chartByRank->setHeader(header);
    const struct {
        QWidget* chart;
        QList<const char*> fields;
    } charts[] = {
        {h.screens().chartByCriterion,
         {"EditerActeur", "EditerIteration", "EditerVariante", "EditerFormat", "EditerValeurZ"}},
        {h.screens().chartByRank, {"Act", "Iter", "Vart", "fort", "valZ"}},
    };
    for (const auto& c : charts)
        for (const char* name : c.fields) {
            auto* field = h.find<QLineEdit>(c.chart, name);
            showsWhole(field, field->text());
        }
}

void DisplayTest::chartPlacesOnEveryScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("clearOfZ");
    QTest::newRow("1280x1024: under the Z screen") << QRect(0, 0, 1280, 1024) << true;
    QTest::newRow("1920x1080 under a panel") << QRect(0, 32, 1920, 1048) << true;
    QTest::newRow("1366x768: on both sides") << QRect(0, 0, 1366, 768) << true;
    QTest::newRow("second screen 1600x900") << QRect(1280, 0, 1600, 900) << true;
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << false;
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << false;
}

// Where the charts first open, beside the Z screen in the middle of the
// screen (both as framed by a window manager): inside the screen, never
// over each other, clear of the Z screen where there is room for it, and
// otherwise leaving its middle, where its "<", ">" and "<>" are, in sight
// whenever the screen's width allows.
void DisplayTest::chartPlacesOnEveryScreen()
{
    QFETCH(QRect, screen);
    QFETCH(bool, clearOfZ);
    const QSize zFrame(365 + 2, 179 + 25);
    const QSize chartFrame(380 + 2, 330 + 25);
    const QRect z(screen.center() - QPoint(zFrame.width() / 2, zFrame.height() / 2), zFrame);
    const ui::ChartPlaces p = ui::placeCharts(screen, z, chartFrame);
    const auto where = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QString places = QStringLiteral("by criterion %1, by rank %2, Z %3").arg(where(p.byCriterion), where(p.byRank), where(z));
    QCOMPARE(p.byCriterion.size(), chartFrame);
    QCOMPARE(p.byRank.size(), chartFrame);
    QVERIFY2(screen.contains(p.byCriterion) && screen.contains(p.byRank), qPrintable(places));
    QVERIFY2(!p.byCriterion.intersects(p.byRank), qPrintable(places));
    QVERIFY2(p.byCriterion.left() < p.byRank.left(), qPrintable(places));
    if (clearOfZ) {
        QVERIFY2(!p.byCriterion.intersects(z) && !p.byRank.intersects(z), qPrintable(places));
    } else if (screen.width() > 2 * chartFrame.width() + z.width() / 3) {
        const QRect middle(z.left() + z.width() / 3, z.top(), z.width() / 3, z.height());
        QVERIFY2(!p.byCriterion.intersects(middle) && !p.byRank.intersects(middle), qPrintable(places));
    }
}

// A long line, then a short one: each line as wide as its own text (not as
// the last one), and the scroll bar reaches the end of the longest.
void DisplayTest::criteriaListShowsWholeLines()
{
    Harness h;
    ui::CriteriaListWindow* form = h.screens().criteriaList;
    kardo::CriterionRecord shortOne;
    shortOne.title = kardo::Cp1252View("Co\xFBt");
    shortOne.code = kardo::Cp1252View("C");
    shortOne.number = kardo::Cp1252View("1");
    kardo::CriterionRecord longOne;
    longOne.title = kardo::Cp1252View("Impact sur l'environnement et les paysages de la vall\xE9" "e, du col au lac");
    longOne.code = kardo::Cp1252View("ENVIR");
    longOne.number = kardo::Cp1252View("49");
    form->addLine(kardo::Cp1252View(kardo::criteriaListLine(longOne)));
    form->addLine(kardo::Cp1252View(kardo::criteriaListLine(shortOne)));
    form->showForm();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    ui::LineListBox* list = form->list();
    const QString text = list->item(0)->text();
    QVERIFY(text.contains(QStringLiteral("du col au lac")));
    const int width = list->fontMetrics().horizontalAdvance(text);
    QVERIFY2(width > list->viewport()->width(), "the fixture must be wider than the list");
    QVERIFY2(list->visualItemRect(list->item(0)).width() >= width,
             qPrintable(QStringLiteral("line %1 pixels wide in a rect of %2")
                            .arg(width)
                            .arg(list->visualItemRect(list->item(0)).width())));
    QScrollBar* bar = list->horizontalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY2(bar->maximum() + list->viewport()->width() >= width,
             qPrintable(QStringLiteral("scroll range %1 + %2 for %3").arg(bar->maximum()).arg(list->viewport()->width()).arg(width)));
}

void DisplayTest::fileDialogsShowTheWorkingDirectory_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

// The working directory deep below many folders: its line in the
// directory list is scrolled into sight and its full path written above it.
void DisplayTest::fileDialogsShowTheWorkingDirectory()
{
    QFETCH(bool, save);
    Harness h;
    QDir root(h.dir());
    for (int i = 0; i < 40; ++i)
        QVERIFY(root.mkpath(QStringLiteral("dossier%1").arg(i, 2, 10, QLatin1Char('0'))));
    QVERIFY(root.mkpath(QStringLiteral("zz projets/travail")));
    const QString work = QDir(root.filePath(QStringLiteral("zz projets/travail"))).canonicalPath();
    QVERIFY(QDir::setCurrent(work));

    ui::KardoForm* dialog = nullptr;
    if (save) {
        h.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                                  {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")}});
        h.menu("Sauver1");
        dialog = h.screens().saveDialog;
    } else {
        h.menu("Ouvrir1");
        dialog = h.screens().openDialog;
    }
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    ui::ProjectFileBrowser* browser = save ? h.screens().saveDialog->browser() : h.screens().openDialog->browser();

    QLabel* path = browser->pathLabel();
    QVERIFY(path != nullptr);
    QCOMPARE(path->text(), QDir::toNativeSeparators(work));
    QCOMPARE(path->accessibleName(), QDir::toNativeSeparators(work));
    QVERIFY(path->isVisible());
    QTreeView* dirs = browser->directoryList();
    QVERIFY(path->geometry().bottom() < dirs->geometry().top());

    // The folders are listed in the background, the 40 folders above the
    // working one last: the list follows.
    const auto* model = static_cast<const QFileSystemModel*>(dirs->model());
    const QModelIndex parent = model->index(QDir(h.dir()).canonicalPath());
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(parent), 41, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dirs->viewport()->rect().contains(dirs->visualRect(model->index(work))), 10000);
    const QRect line = dirs->visualRect(model->index(work));
    QVERIFY2(line.top() >= 0 && line.bottom() <= dirs->viewport()->height(),
             qPrintable(QStringLiteral("line at %1..%2 in a viewport of %3")
                            .arg(line.top())
                            .arg(line.bottom())
                            .arg(dirs->viewport()->height())));
}

void DisplayTest::modeBoxesFollowEveryChange_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (const char* how : {"setChecked", "toggle", "accessibility", "click", "space"})
        for (int from = 0; from < 3; ++from)
            for (int to = 0; to < 3; ++to)
                if (from != to)
                    QTest::addRow("%s %d to %d", how, from, to) << QString::fromLatin1(how) << from << to;
}

// With one box checked and every field filled, another box checked in any
// way: only it stays checked, the fields of the other modes are emptied and
// its own keep their text; then unchecked the same way: no mode at all.
void DisplayTest::modeBoxesFollowEveryChange()
{
    QFETCH(QString, how);
    QFETCH(int, from);
    QFETCH(int, to);
    Harness h;
    ui::ZScreen* z = h.screens().zEntry;
    z->showForm();
    QVERIFY(QTest::qWaitForWindowExposed(z));
    QCheckBox* boxes[3];
    for (int i = 0; i < 3; ++i)
        boxes[i] = h.find<QCheckBox>(z, kModeBoxes[i]);
    boxes[from]->click();
    for (const auto& fields : kModeFields)
        for (const char* f : fields)
            h.type(z, f, QStringLiteral("3"));

    const auto change = [&](QCheckBox* box, bool checked) {
        if (how == QLatin1String("setChecked")) {
            box->setChecked(checked);
        } else if (how == QLatin1String("toggle")) {
            box->toggle();
        } else if (how == QLatin1String("accessibility")) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
            QVERIFY(a != nullptr && a->actionInterface() != nullptr);
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else if (how == QLatin1String("click")) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        }
    };

    change(boxes[to], true);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(boxes[i]->isChecked(), i == to);
        for (const char* f : kModeFields[i])
            QCOMPARE(h.text(z, f), i == to ? QStringLiteral("3") : QString());
    }
    const kardo::ZMode modes[3] = {kardo::ZMode::Single, kardo::ZMode::Interval, kardo::ZMode::Three};
    QCOMPARE(z->mode(), modes[to]);

    change(boxes[to], false);
    for (QCheckBox* b : boxes)
        QVERIFY(!b->isChecked());
    QCOMPARE(z->mode(), kardo::ZMode::None);
    QVERIFY(h.sink().all.isEmpty());
}


// The program's icon gives each size drawn exactly as its picture, and any
// other size from the next larger picture, smoothly scaled (compared as
// pixmaps, which the windows get).
void DisplayTest::programIconDrawsEverySize()
{
    const auto asPixmap = [](const QImage& image) {
        return QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QIcon icon = kardo::ui::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes.size(), 8);
    for (const QSize& size : sizes) {
        const QImage drawn(QStringLiteral(":/icons/kardo-%1.png").arg(size.width()));
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn.size(), size);
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), asPixmap(drawn));
    }
    const QImage between = icon.pixmap(QSize(40, 40)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(between.size(), QSize(40, 40));
    const QImage larger(QStringLiteral(":/icons/kardo-48.png"));
    QCOMPARE(between, asPixmap(QPixmap::fromImage(larger)
                                   .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   .toImage()));
    QCOMPARE(icon.pixmap(QSize(512, 512)).size(), QSize(512, 512));
}

QTEST_MAIN(DisplayTest)
#include "display_test.moc"
