/*
 * Asks for the total number of white cards and checks it against the total of the gap table
 * (intervalle). A match resets the dialog, tells the menu, closes the gap table and opens the
 * further-variants question. A mismatch shows the check's message on an aqua line, and an
 * unreadable total puts a marker in the field. "Fermer" resets the dialog and closes it.
 */
#include "entry/PondoDialogue12.hpp"

#include "app/PondoMenu.hpp"
#include "app/style.hpp"
#include "app/widgets.hpp"
#include "core/interview.hpp"
#include "entry/PondoDialogue11.hpp"
#include "entry/PondoIntervalle.hpp"

namespace kardo::ui {

TPondoDialogue12Boite::TPondoDialogue12Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue12Boite", QStringLiteral("Confirmation du nombre de cartes blanches"), 340, 180,
                true)
{
    const QFont bold = sansSerif(13, true);
    QLabel* l1 = makeLabel(this, "Label1", QStringLiteral("Quel est le nombre total "), 16, 12);
    QLabel* l2 = makeLabel(this, "Label2", QStringLiteral("de cartes blanches ? "), 16, 32);
    for (QLabel* l : {l1, l2}) {
        l->setFont(bold);
        l->adjustSize();
    }
    total_ = makeEdit(this, "Edit1", 16, 62, 140, 26, 0, l1);
    // The field is tied only to the first label, so its accessible name joins both label lines to
    // give the whole question.
    total_->setAccessibleName(l1->text().trimmed() + QLatin1Char(' ') + l2->text().trimmed());

    // A frameless, read-only edit that never takes focus serves as the dialog's message line.
    message_ = makeEdit(this, "EditerNombrecartesDialogue12", 16, 100, 308, 24);
    message_->setReadOnly(true);
    message_->setFrame(false);
    message_->setFocusPolicy(Qt::NoFocus);
    message_->setFont(bold);
    setMessageBackground(colors::silver);

    auto* cont = makeButton(this, "Button1", QStringLiteral("Continuer"), 70, 140, 90, 28);
    auto* fermer = makeButton(this, "Button2", QStringLiteral("Fermer"), 180, 140, 90, 28);
    onClick(cont, &TPondoDialogue12Boite::Button1Click);
    onClick(fermer, &TPondoDialogue12Boite::Button2Click);
    setFocusOnShow(total_);
    centerOnScreen();
}

void TPondoDialogue12Boite::setMessageBackground(const QColor& c)
{
    QPalette p = message_->palette();
    p.setColor(QPalette::Base, c);
    message_->setPalette(p);
}

// Both exits call this, so each showing starts with empty fields and the neutral silver message
// line.
void TPondoDialogue12Boite::reset()
{
    message_->clear();
    total_->clear();
    setMessageBackground(colors::silver);
}

void TPondoDialogue12Boite::Button1Click()
{
    // The typed text is compared with the white-card total that the gap table currently holds.
    const TotalCheckOutcome out = checkWhiteTotal(fromQ(total_->text()), screens().intervalle->whiteTotal());
    switch (out.result) {
    case TotalCheck::Unreadable:
        total_->setText(utf8(kTotalMarker));
        return;
    case TotalCheck::Mismatch:
        message_->setText(utf8(out.message));
        // Aqua marks a mismatch; it stays until reset puts the silver back.
        setMessageBackground(colors::aqua);
        return;
    case TotalCheck::Match:
        break;
    }
    // The reset comes first, so the dialog is blank by the time the further-variants question
    // appears.
    reset();
    Screens& s = screens();
    s.menu->whiteTotalConfirmed();
    s.intervalle->closeForm();
    s.dialogue11->showForm();
    closeForm();
}

void TPondoDialogue12Boite::Button2Click()
{
    reset();
    closeForm();
}

}  // namespace kardo::ui
