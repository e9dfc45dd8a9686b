/*
 * Records each box the program would show into lists, keeping the order shown. Gives a main-menu
 * item only when its action and the action of each menu holding it are enabled.
 */
#include "driver/driver.hpp"

#include <QAction>
#include <QMenu>

#include "shell/MainMenuWindow.hpp"

namespace kardo::driver {

void RecordingSink::message(QWidget*, const QString& text)
{
    messages << text;
    all << text;
}

void RecordingSink::error(QWidget*, const QString& text)
{
    errors << text;
    all << text;
}

bool RecordingSink::question(QWidget* parent, const QString& text)
{
    questions << text;
    // The question is recorded above either way, so `questions` holds every question asked,
    // however it is answered.
    if (realQuestions)
        return ui::BoxMessageSink().question(parent, text);
    return answer;
}

namespace {
// Every menu above `o` enabled.
bool menusAboveEnabled(const QObject* o)
{
    // Walks up the parent chain; an ancestor that is not a QMenu is passed over, not taken as
    // disabled.
    for (; o != nullptr; o = o->parent())
        if (const auto* m = qobject_cast<const QMenu*>(o))
            if (!m->menuAction()->isEnabled())
                return false;
    return true;
}
}  // namespace

QAction* reachableMenuItem(const ui::MainMenuWindow& menu, const char* name)
{
    QAction* a = menu.item(name);
    if (a == nullptr || !a->isEnabled() || !menusAboveEnabled(a->parent()))
        return nullptr;
    // A submenu's own QAction parent is the menu that holds it.
    if (const QMenu* sub = menu.submenu(name); sub != nullptr && !menusAboveEnabled(sub->parent()))
        return nullptr;
    return a;
}

}  // namespace kardo::driver
