#include "app/workflow.hpp"

#include <algorithm>

#include "app/form.hpp"
#include "app/menu_state.hpp"
#include "archive/PondoActeur.hpp"
#include "cardtable/CardTable.hpp"
#include "core/heap.hpp"
#include "core/interview.hpp"
#include "core/layout.hpp"
#include "entry/Archive.hpp"
#include "entry/PondoDialogue10.hpp"
#include "entry/PondoDialogue11.hpp"
#include "entry/PondoDialogue12.hpp"
#include "entry/PondoDialogue14.hpp"
#include "entry/PondoDialogue2.hpp"
#include "entry/PondoDialogue8.hpp"
#include "entry/PondoDialogue9.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoRangs.hpp"
#include "entry/PondoSaisie.hpp"
#include "files/PondoListeFichiers.hpp"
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
#include "files/PondoExport.hpp"

namespace kardo::ui::workflow {

void closeScreens(Context& ctx, std::initializer_list<const KardoForm*> keep)
{
    const ScreenTable& s = ctx.screens;
    // A screen never built is not open: it is passed over, not built.
    // TPondoDialogue1Boite .. TPondoDialogue15Boite by number.
    KardoForm* const dialogues[] = {s.about.ifBuilt(),          s.furtherRankings.ifBuilt(),
                                    s.rankHelp.ifBuilt(),       s.rankExample.ifBuilt(),
                                    s.zEntry.ifBuilt(),         s.zHelp.ifBuilt(),
                                    s.whiteCardHelp.ifBuilt(),  s.rankDialog.ifBuilt(),
                                    s.criterionInformation.ifBuilt(), s.actorDialog.ifBuilt(),
                                    s.furtherVariants.ifBuilt(), s.whiteCardTotal.ifBuilt(),
                                    s.formatInformation.ifBuilt(), s.whiteCardCount.ifBuilt(),
                                    s.criteriaHelp.ifBuilt()};
    const auto close = [keep](KardoForm* f) {
        if (f != nullptr && std::find(keep.begin(), keep.end(), f) == keep.end())
            f->closeForm();
    };
    for (KardoForm* f : std::initializer_list<KardoForm*>{
             s.whiteCards.ifBuilt(), s.criteriaEntry.ifBuilt(), s.ranks.ifBuilt(), s.results.ifBuilt(),
             s.chartByCriterion.ifBuilt(), s.chartByRank.ifBuilt(), s.criteriaList.ifBuilt(),
             s.openDialog.ifBuilt(), s.browser.ifBuilt(), s.exportDialog.ifBuilt(), s.actorsSummary.ifBuilt(),
             s.cardTable.ifBuilt()})
        close(f);
    for (KardoForm* f : dialogues)
        close(f);
}

void newProject(Context& ctx)
{
    ScreenTable& s = ctx.screens;
    // The results log first: when it cannot be created, the project, the
    // screens and the menus stay as they are (and the project can still be
    // saved).
    s.zEntry->createLog();
    // Both charts as empty frames, the chart by rank first.
    s.chartByRank->resetChart();
    s.chartByCriterion->resetChart();
    mainMenuState(ctx).report(MenuEvent::NewProject);
    mainMenuState(ctx).setFormat(1);
    s.zEntry->clearZScreen();
    // The placeholder actor 1; archive, working ranking and criteria cleared.
    ctx.store.resetForNewProject();
    s.ranks->clearTable();
    s.criteriaList->clearList();
    s.browser->clearLists();
    s.results->clearTable();
    s.whiteCards->clearTable();
    s.actorsSummary->clearSummary();
    // The placeholder actor's line in the browser.
    s.browser->addActorLine(Cp1252View("   "));
    closeScreens(ctx);
    s.criteriaEntry->startEntry();
}

void addActor(Context& ctx)
{
    ScreenTable& s = ctx.screens;
    s.ranks->clearRankColumns(ctx.store.criteriaCount);
    closeScreens(ctx, {s.criteriaList.ifBuilt(), s.browser.ifBuilt(), s.actorDialog.ifBuilt(), s.criteriaHelp.ifBuilt()});
    s.actorDialog->clearName();
    s.actorDialog->showForm();
}

void actorIdentified(Context& ctx, Cp1252View name)
{
    ScreenTable& s = ctx.screens;
    const ProjectStore& st = ctx.store;
    s.browser->addActorLine(name);
    s.zEntry->clearZScreen();
    mainMenuState(ctx).setFormat(1);
    s.whiteCards->clearTable();
    s.ranks->setHeader(toQ(st.working.actorName.text()), st.cursor.currentIteration);
    s.ranks->showForm();
}

void projectLoaded(Context& ctx, const std::vector<Cp1252Text>& actorNames, bool startLog)
{
    ScreenTable& s = ctx.screens;
    // A log that cannot be created stops the load here, the project still
    // untouched.
    if (startLog)
        s.zEntry->createLog();
    // The project read in place of the one in hand; its count of changes
    // goes on from the one in hand, so that the screens hear of the change.
    const std::uint64_t changes = ctx.store.changeCount;
    ctx.store = ctx.staging;
    ctx.store.changeCount = changes + 1;
    ctx.store.markSaved();

    // Format, Z screen, charts and lists of the project that was in hand.
    mainMenuState(ctx).setFormat(1);
    s.zEntry->clearZScreen();
    s.chartByCriterion->resetChart();
    s.chartByRank->resetChart();
    s.browser->clearLists();
    s.results->clearTable();
    s.whiteCards->clearTable();
    s.actorsSummary->clearSummary();
    s.actorsSummary->closeForm();
    s.exportDialog->closeForm();
    for (const Cp1252Text& n : actorNames)
        s.browser->addActorLine(n);

    mainMenuState(ctx).report(MenuEvent::ProjectOpened);
    const ProjectStore& st = ctx.store;
    s.criteriaList->clearList();
    for (int k = 1; k <= st.criteriaCount; ++k)
        s.criteriaList->addLine(Cp1252View(criteriaListLine(st.criteria[k])));
    s.ranks->setTableLines(rankTableLines(st));

    s.browser->showForm();
    // The reading and the refilling of the screens freed much: given back.
    trimHeap();
}

}  // namespace kardo::ui::workflow
