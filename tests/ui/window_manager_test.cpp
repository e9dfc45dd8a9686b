// The screens under a real window manager (openbox on the tests' Xvfb):
// dialogs stay above the screen they came from, also after a real click on
// that screen's table; where a handler shows several windows the last one
// ends in front and active; the Format notice leaves the menu bar in sight;
// the charts open beside each other, clear of the Z screen, and stay where
// they are moved; message boxes and file dialogs stay above every screen;
// the browser's keys and its lists following the interview; and a whole
// interview by keyboard alone, from "Nouveau" to "Enregistrer" and
// "Sauver", writing the same results log and project file as the
// mouse-driven campaign (data/campaign).
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <cstring>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "kit/context.hpp"
#include "kit/form.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "cardtable/CardTableScreen.hpp"
#include "core/results_log.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "files/ExportDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "help/FormatNotice.hpp"
#include "support/harness.hpp"
#include "support/keys.hpp"
#include "support/window_manager.hpp"
#include "support/z_screen.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;
namespace keys = kardo::test::keys;
using keys::press;
using keys::typeText;
using namespace kardo::test::zscreen;

namespace {

// What an X utility prints.
QString xOutput(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLatin1(p.readAllStandardOutput());
}

// The windows of the screen from the bottom to the top, as the window
// manager stacks them.
std::vector<WId> stacking()
{
    std::vector<WId> out;
    const QString text = xOutput(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = id.globalMatch(text); it.hasNext();)
        out.push_back(static_cast<WId>(it.next().captured(0).toULongLong(nullptr, 16)));
    return out;
}

// Whether `upper` is stacked above `lower`.
bool above(QWidget* upper, QWidget* lower)
{
    const std::vector<WId> order = stacking();
    const auto find = [&](QWidget* w) { return std::find(order.begin(), order.end(), w->winId()) - order.begin(); };
    const auto u = find(upper), l = find(lower);
    return u < static_cast<std::ptrdiff_t>(order.size()) && l < static_cast<std::ptrdiff_t>(order.size()) && u > l;
}

// Whether the window manager keeps `w` above the windows that do not stay
// on top (_NET_WM_STATE_ABOVE).
bool staysOnTop(QWidget* w)
{
    return xOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("_NET_WM_STATE")})
        .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

// The window's client area on the screen, as the X server places it.
QRect clientOnScreen(QWidget* w)
{
    const QString info = xOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    const auto value = [&info](const char* label) {
        static const QRegularExpression number(QStringLiteral("(-?\\d+)"));
        const qsizetype at = info.indexOf(QLatin1String(label));
        return at < 0 ? 0 : number.match(info, at + qsizetype(std::strlen(label))).captured(1).toInt();
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:")};
}

// The window's frame on the screen as the window manager draws it: its
// client area widened by the window's _NET_FRAME_EXTENTS. Empty until the
// window manager has framed it. (Qt's own frameGeometry() is a copy that
// can lag behind when the frame arrives in the middle of a showing.)
QRect frameOnScreen(QWidget* w)
{
    const QString text = xOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    static const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch m = extents.match(text);
    if (!m.hasMatch() || (m.captured(1).toInt() + m.captured(2).toInt() + m.captured(3).toInt() == 0))
        return {};
    return clientOnScreen(w).adjusted(-m.captured(1).toInt(), -m.captured(3).toInt(), m.captured(2).toInt(),
                                      m.captured(4).toInt());
}

// The xdotool commands that move the pointer to `p` and wait until it is
// there: from a pixel beside it first, since a move to where the pointer
// already is never ends the wait.
QStringList pointerTo(const QPoint& p)
{
    const QString move = QStringLiteral("mousemove");
    return {move, QString::number(p.x() + 1), QString::number(p.y()), move, QStringLiteral("--sync"),
            QString::number(p.x()), QString::number(p.y())};
}

// A real click of the pointer on the screen, through the X server.
void realClick(const QPoint& global)
{
    const int status =
        QProcess::execute(QStringLiteral("xdotool"), pointerTo(global) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY2(status == 0, "xdotool cannot click (package xdotool)");
}

bool settle(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, keys::kWindowManagerWaitMs);
}

// The window moved on the screen by the window manager, as a drag of its
// title bar has it moved (the tests' window manager binds no mouse button
// to its frames).
void moveByTheWindowManager(QWidget* w, const QPoint& to)
{
    const int status = QProcess::execute(QStringLiteral("xdotool"),
                                         {QStringLiteral("windowmove"), QString::number(w->winId()),
                                          QString::number(to.x()), QString::number(to.y())});
    QVERIFY2(status == 0, "xdotool cannot move a window (package xdotool)");
}

// The program's windows on screen, screens and dialogs alike, that the
// window manager stacks above `w`, or has not stacked yet.
QStringList shownAbove(QWidget* w)
{
    const std::vector<WId> order = stacking();
    const auto at = [&order](QWidget* x) { return std::find(order.begin(), order.end(), x->winId()) - order.begin(); };
    QStringList out;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other->isVisible() && other->windowType() != Qt::Popup &&
            other->windowType() != Qt::ToolTip && at(other) >= at(w))
            out << other->objectName();
    return out;
}

// ---------------------------------------------------------------------------
// Keys only.

QString focusName()
{
    const QWidget* t = keys::target();
    return t != nullptr ? t->objectName() : QStringLiteral("(nothing)");
}

bool activeIs(QWidget* w)
{
    if (keys::waitActive(w))
        return true;
    const QWidget* a = QApplication::activeWindow();
    qWarning("%s is not active; %s is", qPrintable(w->objectName()),
             a != nullptr ? qPrintable(a->objectName()) : "no window of the program");
    return false;
}

// A main-menu item through F10 and the arrow keys: Right along the menu bar
// to `menu`, Down along it to each item of `path` (Right or Return opens a
// submenu), Return on the last.
void menuByKeys(const char* menu, const QStringList& path)
{
    press(Qt::Key_F10);
    QVERIFY(settle([] { return QApplication::activePopupWidget() != nullptr; }));
    for (int i = 0; i < 8 && QApplication::activePopupWidget()->objectName() != QLatin1String(menu); ++i)
        press(Qt::Key_Right);
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString::fromLatin1(menu));
    for (int k = 0; k < path.size(); ++k) {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup != nullptr);
        for (int i = 0; i < 12; ++i) {
            if (popup->activeAction() != nullptr && popup->activeAction()->objectName() == path[k])
                break;
            press(Qt::Key_Down);
        }
        QVERIFY2(popup->activeAction() != nullptr && popup->activeAction()->objectName() == path[k],
                 qPrintable(path[k]));
        press(Qt::Key_Return);
    }
    QVERIFY(settle([] { return QApplication::activePopupWidget() == nullptr; }));
}

// A line of a list chosen with the arrow keys.
void chooseLine(QWidget* screen, const char* list, int row)
{
    keys::tabTo(list);
    auto* l = screen->findChild<QListWidget*>(QString::fromLatin1(list));
    QVERIFY(l != nullptr);
    for (int i = 0; i < 60 && l->currentRow() != row; ++i)
        press(l->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(l->currentRow(), row);
    if (!l->currentItem()->isSelected())
        press(Qt::Key_Space);
    QVERIFY(l->currentItem()->isSelected());
}

// A button reached by Tab and pressed with Enter.
void pressButton(const char* name)
{
    keys::tabTo(name);
    press(Qt::Key_Return);
}

// A field reached by Tab, emptied and typed.
void typeInto(const char* name, const QString& text)
{
    keys::tabTo(name);
    press(Qt::CTRL | Qt::Key_A);
    typeText(text);
}

// ---------------------------------------------------------------------------
// The campaign's data (tests/ui/campaign_test.cpp drives it with the mouse).

struct Criterion {
    QString title, code, number;
};
const Criterion kEntered[5] = {{QStringLiteral("Investissement"), "Inv", "1"},
                               {QStringLiteral("Bruit"), "Bru", "2"},
                               {QStringLiteral("Sécurité des riverains et des usagers"), "Sec", "3"},
                               {QStringLiteral("Paysage"), "Pay", "5"},
                               {QStringLiteral("Emplois"), "Emp", "4"}};

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray fixture(const char* name) { return fileBytes(QStringLiteral(KARDO_TEST_DATA "/campaign/") + QLatin1String(name)); }

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
public:
    explicit WindowManagerTest(bool windowManager) : windowManager_(windowManager) {}

private slots:
    void initTestCase() { KARDO_REQUIRE_WINDOW_MANAGER(windowManager_); }
    void dialogStaysAboveItsScreen_data();
    void dialogStaysAboveItsScreen();
    void resultsTableEndsUnderTheZScreen();
    void formatNoticeLeavesTheMenuBarInSight();
    void interviewByKeyboardAlone();
    void chartsBesideEachOtherClearOfTheZScreen();
    void boxesAndFileDialogsAboveEveryScreen();
    void browserKeysSelectTheOnlyLine_data();
    void browserKeysSelectTheOnlyLine();
    void browserFollowsTheInterview();
    void cardTableByRealPointerAndKeys();

private:
    // The interview up to the weights shown for Z = 2, the notices closed.
    void upToTheWeights(Harness& h);
    // The project up to the rank table filled (three criteria, one actor,
    // classes 1, 2, 3), driven with the mouse.
    void upToWhiteCards(Harness& h);
    // Then no other ranking, no white card at all: the question whether
    // other white-card sets follow is open.
    void upToTheVariantsQuestion(Harness& h);
    // The keyboard interview's steps.
    void classesByKeys(Harness& h, const std::vector<int>& classes);
    void countsByKeys(Harness& h, const std::vector<std::pair<int, QString>>& counts, const QString& total);
    void noMoreVariantsByKeys(Harness& h);
    void zShownAndRecorded(Harness& h);

    bool windowManager_;
};

void WindowManagerTest::upToWhiteCards(Harness& h)
{
    h.click(h.screens().present, "Button1");
    h.newProjectWithCriteria({{QStringLiteral("Coût"), "C", "1"}, {QStringLiteral("Délai"), "D", "2"},
                              {QStringLiteral("Qualité"), "Q", "3"}});
    h.identifyActor(QStringLiteral("Marc"));
    auto* list = h.find<QListWidget>(h.screens().ranks, "ListBox1");
    for (int row = 0; row < 3; ++row) {
        list->setCurrentRow(row);
        h.click(h.screens().ranks, "Button1");
        h.type(h.screens().rankDialog, names::ranks::dialogClass, QString::number(row + 1));
        h.click(h.screens().rankDialog, names::ranks::dialogNext);
    }
}

void WindowManagerTest::upToTheVariantsQuestion(Harness& h)
{
    upToWhiteCards(h);
    h.click(h.screens().ranks, names::ranks::next);
    h.click(h.screens().furtherRankings, names::ranks::furtherNo);
    h.click(h.screens().whiteCards, names::whiteCards::next);
    h.type(h.screens().whiteCardTotal, "Edit1", QStringLiteral("0"));
    h.click(h.screens().whiteCardTotal, "Button1");
}

void WindowManagerTest::dialogStaysAboveItsScreen_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("rank dialog over the rank table") << "ranks";
    QTest::newRow("white-card count over its table") << "white cards";
}

// Part of an interview asks the interviewer to choose another line while
// the dialog is open: a real click on that line leaves the dialog on top.
void WindowManagerTest::dialogStaysAboveItsScreen()
{
    QFETCH(QString, table);
    Harness h;
    int line = 0, otherLine = 2;
    upToWhiteCards(h);
    QWidget* screen = nullptr;
    QWidget* dialog = nullptr;
    QListWidget* list = nullptr;
    if (table == QLatin1String("ranks")) {
        screen = h.screens().ranks;
        dialog = h.screens().rankDialog;
        list = h.find<QListWidget>(screen, "ListBox1");
        list->setCurrentRow(line);
        h.click(screen, "Button1");
    } else {
        h.click(h.screens().ranks, names::ranks::next);
        h.click(h.screens().furtherRankings, names::ranks::furtherNo);
        screen = h.screens().whiteCards;
        dialog = h.screens().whiteCardCount;
        list = h.find<QListWidget>(screen, names::whiteCards::list);
        line = h.screens().whiteCards->gapLines().front();
        otherLine = h.screens().whiteCards->gapLines().back();
        list->setCurrentRow(line);
        h.click(screen, names::whiteCards::gap);
    }
    QVERIFY(dialog->isVisible());
    QVERIFY(activeIs(dialog));
    QVERIFY(settle([&] { return above(dialog, screen); }));

    // At the left end of the line, beside the dialog in the middle.
    const QRect row = list->visualItemRect(list->item(otherLine));
    realClick(list->viewport()->mapToGlobal(QPoint(row.left() + 20, row.center().y())));
    QVERIFY(settle([&] { return list->currentRow() == otherLine; }));
    QTest::qWait(300);
    QVERIFY(dialog->isVisible());
    QVERIFY2(above(dialog, screen), "the dialog went behind its screen");
}

// "Résultats" > "Tableau" shows the results window and then the Z screen:
// the Z screen ends in front and active, its buttons in sight. Both were
// closed just before (from the second round on, at once, before the window
// manager has withdrawn them): each still stays on top.
void WindowManagerTest::resultsTableEndsUnderTheZScreen()
{
    Harness h;
    upToTheVariantsQuestion(h);
    h.click(h.screens().furtherVariants, "CancelBtn");
    h.click(h.screens().formatInformation, "OKBtn");
    for (int round = 0; round < 3; ++round) {
        h.screens().results->hide();
        h.screens().zEntry->hide();
        h.menu("Histogramme1");
        QWidget* z = h.screens().zEntry;
        QVERIFY(h.screens().results->isVisible());
        QVERIFY(activeIs(z));
        QVERIFY2(settle([&] { return above(z, h.screens().results); }),
                 qPrintable(QStringLiteral("round %1").arg(round + 1)));
        QCOMPARE(QApplication::activeWindow(), z);
        for (QWidget* w : {z, static_cast<QWidget*>(h.screens().results)})
            QVERIFY2(settle([&] { return staysOnTop(w); }), qPrintable(w->objectName()));
    }
}

// The notice on the Format points to the "Options" menu: it stands at the
// left edge, just below the menu bar, which stays uncovered.
void WindowManagerTest::formatNoticeLeavesTheMenuBarInSight()
{
    Harness h;
    upToTheVariantsQuestion(h);
    // The main menu window in its frame, as the interviewer sees it.
    QWidget* menu = h.screens().menu;
    QVERIFY(settle([&] { return menu->geometry().top() > menu->frameGeometry().top(); }));
    h.click(h.screens().furtherVariants, "CancelBtn");
    QWidget* notice = h.screens().formatInformation;
    QVERIFY(activeIs(notice));
    QVERIFY(settle([&] { return frameOnScreen(notice).isValid(); }));
    const QMenuBar* bar = h.screens().menu->menuBar();
    const QRect barRect(clientOnScreen(menu).topLeft() + bar->mapTo(menu, QPoint(0, 0)), bar->size());
    const QRect noticeFrame = frameOnScreen(notice);
    QVERIFY2(!noticeFrame.intersects(barRect), qPrintable(QStringLiteral("notice %1,%2 over the bar ending at %3")
                                                              .arg(noticeFrame.left())
                                                              .arg(noticeFrame.top())
                                                              .arg(barRect.bottom())));
    QVERIFY(noticeFrame.top() <= barRect.bottom() + 4);
    QCOMPARE(noticeFrame.left(), frameOnScreen(menu).left());
    QVERIFY(above(notice, h.screens().menu));
}

// ---------------------------------------------------------------------------
// The keyboard interview.

void WindowManagerTest::classesByKeys(Harness& h, const std::vector<int>& classes)
{
    QWidget* ranks = h.screens().ranks;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        QVERIFY(activeIs(ranks));
        chooseLine(ranks, "ListBox1", static_cast<int>(k));
        pressButton("Button1");
        QVERIFY(activeIs(h.screens().rankDialog));
        QCOMPARE(focusName(), QStringLiteral("EditerRangDialogue8"));
        typeText(QString::number(classes[k]));
        press(Qt::Key_Return);
        QVERIFY(settle([&] { return !h.screens().rankDialog->isVisible(); }));
    }
    QVERIFY(activeIs(ranks));
}

void WindowManagerTest::countsByKeys(Harness& h, const std::vector<std::pair<int, QString>>& counts,
                                     const QString& total)
{
    QWidget* table = h.screens().whiteCards;
    for (const auto& [line, count] : counts) {
        QVERIFY(activeIs(table));
        chooseLine(table, names::whiteCards::list, line);
        pressButton(names::whiteCards::gap);
        QVERIFY(activeIs(h.screens().whiteCardCount));
        typeText(count);
        press(Qt::Key_Return);
        QVERIFY(settle([&] { return !h.screens().whiteCardCount->isVisible(); }));
    }
    QVERIFY(activeIs(table));
    pressButton(names::whiteCards::next);
    QVERIFY(activeIs(h.screens().whiteCardTotal));
    typeText(total);
    press(Qt::Key_Return);
    QVERIFY(settle([&] { return h.screens().furtherVariants->isVisible(); }));
    QVERIFY(activeIs(h.screens().furtherVariants));
}

void WindowManagerTest::noMoreVariantsByKeys(Harness& h)
{
    pressButton("CancelBtn");
    QVERIFY(activeIs(h.screens().formatInformation));
    press(Qt::Key_Return);
    QVERIFY(settle([&] { return !h.screens().formatInformation->isVisible(); }));
    QVERIFY(settle([] { return QApplication::activeWindow() != nullptr; }));
}

// "Afficher", then "Enregistrer".
void WindowManagerTest::zShownAndRecorded(Harness& h)
{
    QWidget* z = h.screens().zEntry;
    QVERIFY(activeIs(z));
    pressButton(kAfficher);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    QVERIFY(h.store().resultsReady);
    QVERIFY(activeIs(z));
    pressButton(kEnregistrer);
}

void WindowManagerTest::interviewByKeyboardAlone()
{
    Harness h;
    const auto& s = h.screens();
    QWidget* z = s.zEntry;
    auto check = [&](const char* box) {
        keys::tabTo(box);
        if (!z->findChild<QCheckBox*>(QString::fromLatin1(box))->isChecked())
            press(Qt::Key_Space);
        QVERIFY(z->findChild<QCheckBox*>(QString::fromLatin1(box))->isChecked());
    };

    // The questions are the real boxes, answered by keys.
    h.sink().realQuestions = true;

    // The presentation page: Enter on "Accès au Menu Principal"; Ctrl+N.
    QVERIFY(activeIs(s.present));
    press(Qt::Key_Return);
    QVERIFY(activeIs(s.menu));
    press(Qt::CTRL | Qt::Key_N);
    QString asked;
    for (int i = 0; i < 5; ++i) {
        // "Continuer" closes and shows the screen again: the focus comes
        // back with it, in the title.
        QVERIFY(settle([] { return focusName() == QLatin1String(names::criteria::title); }));
        typeText(kEntered[i].title);
        press(Qt::Key_Tab);
        typeText(kEntered[i].code);
        press(Qt::Key_Tab);
        typeText(kEntered[i].number);
        // "Fin Saisie" asks first; "Oui" by Tab and Enter.
        if (i == 4)
            keys::answerNextQuestion(s.criteriaEntry, true, &asked);
        pressButton(i < 4 ? names::criteria::next : names::criteria::finish);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(asked, QStringLiteral("Terminer la saisie des critères ? 5 critères saisis."));
    QCOMPARE(h.store().criteriaCount, 5);

    // Dupont: two rankings; the white cards of the second.
    QVERIFY(activeIs(s.actorDialog));
    typeText(QStringLiteral("Dupont"));
    press(Qt::Key_Return);
    classesByKeys(h, {3, 1, 2, 3, 2});
    pressButton(names::ranks::next);
    QVERIFY(activeIs(s.furtherRankings));
    pressButton(names::ranks::furtherYes);
    classesByKeys(h, {3, 1, 2, 4, 2}); // the copy: only criterion 4 changes, typed again as the others
    pressButton(names::ranks::next);
    QVERIFY(activeIs(s.furtherRankings));
    pressButton(names::ranks::furtherNo);
    countsByKeys(h, {{3, "2"}, {8, "0"}, {12, "1"}}, QStringLiteral("3"));
    noMoreVariantsByKeys(h);
    if (QTest::currentTestFailed())
        return;

    // Z = 4,2; "Résultats" > "Tableau"; the interval 3 to 4.
    menuByKeys(names::menu::optionsMenu, {names::menu::zValue});
    QVERIFY(activeIs(z));
    check(kSingleBox);
    typeInto(kSingle, QStringLiteral("4.2"));
    pressButton(kAfficher);
    menuByKeys(names::menu::resultsMenu, {names::menu::resultsTable});
    QVERIFY(s.results->isVisible());
    QVERIFY(activeIs(z));
    pressButton(kEnregistrer);
    check(kIntervalBox);
    typeInto(kLower, QStringLiteral("3"));
    typeInto(kUpper, QStringLiteral("4"));
    pressButton(kActualiser);
    pressButton(kUp);
    pressButton(kUp);
    QCOMPARE(h.text(z, kIntervalCurrent), QStringLiteral("3,14"));
    zShownAndRecorded(h);
    pressButton(kDown);
    zShownAndRecorded(h);
    if (QTest::currentTestFailed())
        return;

    // The browser: Dupont's first ranking taken back, its white cards.
    menuByKeys(names::menu::optionsMenu, {names::menu::browse});
    QVERIFY(activeIs(s.browser));
    chooseLine(s.browser, "ListActeursActeur", 1);
    QVERIFY(activeIs(s.browser));
    chooseLine(s.browser, "ListIterationsActeur", 0);
    pressButton("Button3");
    QVERIFY(activeIs(s.ranks));
    pressButton(names::ranks::next);
    QVERIFY(activeIs(s.furtherRankings));
    pressButton(names::ranks::furtherNo);
    countsByKeys(h, {{3, "0"}, {8, "4"}}, QStringLiteral("4"));
    noMoreVariantsByKeys(h);
    if (QTest::currentTestFailed())
        return;

    // Three values 4, 5 and 8: 5 and 8 shown and recorded, back to 4.
    menuByKeys(names::menu::optionsMenu, {names::menu::zValue});
    QVERIFY(activeIs(z));
    check(kThreeBox);
    for (int i = 0; i < 3; ++i)
        typeInto(kThree[i], QString::number(QList<int>{4, 5, 8}[i]));
    pressButton(kActualiser);
    pressButton(kNext);
    QCOMPARE(h.text(z, kThreeCurrent), QStringLiteral("5"));
    zShownAndRecorded(h);
    pressButton(kNext);
    zShownAndRecorded(h);
    pressButton(kNext);
    QCOMPARE(h.text(z, kThreeCurrent), QStringLiteral("4"));

    // Hélène: two sets of white cards; two decimals; Z = 7,5.
    menuByKeys(names::menu::editMenu, {names::menu::addActor});
    QVERIFY(activeIs(s.actorDialog));
    typeText(QStringLiteral("Hélène"));
    press(Qt::Key_Return);
    classesByKeys(h, {2, 1, 3, 3, 2});
    pressButton(names::ranks::next);
    QVERIFY(activeIs(s.furtherRankings));
    pressButton(names::ranks::furtherNo);
    countsByKeys(h, {{3, "1"}, {8, "3"}}, QStringLiteral("4"));
    pressButton("OKBtn");
    countsByKeys(h, {{8, "0"}}, QStringLiteral("1"));
    noMoreVariantsByKeys(h);
    if (QTest::currentTestFailed())
        return;
    menuByKeys(names::menu::optionsMenu, {names::menu::formatMenu, names::menu::format2});
    QVERIFY(s.menu->item(names::menu::format2)->isChecked());
    menuByKeys(names::menu::optionsMenu, {names::menu::zValue});
    QVERIFY(activeIs(z));
    check(kSingleBox);
    typeInto(kSingle, QStringLiteral("7,5"));
    zShownAndRecorded(h);

    // "Sauver": Ctrl+S, the name, "Continuer".
    press(Qt::CTRL | Qt::Key_S);
    QVERIFY(activeIs(s.saveDialog));
    typeInto(names::saveFileName, QStringLiteral("Campagne"));
    pressButton("Button1");
    QVERIFY(settle([&] { return !s.saveDialog->isVisible(); }));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));

    QCOMPARE(fileBytes(QString::fromLatin1(kardo::kResultsLogName)), fixture("before_open.log"));
    QCOMPARE(fileBytes(QStringLiteral("Campagne.pdo")), fixture("Campagne.pdo"));
}

// ---------------------------------------------------------------------------
// Where the windows open, what stays in front.

void WindowManagerTest::upToTheWeights(Harness& h)
{
    upToTheVariantsQuestion(h);
    h.click(h.screens().furtherVariants, "CancelBtn");
    h.click(h.screens().formatInformation, "OKBtn");
    h.showWeightsForZ(QStringLiteral("2"));
}

// Stepping Z with both charts open: the Z screen in front, the charts
// beside each other, none over another or over the Z screen. A chart moved
// by the interviewer opens there again.
void WindowManagerTest::chartsBesideEachOtherClearOfTheZScreen()
{
    Harness h;
    upToTheWeights(h);
    QWidget* z = h.screens().zEntry;
    QWidget* byCriterion = h.screens().chartByCriterion;
    QWidget* byRank = h.screens().chartByRank;
    QVERIFY(activeIs(z));
    menuByKeys(names::menu::resultsMenu, {names::menu::chartsMenu, names::menu::chartByCriterion});
    QVERIFY(activeIs(byCriterion));
    menuByKeys(names::menu::resultsMenu, {names::menu::chartsMenu, names::menu::chartByRank});
    QVERIFY(activeIs(byRank));
    const auto framed = [](QWidget* w) { return frameOnScreen(w).isValid(); };
    QVERIFY(settle([&] { return framed(z) && framed(byCriterion) && framed(byRank); }));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect zFrame = frameOnScreen(z), left = frameOnScreen(byCriterion), right = frameOnScreen(byRank);
    const auto where = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QString places = QStringLiteral("Z %1, by criterion %2, by rank %3").arg(where(zFrame), where(left), where(right));
    QVERIFY2(screen.contains(left) && screen.contains(right), qPrintable(places));
    QVERIFY2(!left.intersects(right) && !left.intersects(zFrame) && !right.intersects(zFrame), qPrintable(places));
    QVERIFY2(left.right() < right.left() && left.top() == right.top(), qPrintable(places));

    // The chart by rank moved, closed, opened again.
    const QPoint moved = right.topLeft() - QPoint(150, 400);
    moveByTheWindowManager(byRank, moved);
    QRect movedFrame;
    QVERIFY2(settle([&] { return (movedFrame = frameOnScreen(byRank)).topLeft() != right.topLeft(); }),
             qPrintable(where(frameOnScreen(byRank))));
    QTest::qWait(200);
    movedFrame = frameOnScreen(byRank);
    for (QWidget* chart : {byRank, byCriterion}) {
        kardo::ui::bringToFront(chart);
        QVERIFY(activeIs(chart));
        keys::tabTo("Button1");
        press(Qt::Key_Return);
        QVERIFY(settle([&] { return !chart->isVisible(); }));
    }
    // Back on the Z screen, as by a click on it.
    kardo::ui::bringToFront(z);
    QVERIFY(activeIs(z));
    menuByKeys(names::menu::resultsMenu, {names::menu::chartsMenu, names::menu::chartByRank});
    menuByKeys(names::menu::resultsMenu, {names::menu::chartsMenu, names::menu::chartByCriterion});
    QVERIFY(settle([&] { return framed(byRank) && framed(byCriterion); }));
    QTest::qWait(200);
    QCOMPARE(frameOnScreen(byRank), movedFrame);
    QCOMPARE(frameOnScreen(byCriterion).topLeft(), left.topLeft());
}

// A message box or a file dialog opened from a screen: above every window
// of the program, the screens that stay on top included, also after a real
// click on another of them and after the program brought one to the front.
void WindowManagerTest::boxesAndFileDialogsAboveEveryScreen()
{
    Harness h;
    upToTheWeights(h);
    const auto& s = h.screens();
    h.menu("Histogramme1");
    h.menu("parcritre1");
    h.menu("parrang1");
    h.menu("AfficherArchives1");
    h.menu("Rechercheacteur1");
    h.menu("ExporterPoids1");
    h.type(s.exportDialog, "EditZ", QStringLiteral("2"));
    // Every window stacked (none left out of the stacking order).
    QVERIFY(settle([&] {
        const std::vector<WId> order = stacking();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && std::find(order.begin(), order.end(), w->winId()) == order.end())
                return false;
        return true;
    }));
    kardo::ui::BoxMessageSink boxes;

    struct Opener {
        const char* what;
        std::function<void()> open;
    };
    const std::vector<Opener> openers = {
        {"message box of the Z screen", [&] { boxes.message(s.zEntry, QStringLiteral("Choisir une Ligne")); }},
        {"error box of the browser", [&] { boxes.error(s.browser, QStringLiteral("Erreur")); }},
        {"question of the main menu window", [&] { boxes.question(s.menu, QStringLiteral("Continuer ?")); }},
        {"message box of the presentation page", [&] { boxes.message(s.present, QStringLiteral("Fin")); }},
        {"file dialog of the export", [&] {
             kardo::ui::bringToFront(s.exportDialog);
             QVERIFY(activeIs(s.exportDialog));
             keys::tabTo("ButtonExporter");
             press(Qt::Key_Return);
         }},
        {"file dialog of the chart by rank", [&] { s.chartByRank->saveImageAction()->trigger(); }},
    };
    for (const Opener& opener : openers) {
        QStringList problems;
        bool seen = false;
        // Checked while the dialog is open, from its own event loop.
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (seen || dialog == nullptr || !dialog->isVisible())
                return;
            seen = true;
            poll.stop();
            const auto aboveAll = [&](const char* after) {
                QStringList over;
                if (!settle([&] { return (over = shownAbove(dialog)).isEmpty(); }))
                    problems << QStringLiteral("%1: under %2 %3")
                                    .arg(QLatin1String(opener.what), over.join(QLatin1String(", ")), QLatin1String(after));
            };
            if (!keys::waitActive(dialog))
                problems << QStringLiteral("%1: not active").arg(QLatin1String(opener.what));
            aboveAll("when it opened");
            // A real click on the browser's list, then the browser raised
            // by the program.
            QWidget* list = s.browser->actors()->viewport();
            realClick(list->mapToGlobal(list->rect().center()));
            QTest::qWait(300);
            aboveAll("after a click on the browser");
            kardo::ui::bringToFront(s.chartByCriterion);
            QTest::qWait(300);
            aboveAll("after the chart was raised");
            // Closed as the interviewer would.
            keys::waitActive(dialog);
            press(Qt::Key_Escape);
            if (!settle([dialog] { return !dialog->isVisible(); })) {
                problems << QStringLiteral("%1: Escape left it open").arg(QLatin1String(opener.what));
                dialog->close();
            }
        });
        poll.start();
        opener.open();
        if (!seen)
            problems << QStringLiteral("%1: nothing opened").arg(QLatin1String(opener.what));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
}

// ---------------------------------------------------------------------------
// The browser.

void WindowManagerTest::browserKeysSelectTheOnlyLine_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("firstActorRow");
    QTest::addColumn<int>("variantRow");
    // Dupont's two rankings, each with one set of white cards; Hélène's one
    // ranking with two.
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 2 << 1;
}

// After a project is opened nothing is chosen in the browser: the first
// key in each list selects a line, as a click does, also in a list of one
// line (Hélène's only ranking).
void WindowManagerTest::browserKeysSelectTheOnlyLine()
{
    QFETCH(int, key);
    QFETCH(int, firstActorRow);
    QFETCH(int, variantRow);
    Harness h;
    const QString file = h.dir() + QStringLiteral("/Campagne.pdo");
    QVERIFY(QFile::copy(QStringLiteral(KARDO_TEST_DATA "/campaign/Campagne.pdo"), file));
    QVERIFY(h.app().openProject(file));
    auto* browser = h.screens().browser.get();
    QVERIFY(settle([] { return QApplication::activeWindow() != nullptr; }));
    menuByKeys(names::menu::optionsMenu, {names::menu::browse});
    QVERIFY(activeIs(browser));
    QCOMPARE(browser->actors()->selectedIndex(), -1);

    keys::tabTo("ListActeursActeur");
    press(Qt::Key(key));
    QCOMPARE(browser->actors()->selectedIndex(), firstActorRow);
    if (firstActorRow != 2) {
        press(Qt::Key_End);
        QCOMPARE(browser->actors()->selectedIndex(), 2);
    }
    QCOMPARE(browser->iterations()->lineCount(), 1);
    keys::tabTo("ListIterationsActeur");
    press(Qt::Key(key));
    QCOMPARE(browser->iterations()->selectedIndex(), 0);
    QCOMPARE(browser->variants()->lineCount(), 2);
    keys::tabTo("ListVarianteActeur");
    press(Qt::Key(key));
    QCOMPARE(browser->variants()->selectedIndex(), variantRow);
    pressButton("Button6");
    QCOMPARE(h.store().cursor.currentActor, 3);
    QCOMPARE(h.store().cursor.currentVariant, variantRow + 1);
    QVERIFY(h.menuEnabled(names::menu::zValue));
}

// The browser open beside the interview: every ranking, white-card set and
// actor added shows in its lists at once, selected.
void WindowManagerTest::browserFollowsTheInterview()
{
    Harness h;
    const auto& s = h.screens();
    auto* browser = s.browser.get();
    const auto lines = [](kardo::ui::LineListBox* l) {
        QStringList out;
        for (int k = 0; k < l->lineCount(); ++k)
            out << l->item(k)->text();
        return out;
    };
    h.click(s.present, "Button1");
    h.newProjectWithCriteria({{QStringLiteral("Coût"), "C", "1"}, {QStringLiteral("Délai"), "D", "2"},
                              {QStringLiteral("Qualité"), "Q", "3"}});
    QVERIFY(activeIs(s.actorDialog));
    typeText(QStringLiteral("Marc"));
    press(Qt::Key_Return);
    QVERIFY(activeIs(s.ranks));
    menuByKeys(names::menu::optionsMenu, {names::menu::browse});
    QVERIFY(activeIs(browser));
    QCOMPARE(lines(browser->actors()), (QStringList{QStringLiteral("   "), QStringLiteral("Marc")}));
    QCOMPARE(browser->actors()->selectedIndex(), 1);
    QCOMPARE(lines(browser->iterations()), QStringList{QStringLiteral("1")});

    // A second ranking: its line at once, selected.
    kardo::ui::bringToFront(s.ranks);
    classesByKeys(h, {1, 2, 3});
    pressButton(names::ranks::next);
    QVERIFY(activeIs(s.furtherRankings));
    pressButton(names::ranks::furtherYes);
    QVERIFY(activeIs(s.ranks));
    QCOMPARE(lines(browser->iterations()), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(browser->iterations()->selectedIndex(), 1);
    QVERIFY(lines(browser->variants()).isEmpty());

    // Its white cards: the set's line.
    pressButton(names::ranks::next);
    QVERIFY(activeIs(s.furtherRankings));
    pressButton(names::ranks::furtherNo);
    QVERIFY(activeIs(s.whiteCards));
    QCOMPARE(lines(browser->variants()), QStringList{QStringLiteral("1")});
    QCOMPARE(browser->variants()->selectedIndex(), 0);
    QCOMPARE(browser->iterations()->selectedIndex(), 1);

    // Another actor: the new one selected, the old one no longer.
    menuByKeys(names::menu::editMenu, {names::menu::addActor});
    QVERIFY(activeIs(s.actorDialog));
    typeText(QStringLiteral("Zoé"));
    press(Qt::Key_Return);
    QVERIFY(activeIs(s.ranks));
    QCOMPARE(lines(browser->actors()),
             (QStringList{QStringLiteral("   "), QStringLiteral("Marc"), QStringLiteral("Zoé")}));
    QCOMPARE(browser->actors()->selectedItems().size(), 1);
    QCOMPARE(browser->actors()->selectedIndex(), 2);
    QCOMPARE(lines(browser->iterations()), QStringList{QStringLiteral("1")});
    QCOMPARE(browser->iterations()->selectedIndex(), -1);
    QVERIFY(lines(browser->variants()).isEmpty());
    QVERIFY(browser->isVisible());
    QVERIFY(h.sink().all.isEmpty());
}

namespace {

// Keys typed on the X server's keyboard, to the window that has its focus.
void realKeys(const QStringList& keysyms)
{
    const int status = QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keysyms);
    QVERIFY2(status == 0, "xdotool cannot type (package xdotool)");
}

// A real drag with the pointer's first button, through the X server: down
// on `from`, moved there in steps, up on `to`.
void realDrag(const QPoint& from, const QPoint& to)
{
    QStringList args = pointerTo(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = from + (to - from) * step / 8;
        args << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(at.x()) << QString::number(at.y())
             << QStringLiteral("sleep") << QStringLiteral("0.03");
    }
    args << QStringLiteral("mouseup") << QStringLiteral("1");
    const int status = QProcess::execute(QStringLiteral("xdotool"), args);
    QVERIFY2(status == 0, "xdotool cannot drag (package xdotool)");
}

}  // namespace

// The card table driven as an interviewer drives it: cards moved by the
// keys and dragged with the pointer, a count stepped with "+" and "-", Z
// typed, and "Valider" leaving the variants question in front.
void WindowManagerTest::cardTableByRealPointerAndKeys()
{
    Harness h;
    upToWhiteCards(h);
    h.click(h.screens().ranks, "BoutonTableCartes");
    kardo::ui::CardTableScreen* table = h.screens().cardTable;
    QVERIFY(settle([table] { return table->isVisible(); }));
    const auto stacks = [table] { return table->deck()->layout().stacks; };
    using Stacks = std::vector<std::vector<int>>;
    QCOMPARE(stacks(), (Stacks{{1}, {2}, {3}}));
    // A real click on the first card: the table in front, the card focused.
    kardo::ui::CardWidget* first = table->view()->card(1);
    QVERIFY(settle([first] { return first->isVisible(); }));
    realClick(first->mapToGlobal(first->rect().center()));
    QVERIFY(keys::waitActive(table));
    QVERIFY(settle([first] { return first->hasFocus(); }));

    realKeys({QStringLiteral("ctrl+Right")});
    QVERIFY2(settle([&] { return stacks() == Stacks{{2, 1}, {3}}; }), "Ctrl+Right");
    QVERIFY(first->hasFocus());
    realKeys({QStringLiteral("ctrl+shift+Left")});
    QVERIFY2(settle([&] { return stacks() == Stacks{{1}, {2}, {3}}; }), "Ctrl+Shift+Left");
    realKeys({QStringLiteral("Right")});
    QVERIFY(settle([table] { return table->view()->card(2)->hasFocus(); }));

    // Card 3 dragged onto the first stack, card 2 beyond the right end.
    kardo::ui::CardWidget* third = table->view()->card(3);
    realDrag(third->mapToGlobal(third->rect().center()),
             table->view()->mapToGlobal(table->view()->stackFrame(0)->geometry().center()));
    QVERIFY2(settle([&] { return stacks() == Stacks{{1, 3}, {2}}; }), "drag onto a stack");
    kardo::ui::CardWidget* second = table->view()->card(2);
    const QRect last = table->view()->stackFrame(1)->geometry();
    realDrag(second->mapToGlobal(second->rect().center()),
             table->view()->mapToGlobal(QPoint(last.right() + 14, last.top() + 40)));
    QVERIFY2(settle([&] { return stacks() == Stacks{{1, 3}, {2}}; }), "drag beyond the end, alone already");
    realDrag(third->mapToGlobal(third->rect().center()),
             table->view()->mapToGlobal(QPoint(last.right() + 14, last.top() + 40)));
    QVERIFY2(settle([&] { return stacks() == Stacks{{1}, {2}, {3}}; }), "drag beyond the right end");

    // A count stepped with the keys, and taken back.
    kardo::ui::WhiteCountBox* count = table->view()->countBox(1);
    realClick(count->mapToGlobal(count->rect().center()));
    QVERIFY(settle([count] { return count->hasFocus(); }));
    realKeys({QStringLiteral("plus"), QStringLiteral("plus"), QStringLiteral("Up"), QStringLiteral("minus")});
    QVERIFY2(settle([table] { return table->deck()->whiteCards(1) == 2; }), "+ + Up -");
    realKeys({QStringLiteral("ctrl+z")});
    QVERIFY2(settle([table] { return table->deck()->whiteCards(1) == 3; }), "Ctrl+Z");

    QLineEdit* z = table->zField();
    realClick(z->mapToGlobal(z->rect().center()));
    QVERIFY(settle([z] { return z->hasFocus(); }));
    realKeys({QStringLiteral("4")});
    QVERIFY(settle([table] { return table->evaluation().ok(); }));
    QVERIFY(!table->view()->card(3)->weightText().isEmpty());

    auto* validate = h.find<QPushButton>(table, "BoutonValiderTableCartes");
    realClick(validate->mapToGlobal(validate->rect().center()));
    QVERIFY(keys::waitActive(h.screens().furtherVariants));
    QVERIFY(!table->isVisible());
    QCOMPARE(h.store().actors[2].iterations[1].variants[1].whiteCards[2], 3);
    QVERIFY(h.sink().all.isEmpty());
}

KARDO_WINDOW_MANAGER_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
