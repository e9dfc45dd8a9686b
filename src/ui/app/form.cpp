/*
 * Runs event handlers so that their failures end in an error box, and gives the screens a common
 * fixed-size window base. runGuarded turns core errors, desktop errors, memory exhaustion and
 * other standard exceptions into text for ctx.messages.error. KardoForm sets its flags, title,
 * size and button-face background at construction, shows and raises itself through showForm, moves
 * the focus to a chosen widget when shown, and maps Enter and Escape onto its buttons. Exceptions
 * of any other type are not caught here and leave runGuarded.
 */
#include "app/form.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <exception>
#include <new>

#include "app/style.hpp"
#include "app/widgets.hpp"
#include "core/errors.hpp"
#include "text/messages.hpp"

namespace kardo::ui {

void runGuarded(Context& ctx, QWidget* parent, const std::function<void()>& handler)
{
    // The order of the catch clauses matters: std::bad_alloc derives from std::exception, so with
    // the last clause first a lack of memory would be reported as an unexpected error.
    try {
        handler();
    } catch (const CoreError& e) {
        ctx.messages.error(parent, text::messageText(e.message()));
    } catch (const DesktopError& e) {
        ctx.messages.error(parent, e.text());
    } catch (const std::bad_alloc&) {
        ctx.messages.error(parent, QCoreApplication::translate("kardo::ui::KardoForm", "Mémoire insuffisante : l'opération n'a pas pu se terminer."));
    } catch (const std::exception& e) {
        ctx.messages.error(parent, QCoreApplication::translate("kardo::ui::KardoForm", "Erreur inattendue : ") + QString::fromLocal8Bit(e.what()));
    }
}

KardoForm::KardoForm(Context& ctx, const char* className, const QString& caption, int clientWidth,
                     int clientHeight, bool stayOnTop, Style style)
    : QWidget(nullptr), ctx_(ctx)
{
    setObjectName(QString::fromLatin1(className));
    setAccessibleName(caption);
    // Together with setFixedSize below, the fixed-size hint keeps the user from resizing the
    // window on any platform that honours it.
    Qt::WindowFlags flags = style == Style::Dialog ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setBackground(colors::buttonFace);
}

void KardoForm::message(const Message& m) { message(text::messageText(m)); }

void KardoForm::setBackground(const QColor& c)
{
    setColour(this, QPalette::Window, c);
    setAutoFillBackground(true);
}

void KardoForm::centerOnScreen()
{
    // With no primary screen the window stays where it was.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // The window's centre is placed on the centre of the usable area: a 116×384 window on an
        // area centred at (960, 540) gets its top-left corner at (902, 348).
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void KardoForm::showForm()
{
    show();
    bringToFront(this);
}

void bringToFront(QWidget* w)
{
    // The offscreen platform of the tests has no window stacking.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    w->raise();
    w->activateWindow();
}

void KardoForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Focus is moved on the first show only, or on every show when focusEveryTime_ is set;
    // shownOnce_ is set after the test so that the first show counts.
    if (focusOnShow_ != nullptr && (focusEveryTime_ || !shownOnce_))
        focusOnShow_->setFocus(Qt::OtherFocusReason);
    shownOnce_ = true;
}

void KardoForm::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A focused button takes Enter for itself, otherwise the default button.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // A focused button wins over the default button; a disabled or hidden target leaves the
        // key to QWidget's own handling.
        QPushButton* target = focused != nullptr ? focused : defaultButton_;
        if (target != nullptr && target->isEnabled() && target->isVisible()) {
            target->click();
            e->accept();
            return;
        }
    } else if (key == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (cancelButton_ != nullptr && cancelButton_->isEnabled() && cancelButton_->isVisible()) {
            cancelButton_->click();
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

}  // namespace kardo::ui
