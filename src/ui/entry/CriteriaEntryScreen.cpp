/*
 * Runs the entry of criteria one at a time: the title, code and number are typed, and each button
 * hands them to the core, which checks and stores them. enter is the shared path: it reads the
 * fields through TypedCriterion, shows any refusal and reports each stored criterion's list line
 * through criterionStored. "Continuer" reopens the form emptied, with the updated archive count.
 * "Fin Saisie" first checks the fields and asks for confirmation unless the list is full, then
 * reports the rank table lines through criteriaFinished. The archive list and help are only
 * reported.
 */
#include "entry/CriteriaEntryScreen.hpp"

#include <QFrame>

#include "kit/style.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

CriteriaEntryScreen::CriteriaEntryScreen(Context& ctx)
    : KardoForm(ctx, "TPondoSaisieForm", tr("Saisir les données relatives à chaque critère"), 520, 330,
                true)
{
    QFrame* head = makeHeadPanel(this, "PanneauTeteSaisie", 72);
    makePanelTitle(head, "LabelTitre_PanneauTeteSaisie", tr("Saisie des Critères"), 16, 8, 20);
    QLabel* countLabel = makeLabel(head, "LabelNombre_PanneauTeteSaisie",
                                   tr("Nombre de critères dans les archives  :"), 16, 44);
    // The count is shown, never typed; after each stored criterion it is set from
    // store().criteriaCount.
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
    onClick(aide, &CriteriaEntryScreen::onHelp);
    onClick(archives, &CriteriaEntryScreen::onShowCriteria);
    onClick(fin, &CriteriaEntryScreen::onFinish);
    onClick(cont, &CriteriaEntryScreen::onContinue);
    // Each criterion is typed from its title on; Enter in any field is
    // "Continuer" (a focused button takes Enter for itself).
    setDefaultButton(cont);
    setFocusOnShow(title_);
    centerOnScreen();
}

void CriteriaEntryScreen::emptyFields()
{
    title_->clear();
    code_->clear();
    number_->clear();
}

void CriteriaEntryScreen::startEntry()
{
    emptyFields();
    count_->setText(QStringLiteral("0"));
    showForm();
}

namespace {
// The three fields as the core reads them, and the texts they point into.
struct TypedCriterion {
    // The number is passed only in its converted form; unlike the title and code, it has no UTF-8
    // copy.
    TypedCriterion(const QLineEdit* title, const QLineEdit* code, const QLineEdit* number)
        : title(fromQ(title->text())), code(fromQ(code->text())), number(fromQ(number->text())),
          // As typed too: a character that Windows-1252 cannot hold is refused.
          typedTitle(title->text().toUtf8()), typedCode(code->text().toUtf8())
    {
    }
    // The views point into typedTitle and typedCode, so the result must not outlive this object.
    CriterionFields fields() const
    {
        return CriterionFields{title, code, number, std::string_view(typedTitle.constData(), typedTitle.size()),
                               std::string_view(typedCode.constData(), typedCode.size())};
    }

    Cp1252Text title, code, number;
    QByteArray typedTitle, typedCode;
};
}  // namespace

// Both buttons use this path. A refusal is shown and returned as it is. An accepted entry reports
// its list line only when the core has stored one, so callers test stored or finished themselves.
CriterionEntryOutcome CriteriaEntryScreen::enter(CriteriaButton button)
{
    const TypedCriterion typed(title_, code_, number_);
    CriterionEntryOutcome out = enterCriterion(store(), button, typed.fields());
    if (!out.accepted()) {
        message(out.message);
        return out;
    }
    if (out.stored)
        criterionStored(Cp1252View(out.listLine));
    return out;
}

void CriteriaEntryScreen::onContinue()
{
    const CriterionEntryOutcome out = enter(CriteriaButton::Continue);
    if (!out.stored)
        return;
    // Closed, emptied and shown again, so the next criterion starts from empty fields under the
    // count just updated.
    closeForm();
    emptyFields();
    count_->setText(QString::number(store().criteriaCount));
    showForm();
}

bool CriteriaEntryScreen::confirmFinish()
{
    // The fields are checked first: a refusal needs no question.
    const TypedCriterion typed(title_, code_, number_);
    const Message refusal = checkCriterion(store(), CriteriaButton::Finish, typed.fields());
    if (!refusal.empty()) {
        message(refusal);
        return false;
    }
    // A full list can only end.
    const int n = criteriaAfterFinish(store(), typed.fields());
    if (n >= kMaxCriteria)
        return true;
    // tr replaces %n with n and picks the plural form from it.
    return ctx().messages.question(this, tr("Terminer la saisie des critères ? %n critères saisis.", nullptr, n));
}

void CriteriaEntryScreen::onFinish()
{
    // The list of criteria is closed for good: asked first ("Non" by Enter).
    if (!confirmFinish())
        return;
    // enter can still refuse or leave the list open; only out.finished closes the form and reports
    // the rank table lines.
    const CriterionEntryOutcome out = enter(CriteriaButton::Finish);
    if (!out.finished)
        return;
    emptyFields();
    closeForm();
    criteriaFinished(out.rankTableLines);
}

void CriteriaEntryScreen::onShowCriteria() { criteriaListAsked(); }

void CriteriaEntryScreen::onHelp() { helpAsked(); }

}  // namespace kardo::ui
