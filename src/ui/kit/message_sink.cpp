#include "kit/message_sink.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "kit/form.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

namespace {
// Opens a box as every box of the program opens: its text shown as it is
// (it may quote a file name or a piece of a file, never read as markup), at
// least as wide as its title needs in the window manager's title bar, above
// every screen.
void execBox(QMessageBox& box, const QString& text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    keepAboveEveryScreen(&box);
    // Transient for no window, the box leaves the keyboard to whichever
    // window the window manager picks when it closes: it goes back to the
    // window the box came from, if that is still on screen.
    const QPointer<QWidget> owner = box.parentWidget() != nullptr ? box.parentWidget()->window() : nullptr;
    box.exec();
    if (owner != nullptr && owner->isVisible() && QApplication::activeModalWidget() == nullptr &&
        QApplication::activeWindow() != owner.data())
        bringToFront(owner);
}

void showBox(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    // A parent keeps the box above the screen it came from.
    QMessageBox box(icon, QStringLiteral("Pondo"), QString(), QMessageBox::Ok, parent);
    execBox(box, text);
}
}  // namespace

void BoxMessageSink::message(QWidget* parent, const QString& text) { showBox(parent, text, QMessageBox::NoIcon); }

void BoxMessageSink::error(QWidget* parent, const QString& text) { showBox(parent, text, QMessageBox::Critical); }

bool BoxMessageSink::question(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pondo"), QString(), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("QuestionBox"));
    QPushButton* yes = box.addButton(QCoreApplication::translate("kardo::ui::MessageSink", "Oui"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("kardo::ui::MessageSink", "Non"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("BoutonOui"));
    yes->setAccessibleName(yes->text());
    no->setObjectName(QStringLiteral("BoutonNon"));
    no->setAccessibleName(no->text());
    // Nothing is dropped by a key pressed by mistake: Enter and Escape
    // both answer "Non".
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    execBox(box, text);
    return box.clickedButton() == yes;
}

}  // namespace kardo::ui
