/*
 * Lays out the rank screen: a header with the actor and the iteration, two lines of instructions,
 * the action buttons, a fixed-width list of criterion lines and a bottom panel. Each press becomes
 * a Report for the shell to handle. generation_ goes up whenever the list's lines are replaced,
 * emptied or have their ranks blanked. openRankDialog sends the selected row with that generation,
 * so the rank dialog can later tell whether the row still means the same criterion. "Continuer"
 * and "Fermer" both run checkRanking first and do nothing more unless it passes.
 */
#include "entry/RankTableScreen.hpp"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <algorithm>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/interview.hpp"
#include "core/layout.hpp"

namespace kardo::ui {

RankTableScreen::RankTableScreen(Context& ctx)
    : KardoForm(ctx, "TPondoRangsForm", tr("Saisie du rang relatif à chaque critère pris séparément"),
                640, 480, true)
{
    QFrame* head = makeHeadPanel(this, "PanneauTeteRangs", 48);
    makePanelTitle(head, "LabelTitre_PanneauTeteRangs", tr("Tableau des Rangs"), 16, 10, 20);
    QLabel* la = makeLabel(head, "LabelActeur_PanneauTeteRangs", tr("Acteur : "), 280, 16);
    actor_ = makeEdit(head, "EditerActeur_PanneauTeteRangs", 340, 12, 110, 24, 0, la);
    actor_->setReadOnly(true);
    // As wide as a name of ten wide letters needs; the iteration follows.
    actor_->resize(std::max(110, widthToShow(actor_, QString::fromLatin1(kWideActorName))), actor_->height());
    // geometry().right() is x + width - 1, so at the default width 340 + 110 - 1 + 1 + 20 = 470
    // and the shift is 0; a name widening the edit to 120 gives a shift of 10, moving the
    // iteration label to 480 and its edit to 550.
    const int shift = std::max(0, actor_->geometry().right() + 1 + 20 - 470);
    QLabel* li = makeLabel(head, "LabelIteration_PanneauTeteRangs", tr("Itération :"), 470 + shift, 16);
    iteration_ = makeEdit(head, "EditerIteration_PanneauTeteRangs", 540 + shift, 12, 50, 24, 0, li);
    iteration_->setReadOnly(true);

    makeLabel(this, "Label1",
              tr("Pour introduire le rang de chaque critère : Choisir la ligne et cliquer sur le bouton "
                             "RANG"),
              12, 56);
    makeLabel(this, "Label2",
              tr("Pour plus d'information sur un critère :  Choisir la ligne et cliquer sur le bouton "
                             "INFORMATION"),
              12, 74);
    auto* information = makeButton(this, "Button2", tr("Information"), 150, 96, 110, 26);
    auto* rang = makeButton(this, "Button1", tr("Rang"), 380, 96, 110, 26);
    onClick(information, &RankTableScreen::onShowInformation);
    onClick(rang, &RankTableScreen::onEnterRank);
    auto* cards = makeButton(this, "BoutonTableCartes", tr("Table des cartes"), 500, 96, 128, 26);
    // A translated caption longer than 128 px widens the button, and the move keeps its right edge
    // 12 px inside the form, never further right than x 500.
    cards->resize(std::max(cards->width(), cards->sizeHint().width()), cards->height());
    cards->move(std::min(500, width() - 12 - cards->width()), 96);
    onClick(cards, &RankTableScreen::onCardTable);
    makeLabel(this, "Label3", QString(100, QLatin1Char('-')), 12, 126, courier(11, false));
    QLabel* h1 = makeLabel(this, "Label4", tr("Numéro - (Code) Intitulé"), 16, 142, courier(11));
    // Over the rank column (characters 55 and 56), one character to each side.
    const qreal column = QFontMetricsF(courier(11)).horizontalAdvance(QLatin1Char('M'));
    // The heading text starts at x 16. With an 'M' advance of 8.4 px, the label starts at 16 +
    // qRound(445.2) = 461.
    makeLabel(this, "Label5", tr("RANG"), 16 + qRound(column * 53), 142, courier(11));

    table_ = new LineListBox(this, "ListBox1", 20);
    table_->setAccessibleName(h1->text());
    table_->setGeometry(12, 160, 616, 250);
    table_->setFont(courier(11));
    // The lines run to 200 columns of blanks: shown from the left, uncut.
    table_->setTextElideMode(Qt::ElideNone);
    setColour(table_, QPalette::Base, colors::paleYellow);

    QFrame* bottom = makeBottomPanel(this, "PanneauBasRangs", 60);
    auto* fermer = makeButton(bottom, "Button3", tr("Fermer"), 80, 16, 100, 28);
    auto* aide = makeButton(bottom, "BoutonAidePanneauBasRangs", tr("Aide"), 270, 16, 100, 28);
    auto* cont = makeButton(bottom, "BoutonContinuerPanneauBasRangs", tr("Continuer"), 460, 16, 100, 28);
    onClick(fermer, &RankTableScreen::onClose);
    onClick(aide, &RankTableScreen::onHelp);
    onClick(cont, &RankTableScreen::onContinue);
    continue_ = cont;
    // The classes are given from the table: Enter on a line opens the rank
    // dialog for it, whose Enter comes back to the next line.
    table_->installEventFilter(this);
    setFocusOnShow(table_);
    centerOnScreen();
}

void RankTableScreen::cursorOnFirstLine()
{
    // The keyboard's cursor, not a selection: nothing changes for the mouse.
    if (table_->currentRow() < 0 && table_->count() > 0)
        table_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void RankTableScreen::showEvent(QShowEvent* e)
{
    KardoForm::showEvent(e);
    cursorOnFirstLine();
}

bool RankTableScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == table_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Masking out KeypadModifier lets the keypad's Enter count as plain Enter; Shift+Enter or
        // Ctrl+Enter is not caught and goes on to the list.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The line under the cursor is chosen, as a click chooses it.
            if (const int row = table_->currentRow(); row >= 0)
                table_->selectIndex(row);
            guarded([this] { openRankDialog(true); });
            // Consuming the key keeps the list from also acting on Enter.
            return true;
        }
    }
    return KardoForm::eventFilter(watched, e);
}

void RankTableScreen::clearTable()
{
    // Each change to the lines raises the generation first, so a row already sent with rankAsked
    // no longer matches.
    ++generation_;
    table_->clearLines();
}

void RankTableScreen::setTableLines(const std::vector<std::string>& lines)
{
    ++generation_;
    table_->setLines(lines);
    cursorOnFirstLine();
}

void RankTableScreen::clearRankColumns(int n)
{
    ++generation_;
    // Stops at the end of the list when n is larger; with n at 0 or below nothing is blanked, but
    // the generation still rises.
    for (int k = 0; k < n && k < table_->lineCount(); ++k) {
        std::string line = table_->line(k).bytes();
        clearRankColumn(line);
        table_->replaceLine(k, Cp1252View(line));
    }
}

void RankTableScreen::setHeader(const QString& actor, int iteration)
{
    actor_->setText(actor);
    // Shown from its first letter.
    actor_->setCursorPosition(0);
    setIteration(iteration);
}

void RankTableScreen::setIteration(int iteration) { iteration_->setText(QString::number(iteration)); }

void RankTableScreen::onEnterRank() { openRankDialog(false); }

void RankTableScreen::openRankDialog(bool byEnter)
{
    // Cleared first, so an open refused for lack of a selection leaves no flag from an earlier
    // Enter.
    rankByEnter_ = false;
    const int row = table_->selectedIndex();
    if (row < 0) {
        message(tr("Choisir une Ligne"));
        return;
    }
    rankByEnter_ = byEnter;
    rankAsked(row, generation_);
}

void RankTableScreen::classStored(int row)
{
    // Opened by "Rang", the selection and focus stay where they are.
    if (!rankByEnter_)
        return;
    rankByEnter_ = false;
    // The screen takes the keyboard back when the dialog closes.
    if (row + 1 < table_->lineCount()) {
        table_->selectIndex(row + 1);
        table_->setFocus(Qt::OtherFocusReason);
    } else {
        continue_->setFocus(Qt::OtherFocusReason);
    }
}

void RankTableScreen::onShowInformation()
{
    const int row = table_->selectedIndex();
    if (row < 0) {
        message(tr("Choisir une Ligne"));
        return;
    }
    informationAsked(row);
}

void RankTableScreen::onHelp() { helpAsked(); }

QString RankTableScreen::newRankingQuestion(int variants)
{
    // One variant has its own singular sentence; other counts go through %n, which takes the
    // translation's plural form.
    if (variants == 1)
        return tr("Le nombre de classes a changé et ce rangement a une variante de cartes blanches. Enregistrer "
                  "ces rangs comme un nouveau rangement ?");
    return tr("Le nombre de classes a changé et ce rangement a %n variantes de cartes blanches. Enregistrer ces "
              "rangs comme un nouveau rangement ?",
              nullptr, variants);
}

RankScreenCheck RankTableScreen::checkRanking()
{
    // The first check runs without consent to a new ranking. Only after "Oui" is it run again with
    // StoreAsNewRanking, and the caller receives that second result.
    RankScreenCheck check = checkRankScreen(store());
    if (check.askNewRanking) {
        // "Non" (also Enter and Escape) leaves the ranking and its variants
        // as they were, and the screen open.
        if (!ctx().messages.question(this, newRankingQuestion(check.variantCount)))
            return check;
        check = checkRankScreen(store(), ClassCountChange::StoreAsNewRanking);
    }
    if (check.showExample)
        exampleNeeded();
    else if (!check.message.empty())
        message(check.message);
    // Storing as a new ranking moves the cursor's iteration, so the header follows it.
    if (check.storedAsNewRanking)
        setIteration(store().cursor.currentIteration);
    return check;
}

void RankTableScreen::onContinue()
{
    if (!checkRanking().passed())
        return;
    // The screen closes before rankingStored, so whatever the shell opens next comes up over a
    // closed screen.
    closeForm();
    rankingStored();
}

void RankTableScreen::onCardTable() { cardTableAsked(); }

void RankTableScreen::onClose()
{
    const RankScreenCheck check = checkRanking();
    if (!check.passed())
        return;
    // Here the order is reversed: the browser is told first, with whether a new ranking was made,
    // then the screen closes.
    closedForBrowser(check.storedAsNewRanking);
    closeForm();
}

}  // namespace kardo::ui
