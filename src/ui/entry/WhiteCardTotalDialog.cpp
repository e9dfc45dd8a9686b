/*
 * Asks for the total number of white cards and compares it with the total the white-card table
 * kept at its last "Continuer". An unreadable entry puts the marker in the field, and a wrong
 * total shows the core's message on aqua; in both cases the dialog stays open. A matching total
 * resets the dialog, reports totalConfirmed and closes it. "Fermer" only resets and closes.
 */
#include "entry/WhiteCardTotalDialog.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/interview.hpp"
#include "text/messages.hpp"
#include "entry/WhiteCardTableScreen.hpp"

namespace kardo::ui {

WhiteCardTotalDialog::WhiteCardTotalDialog(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue12Boite", tr("Confirmation du nombre de cartes blanches"), 340, 180,
                true)
{
    const QFont bold = sansSerif(13, true);
    QLabel* l1 = makeLabel(this, "Label1", tr("Quel est le nombre total "), 16, 12, bold);
    QLabel* l2 = makeLabel(this, "Label2", tr("de cartes blanches ? "), 16, 32, bold);
    total_ = makeEdit(this, "Edit1", 16, 62, 140, 26, 0, l1);
    total_->setAccessibleName(l1->text().trimmed() + QLatin1Char(' ') + l2->text().trimmed());

    // Borderless and bold, this edit shows the mismatch message.
    message_ = makeEdit(this, "EditerNombrecartesDialogue12", 16, 100, 308, 24);
    makeFlat(message_);
    message_->setFont(bold);
    setMessageBackground(colors::silver);

    auto* cont = makeButton(this, "Button1", tr("Continuer"), 70, 140, 90, 28);
    auto* fermer = makeButton(this, "Button2", tr("Fermer"), 180, 140, 90, 28);
    onClick(cont, &WhiteCardTotalDialog::onContinue);
    onClick(fermer, &WhiteCardTotalDialog::onClose);
    setDefaultButton(cont);
    setFocusOnShow(total_);
    centerOnScreen();
}

void WhiteCardTotalDialog::setMessageBackground(const QColor& c)
{
    setColour(message_, QPalette::Base, c);
}

void WhiteCardTotalDialog::reset()
{
    message_->clear();
    total_->clear();
    setMessageBackground(colors::silver);
}

void WhiteCardTotalDialog::onContinue()
{
    // table_ is dereferenced without a check, so the table must have been given before "Continuer"
    // can be pressed.
    const TotalCheckOutcome out = checkWhiteTotal(fromQ(total_->text()).bytes(), table_->whiteTotal());
    switch (out.result) {
    case TotalCheck::Unreadable:
        total_->setText(utf8(kTotalMarker));
        return;
    case TotalCheck::Mismatch:
        message_->setText(text::messageText(out.message));
        setMessageBackground(colors::aqua);
        return;
    case TotalCheck::Match:
        break;
    }
    // Resetting before the report means the next opening starts with empty fields on silver.
    reset();
    totalConfirmed();
    closeForm();
}

void WhiteCardTotalDialog::onClose()
{
    reset();
    closeForm();
}

}  // namespace kardo::ui
