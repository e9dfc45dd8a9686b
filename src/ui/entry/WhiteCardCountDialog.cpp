#include "entry/WhiteCardCountDialog.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/interview.hpp"
#include "entry/WhiteCardTableScreen.hpp"

namespace kardo::ui {

WhiteCardCountDialog::WhiteCardCountDialog(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue14Boite", tr("Saisie du nombre de cartes blanches"), 320, 130, true)
{
    const QFont bold = sansSerif(13, true);
    QLabel* l1 = makeLabel(this, "Label1", tr("Combien y-a-t'il de cartes  blanches"), 16, 12, bold);
    QLabel* l2 = makeLabel(this, "Label2", tr("entre ces deux paquets de critères ? "), 16, 32, bold);
    count_ = makeEdit(this, "EditerBlanchesDialogue14", 16, 68, 120, 26, 0, l1);
    count_->setAccessibleName(l1->text() + QLatin1Char(' ') + l2->text().trimmed());
    auto* ok = makeButton(this, "OKBtn", tr("Continuer"), 200, 68, 90, 26);
    onClick(ok, &WhiteCardCountDialog::onContinue);
    setDefaultButton(ok);
    setFocusOnShow(count_);
    centerOnScreen();
}

void WhiteCardCountDialog::showEmpty()
{
    count_->clear();
    showForm();
}

void WhiteCardCountDialog::onContinue()
{
    WhiteCardTableScreen* table = table_;
    // A count typed on a table of another variant than the cursor's is not
    // stored: it would land in a variant the interviewer does not see.
    const int line = table->showsCurrentVariant() ? table->recordedLine() : -1;
    const CountEntryOutcome out = enterWhiteCount(store(), line, table->gapLines(), fromQ(count_->text()).bytes());
    switch (out.result) {
    case CountEntry::Refused:
        count_->setText(utf8(kCountMarker));
        return;
    case CountEntry::NotStored:
        // The recorded line is no gap of the table shown: nothing to store.
        closeForm();
        return;
    case CountEntry::Stored:
        table->replaceLine(table->recordedLine(), Cp1252View(out.line));
        table->countStored(table->recordedLine());
        closeForm();
        return;
    }
}

}  // namespace kardo::ui
