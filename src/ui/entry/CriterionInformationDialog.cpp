/*
 * Shows one criterion's number, title and code in three read-only fields on a pale yellow dialog.
 * The caller passes the criterion to showCriterion, which fills the fields and then shows the
 * dialog; "Fermer" and the close key only close it.
 */
#include "entry/CriterionInformationDialog.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

CriterionInformationDialog::CriterionInformationDialog(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue9Boite", tr("Information relative à chaque critère"), 430, 160, true)
{
    setBackground(colors::paleYellow);
    const QFont bold = sansSerif(13, true);
    QLabel* l1 = makeLabel(this, "Label1", tr("Information relative au critère "), 16, 16, bold);
    // The number field starts 4 pixels right of the first label's width, so it follows the label's
    // text whatever length the translation gives it.
    number_ = makeEdit(this, "EditerNumeroDialogue9", 16 + l1->width() + 4, 12, 36, 24, 0, l1);
    QLabel* l2 = makeLabel(this, "Label2", tr("Intitulé"), 16, 52);
    title_ = makeEdit(this, "EditerIntituleDialogue9", 70, 48, 344, 24, 0, l2);
    QLabel* l3 = makeLabel(this, "Label3", tr("Code"), 16, 88);
    code_ = makeEdit(this, "EditerCodeDialogue9", 70, 84, 70, 24, 0, l3);
    // The fields only display a stored criterion; the user can select and copy the text but not
    // change it.
    for (QLineEdit* e : {number_, title_, code_})
        e->setReadOnly(true);

    auto* fermer = makeButton(this, "BoutonFermerDialogue9", tr("Fermer"), 178, 124, 75, 26);
    onClick(fermer, &CriterionInformationDialog::onClose);
    // "Fermer" is set as the close button as well as wired to onClose, so both routes end in
    // closeForm.
    setCloseButton(fermer);
    centerOnScreen();
}

void CriterionInformationDialog::showCriterion(const CriterionRecord& c)
{
    title_->setText(toQ(c.title.text()));
    number_->setText(toQ(c.number.text()));
    code_->setText(toQ(c.code.text()));
    // A title wider than its field would otherwise open scrolled to its end; cursor position 0
    // shows it from its first character.
    title_->setCursorPosition(0);
    showForm();
}

void CriterionInformationDialog::onClose() { closeForm(); }

}  // namespace kardo::ui
