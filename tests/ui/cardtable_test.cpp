// The card table on the real screens: opened from its three entries, cards
// moved with real keys and real pointer presses, moves and releases, white
// cards and Z, undo, "Valider" and the variants question, "Fermer", the
// accessible names, and a deck built on the table and on the classic
// screens giving the same log and project file.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>
#include <string>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "cardtable/CardTableScreen.hpp"
#include "core/interview.hpp"
#include "core/numbers.hpp"
#include "core/project_file.hpp"
#include "text/messages.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/RankTableScreen.hpp"
#include "help/FormatNotice.hpp"
#include "support/harness.hpp"
#include "support/keys.hpp"
#include "support/language.hpp"
#include "weights/ZScreen.hpp"

using kardo::test::Harness;
using kardo::ui::CardWidget;
using kardo::ui::LineListBox;
using kardo::ui::CardTableScreen;
using kardo::ui::WhiteCountBox;
using Layout = kardo::CardDeck::Layout;
using Stacks = std::vector<std::vector<int>>;

namespace {

// True when the run's expected language is English. accessibleNames uses it to choose which of two
// expected strings to compare against.
bool english() { return kardo::test::expectedLanguage() == kardo::text::Language::English; }

// "Nouveau", criteria 1..n and the actor: the rank screen is open.
void startInterview(Harness& h, int n, const QString& longTitle = {})
{
    // Each criterion is a triple of title, code and number as text. With no longTitle, n = 3 gives
    // ("Critère numéro 1", "C1", "1") through ("Critère numéro 3", "C3", "3"). A longTitle is
    // shared by all n criteria, and only the code and number differ.
    std::vector<std::array<QString, 3>> criteria;
    for (int t = 1; t <= n; ++t)
        criteria.push_back({longTitle.isEmpty() ? QStringLiteral("Critère numéro %1").arg(t) : longTitle,
                            QStringLiteral("C%1").arg(t), QString::number(t)});
    // The project with its criteria must exist before the actor is identified. Once the actor is
    // identified, the card table's menu entry is enabled, as opensFromItsThreeEntries checks.
    h.newProjectWithCriteria(criteria);
    h.identifyActor(QStringLiteral("Dupont"));
}

// card(h, t) is the card of criterion t, as its accessible name "Card 1: C1 ..." shows. stacks(h)
// gives the deck's layout as lists of criterion numbers, leftmost stack first, each stack in its
// own order.
CardTableScreen* table(Harness& h) { return h.screens().cardTable; }
CardWidget* card(Harness& h, int t) { return table(h)->view()->card(t); }
Stacks stacks(Harness& h) { return table(h)->deck()->layout().stacks; }

// One press and release of k with the given modifiers, delivered to w. Most keyboard checks below
// send it to the focused card.
void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

// A real drag: press on the card, moves in steps to `to` (the table's
// coordinates), release there.
void drag(Harness& h, int t, QPoint to)
{
    // The press lands 20 pixels in from the card's top-left corner. The same point, mapped into
    // the view, is where the drag path starts.
    CardWidget* c = card(h, t);
    QWidget* view = table(h)->view();
    const QPoint start(20, 20);
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint from = c->mapTo(view, start);
    // Six moves are sent straight to the card with the left button reported as held, each at from
    // + (to - from) * step / 6, rounded, so the last one is exactly `to`. From (20, 20) to (80,
    // 50), they pass (30, 25), then (40, 30), on up to (80, 50).
    for (int step = 1; step <= 6; ++step) {
        const QPoint at = from + (to - from) * step / 6;
        QMouseEvent move(QEvent::MouseMove, c->mapFrom(view, at), c->mapToGlobal(c->mapFrom(view, at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &move);
    }
    // The release point is mapped back into the card's coordinates, because every event of the
    // drag goes to the pressed card.
    QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, c->mapFrom(view, to));
}

// The table opened from the rank screen, in front and active.
void openFromRanks(Harness& h)
{
    // On failure, a QVERIFY here returns only from this helper; the calling test keeps running.
    h.click(h.screens().ranks, "BoutonTableCartes");
    QVERIFY(kardo::test::keys::showActive(table(h)));
}

// The centre of stack k's frame, in its parent's coordinates, is the point drag uses to drop a
// card onto that stack.
QPoint middleOfStack(Harness& h, int k) { return table(h)->view()->stackFrame(k)->geometry().center(); }

// "Rang" on a row, the class typed, "Continuer" of the rank dialog.
void typeClass(Harness& h, int row, int c)
{
    // Rows are zero-based: in opensFromItsThreeEntries, row 0 gets criterion 1's class and row 1
    // criterion 2's, which gives the stacks {3, 4}, {2}, {1} checked there.
    h.find<LineListBox>(h.screens().ranks, "ListBox1")->selectIndex(row);
    h.click(h.screens().ranks, "Button1");
    h.type(h.screens().rankDialog, "EditerRangDialogue8", QString::number(c));
    h.click(h.screens().rankDialog, "BoutonContinueDialogue8");
}

void typeCount(Harness& h, int line, int count)
{
    // Same pattern on the white-card screen: pick a gap line, open its count dialog, type the
    // count, and confirm with "OKBtn".
    h.find<LineListBox>(h.screens().whiteCards, "ListIntervalleIntervalle")->selectIndex(line);
    h.click(h.screens().whiteCards, "BoutonIntervalleIntervalle");
    h.type(h.screens().whiteCardCount, "EditerBlanchesDialogue14", QString::number(count));
    h.click(h.screens().whiteCardCount, "OKBtn");
}

QByteArray logBlocks(Harness& h)
{
    // A log that cannot be opened yields an empty array, as does a log with no line of 80 '='
    // characters. sameFilesAsTheClassicScreens checks that the classic side is not empty, so two
    // empty results cannot pass as equal.
    QFile f(h.dir() + QStringLiteral("/Pondois.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    // The header carries no result; the blocks follow it.
    const int first = all.indexOf(QByteArray(80, '='));
    return first < 0 ? QByteArray() : all.mid(first);
}

// What one run leaves behind: the log from its first block on, and the project file's bytes as
// projectFileBytes renders them from the store.
struct Kept {
    QByteArray log;
    std::string project;
};

// "Afficher" and "Enregistrer" on the Z screen as it stands.
Kept showAndRecord(Harness& h)
{
    // Opens the Z screen from its menu entry, then presses "BoutonContinueDialogue5" and "Button5"
    // in turn. The capture comes after "Enregistrer", so it holds what was written.
    QWidget* zs = h.screens().zEntry;
    h.menu("ValeurdeZ1");
    h.click(zs, "BoutonContinueDialogue5");
    h.click(zs, "Button5");
    return {logBlocks(h), kardo::projectFileBytes(h.store()).bytes()};
}

}  // namespace

// Each slot builds its own Harness and drives the screens through it. Qt Test runs the private
// slots in the order they are declared.
class CardTableTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromItsThreeEntries();
    void keysMoveCardsAndFocus();
    void mouseDragsMoveCards();
    void whiteCardsZAndUndo();
    void saysWhyWeightsAreMissing();
    void validerAndTheVariantsQuestion();
    void fermerAsksAfterMoves();
    void accessibleNames();
    void fortyNineCriteriaNothingCut();
    void sameFilesAsTheClassicScreens();
    void savesTheImage();
    void opensWithTheRecordedZ();
};

void CardTableTest::opensFromItsThreeEntries()
{
    Harness h;
    // "Editer" open once the criteria are in, the card table only once an
    // actor has a ranking in hand, as the rank screen.
    h.newProjectWithCriteria({{QStringLiteral("Critère numéro 1"), QStringLiteral("C1"), QStringLiteral("1")},
                              {QStringLiteral("Critère numéro 2"), QStringLiteral("C2"), QStringLiteral("2")},
                              {QStringLiteral("Critère numéro 3"), QStringLiteral("C3"), QStringLiteral("3")},
                              {QStringLiteral("Critère numéro 4"), QStringLiteral("C4"), QStringLiteral("4")}});
    // Right after the criteria are in, the archive entry is on but the card table's is off.
    // Identifying the actor is the step that turns the latter on.
    QVERIFY(h.menuEnabled("AfficherArchives1"));
    QVERIFY(!h.menuEnabled("TableCartes1"));
    h.identifyActor(QStringLiteral("Dupont"));
    QVERIFY(h.menuEnabled("TableCartes1"));
    openFromRanks(h);
    QVERIFY(table(h)->isVisible());
    // With no class typed yet, all four cards sit in one stack in criterion order.
    QCOMPARE(stacks(h), (Stacks{{1, 2, 3, 4}}));
    // The table is closed first, so when it reopens after the classes are typed, its deck reflects
    // them.
    table(h)->closeForm();

    // The classes typed so far are the deck's.
    typeClass(h, 0, 2);
    typeClass(h, 1, 1);
    h.menu("TableCartes1");
    // Criterion 2 has class 1 and criterion 1 has class 2, so they take the last two stacks in
    // that order. The criteria with no class come first, as one stack.
    QCOMPARE(stacks(h), (Stacks{{3, 4}, {2}, {1}}));
    // Opened from the rank screen, the stacks are free to move.
    QVERIFY(!table(h)->deck()->locked());
    table(h)->closeForm();

    // The browser's choice: its stored ranks (none yet).
    auto* browser = h.screens().browser.get();
    browser->showForm();
    h.find<LineListBox>(browser, "ListActeursActeur")->selectIndex(1);
    h.find<LineListBox>(browser, "ListIterationsActeur")->selectIndex(0);
    // Questions are counted before the click, so the check below shows that opening asked none.
    const qsizetype asked = h.sink().questions.size();
    h.click(browser, "BoutonTableCartesActeur");
    // The classes typed above were never confirmed with "Continuer", so the ranking chosen in the
    // browser has no stored ranks and the deck is one stack again.
    QCOMPARE(stacks(h), (Stacks{{1, 2, 3, 4}}));
    // Opening changed nothing.
    QCOMPARE(h.sink().questions.size(), asked);
    // The store still counts zero variants after opening from the browser.
    QCOMPARE(h.store().actors[2].iterations[1].variantCount, 0);
    // "Nouveau" closes it with the other screens; the Format chosen then
    // has nothing to show there.
    h.newProjectWithCriteria({{QStringLiteral("Coût"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Délai"), QStringLiteral("D"), QStringLiteral("2")}});
    // A new project hides the table and drops its deck, so deck() returns null.
    QVERIFY(!table(h)->isVisible());
    QVERIFY(!table(h)->deck());
    // The sink is cleared first, so any output caused by the Format menu entry would show up in
    // `all`.
    h.sink().clear();
    h.menu("N2Chiffresdefaut1");
    QVERIFY(h.sink().all.isEmpty());
}

void CardTableTest::keysMoveCardsAndFocus()
{
    Harness h;
    startInterview(h, 4);
    openFromRanks(h);
    CardWidget* c1 = card(h, 1);
    // QTRY_VERIFY polls, since focus may arrive only after pending events are processed.
    QTRY_VERIFY(c1->hasFocus());
    // Ctrl+Right with no stack to the right makes a new stack there, and the moved card keeps
    // focus.
    key(c1, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(stacks(h), (Stacks{{2, 3, 4}, {1}}));
    QVERIFY(c1->hasFocus());
    // Plain Left only moves focus: from card 1, alone in stack 1, to card 2, the first card of
    // stack 0 on the same row. If the check fails, its message names the widget that has focus
    // instead.
    key(c1, Qt::Key_Left);
    QVERIFY2(card(h, 2)->hasFocus(), QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
    // Down moves within the stack, from card 2 to card 3.
    key(card(h, 2), Qt::Key_Down);
    QVERIFY(card(h, 3)->hasFocus());
    // Ctrl+Shift+Right puts the card in a new stack just right of its own, between {2, 4} and {1}.
    key(card(h, 3), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(stacks(h), (Stacks{{2, 4}, {3}, {1}}));
    // Plain Ctrl+Right joins the next stack, with the card going to its end: {1, 3}.
    key(card(h, 3), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(stacks(h), (Stacks{{2, 4}, {1, 3}}));
    // Home and End keep the row, as Left and Right do.
    key(card(h, 3), Qt::Key_Home);
    QVERIFY(card(h, 4)->hasFocus());
    // Ctrl+Left from the leftmost stack makes a new stack at the left, as Ctrl+Right did at the
    // right end.
    key(card(h, 2), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(stacks(h), (Stacks{{2}, {4}, {1, 3}}));
    // Moving a card that is alone in its stack into a new stack changes nothing.
    key(card(h, 2), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(stacks(h), (Stacks{{2}, {4}, {1, 3}}));
    key(card(h, 2), Qt::Key_End);
    QVERIFY(card(h, 1)->hasFocus());
    // The first undo reverts card 2's Ctrl+Left, and the second reverts card 3 joining card 1. So
    // the Ctrl+Shift+Left that changed nothing left no undo step of its own.
    key(card(h, 1), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stacks(h), (Stacks{{2, 4}, {1, 3}}));
    key(card(h, 1), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stacks(h), (Stacks{{2, 4}, {3}, {1}}));
}

void CardTableTest::mouseDragsMoveCards()
{
    Harness h;
    startInterview(h, 4);
    openFromRanks(h);
    QWidget* view = table(h)->view();
    // Beyond the right end: a new stack.
    drag(h, 4, QPoint(view->width() - 5, 60));
    QCOMPARE(stacks(h), (Stacks{{1, 2, 3}, {4}}));
    // Onto a stack: ex-aequo.
    drag(h, 3, middleOfStack(h, 1));
    QCOMPARE(stacks(h), (Stacks{{1, 2}, {4, 3}}));
    // Beyond the left end.
    drag(h, 2, QPoint(4, 60));
    QCOMPARE(stacks(h), (Stacks{{2}, {1}, {4, 3}}));
    // Into the gap between two stacks.
    const QRect second = table(h)->view()->stackFrame(1)->geometry();
    // stackFrame(1) is the frame of {1}. The point 20 pixels left of its edge lies between {2} and
    // {1}, so card 3 leaves {4, 3} for a new stack there.
    drag(h, 3, QPoint(second.left() - 20, 80));
    QCOMPARE(stacks(h), (Stacks{{2}, {3}, {1}, {4}}));
    // The last card of a stack onto another: the stack goes.
    drag(h, 1, middleOfStack(h, 0));
    // Stack {1} empties and is removed, so four stacks become three.
    QCOMPARE(stacks(h), (Stacks{{2, 1}, {3}, {4}}));
    // A press and release without a move moves nothing.
    QTest::mouseClick(card(h, 4), Qt::LeftButton);
    QCOMPARE(stacks(h), (Stacks{{2, 1}, {3}, {4}}));
    QVERIFY(card(h, 4)->hasFocus());
    // The card lies in its stack again.
    QVERIFY(table(h)->view()->stackFrame(2)->geometry().contains(card(h, 4)->geometry()));
}

void CardTableTest::whiteCardsZAndUndo()
{
    Harness h;
    startInterview(h, 3);
    openFromRanks(h);
    // The stacks {1, 2} and {3} have one gap between them, and its count box is index 0.
    key(card(h, 3), Qt::Key_Right, Qt::ControlModifier);
    WhiteCountBox* count = table(h)->view()->countBox(0);
    QVERIFY(count != nullptr && count->isVisible());
    count->setFocus();
    // Plus, Plus, Up and Minus take the count from 0 to 1, 2, 3, then 2. One Ctrl+Z then restores
    // 3, so each key press is its own undo step.
    key(count, Qt::Key_Plus);
    key(count, Qt::Key_Plus);
    key(count, Qt::Key_Up);
    key(count, Qt::Key_Minus);
    QCOMPARE(table(h)->deck()->whiteCards(0), 2);
    QCOMPARE(count->text(), QStringLiteral("2"));
    key(count, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table(h)->deck()->whiteCards(0), 3);
    QCOMPARE(count->value(), 3);

    QLineEdit* z = table(h)->zField();
    z->setFocus();
    z->selectAll();
    QTest::keyClicks(z, QStringLiteral("4,5"));
    // The deck's Z text follows the field character for character, comma included.
    QCOMPARE(table(h)->deck()->zText(), std::string("4,5"));
    QVERIFY(table(h)->evaluation().ok());
    // With two stacks and Z set, the evaluation succeeds and card 3 shows weights.
    QVERIFY(!card(h, 3)->weightText().isEmpty());
    // In the field, Ctrl+Z is the field's own; the deck follows the field.
    key(z, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(z->text() != QStringLiteral("4,5"));
    QCOMPARE(table(h)->deck()->zText(), std::string(z->text().toUtf8().constData()));
    z->setText(QStringLiteral("4,5"));
    // On a card, the table's: Z as it was before the field was changed.
    key(card(h, 1), Qt::Key_Z, Qt::ControlModifier);
    // A single table undo brings Z back to empty, although the field changed several times, and
    // the weights go with it.
    QCOMPARE(table(h)->deck()->zText(), std::string(""));
    QCOMPARE(z->text(), QString());
    QVERIFY(card(h, 3)->weightText().isEmpty());
}

void CardTableTest::saysWhyWeightsAreMissing()
{
    Harness h;
    startInterview(h, 3);
    openFromRanks(h);
    QLineEdit* z = table(h)->zField();
    // With all three cards in one stack, typing "2" gives no weights, and the label says why.
    QTest::keyClicks(z, QStringLiteral("2"));
    QVERIFY(!table(h)->reasonLabel()->text().isEmpty());  // one stack
    QVERIFY(card(h, 1)->weightText().isEmpty());
    key(card(h, 1), Qt::Key_Right, Qt::ControlModifier);
    // A second stack clears the reason.
    QVERIFY(table(h)->reasonLabel()->text().isEmpty());
    // Every card has its weights; the normalized ones sum to 100.
    const kardo::WeightResults& r = table(h)->evaluation().results;
    // The three normalized weights, indexed by criterion from 1, add up to 100. QCOMPARE on
    // doubles allows a little rounding fuzz.
    QCOMPARE(static_cast<double>(r.normalizedWeight[1] + r.normalizedWeight[2] + r.normalizedWeight[3]), 100.0);
    for (int t = 1; t <= 3; ++t)
        QVERIFY(!card(h, t)->weightText().isEmpty());
    // The Format chosen in the menu while the table is open.
    h.menu("N2Chiffresdefaut1");
    // After the Format entry, the card's percentage is formatGeneral7 of the weight, with the
    // current decimal separator, followed by " %".
    QCOMPARE(card(h, 1)->normalized(),
             kardo::ui::utf8(kardo::formatGeneral7(table(h)->evaluation().results.normalizedWeight[1],
                                                   kardo::ui::decimalSeparator())) + QStringLiteral(" %"));
    // Criterion by criterion, the table's results match a direct evaluate call made with 100 and
    // the same separator.
    const kardo::CardDeck::Evaluation twoDecimals = table(h)->deck()->evaluate(100, kardo::ui::decimalSeparator());
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(table(h)->evaluation().results.normalizedWeight[t].value(), twoDecimals.results.normalizedWeight[t].value());
    z->selectAll();
    // "0,5" replaces "2", so the weights go again and a reason shows.
    QTest::keyClicks(z, QStringLiteral("0,5"));
    QVERIFY(!table(h)->reasonLabel()->text().isEmpty());
    QVERIFY(card(h, 1)->weightText().isEmpty());
}

void CardTableTest::validerAndTheVariantsQuestion()
{
    Harness h;
    startInterview(h, 3);
    openFromRanks(h);
    // A single stack: the rank screen's message, nothing stored.
    QTest::keyClicks(table(h)->zField(), QStringLiteral("3"));
    // With one stack, "Valider" shows only the rank screen's SingleRank message, stores no variant
    // and keeps the table open.
    h.click(table(h), "BoutonValiderTableCartes");
    QCOMPARE(h.sink().messages, QStringList{kardo::text::messageText(kardo::Message(kardo::MessageId::SingleRank))});
    QCOMPARE(h.store().actors[2].iterations[1].variantCount, 0);
    QVERIFY(table(h)->isVisible());

    key(card(h, 3), Qt::Key_Right, Qt::ControlModifier);
    h.click(table(h), "BoutonValiderTableCartes");
    // With two stacks, "Valider" closes the table and the rank screen, stores variant 1, and opens
    // the question about further variants. From then on, the Z value menu entry is enabled.
    QVERIFY(!table(h)->isVisible());
    QVERIFY(!h.screens().ranks->isVisible());
    QVERIFY(h.screens().furtherVariants->isVisible());
    QCOMPARE(h.store().actors[2].iterations[1].variantCount, 1);
    QVERIFY(h.menuEnabled("ValeurdeZ1"));
    // Z waits in the Z screen's one-value field.
    QVERIFY(h.find<QCheckBox>(h.screens().zEntry, "VerifierValeur_RectangleDialogue5")->isChecked());
    QCOMPARE(h.text(h.screens().zEntry, "Editer1val_RectangleDialogue5"), QStringLiteral("3"));

    // "Oui": the table again, stacks locked, for the next variant.
    h.click(h.screens().furtherVariants, "OKBtn");
    // The count stays at 1 until the next "Valider".
    QVERIFY(table(h)->isVisible());
    QVERIFY(table(h)->deck()->locked());
    QCOMPARE(h.store().actors[2].iterations[1].variantCount, 1);
    // The deck is locked, so Ctrl+Right on card 1 moves nothing and the stacks stay {1, 2}, {3}.
    // The white-card count can still be set.
    key(card(h, 1), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(stacks(h), (Stacks{{1, 2}, {3}}));
    table(h)->view()->countBox(0)->setValue(4);
    h.click(table(h), "BoutonValiderTableCartes");
    // The store counts variants and gaps from 1. Variant 1 keeps 0 white cards in the first gap,
    // and variant 2 has the 4 just set.
    const kardo::IterationRecord& it = h.store().actors[2].iterations[1];
    QCOMPARE(it.variantCount, 2);
    QCOMPARE(it.variants[1].whiteCards[1], 0);
    QCOMPARE(it.variants[2].whiteCards[1], 4);
    // "Non": the Format notice, as after the white-card table.
    h.click(h.screens().furtherVariants, "CancelBtn");
    // "Non" leaves the table closed and shows the Format notice.
    QVERIFY(h.screens().formatInformation->isVisible());
    QVERIFY(!table(h)->isVisible());
}

void CardTableTest::fermerAsksAfterMoves()
{
    Harness h;
    startInterview(h, 3);
    openFromRanks(h);
    // Nothing moved: closes without a question.
    h.sink().clear();
    // With no move since opening, "Fermer" closes at once and asks nothing.
    h.click(table(h), "BoutonFermerTableCartes");
    QVERIFY(!table(h)->isVisible());
    QVERIFY(h.sink().questions.isEmpty());

    // The project bytes are taken before any move, so the end of the slot can show that a
    // discarded move leaves the stored project unchanged.
    const std::string before = kardo::projectFileBytes(h.store()).bytes();
    // This time the table is reopened by clicking the button directly rather than through
    // openFromRanks.
    h.click(h.screens().ranks, "BoutonTableCartes");
    key(card(h, 2), Qt::Key_Right, Qt::ControlModifier);
    // The sink's answer decides the question; false keeps the table open with its move.
    h.sink().answer = false;
    h.click(table(h), "BoutonFermerTableCartes");
    QCOMPARE(h.sink().questions.size(), 1);
    QVERIFY(table(h)->isVisible());
    h.sink().answer = true;
    // Escape asks the same question as "Fermer", and answering true closes the table.
    key(table(h), Qt::Key_Escape);
    QCOMPARE(h.sink().questions.size(), 2);
    QVERIFY(!table(h)->isVisible());
    QCOMPARE(kardo::projectFileBytes(h.store()).bytes(), before);
}

void CardTableTest::accessibleNames()
{
    Harness h;
    startInterview(h, 3);
    openFromRanks(h);
    // One move and Z "2" give two stacks and weights, so the class descriptions and weight text
    // exist for the checks below.
    key(card(h, 3), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClicks(table(h)->zField(), QStringLiteral("2"));
    const bool en = english();
    QCOMPARE(table(h)->windowTitle(), en ? QStringLiteral("Card table") : QStringLiteral("Table des cartes"));
    QCOMPARE(card(h, 1)->accessibleName(),
             en ? QStringLiteral("Card 1: C1 Critère numéro 1") : QStringLiteral("Carte 1 : C1 Critère numéro 1"));
    // Card 3 is in the second stack, "Class 2". Its description also carries the first word of its
    // weight text, the part before the first space.
    QVERIFY(card(h, 3)->accessibleDescription().startsWith(en ? QStringLiteral("Class 2") : QStringLiteral("Classe 2")));
    QVERIFY(card(h, 3)->accessibleDescription().contains(card(h, 3)->weightText().section(QLatin1Char(' '), 0, 0)));
    // Stacks are named by class, counted from 1. The count box after stack k is named by the
    // classes on either side of it.
    QCOMPARE(table(h)->view()->stackFrame(1)->accessibleName(), en ? QStringLiteral("Class 2") : QStringLiteral("Classe 2"));
    QCOMPARE(table(h)->view()->countBox(0)->accessibleName(),
             en ? QStringLiteral("White cards between classes 1 and 2")
                : QStringLiteral("Cartes blanches entre les classes 1 et 2"));
    QCOMPARE(table(h)->zField()->accessibleName(), en ? QStringLiteral("Value of Z") : QStringLiteral("Valeur de Z"));
    // Every control named.
    for (QWidget* w : table(h)->findChildren<QWidget*>())
        QVERIFY2(!w->objectName().isEmpty() || w->parentWidget() == nullptr || qobject_cast<QScrollBar*>(w) ||
                     w->inherits("QLineEdit") || w->inherits("QScrollAreaViewport") ||
                     w->parentWidget()->inherits("QScrollArea") || w->parentWidget()->inherits("QAbstractScrollArea"),
                 w->metaObject()->className());
}

void CardTableTest::fortyNineCriteriaNothingCut()
{
    Harness h;
    // This title, shared by all 49 criteria, is 84 characters long.
    startInterview(h, 49,
                   QStringLiteral("Qualité environnementale des installations de traitement des eaux usées et "
                                  "pluviales"));
    // Long codes and two-digit numbers, each card in a stack of its own.
    // Titles of 80 wide letters on half of them: elided on the third line.
    const std::string wide = "WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWW WWWWWWWW";
    for (int t = 1; t <= 49; ++t) {
        // Every code becomes "WWWWW", and even-numbered criteria also get the 80-letter wide
        // title.
        h.store().criteria[t].code = kardo::Cp1252View("WWWWW");
        if (t % 2 == 0)
            h.store().criteria[t].title = kardo::Cp1252View(wide);
    }
    // Class t for criterion t puts each of the 49 cards in a stack of its own.
    for (int t = 1; t <= 49; ++t)
        h.store().working.enteredClass[t] = t;
    openFromRanks(h);
    QCOMPARE(table(h)->deck()->stackCount(), 49);
    // A large Z makes the weight text long, and the evaluation must still succeed.
    QTest::keyClicks(table(h)->zField(), QStringLiteral("888888,8"));
    QVERIFY(table(h)->evaluation().ok());
    for (int t = 1; t <= 49; ++t) {
        const CardWidget* c = card(h, t);
        // Each card's head and weight text fit its text width, and its title takes at most three
        // lines, with even-numbered cards elided.
        QVERIFY2(c->headWidthNeeded() <= c->textWidth(), qPrintable(c->headText()));
        QVERIFY2(c->weightWidthNeeded() <= c->textWidth(), qPrintable(c->weightText()));
        QVERIFY(c->titleLines().size() <= 3);
        if (t % 2 == 0) {
            QVERIFY(c->titleElided());
        }
        // The tooltip holds the title up to 80 characters: the wide title whole, and the
        // 84-character one without its last four letters.
        QCOMPARE(c->toolTip(), t % 2 == 0 ? QString::fromLatin1(wide.c_str())
                                          : QStringLiteral("Qualité environnementale des installations de "
                                                           "traitement des eaux usées et pluviales").left(80));
        // Each title line, measured in the 11-point sans-serif font, fits the card's text width.
        for (const QString& line : c->titleLines())
            QVERIFY(QFontMetrics(kardo::ui::sansSerif(11)).horizontalAdvance(line) <= c->textWidth());
    }
    // The screen's own words whole.
    for (QLabel* l : table(h)->findChildren<QLabel*>()) {
        // Labels that wrap, show a pixmap or are empty are skipped. Every other label's text must
        // fit its contents rectangle.
        if (l->wordWrap() || l->pixmap().isNull() == false || l->text().isEmpty())
            continue;
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
        // Inside the window, but for the stacks' names, which scroll with the table.
        if (!table(h)->view()->isAncestorOf(l)) {
            // The label's rectangle is shifted by its parent's offset into the table's coordinates
            // before the window's rectangle is checked to hold it.
            QVERIFY2(table(h)->rect().contains(l->geometry().translated(l->parentWidget()->mapTo(table(h), QPoint()))),
                     qPrintable(l->text()));
        }
    }
    // Every push button is at least as wide as its size hint.
    for (QPushButton* b : table(h)->findChildren<QPushButton*>())
        QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
    // The rank screen's and the browser's new buttons too.
    for (QWidget* screen : {static_cast<QWidget*>(h.screens().ranks.get()), static_cast<QWidget*>(h.screens().browser.get())})
        for (QPushButton* b : screen->findChildren<QPushButton*>())
            if (b->objectName().startsWith(QStringLiteral("BoutonTableCartes")))
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width() &&
                             screen->rect().contains(b->geometry()),
                         qPrintable(b->text()));
}

void CardTableTest::sameFilesAsTheClassicScreens()
{
    // Classes 2, 1, 3, 1, 2; two white cards then none; Z 2,5; a second
    // variant with 1 and 4.
    Kept classic;
    {
        Harness h;
        startInterview(h, 5);
        // Rows 0 to 4 take classes 2, 1, 3, 1, 2. So class 1 holds criteria 2 and 4, class 2 holds
        // criteria 1 and 5, and class 3 holds criterion 3: the stacks {2, 4}, {1, 5}, {3} built on
        // the table below.
        const int classes[] = {2, 1, 3, 1, 2};
        for (int row = 0; row < 5; ++row)
            typeClass(h, row, classes[row]);
        // "Continuer", then no further ranking, leads to the white-card screen.
        h.click(h.screens().ranks, "BoutonContinuerPanneauBasRangs");
        h.click(h.screens().furtherRankings, "BoutonNonDialogue2");
        // Gap lines of classes of 2, 2 and 1 criteria.
        typeCount(h, 4, 2);
        typeCount(h, 9, 0);
        h.click(h.screens().whiteCards, "BoutonContinuePanneauBasIntervalle");
        h.type(h.screens().whiteCardTotal, "Edit1", QStringLiteral("2"));
        h.click(h.screens().whiteCardTotal, "Button1");
        // "OKBtn" asks for a second variant, and "CancelBtn" after it ends the variants.
        h.click(h.screens().furtherVariants, "OKBtn");
        typeCount(h, 4, 1);
        typeCount(h, 9, 4);
        h.click(h.screens().whiteCards, "BoutonContinuePanneauBasIntervalle");
        h.type(h.screens().whiteCardTotal, "Edit1", QStringLiteral("5"));
        h.click(h.screens().whiteCardTotal, "Button1");
        h.click(h.screens().furtherVariants, "CancelBtn");
        h.showWeightsForZ(QStringLiteral("2,5"));
        h.click(h.screens().zEntry, "Button5");
        classic = {logBlocks(h), kardo::projectFileBytes(h.store()).bytes()};
    }
    // The comparison below only means something if the classic log has blocks.
    QVERIFY(!classic.log.isEmpty());
    Harness h;
    startInterview(h, 5);
    openFromRanks(h);
    key(card(h, 3), Qt::Key_Right, Qt::ControlModifier);  // {1 2 4 5} {3}
    key(card(h, 1), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);  // {2 4 5} {1} {3}
    key(card(h, 5), Qt::Key_Right, Qt::ControlModifier);  // {2 4} {1 5} {3}
    QCOMPARE(stacks(h), (Stacks{{2, 4}, {1, 5}, {3}}));
    table(h)->view()->countBox(0)->setValue(2);
    // Z is typed with a dot here, although the classic run used a comma.
    QTest::keyClicks(table(h)->zField(), QStringLiteral("2.5"));
    h.click(table(h), "BoutonValiderTableCartes");
    // "OKBtn" reopens the table, locked, for the second variant.
    h.click(h.screens().furtherVariants, "OKBtn");
    // The two gaps get 1 and 4, as in the classic second variant.
    table(h)->view()->countBox(0)->setValue(1);
    table(h)->view()->countBox(1)->setValue(4);
    h.click(table(h), "BoutonValiderTableCartes");
    h.click(h.screens().furtherVariants, "CancelBtn");
    // With the separator of the regional settings, as the Z screen writes it.
    QCOMPARE(h.text(h.screens().zEntry, "Editer1val_RectangleDialogue5"),
             QStringLiteral("2") + QLatin1Char(kardo::ui::decimalSeparator()) + QStringLiteral("5"));
    const Kept cards = showAndRecord(h);
    // The project file and the log must match the classic run byte for byte.
    QCOMPARE(cards.project, classic.project);
    QCOMPARE(cards.log, classic.log);
}

void CardTableTest::savesTheImage()
{
    Harness h;
    startInterview(h, 4);
    openFromRanks(h);
    // The stacks {1, 2, 3}, {4} and Z "3" give a table with weights to draw.
    key(card(h, 4), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClicks(table(h)->zField(), QStringLiteral("3"));
    const QString png = h.dir() + QStringLiteral("/table.png");
    const QString svg = h.dir() + QStringLiteral("/table.svg");
    // The second argument is false for the PNG and true for the SVG.
    table(h)->saveImage(png, false);
    table(h)->saveImage(svg, true);
    QImage image(png);
    QVERIFY(!image.isNull());
    // The saved image is wider than the view is on screen.
    QVERIFY(image.width() > table(h)->view()->width());
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The SVG is XML text that holds card 1's accessible name, escaped for markup, and an embedded
    // base64 PNG, and it ends with the closing svg tag.
    QVERIFY(text.startsWith(QStringLiteral("<?xml")));
    QVERIFY(text.contains(card(h, 1)->accessibleName().toHtmlEscaped()));
    QVERIFY(text.contains(QStringLiteral("image/png;base64,")));
    QVERIFY(text.trimmed().endsWith(QStringLiteral("</svg>")));
}

void CardTableTest::opensWithTheRecordedZ()
{
    Harness h;
    startInterview(h, 3);
    openFromRanks(h);
    key(card(h, 3), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClicks(table(h)->zField(), QStringLiteral("3,5"));
    // One variant is stored with Z "3,5", then the variants end.
    h.click(table(h), "BoutonValiderTableCartes");
    h.click(h.screens().furtherVariants, "CancelBtn");
    showAndRecord(h);  // "Enregistrer" records Z with the set
    // A different value, 7, is left in the Z screen's field afterwards.
    h.type(h.screens().zEntry, "Editer1val_RectangleDialogue5", QStringLiteral("7"));
    auto* browser = h.screens().browser.get();
    browser->showForm();
    h.find<LineListBox>(browser, "ListActeursActeur")->selectIndex(1);
    h.find<LineListBox>(browser, "ListIterationsActeur")->selectIndex(0);
    // Actor row 1, iteration row 0 and variant row 0 pick the ranking just stored.
    h.find<LineListBox>(browser, "ListVarianteActeur")->selectIndex(0);
    h.click(browser, "BoutonTableCartesActeur");
    // A stored variant opens locked, with the Z recorded for it rather than the 7 now on the Z
    // screen.
    QVERIFY(table(h)->deck()->locked());
    QCOMPARE(table(h)->zField()->text(),
             QStringLiteral("3") + QLatin1Char(kardo::ui::decimalSeparator()) + QStringLiteral("5"));
    // A further ranking has no set yet: the Z screen's one value.
    table(h)->closeForm();
    // Proceed means adding the further ranking went ahead without a question stopping it.
    QCOMPARE(kardo::addFurtherIteration(h.store()), kardo::QuestionStep::Proceed);
    openFromRanks(h);
    // This ranking has no stored variant, so the deck is free and Z comes from the Z screen's
    // field as typed.
    QVERIFY(!table(h)->deck()->locked());
    QCOMPARE(table(h)->zField()->text(), QStringLiteral("7"));
}

KARDO_TEST_MAIN_IN_LANGUAGE(CardTableTest)
#include "cardtable_test.moc"
