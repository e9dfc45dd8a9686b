/*
 * Enables and disables the main menu's actions as the work moves from step to step, and keeps the
 * Format check mark and the store's format in step.
 */
#include "app/menu_state.hpp"

#include <QAction>
#include <QWidget>
#include <initializer_list>

#include "app/form.hpp"
#include "core/store.hpp"

namespace kardo::ui {

namespace {
void enable(std::initializer_list<QAction*> items, bool enabled)
{
    for (QAction* a : items)
        a->setEnabled(enabled);
}
}  // namespace

void MenuState::report(MenuEvent event)
{
    MenuActions& a = actions_;
    // Each event touches only the actions it names, and every other action keeps its state, so the
    // result depends on the order of events: after NewProject then CriteriaAccepted, zValue and
    // resultsMenu stay disabled until WhiteTotalConfirmed or BrowserResults.
    switch (event) {
    case MenuEvent::NewProject:
        enable({a.zValue, a.editMenu, a.optionsMenu, a.resultsMenu, a.printResults, a.save, a.printMenu}, false);
        return;
    case MenuEvent::CriteriaAccepted:
        enable({a.editMenu, a.optionsMenu, a.save, a.printMenu}, true);
        return;
    case MenuEvent::WhiteTotalConfirmed:
        enable({a.zValue, a.resultsMenu}, true);
        return;
    case MenuEvent::WeightsCalculated:
        enable({a.printResults}, true);
        return;
    case MenuEvent::BrowserResults:
        enable({a.resultsMenu, a.zValue}, true);
        return;
    case MenuEvent::BrowserRankOrInterval:
        enable({a.resultsMenu}, false);
        return;
    case MenuEvent::ProjectOpened:
        enable({a.editMenu, a.optionsMenu, a.save, a.printMenu}, true);
        enable({a.zValue, a.resultsMenu, a.printResults}, false);
        return;
    }
}

void MenuState::markFormat(int digits)
{
    // Exactly one of the three marks is checked for digits 0 to 2; any other value leaves all
    // three unchecked.
    for (int d = 0; d < 3; ++d)
        actions_.formatDigits[d]->setChecked(d == digits);
}

void MenuState::setFormat(int digits)
{
    // The check mark is set first, then the store is told, so the menu always shows what was asked
    // for.
    markFormat(digits);
    store_.setFormat(digits);
}

void MenuState::showWindow()
{
    window_->show();
    bringToFront(window_);
}

}  // namespace kardo::ui
