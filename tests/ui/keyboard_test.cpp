// The screens by keyboard, under a real window manager (the focus is its
// business): the Tab order of every screen, where the focus is when a screen
// or dialog opens, Enter on the dialogs, the main menu's shortcuts and the
// arrow keys in the tables. Keys are pressed where the focus is; no click,
// no handler called directly.
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QtTest>
#include <set>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "kit/form.hpp"
#include "kit/widgets.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "help/FormatNotice.hpp"
#include "support/harness.hpp"
#include "support/keys.hpp"
#include "support/window_manager.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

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
void showActive(QWidget* w) { QVERIFY(keys::showActive(w)); }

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
        QVERIFY(QTest::qWaitFor([] { return focusName() == QLatin1String(names::criteria::title); }, keys::kWindowManagerWaitMs));
        typeText(f[0]);
        press(Qt::Key_Tab);
        typeText(f[1]);
        press(Qt::Key_Tab);
        typeText(f[2]);
        keys::tabTo(i + 1 < rows.size() ? names::criteria::next : names::criteria::finish);
        press(Qt::Key_Return);
    }
}

const QStringList kThreeCriteria{QStringLiteral("Coût|C|1"), QStringLiteral("Délai|D|2"),
                                 QStringLiteral("Qualité|Q|3")};

// The windows of the program on screen, by name.
QStringList shownWindows()
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w->objectName();
    out.sort();
    return out;
}

// The keys of a sequence in its portable text ("Tab, Return"), pressed
// one after the other where the focus is.
void pressSequence(const QString& text)
{
    const QKeySequence sequence(text, QKeySequence::PortableText);
    QVERIFY2(sequence.count() > 0, qPrintable(text));
    for (int i = 0; i < sequence.count(); ++i)
        press(sequence[i]);
}

// The project with the mouse up to the rank table filled: three criteria,
// one actor, classes 1, 2, 3.
void ranksGivenByMouse(Harness& h)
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
    h.sink().clear();
}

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
    void questionsAnswerNonByEnterAndEscape_data();
    void questionsAnswerNonByEnterAndEscape();
    void enterInAnyCriterionFieldIsContinuer_data();
    void enterInAnyCriterionFieldIsContinuer();
    void finishAsksFirst_data();
    void finishAsksFirst();
    void saveDialogOpensInTheName();
    void openAsksBeforeClosingAnything();
    void spaceSelectsTheLineUnderTheCursor();
    void keysCountedInTheReadme();
    void clicksLeaveTheChosenLine();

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
                              << QStringList{names::criteria::title,      names::criteria::code,
                                             names::criteria::number,        "Button1",
                                             names::criteria::showList, names::criteria::finish,
                                             names::criteria::next};
    QTest::newRow("actor") << "TPondoDialogue10Boite"
                           << QStringList{names::actor::name, names::actor::next};
    QTest::newRow("rank dialog") << "TPondoDialogue8Boite"
                                 << QStringList{names::ranks::dialogClass, names::ranks::dialogNext};
    QTest::newRow("ranks") << "TPondoRangsForm"
                           << QStringList{"Button2", "Button1", "BoutonTableCartes", "ListBox1", "Button3", "BoutonAidePanneauBasRangs",
                                          "BoutonContinuerPanneauBasRangs"};
    QTest::newRow("white-card total") << "TPondoDialogue12Boite" << QStringList{"Edit1", "Button1", "Button2"};
    QTest::newRow("white-card count") << "TPondoDialogue14Boite"
                                      << QStringList{names::whiteCards::count, "OKBtn"};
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
    QCOMPARE(h.text(h.screens().ranks, names::ranks::actor), QStringLiteral("Éloïse"));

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
    QCOMPARE(h.text(h.screens().actorDialog, names::actor::name), QStringLiteral("Marc|B"));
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
        h.type(h.screens().rankDialog, names::ranks::dialogClass, QString::number(row + 1));
        h.click(h.screens().rankDialog, names::ranks::dialogNext);
    }
    h.click(h.screens().ranks, names::ranks::next);
    h.click(h.screens().furtherRankings, names::ranks::furtherNo);
    QWidget* table = h.screens().whiteCards;
    QVERIFY(table->isVisible());
    const std::vector<int> gaps = h.screens().whiteCards->gapLines();
    QCOMPARE(gaps.size(), std::size_t{2});

    showActive(table);
    keys::tabTo(names::whiteCards::list);
    press(Qt::Key_Home);
    for (int i = 0; i < gaps[0]; ++i)
        press(Qt::Key_Down);
    keys::tabTo(names::whiteCards::gap);
    press(Qt::Key_Return);
    QVERIFY(keys::waitActive(h.screens().whiteCardCount));
    typeText(QStringLiteral("3"));
    press(Qt::Key_Return);
    QVERIFY(!h.screens().whiteCardCount->isVisible());

    showActive(table);
    keys::tabTo(names::whiteCards::next);
    press(Qt::Key_Return);
    QWidget* total = h.screens().whiteCardTotal;
    QVERIFY(keys::waitActive(total));
    QCOMPARE(focusName(), QStringLiteral("Edit1"));
    typeText(QStringLiteral("3"));
    press(Qt::Key_Return);
    QVERIFY(h.sink().all.isEmpty());
    QVERIFY(!total->isVisible());
    QVERIFY(h.screens().furtherVariants->isVisible());
    QVERIFY(h.menuEnabled(names::menu::zValue));
}

void KeyboardTest::menuShortcuts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shows");
    QTest::newRow("Nouveau") << names::menu::newProject << "Ctrl+N" << "TPondoSaisieForm";
    QTest::newRow("Ouvrir") << names::menu::open << "Ctrl+O" << "TListeFichiersForm";
    QTest::newRow("Sauver") << names::menu::save << "Ctrl+S" << "TPondoSauverForm";
    QTest::newRow("Quitter") << names::menu::quit << "Ctrl+Q" << "";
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
    auto* title = h.find<QLineEdit>(h.screens().criteriaEntry, names::criteria::title);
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

void KeyboardTest::questionsAnswerNonByEnterAndEscape_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("answer");
    for (const char* question : {"rankings", "variants"}) {
        const auto row = [question](const char* keys, const char* answer) {
            QTest::addRow("%s, %s", question, keys) << question << keys << answer;
        };
        row("Return", "Non");
        row("Escape", "Non");
        row("Alt+N", "Non");
        row("Alt+O", "Oui");
        row("Alt+F", "Fermer");
        // From "Non", Tab goes on to "Fermer", then round to "Oui".
        row("Tab, Return", "Fermer");
        row("Tab, Tab, Return", "Oui");
    }
}

// The two questions open on "Non", which adds nothing: Enter and Escape
// answer it; "Oui", which adds an iteration or a variant for good, and
// "Fermer" take Tab or their underlined letter.
void KeyboardTest::questionsAnswerNonByEnterAndEscape()
{
    QFETCH(QString, question);
    QFETCH(QString, keys);
    QFETCH(QString, answer);
    Harness h;
    const auto& s = h.screens();
    ranksGivenByMouse(h);
    const kardo::ActorRecord& actor = h.store().actors[2];
    const bool rankings = question == QLatin1String("rankings");
    QWidget* dialog = nullptr;
    if (rankings) {
        dialog = s.furtherRankings;
        h.click(s.ranks, names::ranks::next);
    } else {
        dialog = s.furtherVariants;
        h.click(s.ranks, names::ranks::next);
        h.click(s.furtherRankings, names::ranks::furtherNo);
        h.click(s.whiteCards, names::whiteCards::next);
        h.type(s.whiteCardTotal, "Edit1", QStringLiteral("0"));
        h.click(s.whiteCardTotal, "Button1");
    }
    QVERIFY(keys::waitActive(dialog));
    QCOMPARE(focusName(), QString::fromLatin1(rankings ? names::ranks::furtherNo : "CancelBtn"));
    pressSequence(keys);
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, keys::kWindowManagerWaitMs));
    QVERIFY(h.sink().all.isEmpty());

    const int iterations = actor.iterationCount;
    const int variants = actor.iterations[1].variantCount;
    if (rankings) {
        QCOMPARE(iterations, answer == QLatin1String("Oui") ? 2 : 1);
        QCOMPARE(variants, answer == QLatin1String("Non") ? 1 : 0);
        QCOMPARE(s.ranks->isVisible(), answer == QLatin1String("Oui"));
        QCOMPARE(s.whiteCards->isVisible(), answer == QLatin1String("Non"));
    } else {
        QCOMPARE(iterations, 1);
        QCOMPARE(variants, answer == QLatin1String("Oui") ? 2 : 1);
        QCOMPARE(s.whiteCards->isVisible(), answer == QLatin1String("Oui"));
        QCOMPARE(s.formatInformation->isVisible(), answer == QLatin1String("Non"));
    }
}

void KeyboardTest::enterInAnyCriterionFieldIsContinuer_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("back");
    QTest::newRow("Intitulé") << names::criteria::title << 2;
    QTest::newRow("Code") << names::criteria::code << 1;
    QTest::newRow("Numéro") << names::criteria::number << 0;
}

// Enter in any field of the criteria screen stores the criterion, as
// "Continuer" does; the next one is typed from the title.
void KeyboardTest::enterInAnyCriterionFieldIsContinuer()
{
    QFETCH(QString, field);
    QFETCH(int, back);
    Harness h;
    showActive(h.screens().menu);
    press(Qt::CTRL | Qt::Key_N);
    QWidget* entry = h.screens().criteriaEntry;
    QVERIFY(keys::waitActive(entry));
    typeText(QStringLiteral("Coût"));
    press(Qt::Key_Tab);
    typeText(QStringLiteral("C"));
    press(Qt::Key_Tab);
    typeText(QStringLiteral("1"));
    for (int i = 0; i < back; ++i)
        press(Qt::SHIFT | Qt::Key_Tab);
    QCOMPARE(focusName(), field);
    press(Qt::Key_Return);
    QVERIFY(h.sink().all.isEmpty());
    QCOMPARE(h.store().criteriaCount, 1);
    QCOMPARE(kardo::ui::toQ(h.store().criteria[1].title.text()), QStringLiteral("Coût"));
    QCOMPARE(h.text(entry, names::criteria::number), QString());
    QCOMPARE(h.text(entry, names::criteria::count), QStringLiteral("1"));
    QVERIFY(QTest::qWaitFor([] { return focusName() == QLatin1String(names::criteria::title); }, keys::kWindowManagerWaitMs));
}

void KeyboardTest::finishAsksFirst_data()
{
    QTest::addColumn<int>("stored");       // criteria stored by Enter first
    QTest::addColumn<QString>("fields");   // then in the fields: title|code|number, or nothing
    QTest::addColumn<QString>("answer");   // to the question, "" when none is asked
    QTest::addColumn<QString>("message");  // the refusal, when there is one
    QTest::addColumn<int>("criteria");     // stored in the end; the list ends unless refused or "Non"
    const QString asTwo = QStringLiteral("Délai|D|2");
    const QString tooFew = QStringLiteral("Nombre de critères insuffisant : un projet compte au moins deux critères");
    QTest::newRow("criterion in the fields, Oui") << 1 << asTwo << "Oui" << "" << 2;
    QTest::newRow("criterion in the fields, Non") << 1 << asTwo << "Non" << "" << 1;
    QTest::newRow("empty fields, Oui") << 2 << "" << "Oui" << "" << 2;
    QTest::newRow("empty fields, Non") << 2 << "" << "Non" << "" << 2;
    QTest::newRow("empty fields, one stored") << 1 << "" << "" << tooFew << 1;
    QTest::newRow("empty fields, none stored") << 0 << "" << "" << tooFew << 0;
    // The fields' checks come first: a refusal asks nothing.
    QTest::newRow("number taken") << 1 << "Autre|A|1" << ""
                                  << "Ce numéro de critère est déjà dans les archives" << 1;
    QTest::newRow("first criterion") << 0 << "Seul|S|1" << "" << "Nombre de critères insuffisant" << 0;
}

// "Fin Saisie", the Tab stop before "Continuer", ends the list for good:
// once the fields pass their checks it asks, "Non" by Enter. On empty
// fields it ends the list with the criteria stored (a list whose last
// criterion went in by Enter).
void KeyboardTest::finishAsksFirst()
{
    QFETCH(int, stored);
    QFETCH(QString, fields);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(int, criteria);
    Harness h;
    h.sink().realQuestions = true;
    const auto& s = h.screens();
    showActive(s.menu);
    press(Qt::CTRL | Qt::Key_N);
    QVERIFY(keys::waitActive(s.criteriaEntry));
    const auto typeFields = [](const QString& row) {
        const QStringList f = row.split(QLatin1Char('|'));
        QVERIFY(QTest::qWaitFor([] { return focusName() == QLatin1String(names::criteria::title); }, keys::kWindowManagerWaitMs));
        typeText(f[0]);
        press(Qt::Key_Tab);
        typeText(f[1]);
        press(Qt::Key_Tab);
        typeText(f[2]);
    };
    for (int i = 0; i < stored; ++i) {
        typeFields(kThreeCriteria[i]);
        press(Qt::Key_Return);
    }
    QCOMPARE(h.store().criteriaCount, stored);
    if (!fields.isEmpty())
        typeFields(fields);
    // The screen is shown again after each criterion: the keys go on once
    // it has the keyboard.
    QVERIFY(QTest::qWaitFor([] { return focusName().startsWith(QLatin1String("Editer")); }, keys::kWindowManagerWaitMs));
    QString asked;
    if (!answer.isEmpty())
        keys::answerNextQuestion(s.criteriaEntry, answer == QLatin1String("Oui"), &asked);
    keys::tabTo(names::criteria::finish);
    press(Qt::Key_Return);

    const int n = stored + (fields.isEmpty() ? 0 : 1);
    QCOMPARE(h.sink().questions,
             answer.isEmpty() ? QStringList()
                              : QStringList{QStringLiteral("Terminer la saisie des critères ? %1 critères saisis.").arg(n)});
    QCOMPARE(asked, h.sink().questions.value(0));
    QCOMPARE(h.sink().messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(h.store().criteriaCount, criteria);
    const bool ended = answer == QLatin1String("Oui");
    QCOMPARE(s.actorDialog->isVisible(), ended);
    QCOMPARE(s.criteriaEntry->isVisible(), !ended);
    QCOMPARE(h.menuEnabled(names::menu::save), ended);
    if (ended) {
        QCOMPARE(s.ranks->table()->lineCount(), criteria);
        QCOMPARE(s.criteriaList->list()->lineCount(), criteria);
    } else if (!fields.isEmpty()) {
        // The fields keep what was typed.
        QCOMPARE(h.text(s.criteriaEntry, names::criteria::title), fields.section(QLatin1Char('|'), 0, 0));
    }
}

// The save dialog opens in the name field; Enter there is "Continuer". The
// name of the last save is selected: typing replaces it.
void KeyboardTest::saveDialogOpensInTheName()
{
    Harness h;
    typeCriteria(h, kThreeCriteria);
    // The shortcut is pressed once the next screen has the keyboard, as a
    // user would see it first.
    QVERIFY(keys::waitActive(h.screens().actorDialog));
    QWidget* save = h.screens().saveDialog;
    press(Qt::CTRL | Qt::Key_S);
    QVERIFY(keys::waitActive(save));
    QCOMPARE(focusName(), QStringLiteral("NomFic"));
    typeText(QStringLiteral("a-b"));
    press(Qt::Key_Return);
    QCOMPARE(h.sink().messages,
             QStringList{QStringLiteral("Donnez un autre nom à votre fichier\n1 à 8 lettres ou chiffres, sans extension")});
    QVERIFY(save->isVisible());
    QVERIFY(!QFileInfo::exists(QStringLiteral("a-b.pdo")));
    h.sink().clear();

    press(Qt::CTRL | Qt::Key_A);
    typeText(QStringLiteral("Projet"));
    press(Qt::Key_Return);
    QVERIFY(h.sink().all.isEmpty());
    QVERIFY(!save->isVisible());
    QVERIFY(QFileInfo::exists(QStringLiteral("Projet.pdo")));

    showActive(h.screens().actorDialog);
    press(Qt::CTRL | Qt::Key_S);
    QVERIFY(keys::waitActive(save));
    QCOMPARE(focusName(), QStringLiteral("NomFic"));
    typeText(QStringLiteral("Autre"));
    press(Qt::Key_Return);
    QVERIFY(!save->isVisible());
    QVERIFY(QFileInfo::exists(QStringLiteral("Autre.pdo")));
}

// "Ouvrir" asks about the unsaved changes before it closes anything:
// "Non" (Enter) leaves every window as it was, as for "Nouveau" and
// "Quitter"; "Oui" closes the screens and opens the dialog.
void KeyboardTest::openAsksBeforeClosingAnything()
{
    Harness h;
    const auto& s = h.screens();
    ranksGivenByMouse(h);
    h.sink().realQuestions = true;
    s.criteriaList->showForm();
    QVERIFY(h.store().unsavedChanges);
    showActive(s.ranks);
    const QStringList before = shownWindows();
    QVERIFY(before.contains(QStringLiteral("TPondoRangsForm")));

    QString asked;
    keys::answerNextQuestion(s.ranks, false, &asked);
    press(Qt::CTRL | Qt::Key_O);
    QCOMPARE(asked, QStringLiteral("Le projet n'a pas été sauvé. Continuer sans sauver ?"));
    QCOMPARE(shownWindows(), before);
    QVERIFY(!s.openDialog->isVisible());
    QVERIFY(keys::waitActive(s.ranks));

    keys::answerNextQuestion(s.ranks, true, &asked);
    press(Qt::CTRL | Qt::Key_O);
    QVERIFY(keys::waitActive(s.openDialog));
    QVERIFY(!s.ranks->isVisible());
    QVERIFY(!s.criteriaList->isVisible());
    QCOMPARE(h.sink().questions.size(), 2);
}

// Space in a table selects the line under the cursor and stays on it: the
// gap lines of the white-card table begin with blanks, and a blank started
// a search for the next line beginning with one.
void KeyboardTest::spaceSelectsTheLineUnderTheCursor()
{
    Harness h;
    ranksGivenByMouse(h);
    h.click(h.screens().ranks, names::ranks::next);
    h.click(h.screens().furtherRankings, names::ranks::furtherNo);
    QWidget* table = h.screens().whiteCards;
    QVERIFY(keys::waitActive(table));
    auto* list = h.screens().whiteCards->table();
    const std::vector<int> gaps = h.screens().whiteCards->gapLines();
    QCOMPARE(focusName(), QStringLiteral("ListIntervalleIntervalle"));
    QCOMPARE(list->currentRow(), gaps.front());
    QCOMPARE(list->selectedIndex(), -1);
    press(Qt::Key_Space);
    QCOMPARE(list->selectedIndex(), gaps.front());
    press(Qt::Key_Space);
    QCOMPARE(list->selectedIndex(), gaps.front());
    keys::tabTo(names::whiteCards::gap);
    press(Qt::Key_Return);
    QVERIFY(keys::waitActive(h.screens().whiteCardCount));
    typeText(QStringLiteral("5"));
    press(Qt::Key_Return);
    QCOMPARE(h.store().working.whiteCards[1], 5);
    QCOMPARE(h.store().working.whiteCards[2], 0);
}

// The keys that the README's keyboard section counts, exactly: a criterion
// is its title, Tab, its code, Tab, its number and Enter; a rank is Enter,
// the class and Enter from the line the rank table is on; a white-card
// count is Enter, the count and Enter from the gap line the table is on.
// The steps between go by Enter too.
void KeyboardTest::keysCountedInTheReadme()
{
    Harness h;
    h.sink().realQuestions = true;
    const auto& s = h.screens();
    showActive(s.menu);
    press(Qt::CTRL | Qt::Key_N);
    QVERIFY(keys::waitActive(s.criteriaEntry));

    // Criteria: 3 keys each besides their text.
    for (int i = 0; i < kThreeCriteria.size(); ++i) {
        const QStringList f = kThreeCriteria[i].split(QLatin1Char('|'));
        QVERIFY(QTest::qWaitFor([] { return focusName() == QLatin1String(names::criteria::title); }, keys::kWindowManagerWaitMs));
        typeText(f[0]);
        press(Qt::Key_Tab);
        typeText(f[1]);
        press(Qt::Key_Tab);
        typeText(f[2]);
        press(Qt::Key_Return);
        QCOMPARE(h.store().criteriaCount, i + 1);
    }
    // The list ends by "Fin Saisie", two Shift+Tab back, and "Oui".
    QVERIFY(QTest::qWaitFor([] { return focusName() == QLatin1String(names::criteria::title); }, keys::kWindowManagerWaitMs));
    press(Qt::SHIFT | Qt::Key_Tab);
    press(Qt::SHIFT | Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("BoutonFinPanneauBasSaisie"));
    keys::answerNextQuestion(s.criteriaEntry, true);
    press(Qt::Key_Return);
    QVERIFY(keys::waitActive(s.actorDialog));
    typeText(QStringLiteral("Marc"));
    press(Qt::Key_Return);

    // Ranks: 2 keys each besides the class, from the first line on.
    QWidget* ranks = s.ranks;
    auto* rankTable = s.ranks->table();
    QVERIFY(keys::waitActive(ranks));
    QCOMPARE(focusName(), QStringLiteral("ListBox1"));
    QCOMPARE(rankTable->currentRow(), 0);
    for (int row = 0; row < 3; ++row) {
        press(Qt::Key_Return);
        QVERIFY(keys::waitActive(s.rankDialog));
        QCOMPARE(h.text(s.rankDialog, names::ranks::dialogNumber), QString::number(row + 1));
        typeText(QString::number(row + 1));
        press(Qt::Key_Return);
        QVERIFY(keys::waitActive(ranks));
        QCOMPARE(h.store().working.enteredClass[row + 1], row + 1);
        QCOMPARE(rankTable->item(row)->text().mid(54, 2), QStringLiteral(" %1").arg(row + 1));
        if (row < 2) {
            QCOMPARE(focusName(), QStringLiteral("ListBox1"));
            QCOMPARE(rankTable->selectedIndex(), row + 1);
        }
    }
    // After the last line: "Continuer", then "Non" to the question.
    QCOMPARE(focusName(), QStringLiteral("BoutonContinuerPanneauBasRangs"));
    press(Qt::Key_Return);
    QVERIFY(keys::waitActive(s.furtherRankings));
    press(Qt::Key_Return);

    // Counts: 2 keys each besides the count, from the first gap line on.
    QWidget* table = s.whiteCards;
    auto* gapTable = s.whiteCards->table();
    QVERIFY(keys::waitActive(table));
    const std::vector<int> gaps = s.whiteCards->gapLines();
    QCOMPARE(gaps.size(), std::size_t{2});
    QCOMPARE(focusName(), QStringLiteral("ListIntervalleIntervalle"));
    QCOMPARE(gapTable->currentRow(), gaps[0]);
    const QStringList counts{QStringLiteral("2"), QStringLiteral("0")};
    for (int g = 0; g < 2; ++g) {
        press(Qt::Key_Return);
        QVERIFY(keys::waitActive(s.whiteCardCount));
        typeText(counts[g]);
        press(Qt::Key_Return);
        QVERIFY(keys::waitActive(table));
        QCOMPARE(h.store().working.whiteCards[g + 1], counts[g].toInt());
        if (g == 0) {
            QCOMPARE(focusName(), QStringLiteral("ListIntervalleIntervalle"));
            QCOMPARE(gapTable->selectedIndex(), gaps[1]);
        }
    }
    // After the last gap: "Continuer", the total and Enter, "Non" to the
    // question, the Format notice.
    QCOMPARE(focusName(), QStringLiteral("BoutonContinuePanneauBasIntervalle"));
    press(Qt::Key_Return);
    QVERIFY(keys::waitActive(s.whiteCardTotal));
    typeText(QStringLiteral("2"));
    press(Qt::Key_Return);
    QVERIFY(keys::waitActive(s.furtherVariants));
    press(Qt::Key_Return);
    QVERIFY(keys::waitActive(s.formatInformation));
    press(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return !s.formatInformation->isVisible(); }, keys::kWindowManagerWaitMs));

    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    const kardo::IterationRecord& it = h.store().actors[2].iterations[1];
    QCOMPARE(h.store().actors[2].iterationCount, 1);
    QCOMPARE(it.variantCount, 1);
    QCOMPARE(it.rank[1], 1);
    QCOMPARE(it.rank[3], 3);
    QCOMPARE(it.variants[1].whiteCards[1], 2);
    QCOMPARE(it.variants[1].whiteCards[2], 0);
    QVERIFY(h.menuEnabled(names::menu::zValue));
}

// With the mouse ("Rang" and "Intervalle" clicked) the tables stay on the
// line that was chosen, as before.
void KeyboardTest::clicksLeaveTheChosenLine()
{
    Harness h;
    ranksGivenByMouse(h);
    auto* rankTable = h.screens().ranks->table();
    QCOMPARE(rankTable->selectedIndex(), 2);
    rankTable->selectIndex(0);
    h.click(h.screens().ranks, "Button1");
    h.type(h.screens().rankDialog, names::ranks::dialogClass, QStringLiteral("1"));
    h.click(h.screens().rankDialog, names::ranks::dialogNext);
    QCOMPARE(rankTable->selectedIndex(), 0);

    h.click(h.screens().ranks, names::ranks::next);
    h.click(h.screens().furtherRankings, names::ranks::furtherNo);
    auto* gapTable = h.screens().whiteCards->table();
    const int gap = h.screens().whiteCards->gapLines().front();
    gapTable->selectIndex(gap);
    h.click(h.screens().whiteCards, names::whiteCards::gap);
    h.type(h.screens().whiteCardCount, names::whiteCards::count, QStringLiteral("4"));
    h.click(h.screens().whiteCardCount, "OKBtn");
    QCOMPARE(h.store().working.whiteCards[1], 4);
    QCOMPARE(gapTable->selectedIndex(), gap);
    QVERIFY(h.sink().all.isEmpty());
}

KARDO_WINDOW_MANAGER_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
