#include "kit/message_sink.hpp"

#include <QCoreApplication>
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
    box.exec();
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
