/*
 * The criteria entry screen takes each criterion's title, code and number and hands them to
 * enterCriterion with the store and the button pressed. "Continuer" stores one criterion, adds its
 * line to the criteria list window and reopens the screen with the new count. "Fin Saisie" closes
 * the list once it is accepted: it closes the screen, opens the actor dialog, gives the rank
 * screen its table lines and reports CriteriaAccepted to the menu. "Archives" and "Aide" only open
 * the criteria list window and the help screen.
 */
#include "entry/PondoSaisie.hpp"

#include <QFrame>

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "entry/Archive.hpp"
#include "entry/PondoDialogue10.hpp"
#include "entry/PondoRangs.hpp"
#include "help/PondoDialogue15.hpp"

namespace kardo::ui {

TPondoSaisieForm::TPondoSaisieForm(Context& ctx)
    : KardoForm(ctx, "TPondoSaisieForm", tr("Saisir les données relatives à chaque critère"), 520, 330,
                true)
{
    QFrame* head = makeHeadPanel(this, "PanneauTeteSaisie", 72);
    makePanelTitle(head, "LabelTitre_PanneauTeteSaisie", tr("Saisie des Critères"), 16, 8, 20);
    QLabel* countLabel = makeLabel(head, "LabelNombre_PanneauTeteSaisie",
                                   tr("Nombre de critères dans les archives  :"), 16, 44);
    count_ = makeEdit(head, "EditerNombre_PanneauTeteSaisie", 300, 40, 40, 24, 2, countLabel);
    count_->setReadOnly(true);
    count_->setText(QStringLiteral(" 0"));

    QLabel* l1 = makeLabel(this, "LabelIntitule_FormSaisie", tr("Intitulé du Critère  :"), 16, 84);
    title_ = makeEdit(this, "EditerIntitule_FormSaisie", 16, 102, 488, 24, 100, l1);
    QLabel* l2 = makeLabel(this, "LabelCode_FormSaisie", tr("Code du Critère :"), 16, 138);
    code_ = makeEdit(this, "EditerCode_FormSaisie", 16, 156, 90, 24, 5, l2);
    QLabel* l3 = makeLabel(this, "LabelNumero_FormSaisie", tr("Numéro du Critère :"), 16, 192);
    number_ = makeEdit(this, "EditerNumero_FormSaisie", 16, 210, 50, 24, 2, l3);

    QFrame* bottom = makeBottomPanel(this, "PanneauBasSaisie", 56);
    auto* aide = makeButton(bottom, "Button1", tr("Aide"), 16, 14, 100, 28);
    auto* archives = makeButton(bottom, "BoutonArchivesPanneauBasSaisie", tr("Archives"), 140, 14, 100, 28);
    auto* fin = makeButton(bottom, "BoutonFinPanneauBasSaisie", tr("Fin Saisie"), 264, 14, 100, 28);
    auto* cont = makeButton(bottom, "BoutonContinuePanneauBasSaisie", tr("Continuer"), 388, 14, 100, 28);
    onClick(aide, &TPondoSaisieForm::onHelp);
    onClick(archives, &TPondoSaisieForm::onShowCriteria);
    onClick(fin, &TPondoSaisieForm::onFinish);
    onClick(cont, &TPondoSaisieForm::onContinue);
    // Each criterion is typed from its title on.
    setFocusOnShow(title_);
    centerOnScreen();
}

void TPondoSaisieForm::emptyFields()
{
    title_->clear();
    code_->clear();
    number_->clear();
}

void TPondoSaisieForm::startEntry()
{
    // Only startEntry resets the count to "0"; a screen reopened by onContinue shows the store's
    // count instead.
    emptyFields();
    count_->setText(QStringLiteral("0"));
    showForm();
}

CriterionEntryOutcome TPondoSaisieForm::enter(CriteriaButton button)
{
    const Cp1252Text title = fromQ(title_->text());
    const Cp1252Text code = fromQ(code_->text());
    const Cp1252Text number = fromQ(number_->text());
    // As typed too: a character that Windows-1252 cannot hold is refused.
    const QByteArray typedTitle = title_->text().toUtf8();
    const QByteArray typedCode = code_->text().toUtf8();
    // The string_views point into typedTitle and typedCode, which live until this function
    // returns, so they stay valid through the call.
    CriterionEntryOutcome out = enterCriterion(
        store(), button,
        CriterionFields{title, code, number, std::string_view(typedTitle.constData(), typedTitle.size()),
                        std::string_view(typedCode.constData(), typedCode.size())});
    // On refusal the message is shown and the outcome is still returned, so the caller decides
    // from stored or finished.
    if (!out.accepted()) {
        message(out.message);
        return out;
    }
    // An accepted outcome need not store a criterion; only one that was stored gets a line in the
    // list window.
    if (out.stored)
        screens().criteriaList->addLine(Cp1252View(out.listLine));
    return out;
}

void TPondoSaisieForm::onContinue()
{
    const CriterionEntryOutcome out = enter(CriteriaButton::Continue);
    // If nothing was stored, the screen stays open with what was typed, so the user can correct
    // it.
    if (!out.stored)
        return;
    closeForm();
    emptyFields();
    // The count is read from the store after the criterion is added, so after the third criterion
    // it shows 3.
    count_->setText(QString::number(store().criteriaCount));
    showForm();
}

void TPondoSaisieForm::onFinish()
{
    const CriterionEntryOutcome out = enter(CriteriaButton::Finish);
    // The screen stays open unless the store reports that the list is closed.
    if (!out.finished)
        return;
    emptyFields();
    closeForm();
    // The actor dialog comes next, and the rank screen is given its lines now so that it is filled
    // by the time that dialog's "Continuer" shows it.
    screens().actorDialog->showForm();
    screens().ranks->setTableLines(out.rankTableLines);
    // The menu learns that the criteria are accepted only after the following screens are set up.
    menu().report(MenuEvent::CriteriaAccepted);
}

// The list window holds the lines added by enter, one per stored criterion.
void TPondoSaisieForm::onShowCriteria() { screens().criteriaList->showForm(); }

void TPondoSaisieForm::onHelp() { screens().criteriaHelp->showForm(); }

}  // namespace kardo::ui
