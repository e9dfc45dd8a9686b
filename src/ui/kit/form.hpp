#pragma once
// The base of every screen but the main menu window: a top-level window of
// fixed client size, created once at start and only shown and hidden
// (closing hides it and keeps its contents). Its default button answers
// Enter and its cancel button Escape, each by running its own handler.
#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "kit/context.hpp"
#include "core/messages.hpp"

namespace kardo::ui {

// A failure of the desktop layer itself (the printer, a folder), with the
// text to show. Ends the handler as a core error does.
class DesktopError : public std::runtime_error {
public:
    explicit DesktopError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Runs an event handler; an exception of the core ends it where it was
// raised and shows a French error box. What ran before stays done.
void runGuarded(Context& ctx, QWidget* parent, const std::function<void()>& handler);

// Raises a shown window above the others and gives it the focus.
void bringToFront(QWidget* w);

// A modal dialog of the platform (a message box, a file dialog) opened from
// a screen: it stays above every window of the program, the screens that
// stay on top included (it stays on top itself and belongs to no window of
// the program, only to the program), and is brought to the front and given
// the focus once the window manager has put it on screen.
void keepAboveEveryScreen(QDialog* dialog);

// Puts the keyboard focus chain of a window in reading order: top to
// bottom, and left to right along a row (controls whose heights overlap
// the first of the row are on that row). Read-only fields leave the chain:
// the mouse can still put the cursor in them to copy their text.
void setReadingTabOrder(QWidget* window);

class KardoForm : public QWidget {
    Q_OBJECT
public:
    enum class Style { Window, Dialog };

    KardoForm(Context& ctx, const char* className, const QString& caption, int clientWidth, int clientHeight,
              bool stayOnTop, Style style = Style::Dialog);

    // Shows the window, or brings it to the front when it is already open.
    void showForm();
    // Shows the window without taking the focus from the active one: a
    // handler that shows several windows shows all but the last this way,
    // so that a window manager leaves the last one in front and active.
    void showBehind();
    // Brings the window to the front and gives it the focus: at once when
    // it is already on screen, otherwise once the window manager has put it
    // there (after the windows shown before it, which it maps first).
    void bringToFrontOnceShown();
    void closeForm() { hide(); }

    QPushButton* defaultButton() const { return defaultButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // The window this one belongs to: while that one is shown, this one
    // stays above it (transient for it) whatever is clicked there. When it
    // is hidden, the main menu window stands for it.
    void setOwner(QWidget* owner) { owner_ = owner; }

    // A dialog or notice opened from a screen: widened, when narrower, to
    // the width its title needs in the window manager's title bar
    // (titleBarWidth), its controls kept in the middle and the bands across
    // it widened with it.
    void widenForTitle();

protected:
    Context& ctx() { return ctx_; }
    ProjectStore& store() { return ctx_.store; }
    const ProjectStore& store() const { return ctx_.store; }

    void setBackground(const QColor& c);
    void setDefaultButton(QPushButton* b) { defaultButton_ = b; }
    void setCancelButton(QPushButton* b) { cancelButton_ = b; }
    // The one button that closes a help or notice window: it answers Enter
    // and Escape, and has the focus each time the window opens.
    void setCloseButton(QPushButton* b)
    {
        setDefaultButton(b);
        setCancelButton(b);
        setFocusOnShow(b);
    }
    // The control that takes the focus each time the window is shown
    // (or only the first time).
    void setFocusOnShow(QWidget* w, bool everyTime = true)
    {
        focusOnShow_ = w;
        focusEveryTime_ = everyTime;
    }
    void centerOnScreen();
    // The window manager's frame around a window: its own once it has been
    // framed, otherwise that of the main menu window (framed alike), none
    // where no window has a frame.
    QMargins frameMarginsOf(const QWidget* w);

    void message(const QString& text) { ctx_.messages.message(this, text); }
    // A refusal of the core, in its text.
    void message(const Message& m);

    template <typename F>
    void guarded(F&& f)
    {
        runGuarded(ctx_, this, std::function<void()>(std::forward<F>(f)));
    }

    // Connects a button's click to a handler of the derived screen, guarded.
    template <typename T>
    void onClick(QAbstractButton* b, void (T::*handler)())
    {
        T* self = static_cast<T*>(this);
        connect(b, &QAbstractButton::clicked, this, [this, self, handler] { guarded([self, handler] { (self->*handler)(); }); });
    }

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void keepOnTopAfterMapping();

    Context& ctx_;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QWidget* focusOnShow_ = nullptr;
    QWidget* owner_ = nullptr;
    bool focusEveryTime_ = true;
    bool shownOnce_ = false;
    // Shown and not yet put on screen by the window manager.
    bool awaitingExpose_ = false;
    bool frontOnExpose_ = false;
    // Since the window was last closed (not started before).
    QElapsedTimer hidden_;
    bool reshownSoon_ = false;
};

}  // namespace kardo::ui
