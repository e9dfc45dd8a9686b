#include "shell/workflow.hpp"

#include <algorithm>

#include "kit/form.hpp"
#include "shell/menu_state.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/heap.hpp"
#include "core/interview.hpp"
#include "core/layout.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/PondoDialogue11.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/PondoDialogue2.hpp"
#include "entry/RankDialog.hpp"
#include "entry/CriterionInformationDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "files/OpenProjectDialog.hpp"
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
#include "files/ExportDialog.hpp"

namespace kardo::ui::workflow {

void closeScreens(Context& ctx, std::initializer_list<const KardoForm*> keep)
{
    const ScreenTable& s = ctx.screens;
    // A screen never built is not open: it is passed over, not built.
    // AboutBox .. TPondoDialogue15Boite by number.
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
             s.openDialog.ifBuilt(), s.browser.ifBuilt(), s.exportDialog.ifBuilt(), s.actorsSummary.ifBuilt()})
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

void projectLoaded(Context& ctx, const std::vector<Cp1252Text>& actorNames)
{
    ScreenTable& s = ctx.screens;
    // A log that cannot be created stops the load here, the project still
    // untouched.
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
