#pragma once
// The program: the project store, the results of the last calculation and
// the 28 screens, each built once (the first two at start, the others when
// first needed) and kept until the end.
#include <functional>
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
    // The 28 screens in their fixed order, every one of them built.
    const std::vector<QWidget*>& creationOrder() const;

private:
    StorePtr store_;
    StorePtr staging_;
    std::unique_ptr<WeightResults> results_;
    std::unique_ptr<MessageSink> ownSink_;
    std::unique_ptr<Context> ctx_;
    // Every screen's builder, in the fixed order.
    std::vector<std::function<QWidget*()>> screenTable_;
    mutable std::vector<QWidget*> order_;
    // The screens built so far, in the order they were built.
    std::vector<QWidget*> built_;

    template <typename T>
    void prepare(ScreenSlot<T>& slot);
};

}  // namespace kardo::ui
