#include "shell/application.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <type_traits>
#include <utility>

#include "kit/form.hpp"
#include "shell/program_icon.hpp"
#include "kit/style.hpp"

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "archive/ActorBrowser.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/PondoDialogue11.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/PondoDialogue2.hpp"
#include "entry/RankDialog.hpp"
#include "entry/CriterionInformationDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/LastNumberNotice.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "files/ExportDialog.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "help/AboutBox.hpp"
#include "help/FormatNotice.hpp"
#include "help/PondoDialogue15.hpp"
#include "help/PondoDialogue3.hpp"
#include "help/RankExampleWindow.hpp"
#include "help/PondoDialogue6.hpp"
#include "help/PondoDialogue7.hpp"
#include "weights/Graphic.hpp"
#include "weights/Graphic2.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "weights/ActorsSummaryWindow.hpp"

namespace kardo::ui {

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
    ctx_ = std::make_unique<Context>(Context{*store_, *staging_, *results_, *sink, {}});
    ScreenTable& s = ctx_->screens;
    // The dialogs stay above the screen they are opened from.
    const auto ownedBy = [](auto& owner) { return std::function<QWidget*()>([&owner] { return owner.get(); }); };
    prepare(s.present);
    prepare(s.menu);
    prepare(s.criteriaEntry);
    prepare(s.ranks);
    prepare(s.rankExample, ownedBy(s.ranks));
    prepare(s.rankHelp, ownedBy(s.ranks));
    prepare(s.furtherRankings, ownedBy(s.ranks));
    prepare(s.about, ownedBy(s.menu));
    prepare(s.zEntry);
    prepare(s.zHelp, ownedBy(s.zEntry));
    prepare(s.openDialog);
    prepare(s.rankDialog, ownedBy(s.ranks));
    prepare(s.criterionInformation, ownedBy(s.ranks));
    prepare(s.actorDialog);
    prepare(s.criteriaList);
    prepare(s.whiteCards);
    prepare(s.browser);
    prepare(s.whiteCardHelp, ownedBy(s.whiteCards));
    prepare(s.furtherVariants, ownedBy(s.whiteCards));
    prepare(s.results);
    prepare(s.whiteCardTotal, ownedBy(s.whiteCards));
    prepare(s.formatInformation, ownedBy(s.menu));
    prepare(s.whiteCardCount, ownedBy(s.whiteCards));
    prepare(s.chartByCriterion);
    prepare(s.chartByRank);
    prepare(s.saveDialog);
    prepare(s.iterVarNotice, ownedBy(s.whiteCards));
    prepare(s.criteriaHelp, ownedBy(s.criteriaEntry));
    prepare(s.exportDialog);
    prepare(s.actorsSummary);

    // Built at start: the page shown first. The others, the main menu window
    // included, are built when first needed: most of a start went into
    // screens not shown yet.
    s.present.get();
}

template <typename T>
void KardoApplication::prepare(ScreenSlot<T>& slot, std::function<QWidget*()> owner)
{
    fixedOrder_.push_back([&slot]() -> QWidget* { return slot.get(); });
    slot.build_ = [this, &slot, owner = std::move(owner)] {
        // The owner first: a screen built while its dialog is made would
        // otherwise be made inside the dialog's own making.
        QWidget* const ownerWidget = owner ? owner() : nullptr;
        T* const screen = new T(*ctx_);
        slot.screen_ = screen;
        built_.push_back(screen);
        if constexpr (std::is_base_of_v<KardoForm, T>) {
            // A dialog or notice of a screen: its whole title in sight.
            if (ownerWidget != nullptr) {
                screen->setOwner(ownerWidget);
                screen->widenForTitle();
            }
        }
    };
}

const Screens& KardoApplication::screens()
{
    creationOrder();
    const ScreenTable& s = ctx_->screens;
    all_ = Screens{s.present.get(),         s.menu.get(),           s.criteriaEntry.get(),
                   s.ranks.get(),           s.rankExample.get(),    s.rankHelp.get(),
                   s.furtherRankings.get(), s.about.get(),          s.zEntry.get(),
                   s.zHelp.get(),           s.openDialog.get(),     s.rankDialog.get(),
                   s.criterionInformation.get(), s.actorDialog.get(), s.criteriaList.get(),
                   s.whiteCards.get(),      s.browser.get(),        s.whiteCardHelp.get(),
                   s.furtherVariants.get(), s.results.get(),        s.whiteCardTotal.get(),
                   s.formatInformation.get(), s.whiteCardCount.get(), s.chartByCriterion.get(),
                   s.chartByRank.get(),     s.saveDialog.get(),     s.iterVarNotice.get(),
                   s.criteriaHelp.get(),    s.exportDialog.get(),   s.actorsSummary.get()};
    return all_;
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
    // The screens live as long as the program; destroy them last built first.
    for (auto it = built_.rbegin(); it != built_.rend(); ++it)
        delete *it;
}

void KardoApplication::start() { ctx_->screens.present->showForm(); }

bool KardoApplication::openProject(const QString& path)
{
    ScreenTable& s = ctx_->screens;
    bool loaded = false;
    runGuarded(*ctx_, s.present, [&] {
        s.openDialog->openFile(path);
        loaded = true;
    });
    if (loaded) {
        s.menu->showMenu();
        bringToFront(s.browser);
    }
    return loaded;
}

}  // namespace kardo::ui
