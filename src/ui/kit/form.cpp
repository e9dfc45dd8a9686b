#include "kit/form.hpp"

#include <QCoreApplication>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <new>
#include <vector>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/errors.hpp"
#include "text/messages.hpp"

namespace kardo::ui {

void runGuarded(Context& ctx, QWidget* parent, const std::function<void()>& handler)
{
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
    // Every handler runs here: once it has run, the screens that show the
    // project hear of what it changed (also when it ended on an error: what
    // ran before stays done).
    announceChanges(ctx);
    // And what follows the project (the recovery copy) follows it.
    if (ctx.followProject)
        ctx.followProject(parent);
}

KardoForm::KardoForm(Context& ctx, const char* className, const QString& caption, int clientWidth,
                     int clientHeight, bool stayOnTop, Style style)
    : QWidget(nullptr), ctx_(ctx)
{
    setObjectName(QString::fromLatin1(className));
    setAccessibleName(caption);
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
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

namespace {
QMargins frameMargins(const QWidget* w)
{
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}
}  // namespace

QMargins KardoForm::frameMarginsOf(const QWidget* w)
{
    if (const QMargins own = frameMargins(w); !own.isNull())
        return own;
    if (const QWidget* menu = builtMainWindow(ctx_); menu != nullptr && menu->isVisible())
        return frameMargins(menu);
    return {};
}

void KardoForm::showForm()
{
    show();
    bringToFront(this);
}

void KardoForm::showBehind()
{
    if (isVisible())
        return;
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void KardoForm::bringToFrontOnceShown()
{
    if (awaitingExpose_)
        frontOnExpose_ = true;
    else
        bringToFront(this);
}

void KardoForm::keepOnTopAfterMapping()
{
    // An X11 window manager drops the state "above the others" of a window
    // it withdraws, and may do so after the window has already been shown
    // again (closed and reopened at once): the window would then open in
    // the normal layer, under the windows that stay on top. Once the window
    // manager has the window on screen, the flags are sent again; the flag
    // that goes and comes back has no effect on X11. Only a window reopened
    // soon after it was closed needs it.
    if (!reshownSoon_ || !(windowFlags() & Qt::WindowStaysOnTopHint))
        return;
    QWindow* w = windowHandle();
    if (w == nullptr)
        return;
    const Qt::WindowFlags flags = w->flags();
    w->setFlags(flags ^ Qt::MSWindowsOwnDC);
    w->setFlags(flags);
}

bool KardoForm::eventFilter(QObject* watched, QEvent* e)
{
    if (awaitingExpose_ && e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        awaitingExpose_ = false;
        keepOnTopAfterMapping();
        if (frontOnExpose_) {
            frontOnExpose_ = false;
            bringToFront(this);
        }
    }
    return QWidget::eventFilter(watched, e);
}

void bringToFront(QWidget* w)
{
    // The offscreen platform of the tests has no window stacking.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    w->raise();
    w->activateWindow();
}

namespace {
// Brings a dialog to the front once it is on screen, then leaves it.
class FrontOnceExposed : public QObject {
public:
    explicit FrontOnceExposed(QDialog* dialog) : QObject(dialog), dialog_(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The native window exists from the dialog's showing on. Modal for
        // the whole program, it is transient for no window of it: a window
        // manager keeps a modal transient with the window it belongs to,
        // below the screens that stay on top when that window does not.
        if (watched == dialog_ && e->type() == QEvent::Show && dialog_->windowHandle() != nullptr) {
            dialog_->windowHandle()->setTransientParent(nullptr);
            dialog_->windowHandle()->installEventFilter(this);
        }
        if (watched == dialog_->windowHandle() && e->type() == QEvent::Expose && dialog_->windowHandle()->isExposed()) {
            dialog_->windowHandle()->removeEventFilter(this);
            bringToFront(dialog_);
        }
        return false;
    }

private:
    QDialog* dialog_;
};
}  // namespace

void keepAboveEveryScreen(QDialog* dialog)
{
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    new FrontOnceExposed(dialog);
}

void KardoForm::widenForTitle()
{
    const int before = width();
    const int extra = titleBarWidth(windowTitle()) - before;
    if (extra <= 0)
        return;
    setFixedSize(before + extra, height());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (child->x() <= 0 && child->width() >= before)
            child->resize(child->width() + extra, child->height());
        else
            child->move(child->x() + extra / 2, child->y());
    }
    // The middle of the window where it was.
    move(std::max(0, x() - extra / 2), y());
}

void setReadingTabOrder(QWidget* window)
{
    struct Place {
        QWidget* w;
        QRect r;
    };
    std::vector<Place> places;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow())
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e != nullptr && e->isReadOnly()) {
            if (e->focusPolicy() != Qt::NoFocus)
                e->setFocusPolicy(Qt::ClickFocus);
            continue;
        }
        // Parts of a control (a list's viewport and scroll bars) take no
        // focus by Tab themselves.
        if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->focusProxy() != nullptr)
            continue;
        places.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    std::vector<Place> ordered;
    ordered.reserve(places.size());
    for (std::size_t i = 0; i < places.size();) {
        // One row: what starts above the bottom of its first control.
        std::size_t end = i + 1;
        while (end < places.size() && places[end].r.top() <= places[i].r.bottom())
            ++end;
        std::stable_sort(places.begin() + static_cast<std::ptrdiff_t>(i),
                         places.begin() + static_cast<std::ptrdiff_t>(end), [](const Place& a, const Place& b) {
                             return a.r.left() != b.r.left() ? a.r.left() < b.r.left() : a.r.top() < b.r.top();
                         });
        ordered.insert(ordered.end(), places.begin() + static_cast<std::ptrdiff_t>(i),
                       places.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    for (std::size_t k = 1; k < ordered.size(); ++k)
        QWidget::setTabOrder(ordered[k - 1].w, ordered[k].w);
}

void KardoForm::showEvent(QShowEvent* e)
{
    if (!shownOnce_)
        setReadingTabOrder(this);
    // Above the window it came from, or the main menu window.
    if (owner_ != nullptr) {
        QWidget* owner = owner_->isVisible() ? owner_ : nullptr;
        // A main menu window never built is not shown.
        if (QWidget* menu = builtMainWindow(ctx_); owner == nullptr && menu != nullptr && menu->isVisible())
            owner = menu;
        if (QWindow* own = windowHandle()) {
            QWindow* parent = owner != nullptr ? owner->windowHandle() : nullptr;
            if (own->transientParent() != parent)
                own->setTransientParent(parent);
        }
    }
    QWidget::showEvent(e);
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !e->spontaneous()) {
        if (QWindow* own = windowHandle()) {
            own->installEventFilter(this);
            awaitingExpose_ = true;
            reshownSoon_ = hidden_.isValid() && hidden_.elapsed() < 5000;
            // A dialog is raised again once on screen: a request to raise its
            // screen that the window manager takes late, on a busy machine,
            // would otherwise leave the screen over it.
            if (owner_ != nullptr && !testAttribute(Qt::WA_ShowWithoutActivating))
                frontOnExpose_ = true;
        }
    }
    if (focusOnShow_ != nullptr && (focusEveryTime_ || !shownOnce_))
        focusOnShow_->setFocus(Qt::OtherFocusReason);
    shownOnce_ = true;
}

void KardoForm::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (!e->spontaneous()) {
        hidden_.start();
        awaitingExpose_ = false;
        frontOnExpose_ = false;
    }
    // A dialog that closes hands the keyboard back to the screen it came
    // from, as the window manager may give it to no window at all. A window
    // the handler shows next takes it after.
    if (owner_ != nullptr && owner_->isVisible() && QApplication::activeWindow() == this && !e->spontaneous())
        bringToFront(owner_);
}

void KardoForm::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A focused button takes Enter for itself, otherwise the default button.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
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
