// The screens by keyboard, under a real window manager (the focus is its
// business): the Tab order of every screen, where the focus is when a screen
// or dialog opens, Enter on the dialogs, the main menu's shortcuts and the
// arrow keys in the tables. Keys are pressed where the focus is; no click,
// no handler called directly.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QtTest>
#include <set>

#include "app/PondoMenu.hpp"
#include "app/PondoPresent.hpp"
#include "app/form.hpp"
#include "app/widgets.hpp"
#include "entry/PondoDialogue10.hpp"
#include "entry/PondoDialogue12.hpp"
#include "entry/PondoDialogue14.hpp"
#include "entry/Archive.hpp"
#include "entry/PondoDialogue11.hpp"
#include "entry/PondoDialogue2.hpp"
#include "entry/PondoDialogue8.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoRangs.hpp"
#include "entry/PondoSaisie.hpp"
#include "files/PondoListeFichiers.hpp"
#include "files/PondoSauve.hpp"
#include "support/harness.hpp"
#include "support/keys.hpp"
#include "support/window_manager.hpp"

using kardo::test::Harness;
namespace keys = kardo::test::keys;
using keys::press;
using keys::typeText;

namespace {

QWidget* screenByName(Harness& h, const QString& name)
{
    for (QWidget* w : h.app().creationOrder())
        if (w->objectName() == name && qobject_cast<kardo::ui::KardoForm*>(w) != nullptr)
            return w;
    return nullptr;
}

// Shows a screen and gives it the focus, as the user's click would. The
// window manager may turn down a request that comes while another window
// is being mapped (it protects that window's focus), so the request is
// repeated until it is granted, as the user would click again.
void showActive(QWidget* w)
{
    w->show();
    bool active = false;
    for (int attempt = 0; attempt < 5 && !active; ++attempt) {
        w->raise();
        w->activateWindow();
        active = QTest::qWaitFor([w] { return QApplication::activeWindow() == w && w->isVisible(); }, 1000);
    }
    QVERIFY(active);
}

QString focusName()
{
    const QWidget* t = keys::target();
    return t != nullptr ? t->objectName() : QStringLiteral("(nothing)");
}

QRect placeIn(QWidget* window, const QString& name)
{
    auto* w = window->findChild<QWidget*>(name);
    return w != nullptr ? QRect(w->mapTo(window, QPoint(0, 0)), w->size()) : QRect();
}

// "Nouveau" by its shortcut from the main menu window, then criteria typed
// with Tab between the fields and "Continuer"/"Fin Saisie" reached by Tab.
void typeCriteria(Harness& h, const QStringList& rows)
{
    showActive(h.screens().menu);
    press(Qt::CTRL | Qt::Key_N);
    QVERIFY(keys::waitActive(h.screens().criteriaEntry));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList f = rows[i].split(QLatin1Char('|'));
        QVERIFY(QTest::qWaitFor([] { return focusName() == QLatin1String("EditerIntitule_FormSaisie"); }, 5000));
        typeText(f[0]);
        press(Qt::Key_Tab);
        typeText(f[1]);
        press(Qt::Key_Tab);
        typeText(f[2]);
        keys::tabTo(i + 1 < rows.size() ? "BoutonContinuePanneauBasSaisie" : "BoutonFinPanneauBasSaisie");
        press(Qt::Key_Return);
    }
}

const QStringList kThreeCriteria{QStringLiteral("Coût|C|1"), QStringLiteral("Délai|D|2"),
                                 QStringLiteral("Qualité|Q|3")};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
public:
    explicit KeyboardTest(bool windowManager) : windowManager_(windowManager) {}

private slots:
    void initTestCase() { KARDO_REQUIRE_WINDOW_MANAGER(windowManager_); }
    void tabOrderFollowsReading_data();
    void tabOrderFollowsReading();
    void tabOrderOfTheEntryScreens_data();
    void tabOrderOfTheEntryScreens();
    void criteriaTypedOneAfterTheOther();
    void actorAndClassTypedAndEnter();
    void barInTheActorNameSaysWhy();
    void whiteCardDialogsAnswerEnter();
    void menuShortcuts_data();
    void menuShortcuts();
    void shortcutsLeaveTextFieldsTheirKeys();
    void f10OpensTheMenuBar();

private:
    bool windowManager_;
};

void KeyboardTest::tabOrderFollowsReading_data()
{
    QTest::addColumn<QString>("screen");
    Harness h;
    for (QWidget* w : h.app().creationOrder())
        if (qobject_cast<kardo::ui::KardoForm*>(w) != nullptr)
            QTest::newRow(qPrintable(w->objectName())) << w->objectName();
}

// Every screen: Tab walks each control that takes the keyboard, read-only
// fields left out, from top to bottom and along a row from left to right.
void KeyboardTest::tabOrderFollowsReading()
{
    QFETCH(QString, screen);
    Harness h;
    QWidget* w = screenByName(h, screen);
    QVERIFY(w != nullptr);
    showActive(w);
    if (w->focusWidget() == nullptr)
        QTest::keyClick(w, Qt::Key_Tab);
    const QStringList chain = keys::tabChain(w);

    std::set<QString> expected;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(w) || !c->isEnabled() || c->focusProxy() != nullptr)
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(c); e != nullptr && e->isReadOnly()) {
            QVERIFY2(!chain.contains(c->objectName()), qPrintable(c->objectName() + QStringLiteral(" is read-only")));
            continue;
        }
        if (c->focusPolicy() & Qt::TabFocus)
            expected.insert(c->objectName());
    }
    QCOMPARE(std::set<QString>(chain.begin(), chain.end()), expected);
    // The chain is a ring: in reading order but for the one step that
    // goes back from the last control to the first.
    QStringList outOfOrder;
    for (int i = 0; i < chain.size(); ++i) {
        const QString& before = chain[(i + chain.size() - 1) % chain.size()];
        const QRect a = placeIn(w, before), b = placeIn(w, chain[i]);
        const bool sameRow = b.top() <= a.bottom() && a.top() <= b.bottom();
        const bool inOrder = sameRow ? b.left() >= a.left() : b.top() > a.top();
        if (!inOrder)
            outOfOrder << before + QStringLiteral(" then ") + chain[i];
    }
    QVERIFY2(outOfOrder.size() <= 1, qPrintable(outOfOrder.join(QStringLiteral(", "))));
}

void KeyboardTest::tabOrderOfTheEntryScreens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("criteria") << "TPondoSaisieForm"
                              << QStringList{"EditerIntitule_FormSaisie",      "EditerCode_FormSaisie",
                                             "EditerNumero_FormSaisie",        "Button1",
                                             "BoutonArchivesPanneauBasSaisie", "BoutonFinPanneauBasSaisie",
                                             "BoutonContinuePanneauBasSaisie"};
    QTest::newRow("actor") << "TPondoDialogue10Boite"
                           << QStringList{"EditerActeurDialogue10", "BoutonContinueDialogue10"};
    QTest::newRow("rank dialog") << "TPondoDialogue8Boite"
                                 << QStringList{"EditerRangDialogue8", "BoutonContinueDialogue8"};
    QTest::newRow("ranks") << "TPondoRangsForm"
                           << QStringList{"Button2", "Button1", "ListBox1", "Button3", "BoutonAidePanneauBasRangs",
                                          "BoutonContinuerPanneauBasRangs"};
    QTest::newRow("white-card total") << "TPondoDialogue12Boite" << QStringList{"Edit1", "Button1", "Button2"};
    QTest::newRow("white-card count") << "TPondoDialogue14Boite"
                                      << QStringList{"EditerBlanchesDialogue14", "OKBtn"};
}

// The screens of an interview, from the control that has the focus when
// they open: the text field first where there is one.
void KeyboardTest::tabOrderOfTheEntryScreens()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, chain);
    Harness h;
    QWidget* w = screenByName(h, screen);
    showActive(w);
    if (w->focusWidget() == nullptr)
        QTest::keyClick(w, Qt::Key_Tab);
    // The ring of controls, read from the first expected.
    QStringList walked = keys::tabChain(w);
    const int first = walked.indexOf(chain.first());
    if (first > 0)
        walked = walked.mid(first) + walked.mid(0, first);
    QCOMPARE(walked, chain);
}

// After "Continuer" the focus is back in the title: the next criterion is
// typed at once.
void KeyboardTest::criteriaTypedOneAfterTheOther()
{
    Harness h;
    typeCriteria(h, kThreeCriteria);
    QVERIFY(h.sink().all.isEmpty());
    QCOMPARE(h.store().criteriaCount, 3);
    QCOMPARE(kardo::ui::toQ(h.store().criteria[1].code.text()), QStringLiteral("C"));
    QVERIFY(h.screens().actorDialog->isVisible());
}

// The actor dialog and the rank dialog open in their text field; Enter
// stores what was typed.
void KeyboardTest::actorAndClassTypedAndEnter()
{
    Harness h;
    typeCriteria(h, kThreeCriteria);
    QVERIFY(keys::waitActive(h.screens().actorDialog));
    QCOMPARE(focusName(), QStringLiteral("EditerActeurDialogue10"));
    typeText(QStringLiteral("Éloïse"));
    press(Qt::Key_Return);
    QVERIFY(h.sink().all.isEmpty());
    QVERIFY(!h.screens().actorDialog->isVisible());
    QVERIFY(h.screens().ranks->isVisible());
    QCOMPARE(h.text(h.screens().ranks, "EditerActeur_PanneauTeteRangs"), QStringLiteral("Éloïse"));

    // The table by the arrow keys, "Rang" by Tab and Space, the class typed, Enter.
    QWidget* ranks = h.screens().ranks;
    showActive(ranks);
    keys::tabTo("ListBox1");
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    auto* list = h.find<QListWidget>(ranks, "ListBox1");
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->selectedItems().size(), 1);
    keys::tabTo("Button1");
    press(Qt::Key_Space);
    QWidget* dialog = h.screens().rankDialog;
    QVERIFY(dialog->isVisible());
    QVERIFY(keys::waitActive(dialog));
    QCOMPARE(focusName(), QStringLiteral("EditerRangDialogue8"));
    typeText(QStringLiteral("2"));
    press(Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QVERIFY(h.sink().all.isEmpty());
    QCOMPARE(list->item(1)->text().mid(54, 2), QStringLiteral(" 2"));
}

// A "|" typed in the actor's name: Enter says why the name cannot be taken
// and leaves it in the field, where the bar is taken back.
void KeyboardTest::barInTheActorNameSaysWhy()
{
    Harness h;
    typeCriteria(h, kThreeCriteria);
    QVERIFY(keys::waitActive(h.screens().actorDialog));
    QCOMPARE(focusName(), QStringLiteral("EditerActeurDialogue10"));
    typeText(QStringLiteral("Marc|B"));
    press(Qt::Key_Return);
    QCOMPARE(h.sink().messages,
             QStringList{QStringLiteral("Le caractère '|' n'est pas permis dans le nom de l'acteur")});
    QVERIFY(h.screens().actorDialog->isVisible());
    QCOMPARE(h.text(h.screens().actorDialog, "EditerActeurDialogue10"), QStringLiteral("Marc|B"));
    QCOMPARE(h.store().actorCount, 1);
    QCOMPARE(focusName(), QStringLiteral("EditerActeurDialogue10"));
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    QCOMPARE(h.sink().messages.size(), 1);
    QVERIFY(!h.screens().actorDialog->isVisible());
    QCOMPARE(h.store().actorCount, 2);
    QCOMPARE(kardo::ui::toQ(h.store().actors[2].name.text()), QStringLiteral("Marc"));
}

// The count and the total of white cards: typed, Enter.
void KeyboardTest::whiteCardDialogsAnswerEnter()
{
    Harness h;
    typeCriteria(h, kThreeCriteria);
    h.identifyActor(QStringLiteral("Marc"));
    auto* list = h.find<QListWidget>(h.screens().ranks, "ListBox1");
    for (int row = 0; row < 3; ++row) {
        list->setCurrentRow(row);
        h.click(h.screens().ranks, "Button1");
        h.type(h.screens().rankDialog, "EditerRangDialogue8", QString::number(row + 1));
        h.click(h.screens().rankDialog, "BoutonContinueDialogue8");
    }
    h.click(h.screens().ranks, "BoutonContinuerPanneauBasRangs");
    h.click(h.screens().furtherRankings, "BoutonNonDialogue2");
    QWidget* table = h.screens().whiteCards;
    QVERIFY(table->isVisible());
    const std::vector<int> gaps = h.screens().whiteCards->gapLines();
    QCOMPARE(gaps.size(), std::size_t{2});

    showActive(table);
    keys::tabTo("ListIntervalleIntervalle");
    press(Qt::Key_Home);
    for (int i = 0; i < gaps[0]; ++i)
        press(Qt::Key_Down);
    keys::tabTo("BoutonIntervalleIntervalle");
    press(Qt::Key_Return);
    QVERIFY(keys::waitActive(h.screens().whiteCardCount));
    typeText(QStringLiteral("3"));
    press(Qt::Key_Return);
    QVERIFY(!h.screens().whiteCardCount->isVisible());

    showActive(table);
    keys::tabTo("BoutonContinuePanneauBasIntervalle");
    press(Qt::Key_Return);
    QWidget* total = h.screens().whiteCardTotal;
    QVERIFY(keys::waitActive(total));
    QCOMPARE(focusName(), QStringLiteral("Edit1"));
    typeText(QStringLiteral("3"));
    press(Qt::Key_Return);
    QVERIFY(h.sink().all.isEmpty());
    QVERIFY(!total->isVisible());
    QVERIFY(h.screens().furtherVariants->isVisible());
    QVERIFY(h.menuEnabled("ValeurdeZ1"));
}

void KeyboardTest::menuShortcuts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shows");
    QTest::newRow("Nouveau") << "Nouveau1" << "Ctrl+N" << "TPondoSaisieForm";
    QTest::newRow("Ouvrir") << "Ouvrir1" << "Ctrl+O" << "TListeFichiersForm";
    QTest::newRow("Sauver") << "Sauver1" << "Ctrl+S" << "TPondoSauverForm";
    QTest::newRow("Quitter") << "Sortir1" << "Ctrl+Q" << "";
}

// Each shortcut shown in its menu, working from the main menu window and
// from another screen of the program; a disabled item stays silent.
void KeyboardTest::menuShortcuts()
{
    QFETCH(QString, item);
    QFETCH(QString, keys);
    QFETCH(QString, shows);
    const QKeySequence sequence(keys, QKeySequence::PortableText);
    const QKeyCombination key = sequence[0];
    for (const bool fromOtherScreen : {false, true}) {
        Harness h;
        QAction* action = h.screens().menu->item(qPrintable(item));
        QCOMPARE(action->shortcut(), sequence);
        typeCriteria(h, kThreeCriteria);
        h.identifyActor(QStringLiteral("Marc"));
        h.sink().clear();
        QWidget* from = fromOtherScreen ? static_cast<QWidget*>(h.screens().ranks) : h.screens().menu;
        showActive(from);
        press(key);
        if (shows.isEmpty()) {
            QVERIFY(!h.screens().menu->isVisible());
            QCOMPARE(h.sink().messages, QStringList{QStringLiteral("N'oubliez pas de sauver vos données")});
        } else {
            QVERIFY2(screenByName(h, shows)->isVisible(), qPrintable(keys));
        }
    }
    // Before the criteria are accepted "Sauver" is disabled: its key does nothing.
    Harness h;
    showActive(h.screens().menu);
    press(Qt::CTRL | Qt::Key_S);
    QVERIFY(!h.screens().saveDialog->isVisible());
}

// A text field keeps its own keys (select all, copy, paste, undo); only
// keys it has no use for reach the menu.
void KeyboardTest::shortcutsLeaveTextFieldsTheirKeys()
{
    Harness h;
    showActive(h.screens().menu);
    press(Qt::CTRL | Qt::Key_N);
    QVERIFY(keys::waitActive(h.screens().criteriaEntry));
    typeText(QStringLiteral("Bruit"));
    press(Qt::CTRL | Qt::Key_A);
    auto* title = h.find<QLineEdit>(h.screens().criteriaEntry, "EditerIntitule_FormSaisie");
    QCOMPARE(title->selectedText(), QStringLiteral("Bruit"));
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(title->text(), QString());
    QVERIFY(h.sink().all.isEmpty());
}

// F10 brings the main menu window forward with its first menu open, from any
// screen; the arrow keys and underlined letters go on from there.
void KeyboardTest::f10OpensTheMenuBar()
{
    Harness h;
    typeCriteria(h, kThreeCriteria);
    QVERIFY(keys::waitActive(h.screens().actorDialog));
    press(Qt::Key_F10);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->objectName(), QStringLiteral("Fichier1"));
    press(Qt::Key_Right);
    popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->objectName(), QStringLiteral("Editer1"));
    press(Qt::Key_F);  // "A&fficher Archives"
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(h.screens().criteriaList->isVisible());
}

KARDO_WINDOW_MANAGER_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
