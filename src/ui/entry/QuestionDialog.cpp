#include "entry/QuestionDialog.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

namespace questionpages {
const QuestionPage furtherRankings{"TPondoDialogue2Boite",
                                   QT_TRANSLATE_NOOP("kardo::ui::QuestionDialog", "Eventuelle entrée de nouvelles iterations"),
                                   {340, 120},
                                   {{{"Label1", QT_TRANSLATE_NOOP("kardo::ui::QuestionDialog", "Voulez-vous saisir d'autres rangements ?"), {20, 20}}, {}}},
                                   "BoutonOuiDialogue2",
                                   "BoutonNonDialogue2",
                                   "Button1",
                                   {30, 70}};
const QuestionPage furtherVariants{"TPondoDialogue11Boite",
                                   QT_TRANSLATE_NOOP("kardo::ui::QuestionDialog", "Introduction de nouvelles variantes"),
                                   {320, 130},
                                   {{{"Label1", QT_TRANSLATE_NOOP("kardo::ui::QuestionDialog", "Avez-vous d'autres alternatives"), {20, 14}},
                                     {"Label2", QT_TRANSLATE_NOOP("kardo::ui::QuestionDialog", "en terme de cartes  blanches ?"), {20, 34}}}},
                                   "OKBtn",
                                   "CancelBtn",
                                   "Button1",
                                   {20, 82}};
}  // namespace questionpages

QuestionDialog::QuestionDialog(Context& ctx, const QuestionPage& page)
    : KardoForm(ctx, page.className, tr(page.caption), page.client.width(), page.client.height(), true)
{
    const QFont bold = sansSerif(13, true);
    for (const QuestionLine& l : page.lines)
        if (l.name != nullptr)
            makeLabel(this, l.name, tr(l.text), l.at.x(), l.at.y(), bold);
    const int x = page.firstButton.x();
    const int y = page.firstButton.y();
    auto* yes = makeButton(this, page.yesName, tr("&Oui"), x, y, 80, 28);
    auto* no = makeButton(this, page.noName, tr("&Non"), x + 100, y, 80, 28);
    auto* close = makeButton(this, page.closeName, tr("&Fermer"), x + 200, y, 80, 28);
    onClick(yes, &QuestionDialog::onYes);
    onClick(no, &QuestionDialog::onNo);
    onClick(close, &QuestionDialog::onClose);
    // "Oui" adds an iteration or a variant that can never be taken back;
    // "Non" adds nothing and is the usual answer: Enter and Escape give it,
    // and it has the focus. "Oui" and "Fermer" are reached by Tab or by
    // their underlined letter.
    setDefaultButton(no);
    setCancelButton(no);
    setFocusOnShow(no);
    centerOnScreen();
}

}  // namespace kardo::ui
