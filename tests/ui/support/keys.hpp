#pragma once
// Drives the screens with the keyboard alone: every key goes where the
// program's own focus sends it (an open menu first, then the focused control
// of the active window), as a real key press would.
#include <QKeyCombination>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace kardo::test::keys {

// The control that receives the next key press, nullptr when no window of
// the program has the focus.
QWidget* target();
// One key, with its modifiers; fails the test when nothing has the focus.
void press(QKeyCombination key);
// Text typed character by character into the focused control.
void typeText(const QString& text);
// Tab until the focused control is the one of this objectName (within one
// round of the window's chain); fails the test when it is not reached.
void tabTo(const char* objectName);
// The objectNames of the window's focus chain walked with Tab from the
// focused control until it comes back to it (at most `limit` presses).
QStringList tabChain(QWidget* window, int limit = 60);
// How long a test waits for the window manager and the X server to do what
// was asked (a window active, a dialog in front, a box with the keyboard):
// long enough for a busy machine of two cores; the wait ends as soon as it
// is done.
inline constexpr int kWindowManagerWaitMs = 15000;
// Waits until `window` is the active window (the window manager's, when
// there is one).
bool waitActive(QWidget* window);
// Shows `window` and asks for it to be active until it is (a request the
// window manager turns down while another window is mapped is asked again,
// as the user would click again); false when it never becomes active.
bool showActive(QWidget* window);
// Answers the next question box by keys from inside its own loop, once it
// is open and has the keyboard, and returns at once: "Oui" by Tab to it and
// Enter, "Non" by Enter alone. The box's text goes to `asked`. A box that
// does not come with the keyboard within kWindowManagerWaitMs fails the test (and is closed,
// answering "Non"). The wait ends with `owner` (a screen of the test's
// program): a test that ends first leaves nothing behind.
void answerNextQuestion(QObject* owner, bool yes, QString* asked = nullptr);

}  // namespace kardo::test::keys
