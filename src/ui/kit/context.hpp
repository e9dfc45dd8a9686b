#pragma once
// What every screen shares: the project store, the results of the last
// calculation, the message boxes and the screens themselves.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/store.hpp"
#include "core/weights.hpp"

class QWidget;

namespace kardo::ui {

class MenuState;
class PresentationPage;
class MainMenuWindow;
class CriteriaEntryScreen;
class RankTableScreen;
class RankExampleWindow;
class TPondoDialogue3Boite;
class TPondoDialogue2Boite;
class AboutBox;
class ZScreen;
class TPondoDialogue6Boite;
class OpenProjectDialog;
class RankDialog;
class CriterionInformationDialog;
class ActorDialog;
class CriteriaListWindow;
class WhiteCardTableScreen;
class ActorBrowser;
class TPondoDialogue7Boite;
class TPondoDialogue11Boite;
class ResultsTableWindow;
class WhiteCardTotalDialog;
class FormatNotice;
class WhiteCardCountDialog;
class TGraphForm;
class TGraph2Form;
class SaveProjectDialog;
class LastNumberNotice;
class TPondoDialogue15Boite;
class ExportDialog;
class ActorsSummaryWindow;

// Message boxes: one text and an OK button, modal for the user. Tests put a
// recording sink in place of the real boxes.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An input fault or a notice ("Choisir une Ligne").
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A failure of the file system, the printer or a calculation.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A question answered by "Oui" (true) or "Non" (false), modal for the
    // user.
    virtual bool question(QWidget* parent, const QString& text) = 0;
};

class BoxMessageSink : public MessageSink {
public:
    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
};

// The 30 screens by role, in their fixed order (each comment gives the form
// class; docs/screens.md tells what each is for), every one of them built.
struct Screens {
    PresentationPage* present = nullptr;                  // presentation page
    MainMenuWindow* menu = nullptr;                        // main menu window
    CriteriaEntryScreen* criteriaEntry = nullptr;             // criteria entry
    RankTableScreen* ranks = nullptr;                      // rank table
    RankExampleWindow* rankExample = nullptr;           // example of ranks
    TPondoDialogue3Boite* rankHelp = nullptr;              // help on the RANG column
    TPondoDialogue2Boite* furtherRankings = nullptr;       // question: further rankings?
    AboutBox* about = nullptr;                 // about box
    ZScreen* zEntry = nullptr;                // Z screen
    TPondoDialogue6Boite* zHelp = nullptr;                 // help on Z
    OpenProjectDialog* openDialog = nullptr;              // file-open dialog
    RankDialog* rankDialog = nullptr;            // the class of one criterion
    CriterionInformationDialog* criterionInformation = nullptr;  // information on one criterion
    ActorDialog* actorDialog = nullptr;          // actor identification
    CriteriaListWindow* criteriaList = nullptr;                  // list of criteria
    WhiteCardTableScreen* whiteCards = nullptr;            // white-card table
    ActorBrowser* browser = nullptr;                   // actor, iteration and variant browser
    TPondoDialogue7Boite* whiteCardHelp = nullptr;         // help on the white-card table
    TPondoDialogue11Boite* furtherVariants = nullptr;      // question: further white-card sets?
    ResultsTableWindow* results = nullptr;                // results table
    WhiteCardTotalDialog* whiteCardTotal = nullptr;       // total of white cards
    FormatNotice* formatInformation = nullptr;    // notice on the Format
    WhiteCardCountDialog* whiteCardCount = nullptr;       // white cards of one gap
    TGraphForm* chartByCriterion = nullptr;                // chart by criterion
    TGraph2Form* chartByRank = nullptr;                    // chart by rank
    SaveProjectDialog* saveDialog = nullptr;                // save dialog
    LastNumberNotice* iterVarNotice = nullptr;            // notice: new ones only after the last
    TPondoDialogue15Boite* criteriaHelp = nullptr;         // help on criteria entry
    ExportDialog* exportDialog = nullptr;              // export of the weights
    ActorsSummaryWindow* actorsSummary = nullptr;                // summary of the actors
};

// One screen, built the first time it is needed: any use of it (a call
// through ->, the screen taken as a pointer) builds it, ifBuilt() looks
// without building. A screen is built hidden, in the state it has before it
// is first used; one never built has nothing to close.
template <typename T>
class ScreenSlot {
public:
    T* get() const
    {
        if (screen_ == nullptr)
            build_();
        return screen_;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }  // NOLINT(google-explicit-constructor): stands for the screen
    T* ifBuilt() const { return screen_; }

private:
    friend class KardoApplication;
    mutable T* screen_ = nullptr;
    std::function<void()> build_;
};

// The screens as the program holds them: the presentation page and the main
// menu window are built at start, every other one when first needed (shown,
// filled or reset). Same names as Screens.
struct ScreenTable {
    ScreenSlot<PresentationPage> present;
    ScreenSlot<MainMenuWindow> menu;
    ScreenSlot<CriteriaEntryScreen> criteriaEntry;
    ScreenSlot<RankTableScreen> ranks;
    ScreenSlot<RankExampleWindow> rankExample;
    ScreenSlot<TPondoDialogue3Boite> rankHelp;
    ScreenSlot<TPondoDialogue2Boite> furtherRankings;
    ScreenSlot<AboutBox> about;
    ScreenSlot<ZScreen> zEntry;
    ScreenSlot<TPondoDialogue6Boite> zHelp;
    ScreenSlot<OpenProjectDialog> openDialog;
    ScreenSlot<RankDialog> rankDialog;
    ScreenSlot<CriterionInformationDialog> criterionInformation;
    ScreenSlot<ActorDialog> actorDialog;
    ScreenSlot<CriteriaListWindow> criteriaList;
    ScreenSlot<WhiteCardTableScreen> whiteCards;
    ScreenSlot<ActorBrowser> browser;
    ScreenSlot<TPondoDialogue7Boite> whiteCardHelp;
    ScreenSlot<TPondoDialogue11Boite> furtherVariants;
    ScreenSlot<ResultsTableWindow> results;
    ScreenSlot<WhiteCardTotalDialog> whiteCardTotal;
    ScreenSlot<FormatNotice> formatInformation;
    ScreenSlot<WhiteCardCountDialog> whiteCardCount;
    ScreenSlot<TGraphForm> chartByCriterion;
    ScreenSlot<TGraph2Form> chartByRank;
    ScreenSlot<SaveProjectDialog> saveDialog;
    ScreenSlot<LastNumberNotice> iterVarNotice;
    ScreenSlot<TPondoDialogue15Boite> criteriaHelp;
    ScreenSlot<ExportDialog> exportDialog;
    ScreenSlot<ActorsSummaryWindow> actorsSummary;
};

// What the screens are told of the project, whichever screen changed it.
class ProjectEvents : public QObject {
    Q_OBJECT
signals:
    // The project changed (an actor, a ranking, a white-card set, their
    // contents, or a new or loaded project): sent once the handler that
    // changed it has run to its end (runGuarded), before the next event.
    void archiveChanged();
};

struct Context {
    ProjectStore& store;
    // Where a project file is read before it replaces the project: a load
    // that fails leaves the project in hand untouched.
    ProjectStore& staging;
    WeightResults& results;
    MessageSink& messages;
    ScreenTable screens;
    // The main menu's state, set by the main menu window when it is built;
    // mainMenuState() builds that window first when needed.
    MenuState* builtMenuState = nullptr;
    std::unique_ptr<ProjectEvents> events = std::make_unique<ProjectEvents>();
    // The store's changeCount when archiveChanged was last sent.
    std::uint64_t changesAnnounced = 0;
};

// Sends archiveChanged when the store has changed since it was last sent.
void announceChanges(Context& ctx);

// The main menu's state (the enabling of its items, the Format's check
// mark). The main menu window that holds it is built when it is first
// needed, here or when it is shown.
MenuState& mainMenuState(Context& ctx);

// The decimal separator of the regional settings (text::decimalSeparator,
// the rule pondo-calc follows too).
char decimalSeparator();

// Windows-1252 text of the store and of laid-out lines, to and from the
// text of the widgets.
QString toQ(Cp1252View text);
Cp1252Text fromQ(const QString& text);
// UTF-8 text of the core (messages, exports) to a widget's text.
QString utf8(std::string_view text);

}  // namespace kardo::ui
