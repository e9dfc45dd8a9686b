#pragma once
// The one list of Kardo's screens. Each row gives
//   role          the screen's name in the program (ScreenTable's member,
//                 ScreenRole's value),
//   class         its class, with
//   arguments     those it is built with (`ctx`: the Context; `shell`: the
//                 Shell, for the two windows of the shell itself),
//   owner         the role of the window it stays above (built first), or
//                 `none`,
//   closing       its place when the working screens are closed together
//                 (workflow::closeScreens), 0 for a window left open.
// The rows are in the build order (KardoApplication::creationOrder builds
// those not built yet in this order). docs/screens.md tells what each is
// for, its form name (its objectName) and its caption.
//
// The table is read with the X macro idiom: KARDO_SCREENS(X) calls
// X(role, class, arguments, owner, closing) once per row.

// clang-format off
#define KARDO_SCREENS(X) \
    X(present,              PresentationPage,           (shell),                               none,          0) \
    X(menu,                 MainMenuWindow,             (shell),                               none,          0) \
    X(criteriaEntry,        CriteriaEntryScreen,        (ctx),                                 none,          2) \
    X(ranks,                RankTableScreen,            (ctx),                                 none,          3) \
    X(rankExample,          RankExampleWindow,          (ctx),                                 ranks,        16) \
    X(rankHelp,             HelpWindow,                 (ctx, helppages::rankColumn),          ranks,        15) \
    X(furtherRankings,      QuestionDialog,             (ctx, questionpages::furtherRankings), ranks,        14) \
    X(about,                AboutBox,                   (ctx),                                 menu,         13) \
    X(zEntry,               ZScreen,                    (ctx),                                 none,         17) \
    X(zHelp,                HelpWindow,                 (ctx, helppages::zEntry),              zEntry,       18) \
    X(openDialog,           OpenProjectDialog,          (ctx),                                 none,          8) \
    X(rankDialog,           RankDialog,                 (ctx),                                 ranks,        20) \
    X(criterionInformation, CriterionInformationDialog, (ctx),                                 ranks,        21) \
    X(actorDialog,          ActorDialog,                (ctx),                                 none,         22) \
    X(criteriaList,         CriteriaListWindow,         (ctx),                                 none,          7) \
    X(whiteCards,           WhiteCardTableScreen,       (ctx),                                 none,          1) \
    X(browser,              ActorBrowser,               (ctx),                                 none,          9) \
    X(whiteCardHelp,        HelpWindow,                 (ctx, helppages::whiteCards),          whiteCards,   19) \
    X(furtherVariants,      QuestionDialog,             (ctx, questionpages::furtherVariants), whiteCards,   23) \
    X(results,              ResultsTableWindow,         (ctx),                                 none,          4) \
    X(whiteCardTotal,       WhiteCardTotalDialog,       (ctx),                                 whiteCards,   24) \
    X(formatInformation,    FormatNotice,               (ctx),                                 menu,         25) \
    X(whiteCardCount,       WhiteCardCountDialog,       (ctx),                                 whiteCards,   26) \
    X(chartByCriterion,     ChartWindow,                (ctx, ChartKind::ByCriterion),         none,          5) \
    X(chartByRank,          ChartWindow,                (ctx, ChartKind::ByRank),              none,          6) \
    X(saveDialog,           SaveProjectDialog,          (ctx),                                 none,          0) \
    X(iterVarNotice,        LastNumberNotice,           (ctx),                                 whiteCards,    0) \
    X(criteriaHelp,         HelpWindow,                 (ctx, helppages::criteriaEntry),       criteriaEntry, 27) \
    X(exportDialog,         ExportDialog,               (ctx),                                 none,         10) \
    X(actorsSummary,        ActorsSummaryWindow,        (ctx),                                 none,         11) \
    X(cardTable,            CardTableScreen,            (ctx),                                 none,         12)
// clang-format on
