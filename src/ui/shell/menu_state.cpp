/*
 * Applies the main menu's enabling rules. report maps each MenuEvent to the items it switches,
 * then recomputes the two derived items, the "Résultats" menu and the PDF export, from the others.
 * resultViews_ remembers whether the chart and table views are usable, because the "Résultats"
 * menu depends on that and on whether the store holds a variant. setFormat keeps the check marks
 * and the store's format in step.
 */
#include "shell/menu_state.hpp"

#include <QAction>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

#include "kit/form.hpp"
#include "kit/project_state.hpp"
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
    switch (event) {
    case MenuEvent::NewProject:
        // NewProject returns early and passes true, so the actors summary is turned off even
        // though the store still holds the old project at this point.
        enable({a.zValue, a.editMenu, a.optionsMenu, a.printResults, a.save, a.exportWeights, a.printMenu}, false);
        setResultViews(false);
        // The store is emptied just after this report.
        refreshResultsMenu(true);
        refreshReportPdf();
        return;
    case MenuEvent::CriteriaAccepted:
        enable({a.editMenu, a.optionsMenu, a.save, a.exportWeights, a.printMenu}, true);
        break;
    case MenuEvent::WhiteTotalConfirmed:
        enable({a.zValue}, true);
        setResultViews(true);
        break;
    case MenuEvent::WeightsCalculated:
        enable({a.printResults}, true);
        break;
    case MenuEvent::BrowserResults:
        enable({a.zValue}, true);
        setResultViews(true);
        break;
    case MenuEvent::BrowserRankOrInterval:
        setResultViews(false);
        break;
    case MenuEvent::ProjectOpened:
        enable({a.editMenu, a.optionsMenu, a.save, a.exportWeights, a.printMenu}, true);
        enable({a.zValue, a.printResults}, false);
        setResultViews(false);
        break;
    }
    refreshResultsMenu(false);
    refreshReportPdf();
}

void MenuState::refreshReportPdf()
{
    // For example, after ProjectOpened "Imprimer" is on but "Tableau des Résultats" is off, so the
    // PDF export is off. WeightsCalculated then turns the PDF export on.
    actions_.exportReportPdf->setEnabled(actions_.printMenu->isEnabled() && actions_.printResults->isEnabled());
}

void MenuState::setResultViews(bool enabled)
{
    resultViews_ = enabled;
    enable({actions_.charts, actions_.resultsTable}, enabled);
}

void MenuState::refreshResultsMenu(bool projectReset)
{
    const bool summary = !projectReset && hasStoredVariant(store_);
    actions_.actorsSummary->setEnabled(summary);
    // The menu opens when either the result views or the summary can be used. After
    // BrowserRankOrInterval with a stored variant, only the summary keeps it open.
    actions_.resultsMenu->setEnabled(resultViews_ || summary);
}

void MenuState::markFormat(int digits)
{
    // Only indices 0 to 2 exist. A digits value outside that range leaves all three unchecked.
    for (int d = 0; d < 3; ++d)
        actions_.formatDigits[d]->setChecked(d == digits);
}

void MenuState::setFormat(int digits)
{
    markFormat(digits);
    store_.setFormat(digits);
}

void MenuState::showWindow()
{
    window_->show();
    bringToFront(window_);
}

}  // namespace kardo::ui
