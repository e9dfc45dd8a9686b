/*
 * Sends keys as the keyboard would, to the widget target() picks from the current popup, focus and
 * active window. When nothing has the focus, the test fails through QTest::qFail. press and
 * typeText let pending events run after sending. tabTo and tabChain walk the focus chain with Tab,
 * and waitActive and showActive wait for the window manager. answerNextQuestion arms a timer that
 * answers a message box once it appears, so it is called before the key that opens the box.
 */
#include "support/keys.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace kardo::test::keys {

QWidget* target()
{
    // An open popup, such as a menu, takes keys before any window.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* focus = QApplication::focusWidget();
    // A focus widget left in a window that is no longer active is passed over.
    if (focus != nullptr && focus->window() == QApplication::activeWindow())
        return focus;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return nullptr;
}

void press(QKeyCombination key)
{
    QWidget* t = target();
    if (t == nullptr) {
        QTest::qFail("no window of the program has the keyboard focus", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(t, key.key(), key.keyboardModifiers());
    QTest::qWait(0);
}

void typeText(const QString& text)
{
    for (const QChar c : text) {
        // Asked again for each character, since a character can move the focus.
        QWidget* t = target();
        if (t == nullptr) {
            QTest::qFail("no window of the program has the keyboard focus", __FILE__, __LINE__);
            return;
        }
        // A letter key as the keyboard sends it: its text, and its key
        // code where there is one.
        const int key = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : 0;
        QTest::sendKeyEvent(QTest::Click, t, static_cast<Qt::Key>(key), QString(c), Qt::NoModifier);
    }
    QTest::qWait(0);
}

void tabTo(const char* objectName)
{
    const QString name = QString::fromLatin1(objectName);
    // Checked before each press, so a control already focused returns at once; 60 presses bound a
    // chain that never reaches it.
    for (int i = 0; i < 60; ++i) {
        QWidget* t = target();
        if (t != nullptr && t->objectName() == name)
            return;
        press(Qt::Key_Tab);
    }
    QWidget* t = target();
    QTest::qFail(qPrintable(QStringLiteral("Tab never reaches %1 (focus on %2)")
                                .arg(name, t != nullptr ? t->objectName() : QStringLiteral("nothing"))),
                 __FILE__, __LINE__);
}

QStringList tabChain(QWidget* window, int limit)
{
    QStringList chain;
    QWidget* first = window->focusWidget();
    if (first == nullptr)
        return chain;
    QWidget* w = first;
    for (int i = 0; i < limit; ++i) {
        chain << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = window->focusWidget();
        // Stops when the focus leaves the window's controls or comes back to the first one.
        if (w == nullptr || w == first)
            break;
    }
    return chain;
}

bool waitActive(QWidget* window)
{
    // The window itself: a dialog is not active because its owner is.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window && window->isVisible(); }, kWindowManagerWaitMs);
}

bool showActive(QWidget* window)
{
    window->show();
    // Up to five requests of one second each, so about five seconds before giving up.
    for (int attempt = 0; attempt < 5; ++attempt) {
        window->raise();
        window->activateWindow();
        if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window && window->isVisible(); }, 1000))
            return true;
    }
    return false;
}

void answerNextQuestion(QObject* owner, bool yes, QString* asked)
{
    // Looked for between the events, without holding up the test, which
    // goes on to the key that opens the box.
    auto* poll = new QTimer(owner);
    // Fires every 20 ms. The tries count lives on the timer as a property, giving 15000 / 20 = 750
    // tries.
    poll->setInterval(20);
    poll->setProperty("tries", 0);
    QObject::connect(poll, &QTimer::timeout, [poll, yes, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box counts only once it is the active window and has a focused button, which the Tab
        // and Enter below need.
        const bool ready = box != nullptr && QApplication::activeWindow() == box && box->focusWidget() != nullptr;
        const int tries = poll->property("tries").toInt() + 1;
        poll->setProperty("tries", tries);
        if (!ready && tries < kWindowManagerWaitMs / 20)
            return;
        poll->stop();
        poll->deleteLater();
        if (!ready) {
            if (box != nullptr)
                box->reject();
            QTest::qFail("no question box with the keyboard", __FILE__, __LINE__);
            return;
        }
        if (asked != nullptr)
            *asked = box->text();
        if (yes) {
            for (int i = 0; i < 4 && target() != nullptr && target()->objectName() != QLatin1String("BoutonOui"); ++i)
                press(Qt::Key_Tab);
            if (target() == nullptr || target()->objectName() != QLatin1String("BoutonOui")) {
                box->reject();
                QTest::qFail("Tab never reaches \"Oui\" in the question box", __FILE__, __LINE__);
                return;
            }
        }
        press(Qt::Key_Return);
    });
    poll->start();
}

}  // namespace kardo::test::keys
