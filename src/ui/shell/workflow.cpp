#include "shell/workflow.hpp"

#include <algorithm>
#include <string>

#include "archive/ActorBrowser.hpp"
#include "cardtable/CardTableScreen.hpp"
#include "core/browser.hpp"
#include "core/chart.hpp"
#include "core/heap.hpp"
#include "core/interview.hpp"
#include "core/layout.hpp"
#include "core/results_table.hpp"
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
#include "help/FormatNotice.hpp"
#include "help/HelpWindow.hpp"
#include "help/RankExampleWindow.hpp"
#include "kit/form.hpp"
#include "shell/menu_state.hpp"
#include "weights/ActorsSummaryWindow.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "weights/ZScreen.hpp"

namespace kardo::ui::workflow {

namespace {

using Answer = QuestionDialog::Answer;

// The screens that show results of another ranking: closed, and the
// "Résultats" menu disabled (a ranking or a variant taken back in the
// browser).
void leaveResults(Shell& sh)
{
    ScreenTable& s = sh.screens;
    s.zEntry->closeForm();
    s.chartByCriterion->closeForm();
    s.chartByRank->closeForm();
    s.results->closeForm();
    mainMenuState(sh).report(MenuEvent::BrowserRankOrInterval);
}

// "Voulez-vous saisir d'autres rangements ?": "Oui" a further iteration on
// the rank screen, "Non" the white-card table of this iteration.
void furtherRankingsAnswered(Shell& sh, Answer answer)
{
    ScreenTable& s = sh.screens;
    ProjectStore& st = sh.ctx.store;
    if (answer == Answer::Yes) {
        switch (addFurtherIteration(st)) {
        case QuestionStep::Notice:
            s.iterVarNotice->showForm();
            return;
        case QuestionStep::CloseOnly:
            s.furtherRankings->closeForm();
            return;
        case QuestionStep::Proceed:
            break;
        }
        s.ranks->setIteration(st.cursor.currentIteration);
        s.ranks->showForm();
        s.furtherRankings->closeForm();
        return;
    }
    const WhiteCardsStep next = startWhiteCards(st);
    if (next.step == QuestionStep::Notice) {
        s.iterVarNotice->showForm();
        return;
    }
    s.whiteCards->showFilledTable(next.table);
    s.furtherRankings->closeForm();
}

// "Avez-vous d'autres alternatives en terme de cartes blanches ?": "Oui" a
// further variant on the white-card table, "Non" the notice on the Format.
void furtherVariantsAnswered(Shell& sh, Answer answer)
{
    ScreenTable& s = sh.screens;
    ProjectStore& st = sh.ctx.store;
    if (answer == Answer::Yes && sh.furtherVariantOnCardTable) {
        // After the card table: it lays the deck out again for the next
        // variant, unless every variant is made.
        const std::function<void()> reopen = sh.furtherVariantOnCardTable;
        const IterationRecord& iteration = st.currentIterationRecord();
        s.furtherVariants->closeForm();
        if (iteration.variantCount < kMaxVariants)
            reopen();
        return;
    }
    if (answer == Answer::Yes) {
        switch (addFurtherVariant(st)) {
        case QuestionStep::Notice:
            s.iterVarNotice->showForm();
            return;
        case QuestionStep::CloseOnly:
            s.furtherVariants->closeForm();
            return;
        case QuestionStep::Proceed:
            break;
        }
        // The table still shows the counts just confirmed, now those of the
        // new variant.
        s.whiteCards->setVariant(st.cursor.currentVariant);
        s.whiteCards->showForm();
        s.furtherVariants->closeForm();
        return;
    }
    s.whiteCards->closeForm();
    s.formatInformation->showForm();
    s.furtherVariants->closeForm();
}

}  // namespace

void connectScreen(Shell& sh, ScreenRole role)
{
    ScreenTable& s = sh.screens;
    Context& ctx = sh.ctx;
    switch (role) {
    // The criteria, then the actor.
    case ScreenRole::criteriaEntry: {
        CriteriaEntryScreen* e = s.criteriaEntry.ifBuilt();
        e->criterionStored.listen([&s](Cp1252View line) { s.criteriaList->addLine(line); });
        e->criteriaFinished.listen([&sh, &s](const std::vector<std::string>& rankTable) {
            s.actorDialog->showForm();
            s.ranks->setTableLines(rankTable);
            mainMenuState(sh).report(MenuEvent::CriteriaAccepted);
        });
        e->criteriaListAsked.listen([&s] { s.criteriaList->showForm(); });
        e->helpAsked.listen([&s] { s.criteriaHelp->showForm(); });
        break;
    }
    case ScreenRole::actorDialog:
        s.actorDialog.ifBuilt()->actorIdentified.listen([&sh](Cp1252View name) { actorIdentified(sh, name); });
        break;

    // The ranks of an iteration, then the question of a further one.
    case ScreenRole::ranks: {
        RankTableScreen* r = s.ranks.ifBuilt();
        r->rankAsked.listen([&s](int row, std::uint64_t generation) { s.rankDialog->showForRow(row, generation); });
        r->informationAsked.listen(
            [&s, &ctx](int row) { s.criterionInformation->showCriterion(ctx.store.criteria[row + 1]); });
        r->helpAsked.listen([&s] { s.rankHelp->showForm(); });
        r->exampleNeeded.listen([&s] { s.rankExample->showForm(); });
        r->rankingStored.listen([&s] { s.furtherRankings->showForm(); });
        r->cardTableAsked.listen([&s] { s.cardTable->openInHand(); });
        r->closedForBrowser.listen([&s, &ctx](bool storedAsNewRanking) {
            // A ranking just added is chosen in the browser's lists.
            if (storedAsNewRanking)
                s.browser->showRanking(ctx.store.cursor.currentActor, ctx.store.cursor.currentIteration);
            s.browser->showForm();
        });
        break;
    }
    case ScreenRole::rankDialog:
        s.rankDialog.ifBuilt()->setTable(s.ranks);
        break;
    case ScreenRole::rankHelp:
        s.rankHelp.ifBuilt()->exampleAsked.listen([&s] { s.rankExample->showForm(); });
        break;
    case ScreenRole::furtherRankings:
        s.furtherRankings.ifBuilt()->answered.listen([&sh](Answer a) { furtherRankingsAnswered(sh, a); });
        break;

    // The white cards of a variant, their total, then the question of a
    // further variant.
    case ScreenRole::whiteCards: {
        WhiteCardTableScreen* w = s.whiteCards.ifBuilt();
        w->countAsked.listen([&s] { s.whiteCardCount->showEmpty(); });
        w->whiteCardsCounted.listen([&s] { s.whiteCardTotal->showForm(); });
        w->lastNumberNeeded.listen([&s] { s.iterVarNotice->showForm(); });
        w->helpAsked.listen([&s] { s.whiteCardHelp->showForm(); });
        w->closedForBrowser.listen([&s] { s.browser->showForm(); });
        break;
    }
    case ScreenRole::whiteCardCount:
        s.whiteCardCount.ifBuilt()->setTable(s.whiteCards);
        break;
    case ScreenRole::whiteCardTotal: {
        WhiteCardTotalDialog* t = s.whiteCardTotal.ifBuilt();
        t->setTable(s.whiteCards);
        t->totalConfirmed.listen([&sh, &s] {
            mainMenuState(sh).report(MenuEvent::WhiteTotalConfirmed);
            s.whiteCards->closeForm();
            s.furtherVariants->showForm();
        });
        break;
    }
    case ScreenRole::furtherVariants: {
        QuestionDialog* q = s.furtherVariants.ifBuilt();
        q->answered.listen([&sh](Answer a) { furtherVariantsAnswered(sh, a); });
        // What follows the card table holds for one showing only.
        q->closed.listen([&sh] { sh.furtherVariantOnCardTable = nullptr; });
        break;
    }
    case ScreenRole::iterVarNotice:
        s.iterVarNotice.ifBuilt()->acknowledged.listen([&s] {
            s.furtherRankings->closeForm();
            s.furtherVariants->closeForm();
            s.browser->showForm();
        });
        break;

    // The weights.
    case ScreenRole::zEntry: {
        ZScreen* z = s.zEntry.ifBuilt();
        z->setResultsTableLines([&s] { return s.results->tableLines(); });
        z->helpAsked.listen([&s] { s.zHelp->showForm(); });
        z->calculationStarted.listen([&s] { s.results->clearTable(); });
        z->weightsCalculated.listen([&sh] {
            fillResultsDisplays(sh);
            mainMenuState(sh).report(MenuEvent::WeightsCalculated);
        });
        break;
    }
    case ScreenRole::chartByCriterion:
    case ScreenRole::chartByRank: {
        ChartWindow* chart = role == ScreenRole::chartByRank ? s.chartByRank.ifBuilt() : s.chartByCriterion.ifBuilt();
        chart->setKeptClearOf([&s]() -> const QWidget* { return s.zEntry.get(); });
        break;
    }

    // The archive: what the browser takes back into work.
    case ScreenRole::browser: {
        ActorBrowser* b = s.browser.ifBuilt();
        b->rankingTakenBack.listen([&sh, &s, &ctx](int iteration) {
            const ProjectStore& st = ctx.store;
            RankTableScreen* ranks = s.ranks;
            ranks->clearTable();
            ranks->setHeader(toQ(st.working.actorName.text()), iteration);
            ranks->setTableLines(rankScreenLines(st));
            leaveResults(sh);
            ranks->showForm();
        });
        b->whiteCardsTakenBack.listen([&sh, &s, &ctx] {
            const ProjectStore& st = ctx.store;
            WhiteCardTableScreen* table = s.whiteCards;
            table->clearTable();
            table->setHeader(toQ(st.working.actorName.text()), st.cursor.currentIteration, st.cursor.currentVariant);
            const std::vector<std::string> lines = refilledWhiteCardTable(st);
            const std::vector<int> gaps = gapLineIndices(st.working.classStart);
            leaveResults(sh);
            table->showTable(lines, gaps);
        });
        b->cardTableAsked.listen([&s](int actor, int iteration, int variant) {
            s.cardTable->openFor({actor, iteration, variant}, DeckClasses::Archive);
        });
        b->resultsTakenBack.listen([&sh, &s, &ctx] {
            mainMenuState(sh).report(MenuEvent::BrowserResults);
            // The Z and Format recorded with the variant wait on the Z screen
            // for "Afficher"; without them the Z screen stays as it is.
            const SessionCursor& c = ctx.store.cursor;
            if (const RecordedZ* z = ctx.store.recordedZ(c.currentActor, c.currentIteration, c.currentVariant)) {
                const RecordedZ recorded = *z;
                s.zEntry->showRecordedZ(recorded);
                mainMenuState(sh).setFormat(recorded.digits);
            }
        });
        break;
    }

    // The card table: "Valider" stores the deck as the classic screens would.
    case ScreenRole::cardTable: {
        CardTableScreen* c = s.cardTable.ifBuilt();
        c->setZScreenValue([&s]() -> std::string {
            // The one value of the Z screen, when that mode is checked.
            const ZScreen* z = s.zEntry.ifBuilt();
            return z != nullptr && z->mode() == ZMode::Single ? z->fields().single : std::string();
        });
        c->deckValidated.listen([&sh, &s, &ctx](const std::string& zField) {
            const ProjectStore& st = ctx.store;
            // Z waits on the Z screen, one value; "Afficher" calculates.
            s.zEntry->setSingleValue(toQ(Cp1252View(zField)));
            mainMenuState(sh).report(MenuEvent::WhiteTotalConfirmed);
            if (RankTableScreen* ranks = s.ranks.ifBuilt()) {
                ranks->setHeader(toQ(st.working.actorName.text()), st.cursor.currentIteration);
                ranks->setTableLines(rankScreenLines(st));
                ranks->closeForm();
            }
            if (WhiteCardTableScreen* table = s.whiteCards.ifBuilt())
                table->closeForm();
        });
        c->furtherVariantAsked.listen([&sh, &s, &ctx] {
            // "Oui" lays the deck out again, its stacks locked, for the next
            // variant's white cards.
            sh.furtherVariantOnCardTable = [&s, &ctx] {
                const SessionCursor& cur = ctx.store.cursor;
                s.cardTable->openFor({cur.currentActor, cur.currentIteration, cur.currentVariant},
                                     DeckClasses::Working);
            };
            s.furtherVariants->showForm();
        });
        break;
    }

    // The project file.
    case ScreenRole::openDialog:
        s.openDialog.ifBuilt()->projectRead.listen(
            [&sh](const std::vector<Cp1252Text>& actorNames) { projectLoaded(sh, actorNames); });
        break;

    default:
        // The other screens report nothing.
        break;
    }
}

void closeScreens(Shell& sh, std::initializer_list<const KardoForm*> keep)
{
    for (const auto& screen : sh.closedTogether) {
        KardoForm* const f = screen();
        if (f != nullptr && std::find(keep.begin(), keep.end(), f) == keep.end())
            f->closeForm();
    }
}

void newProject(Shell& sh)
{
    ScreenTable& s = sh.screens;
    Context& ctx = sh.ctx;
    // The results log first: when it cannot be created, the project, the
    // screens and the menus stay as they are (and the project can still be
    // saved).
    s.zEntry->createLog();
    // Both charts as empty frames, the chart by rank first.
    s.chartByRank->resetChart();
    s.chartByCriterion->resetChart();
    mainMenuState(sh).report(MenuEvent::NewProject);
    mainMenuState(sh).setFormat(1);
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
    closeScreens(sh);
    s.criteriaEntry->startEntry();
}

void addActor(Shell& sh)
{
    ScreenTable& s = sh.screens;
    s.ranks->clearRankColumns(sh.ctx.store.criteriaCount);
    closeScreens(sh, {s.criteriaList.ifBuilt(), s.browser.ifBuilt(), s.actorDialog.ifBuilt(), s.criteriaHelp.ifBuilt()});
    s.actorDialog->clearName();
    s.actorDialog->showForm();
}

void actorIdentified(Shell& sh, Cp1252View name)
{
    ScreenTable& s = sh.screens;
    const ProjectStore& st = sh.ctx.store;
    s.browser->addActorLine(name);
    s.zEntry->clearZScreen();
    mainMenuState(sh).setFormat(1);
    s.whiteCards->clearTable();
    s.ranks->setHeader(toQ(st.working.actorName.text()), st.cursor.currentIteration);
    s.ranks->showForm();
}

void projectLoaded(Shell& sh, const std::vector<Cp1252Text>& actorNames, bool startLog)
{
    ScreenTable& s = sh.screens;
    Context& ctx = sh.ctx;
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
    mainMenuState(sh).setFormat(1);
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

    mainMenuState(sh).report(MenuEvent::ProjectOpened);
    const ProjectStore& st = ctx.store;
    s.criteriaList->clearList();
    for (int k = 1; k <= st.criteriaCount; ++k)
        s.criteriaList->addLine(Cp1252View(criteriaListLine(st.criteria[k])));
    s.ranks->setTableLines(rankTableLines(st));

    s.browser->showForm();
    // The reading and the refilling of the screens freed much: given back.
    trimHeap();
}

void fillResultsDisplays(Shell& sh)
{
    const char sep = decimalSeparator();
    const ProjectStore& store = sh.ctx.store;
    const WeightResults& results = sh.ctx.results;
    const std::vector<std::string> lines = resultsTableLines(store, results, sep);
    const std::vector<ChartOp> byCriterion = drawCriterionChart(store, results, sep);
    const std::vector<ChartOp> byRank = drawRankChart(store, results, sep);
    const ResultsHeader header = resultsHeader(store, sep);

    ScreenTable& s = sh.screens;
    s.results->setTableLines(lines);
    s.chartByCriterion->showChart(byCriterion);
    s.chartByCriterion->setHeader(header);
    s.results->setHeader(header);
    s.chartByRank->setHeader(header);
    s.chartByRank->showChart(byRank);
}

}  // namespace kardo::ui::workflow
