#include "entry/RankDialog.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/interview.hpp"
#include "entry/RankTableScreen.hpp"

namespace kardo::ui {

namespace {
constexpr int kClassLength = 2;

// A read-only field without border on the dialog's silver.
void flatField(QLineEdit* e)
{
    makeFlat(e);
    setColour(e, QPalette::Base, colors::silver);
}
}  // namespace

RankDialog::RankDialog(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue8Boite", tr("Saisie des RANGS"), 260, 130, true)
{
    setBackground(colors::silver);
    const QFont bold = sansSerif(13, true);
    QLabel* critere = makeLabel(this, "Label1", tr("Critère "), 20, 20, bold);
    number_ = makeEdit(this, "EditerNumeroDialogue8", 90, 16, 30, 24, 0, critere);
    number_->setFont(bold);
    flatField(number_);
    code_ = makeEdit(this, "EditerCodeDialogue8", 126, 16, 80, 24);
    code_->setFont(bold);
    flatField(code_);
    QLabel* rang = makeLabel(this, "Label2", tr("Rang : "), 20, 58, bold);
    class_ = makeEdit(this, "EditerRangDialogue8", 90, 54, 50, 24, kClassLength, rang);
    class_->setFont(bold);
    // The marker is longer than a class: the field takes it, and is back to
    // two characters as soon as the interviewer edits it.
    connect(class_, &QLineEdit::textEdited, this, [this] { class_->setMaxLength(kClassLength); });

    auto* cont = makeButton(this, "BoutonContinueDialogue8", tr("Continuer"), 92, 94, 80, 26);
    onClick(cont, &RankDialog::onContinue);
    setDefaultButton(cont);
    // The class is typed at once; Enter stores it.
    setFocusOnShow(class_);
    centerOnScreen();
}

void RankDialog::showForRow(int row, std::uint64_t generation)
{
    const CriterionRecord& c = store().criteria[row + 1];
    row_ = row;
    generation_ = generation;
    number_->setText(toQ(c.number.text()));
    code_->setText(toQ(c.code.text()));
    class_->setMaxLength(kClassLength);
    class_->clear();
    showForm();
}

void RankDialog::onContinue()
{
    RankTableScreen* rangs = table_;
    // The class goes to the criterion this dialog shows; when the table has
    // been rebuilt since, that row may stand for another criterion or for
    // none, and nothing is stored.
    const int row = rangs->tableGeneration() == generation_ ? row_ : -1;
    std::string line = row >= 0 ? rangs->table()->line(row).bytes() : std::string();
    switch (enterClass(store(), row, fromQ(class_->text()).bytes(), row >= 0 ? &line : nullptr)) {
    case ClassEntry::Refused:
        class_->setMaxLength(static_cast<int>(kClassMarker.size()));
        class_->setText(utf8(kClassMarker));
        return;
    case ClassEntry::NoRow:
        closeForm();
        return;
    case ClassEntry::Stored:
        rangs->table()->replaceLine(row, Cp1252View(line));
        rangs->classStored(row);
        closeForm();
        return;
    }
}

}  // namespace kardo::ui
