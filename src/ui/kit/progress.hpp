#pragma once
// Long work of the core (the calculations of an export or of the summary)
// shown in a progress dialog with "Annuler" once it lasts beyond about half
// a second; modal, so that nothing else changes the project meanwhile.
#include <QString>
#include <functional>
#include <memory>

#include "core/results_model.hpp"

class QProgressDialog;
class QWidget;

namespace kardo::ui {

class WorkProgress {
public:
    WorkProgress(QWidget* parent, const QString& label);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // The report to hand to the core: false once "Annuler" was pressed.
    ProgressReport report();
    bool cancelled() const { return cancelled_; }

    // Tests: called with the dialog at each report, before it is asked
    // whether it was cancelled (nothing when unset).
    static void setObserver(std::function<void(QProgressDialog&)> observer);

private:
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancelled_ = false;
};

}  // namespace kardo::ui
