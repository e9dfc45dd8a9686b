#pragma once
// The program: the project store, the results of the last calculation and
// the 30 screens, each built once (the presentation page at start, the
// others when first needed) and kept until the end.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/context.hpp"
#include "shell/recovery.hpp"
#include "shell/screens.hpp"
#include "text/language.hpp"

class QApplication;
class QString;
class QWidget;

namespace kardo::ui {

// What the program sets up once its QApplication exists and before its
// screens: Kardo's texts and Qt's own in `language`, the desktop entry and
// the icon of its windows, and an end only by the presentation page.
void setUpDesktop(QApplication& qapp, text::Language language);

class KardoApplication {
public:
    // Message boxes go to `sink`, or to real boxes when it is null.
    explicit KardoApplication(MessageSink* sink = nullptr);
    ~KardoApplication();
    KardoApplication(const KardoApplication&) = delete;
    KardoApplication& operator=(const KardoApplication&) = delete;

    Context& context() { return *ctx_; }
    Shell& shell() { return *shell_; }
    // Every screen, all of them built (those not built yet in their fixed
    // order).
    const ScreenTable& screens();
    // Shows the presentation page.
    void start();
    // Opens a project file named on the command line, as "&Ouvrir" then
    // "Continuer" would: on success the main menu window and the browser are
    // shown; a file that does not load leaves the program at its
    // presentation page with the error shown. True when it loaded.
    // A project in hand with unsaved changes (one recovered) is dropped
    // only after the question.
    bool openProject(const QString& path);
    // Keeps a recovery copy of the unsaved project from now on (the
    // program does; screen tests that need it too).
    void keepRecoveryCopies();
    // At start: offers the recovery copies of ended programs; true when
    // one was taken.
    bool offerRecoveredProjects();
    // The recovery copy the program keeps, null before keepRecoveryCopies.
    ProjectRecovery* recovery() { return recovery_.get(); }
    // Every screen in the fixed order, all of them built.
    const std::vector<QWidget*>& creationOrder();
    // The screens built so far, in the order they were built.
    const std::vector<QWidget*>& builtScreens() const { return built_; }

private:
    StorePtr store_;
    StorePtr staging_;
    std::unique_ptr<WeightResults> results_;
    std::unique_ptr<MessageSink> ownSink_;
    std::unique_ptr<Context> ctx_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<ProjectRecovery> recovery_;
    // Each screen, built if need be, in the fixed order.
    std::vector<std::function<QWidget*()>> fixedOrder_;
    std::vector<QWidget*> order_;
    std::vector<QWidget*> built_;

    // Sets how `slot`'s screen is built (`make`); `owner` gives the window
    // it stays above (built first when it is not yet); `closing` is its place
    // among the screens closed together, 0 for none.
    template <typename T>
    void prepare(ScreenRole role, ScreenSlot<T>& slot, std::function<T*()> make, std::function<QWidget*()> owner,
                 int closing);
    std::vector<std::pair<int, std::function<KardoForm*()>>> closing_;
};

}  // namespace kardo::ui
