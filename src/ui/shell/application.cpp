#include "shell/application.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "kit/form.hpp"
#include "kit/unsaved.hpp"
#include "shell/program_icon.hpp"
#include "kit/style.hpp"

#include "archive/ActorBrowser.hpp"
#include "cardtable/CardTableScreen.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/CriterionInformationDialog.hpp"
#include "entry/LastNumberNotice.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "files/ExportDialog.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "help/AboutBox.hpp"
#include "help/FormatNotice.hpp"
#include "help/HelpWindow.hpp"
#include "help/RankExampleWindow.hpp"
#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "shell/workflow.hpp"
#include "weights/ActorsSummaryWindow.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "weights/ZScreen.hpp"

namespace kardo::ui {

namespace {
// The places in the closing order, each screen's (0 for those left open).
constexpr int kClosingPlaces[] = {
#define KARDO_CLOSING_PLACE(role, Class, arguments, owner, closing) closing,
    KARDO_SCREENS(KARDO_CLOSING_PLACE)
#undef KARDO_CLOSING_PLACE
};

// No two screens share a place in the closing order.
constexpr bool closingPlacesDistinct()
{
    for (std::size_t i = 0; i < std::size(kClosingPlaces); ++i)
        for (std::size_t j = i + 1; j < std::size(kClosingPlaces); ++j)
            if (kClosingPlaces[i] != 0 && kClosingPlaces[i] == kClosingPlaces[j])
                return false;
    return true;
}
static_assert(closingPlacesDistinct(), "two screens of screen_list.hpp share a place in the closing order");
}  // namespace

MenuState& mainMenuState(Shell& shell)
{
    if (shell.builtMenuState == nullptr)
        shell.screens.menu.get();
    return *shell.builtMenuState;
}

void setUpDesktop(QApplication& qapp, text::Language language)
{
    // Kardo's texts and Qt's own in the chosen language.
    text::installTranslations(qapp, language, true);
    // The desktop entry the windows belong to, and the program's icon on
    // every window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kardo"));
    QApplication::setWindowIcon(programIcon());
    // Closing the presentation page ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
}

KardoApplication::KardoApplication(MessageSink* sink)
    : store_(ProjectStore::allocate()),
      staging_(ProjectStore::allocate()),
      results_(std::make_unique<WeightResults>())
{
    // The screens' default face: "MS Sans Serif" at 8 points (11 pixels).
    QApplication::setFont(sansSerif(11));
    // Disabled texts dimmed but readable, in Qt's own dialogs as well: the
    // forms' own backgrounds do the same for the texts on them.
    QApplication::setPalette(readablePalette(QApplication::palette()));
    if (sink == nullptr) {
        ownSink_ = std::make_unique<BoxMessageSink>();
        sink = ownSink_.get();
    }
    ctx_ = std::make_unique<Context>(
        Context{.store = *store_, .staging = *staging_, .results = *results_, .messages = *sink, .mainWindow = {}});
    shell_ = std::make_unique<Shell>(Shell{.ctx = *ctx_, .screens = {}});
    Shell& shell = *shell_;
    ScreenTable& s = shell.screens;
    ctx_->mainWindow = [&s]() -> QWidget* { return s.menu.ifBuilt(); };
    // Every screen of the list, in its order. The dialogs stay above the
    // screen they are opened from.
#define KARDO_PREPARE_SCREEN(role, Class, arguments, owner, closing)   \
    prepare<Class>(                                                    \
        ScreenRole::role, s.role,                                      \
        [&shell]() -> Class* {                                         \
            [[maybe_unused]] Context& ctx = shell.ctx;                 \
            return new Class arguments;                                \
        },                                                             \
        [&s]() -> QWidget* { return s.owner.get(); }, closing);
    KARDO_SCREENS(KARDO_PREPARE_SCREEN)
#undef KARDO_PREPARE_SCREEN
    std::stable_sort(closing_.begin(), closing_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& c : closing_)
        shell.closedTogether.push_back(std::move(c.second));
    closing_.clear();

    // Built at start: the page shown first. The others, the main menu window
    // included, are built when first needed: most of a start went into
    // screens not shown yet.
    s.present.get();
}

template <typename T>
void KardoApplication::prepare(ScreenRole role, ScreenSlot<T>& slot, std::function<T*()> make,
                               std::function<QWidget*()> owner, int closing)
{
    fixedOrder_.push_back([&slot]() -> QWidget* { return slot.get(); });
    if constexpr (std::is_base_of_v<KardoForm, T>) {
        if (closing > 0)
            closing_.emplace_back(closing, [&slot]() -> KardoForm* { return slot.ifBuilt(); });
    }
    slot.build_ = [this, role, &slot, make = std::move(make), owner = std::move(owner)] {
        // The owner first: a screen built while its dialog is made would
        // otherwise be made inside the dialog's own making.
        QWidget* const ownerWidget = owner();
        T* const screen = make();
        slot.screen_ = screen;
        built_.push_back(screen);
        if constexpr (std::is_base_of_v<KardoForm, T>) {
            // A dialog or notice of a screen: its whole title in sight.
            if (ownerWidget != nullptr) {
                screen->setOwner(ownerWidget);
                screen->widenForTitle();
            }
        }
        // What the screen reports, and what comes of it.
        workflow::connectScreen(*shell_, role);
    };
}

const ScreenTable& KardoApplication::screens()
{
    creationOrder();
    return shell_->screens;
}

const std::vector<QWidget*>& KardoApplication::creationOrder()
{
    // The screens in the order they were prepared; those not built yet are
    // built in that order.
    order_.clear();
    for (const auto& screen : fixedOrder_)
        order_.push_back(screen());
    return order_;
}

KardoApplication::~KardoApplication()
{
    // The normal end: the recovery copy goes first.
    recovery_.reset();
    // The screens live as long as the program; destroy them last built first.
    for (auto it = built_.rbegin(); it != built_.rend(); ++it)
        delete *it;
}

void KardoApplication::start() { shell_->screens.present->showForm(); }

bool KardoApplication::openProject(const QString& path)
{
    ScreenTable& s = shell_->screens;
    bool loaded = false;
    runGuarded(*ctx_, s.present, [&] {
        // A project in hand with unsaved changes (one recovered) is dropped
        // only after the question.
        if (!mayDropProject(*ctx_, s.present))
            return;
        s.openDialog->openFile(path);
        loaded = true;
    });
    if (loaded) {
        s.menu->showMenu();
        bringToFront(s.browser);
    }
    return loaded;
}

void KardoApplication::keepRecoveryCopies()
{
    if (!recovery_)
        recovery_ = std::make_unique<ProjectRecovery>(*shell_);
}

bool KardoApplication::offerRecoveredProjects()
{
    if (!recovery_)
        return false;
    bool taken = false;
    PresentationPage* present = shell_->screens.present;
    runGuarded(*ctx_, present, [&] { taken = recovery_->offerEndedCopies(present); });
    return taken;
}

}  // namespace kardo::ui
