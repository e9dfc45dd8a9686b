#include "entry/CriteriaListWindow.hpp"

#include <QGuiApplication>
#include <QScreen>

#include "kit/style.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

CriteriaListWindow::CriteriaListWindow(Context& ctx)
    : KardoForm(ctx, "TArchiveForm", tr("Liste des critères dans les archives"), 560, 300, true)
{
    QLabel* label =
        makeLabel(this, "Label1", tr("Archives"), 16, 8, namedFont(QStringLiteral("MS Sans Serif"), 16, true));
    list_ = new LineListBox(this, "ListBoxArchive", 0);
    list_->setAccessibleName(label->text());
    list_->setGeometry(16, 36, 528, 210);
    list_->setFont(courier(13));
    setColour(list_, QPalette::Base, colors::paleYellow);
    setColour(list_, QPalette::Text, colors::maroon);
    // Whole lines: each as wide as its text (not as the first one), never
    // cut with "…"; a horizontal scroll bar reaches the end of the longest.
    list_->setUniformItemSizes(false);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* fermer = makeButton(this, "BoutonFermerArchive", tr("Fermer"), 236, 258, 88, 28);
    onClick(fermer, &CriteriaListWindow::onClose);
    setCancelButton(fermer);
    // Lower left of the screen.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.left(), r.bottom() - height() - 40);
    }
}

void CriteriaListWindow::clearList() { list_->clearLines(); }

void CriteriaListWindow::addLine(Cp1252View line) { list_->addLine(line); }

}  // namespace kardo::ui
