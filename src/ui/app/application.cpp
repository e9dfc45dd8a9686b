/*
 * Builds the desktop program's state and screens. Two project stores, the weight results and a
 * message sink go into one Context shared by every screen. Each screen is created with that
 * Context and recorded in order_, and the destructor deletes them in reverse. Dialogs are then
 * tied to the screen they are opened from. openProject runs the file list's openFile under
 * runGuarded and shows the menu and browser only when that call returned normally.
 */
#include "app/application.hpp"

#include <QApplication>
#include <utility>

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
#include "files/PondoExport.hpp"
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
#include "weights/Synthese.hpp"

namespace kardo::ui {

KardoApplication::KardoApplication(MessageSink* sink)
    : store_(ProjectStore::allocate()),
      staging_(ProjectStore::allocate()),
      results_(std::make_unique<WeightResults>())
{
    // The screens' default face: "MS Sans Serif" at 8 points (11 pixels).
    QApplication::setFont(sansSerif(11));
    // Without a given sink, the application makes its own message-box sink, and ownSink_ keeps it
    // alive for as long as the Context that refers to it.
    if (sink == nullptr) {
        ownSink_ = std::make_unique<BoxMessageSink>();
        sink = ownSink_.get();
    }
    // The Context holds references to the members made above. Members are destroyed in reverse
    // declaration order, so ctx_ goes before ownSink_, results_, staging_ and store_, and the
    // screens are deleted in the destructor body before any of them.
    ctx_ = std::make_unique<Context>(Context{*store_, *staging_, *results_, *sink, {}});
    Context& c = *ctx_;
    Screens& s = c.screens;
    // Records each screen in creation order and returns it unchanged, so one line both creates the
    // screen and keeps it.
    auto made = [this](auto* w) {
        order_.push_back(w);
        return w;
    };
    // The order below is the one the destructor reverses and that creationOrder() reports.
    s.present = made(new TPondoPresentForm(c));
    s.menu = made(new TPondoMenuForm(c));
    s.criteriaEntry = made(new TPondoSaisieForm(c));
    s.ranks = made(new TPondoRangsForm(c));
    s.rankExample = made(new TPondoDialogue4Boite(c));
    s.rankHelp = made(new TPondoDialogue3Boite(c));
    s.furtherRankings = made(new TPondoDialogue2Boite(c));
    s.about = made(new TPondoDialogue1Boite(c));
    s.zEntry = made(new TPondoDialogue5Boite(c));
    s.zHelp = made(new TPondoDialogue6Boite(c));
    s.openDialog = made(new TListeFichiersForm(c));
    s.rankDialog = made(new TPondoDialogue8Boite(c));
    s.criterionInformation = made(new TPondoDialogue9Boite(c));
    s.actorDialog = made(new TPondoDialogue10Boite(c));
    s.criteriaList = made(new TArchiveForm(c));
    s.whiteCards = made(new TPondoIntervalleForm(c));
    s.browser = made(new TPondoActeurForm(c));
    s.whiteCardHelp = made(new TPondoDialogue7Boite(c));
    s.furtherVariants = made(new TPondoDialogue11Boite(c));
    s.results = made(new TPondoResultatsForm(c));
    s.whiteCardTotal = made(new TPondoDialogue12Boite(c));
    s.formatInformation = made(new TPondoDialogue13Boite(c));
    s.whiteCardCount = made(new TPondoDialogue14Boite(c));
    s.chartByCriterion = made(new TGraphForm(c));
    s.chartByRank = made(new TGraph2Form(c));
    s.saveDialog = made(new TPondoSauverForm(c));
    s.iterVarNotice = made(new TPondoIterVarForm(c));
    s.criteriaHelp = made(new TPondoDialogue15Boite(c));
    s.exportDialog = made(new TPondoExportForm(c));
    s.actorsSummary = made(new TSyntheseForm(c));

    // The dialogs stay above the screen they are opened from.
    const std::pair<KardoForm*, QWidget*> owners[] = {
        {s.rankDialog, s.ranks},           {s.criterionInformation, s.ranks}, {s.rankHelp, s.ranks},
        {s.rankExample, s.ranks},          {s.furtherRankings, s.ranks},      {s.whiteCardCount, s.whiteCards},
        {s.whiteCardTotal, s.whiteCards},  {s.whiteCardHelp, s.whiteCards},   {s.furtherVariants, s.whiteCards},
        {s.iterVarNotice, s.whiteCards},   {s.criteriaHelp, s.criteriaEntry}, {s.zHelp, s.zEntry},
        {s.formatInformation, s.menu},     {s.about, s.menu},
    };
    // Each dialog gets exactly one owner screen; the menu window owns the format information and
    // About dialogs.
    for (const auto& [dialog, owner] : owners)
        dialog->setOwner(owner);
}

KardoApplication::~KardoApplication()
{
    // The screens live as long as the program; destroy them last created first.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        delete *it;
}

void KardoApplication::start() { ctx_->screens.present->showForm(); }

bool KardoApplication::openProject(const QString& path)
{
    Screens& s = ctx_->screens;
    bool loaded = false;
    // loaded becomes true only when openFile returns, so a load that does not return normally
    // leaves the program at its presentation page.
    runGuarded(*ctx_, s.present, [&] {
        s.openDialog->openFile(path);
        loaded = true;
    });
    if (loaded) {
        // On success the menu window is shown and the browser is then brought to the front.
        s.menu->showMenu();
        bringToFront(s.browser);
    }
    return loaded;
}

}  // namespace kardo::ui
