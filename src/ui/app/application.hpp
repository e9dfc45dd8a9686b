#pragma once
// The program: the project store, the results of the last calculation and
// the 28 screens, created once in their fixed order and kept until the end.
#include <memory>
#include <vector>

#include "app/context.hpp"

class QString;
class QWidget;

namespace kardo::ui {

class KardoApplication {
public:
    // Message boxes go to `sink`, or to real boxes when it is null.
    explicit KardoApplication(MessageSink* sink = nullptr);
    ~KardoApplication();
    KardoApplication(const KardoApplication&) = delete;
    KardoApplication& operator=(const KardoApplication&) = delete;

    Context& context() { return *ctx_; }
    const Screens& screens() const { return ctx_->screens; }
    // Shows the presentation page.
    void start();
    // Opens a project file named on the command line, as "&Ouvrir" then
    // "Continuer" would: on success the main menu window and the browser are
    // shown; a file that does not load leaves the program at its
    // presentation page with the error shown. True when it loaded.
    bool openProject(const QString& path);
    // The screens in the order they were created.
    const std::vector<QWidget*>& creationOrder() const { return order_; }

private:
    StorePtr store_;
    StorePtr staging_;
    std::unique_ptr<WeightResults> results_;
    std::unique_ptr<MessageSink> ownSink_;
    std::unique_ptr<Context> ctx_;
    std::vector<QWidget*> order_;
};

}  // namespace kardo::ui
