#include "kit/progress.hpp"

#include <QCoreApplication>
#include <QProgressDialog>

namespace kardo::ui {

namespace {

std::function<void(QProgressDialog&)>& observer()
{
    static std::function<void(QProgressDialog&)> o;
    return o;
}

constexpr int kSteps = 1000;

}  // namespace

void WorkProgress::setObserver(std::function<void(QProgressDialog&)> o) { observer() = std::move(o); }

WorkProgress::WorkProgress(QWidget* parent, const QString& label)
    : dialog_(std::make_unique<QProgressDialog>(label, QCoreApplication::translate("kardo::ui::WorkProgress", "Annuler"),
                                                0, kSteps, parent))
{
    dialog_->setObjectName(QStringLiteral("ProgressionTravail"));
    dialog_->setAccessibleName(label);
    dialog_->setWindowTitle(QStringLiteral("Pondo"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    // Shown only for work that lasts beyond about half a second.
    dialog_->setMinimumDuration(500);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
}

WorkProgress::~WorkProgress() = default;

ProgressReport WorkProgress::report()
{
    return [this](std::uint64_t done, std::uint64_t total) {
        if (cancelled_)
            return false;
        // Out of a thousand: the rows of a campaign exceed what an int holds.
        const int value = total == 0 ? kSteps : static_cast<int>(done * kSteps / total > kSteps ? kSteps : done * kSteps / total);
        // A modal dialog takes the events here, "Annuler" among them.
        dialog_->setValue(value);
        if (observer())
            observer()(*dialog_);
        cancelled_ = dialog_->wasCanceled();
        return !cancelled_;
    };
}

}  // namespace kardo::ui
