#include "entry/WhiteCardTableScreen.hpp"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <algorithm>

#include "kit/style.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

WhiteCardTableScreen::WhiteCardTableScreen(Context& ctx)
    : KardoForm(ctx, "TPondoIntervalleForm", tr("Saisie des cartes blanches entre deux classes voisines"),
                640, 480, true)
{
    QFrame* head = makeHeadPanel(this, "PanneauTeteIntervalle", 48);
    makePanelTitle(head, "LabelTitre_PanneauTeteIntervalle", tr("Tableau des Intervalles"), 12, 10, 20);
    QLabel* la = makeLabel(head, "LabelActeurPanneauTeteIntervalle", tr("Acteur : "), 252, 16);
    actor_ = makeEdit(head, "EditerActeurPanneauTeteIntervalle", 302, 12, 96, 24, 0, la);
    // As wide as a name of ten wide letters needs; the iteration and the
    // variant follow.
    actor_->resize(std::max(96, widthToShow(actor_, QString::fromLatin1(kWideActorName))), actor_->height());
    const int shift = std::max(0, actor_->geometry().right() + 1 + 10 - 408);
    QLabel* li = makeLabel(head, "LabelIterationPanneauTeteIntervalle", tr("Itération : "), 408 + shift, 16);
    iteration_ = makeEdit(head, "EditerIterationPanneauTeteIntervalle", 470 + shift, 12, 36, 24, 0, li);
    QLabel* lv = makeLabel(head, "LabelVariantePanneauTeteIntervalle", tr("Variante : "), 516 + shift, 16);
    variant_ = makeEdit(head, "EditerVariantePanneauTeteIntervalle", 580 + shift, 12, 36, 24, 0, lv);
    for (QLineEdit* e : {actor_, iteration_, variant_})
        e->setReadOnly(true);

    makeLabel(this, "Label1",
              tr("Pour introduire le nombre de cartes blanches : Choisir une ligne entre classes "), 12,
              58);
    makeLabel(this, "Label2", tr("et cliquer sur le bouton INTERVALLE"), 12, 76);
    auto* intervalle = makeButton(this, "BoutonIntervalleIntervalle", tr("Intervalle"), 520, 62, 100, 28);
    onClick(intervalle, &WhiteCardTableScreen::onEnterGap);

    // The headings stand over the character columns of the lines: the class
    // in columns 43-44, the count in columns 54-55.
    const QFont font = courier(11);
    const int charWidth = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    const int listX = 12;
    const int textX = listX + 4;
    QLabel* h1 = makeLabel(this, "Label3", tr("Numéro - Code (Intitulé)"), textX, 104, font);
    makeLabel(this, "Label4", tr("RANG"), textX + 41 * charWidth, 104, font);
    makeLabel(this, "Label5", tr("Intervalle"), textX + 49 * charWidth, 104, font);

    list_ = new LineListBox(this, "ListIntervalleIntervalle", 14);
    list_->setAccessibleName(h1->text());
    list_->setFont(font);
    // The lines run to 200 columns of blanks: shown from the left, uncut.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setGeometry(listX, 122, 616, 290);

    QFrame* bottom = makeBottomPanel(this, "PanneauBasIntervalle", 60);
    auto* fermer = makeButton(bottom, "Button1", tr("Fermer"), 80, 16, 100, 28);
    auto* aide = makeButton(bottom, "BoutonAidePanneauBasIntervalle", tr("Aide"), 270, 16, 100, 28);
    auto* cont =
        makeButton(bottom, "BoutonContinuePanneauBasIntervalle", tr("Continuer"), 460, 16, 100, 28);
    onClick(fermer, &WhiteCardTableScreen::onClose);
    onClick(aide, &WhiteCardTableScreen::onHelp);
    onClick(cont, &WhiteCardTableScreen::onContinue);
    continue_ = cont;
    // The counts are given from the list: Enter on a gap line opens the
    // count dialog for it, whose Enter comes back to the next gap line.
    list_->installEventFilter(this);
    setFocusOnShow(list_);
    centerOnScreen();
}

void WhiteCardTableScreen::cursorOnFirstGap()
{
    // The keyboard's cursor, not a selection: nothing changes for the mouse.
    if (list_->currentRow() < 0 && !gapLines_.empty() && gapLines_.front() < list_->count())
        list_->setCurrentRow(gapLines_.front(), QItemSelectionModel::NoUpdate);
}

void WhiteCardTableScreen::showEvent(QShowEvent* e)
{
    KardoForm::showEvent(e);
    cursorOnFirstGap();
}

bool WhiteCardTableScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The line under the cursor is chosen, as a click chooses it.
            if (const int row = list_->currentRow(); row >= 0)
                list_->selectIndex(row);
            guarded([this] { openCountDialog(true); });
            return true;
        }
    }
    return KardoForm::eventFilter(watched, e);
}

void WhiteCardTableScreen::clearTable()
{
    list_->clearLines();
    gapLines_.clear();
    recordedLine_ = -1;
}

void WhiteCardTableScreen::setTable(const std::vector<std::string>& lines, const std::vector<int>& gapLines)
{
    list_->setLines(lines);
    gapLines_ = gapLines;
    cursorOnFirstGap();
    shownFor_ = store().cursor;
    // A line recorded in the table that was there before stands for
    // nothing in this one.
    recordedLine_ = -1;
}

void WhiteCardTableScreen::showTable(const std::vector<std::string>& lines, const std::vector<int>& gapLines)
{
    setTable(lines, gapLines);
    showForm();
}

void WhiteCardTableScreen::showFilledTable(const WhiteCardTable& table)
{
    const ProjectStore& st = store();
    setHeader(toQ(st.working.actorName.text()), st.cursor.currentIteration, st.cursor.currentVariant);
    // The gaps still without a count read in the language of the screen.
    std::vector<std::string> lines = table.lines;
    const std::string french = whiteCardGapTitleLine();
    const std::string shown = whiteCardGapTitleLine(fromQ(tr("#cartes blanches")).bytes());
    for (const int g : table.gapLines)
        if (g >= 0 && static_cast<std::size_t>(g) < lines.size() && lines[static_cast<std::size_t>(g)] == french)
            lines[static_cast<std::size_t>(g)] = shown;
    setTable(lines, table.gapLines);
    if (table.show)
        showForm();
}

void WhiteCardTableScreen::setHeader(const QString& actor, int iteration, int variant)
{
    actor_->setText(actor);
    // Shown from its first letter.
    actor_->setCursorPosition(0);
    iteration_->setText(QString::number(iteration));
    setVariant(variant);
}

void WhiteCardTableScreen::setVariant(int variant)
{
    variant_->setText(QString::number(variant));
    shownFor_ = store().cursor;
}

bool WhiteCardTableScreen::showsCurrentVariant() const
{
    const SessionCursor& c = store().cursor;
    return c.currentActor == shownFor_.currentActor && c.currentIteration == shownFor_.currentIteration &&
           c.currentVariant == shownFor_.currentVariant;
}

void WhiteCardTableScreen::replaceLine(int index, Cp1252View line) { list_->replaceLine(index, line); }

void WhiteCardTableScreen::onEnterGap() { openCountDialog(false); }

void WhiteCardTableScreen::countStored(int line)
{
    if (!countByEnter_)
        return;
    countByEnter_ = false;
    // The table takes the keyboard back when the dialog closes.
    const auto next = std::upper_bound(gapLines_.begin(), gapLines_.end(), line);
    if (next != gapLines_.end() && *next < list_->count()) {
        list_->selectIndex(*next);
        list_->setFocus(Qt::OtherFocusReason);
    } else {
        continue_->setFocus(Qt::OtherFocusReason);
    }
}

void WhiteCardTableScreen::openCountDialog(bool byEnter)
{
    countByEnter_ = false;
    const int selected = list_->selectedIndex();
    const GapChoice choice = chooseGapLine(selected, gapLines_);
    // Any selected line is recorded, a gap line or not: a count dialog left
    // open then writes nowhere but to a gap chosen here.
    if (choice != GapChoice::NoSelection)
        recordedLine_ = selected;
    if (choice != GapChoice::Gap) {
        message(gapChoiceMessage(choice));
        return;
    }
    countByEnter_ = byEnter;
    countAsked();
}

void WhiteCardTableScreen::onContinue()
{
    const WhiteTableContinue next = continueWhiteCardTable(store());
    whiteTotal_ = next.total;
    if (next.showNotice) {
        closeForm();
        lastNumberNeeded();
        return;
    }
    whiteCardsCounted();
}

void WhiteCardTableScreen::onHelp() { helpAsked(); }

void WhiteCardTableScreen::onClose()
{
    closeForm();
    closedForBrowser();
}

}  // namespace kardo::ui
