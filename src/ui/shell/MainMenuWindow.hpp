#pragma once
#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "kit/context.hpp"
#include "shell/menu_state.hpp"
#include "shell/screens.hpp"

namespace kardo::ui {

// The main menu window: the menu tree and its handlers. The enabling of the
// items and the Format are kept by its MenuState, which the screens tell
// what happened.
class MainMenuWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainMenuWindow(Shell& shell);

    void showMenu() { state_.showWindow(); }
    MenuState& state() { return state_; }

    // Items and submenus by object name, as tests and screen readers see
    // them; a submenu's enabled state is that of its entry in the parent menu.
    QAction* item(const char* name) const;
    QMenu* submenu(const char* name) const;
    bool isItemEnabled(const char* name) const;

    // Handlers.
    void onNewProject();
    void onOpen();
    void onSave();
    void onExportWeights();
    void onPrintCriteria();
    void onPrintResults();
    void onExportReportPdf();
    void onQuit();
    void onAddActor();
    void onShowCriteria();
    void onBrowse();
    void onCardTable();
    void onFormat(int digits);
    void onZValue();
    void onChartByCriterion();
    void onChartByRank();
    void onResultsTable();
    void onActorsSummary();
    void onAbout();
    // F10: this window to the front, its first menu open.
    void openMenuBar();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Where the question about unsaved changes stands: over the window
    // that has the keyboard (a shortcut works from every window), or this
    // one.
    QWidget* questionParent();
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);
    template <typename F>
    QAction* addItem(QMenu* parent, const char* name, const QString& caption, F handler);
    void guarded(const std::function<void()>& handler);

    Shell& shell_;
    Context& ctx_;
    ScreenTable& screens_;
    MenuState state_;
};

}  // namespace kardo::ui
