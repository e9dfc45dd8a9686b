#pragma once
// Drives the real screens from a program: the UI tests, the screenshot
// program and the open benchmark share it. Message boxes are recorded
// instead of shown; menu items are reached as the user reaches them.
#include <QStringList>

#include "kit/context.hpp"

class QAction;

namespace kardo::ui {
class MainMenuWindow;
}

namespace kardo::driver {

// The one fake message sink: every box recorded, in the order shown.
class RecordingSink : public ui::MessageSink {
public:
    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    // Records the question (apart from `all`) and gives `answer`.
    bool question(QWidget* parent, const QString& text) override;

    QStringList messages;
    QStringList errors;
    // Both kinds, in the order shown.
    QStringList all;
    // The questions asked, and the answer given to each ("Oui" by default).
    QStringList questions;
    bool answer = true;
    // The questions shown as the real boxes instead of `answer`, answered
    // by the keys or clicks of the test (still recorded in `questions`).
    bool realQuestions = false;
    void clear()
    {
        messages.clear();
        errors.clear();
        all.clear();
        questions.clear();
    }
};

// A main-menu item (or submenu) by object name when the user can reach it:
// the item and every menu that holds it enabled; nullptr otherwise.
QAction* reachableMenuItem(const ui::MainMenuWindow& menu, const char* name);

}  // namespace kardo::driver
