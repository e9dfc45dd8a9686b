#include "app/application.hpp"

#include <QApplication>
#include <stdexcept>

#include "app/form.hpp"
#include "app/style.hpp"

#include "app/PondoMenu.hpp"
#include "app/PondoPresent.hpp"
#include "archive/PondoActeur.hpp"
#include "entry/Archive.hpp"
#include "entry/PondoDialogue10.hpp"
#include "entry/PondoDialogue11.hpp"
#include "entry/PondoDialogue12.hpp"
#include "entry/PondoDialogue14.hpp"
#include "entry/PondoDialogue2.hpp"
#include "entry/PondoDialogue8.hpp"
#include "entry/PondoDialogue9.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoIterVar.hpp"
#include "entry/PondoRangs.hpp"
#include "entry/PondoSaisie.hpp"
#include "files/PondoListeFichiers.hpp"
#include "files/PondoSauve.hpp"
#include "help/PondoDialogu1.hpp"
#include "help/PondoDialogue13.hpp"
#include "help/PondoDialogue15.hpp"
#include "help/PondoDialogue3.hpp"
#include "help/PondoDialogue4.hpp"
#include "help/PondoDialogue6.hpp"
#include "help/PondoDialogue7.hpp"
#include "weights/Graphic.hpp"
#include "weights/Graphic2.hpp"
#include "weights/PondoDialogue5.hpp"
#include "weights/PondoResultats.hpp"

namespace kardo::ui {

KardoApplication::KardoApplication(MessageSink* sink)
    : store_(ProjectStore::allocate()),
      staging_(ProjectStore::allocate()),
      results_(std::make_unique<WeightResults>())
{
    // The screens' default face: "MS Sans Serif" at 8 points (11 pixels).
    QApplication::setFont(sansSerif(11));
    if (sink == nullptr) {
        ownSink_ = std::make_unique<BoxMessageSink>();
        sink = ownSink_.get();
    }
    ctx_ = std::make_unique<Context>(Context{*store_, *staging_, *results_, *sink, {}});
    ScreenTable& s = ctx_->screens;
    // Every screen gets its builder, in the fixed order; the presentation
    // page and the main menu window (which sets up the menus' state) are
    // built now, the others when first used.
    prepare(s.present);
    prepare(s.menu);
    prepare(s.criteriaEntry);
    prepare(s.ranks);
    prepare(s.rankExample);
    prepare(s.rankHelp);
    prepare(s.furtherRankings);
    prepare(s.about);
    prepare(s.zEntry);
    prepare(s.zHelp);
    prepare(s.openDialog);
    prepare(s.rankDialog);
    prepare(s.criterionInformation);
    prepare(s.actorDialog);
    prepare(s.criteriaList);
    prepare(s.whiteCards);
    prepare(s.browser);
    prepare(s.whiteCardHelp);
    prepare(s.furtherVariants);
    prepare(s.results);
    prepare(s.whiteCardTotal);
    prepare(s.formatInformation);
    prepare(s.whiteCardCount);
    prepare(s.chartByCriterion);
    prepare(s.chartByRank);
    prepare(s.saveDialog);
    prepare(s.iterVarNotice);
    prepare(s.criteriaHelp);
    s.present.get();
    s.menu.get();
}

template <typename T>
void KardoApplication::prepare(ScreenSlot<T>& slot)
{
    slot.build_ = [this, &slot, inProgress = false]() mutable {
        // A screen whose making needed itself would be made twice.
        if (inProgress)
            throw std::logic_error("a screen is needed while it is being built");
        inProgress = true;
        try {
            slot.screen_ = new T(*ctx_);
        } catch (...) {
            inProgress = false;
            throw;
        }
        inProgress = false;
        built_.push_back(slot.screen_);
    };
    screenTable_.push_back([&slot]() -> QWidget* { return slot.get(); });
}

const std::vector<QWidget*>& KardoApplication::creationOrder() const
{
    if (order_.size() != screenTable_.size()) {
        order_.clear();
        for (const auto& screen : screenTable_)
            order_.push_back(screen());
    }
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
