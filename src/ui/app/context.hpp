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
class ProjectRecovery;
class TPondoPresentForm;
class TPondoMenuForm;
class TPondoSaisieForm;
class TPondoRangsForm;
class TPondoDialogue4Boite;
class TPondoDialogue3Boite;
class TPondoDialogue2Boite;
class TPondoDialogue1Boite;
class TPondoDialogue5Boite;
class TPondoDialogue6Boite;
class TListeFichiersForm;
class TPondoDialogue8Boite;
class TPondoDialogue9Boite;
class TPondoDialogue10Boite;
class TArchiveForm;
class TPondoIntervalleForm;
class TPondoActeurForm;
class TPondoDialogue7Boite;
class TPondoDialogue11Boite;
class TPondoResultatsForm;
class TPondoDialogue12Boite;
class TPondoDialogue13Boite;
class TPondoDialogue14Boite;
class TGraphForm;
class TGraph2Form;
class TPondoSauverForm;
class TPondoIterVarForm;
class TPondoDialogue15Boite;
class TPondoExportForm;
class TSyntheseForm;
class TTableCartesForm;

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

// The 31 screens by role, in their fixed order (each comment gives the form
// class; docs/screens.md tells what each is for), every one of them built.
struct Screens {
    TPondoPresentForm* present = nullptr;                  // presentation page
    TPondoMenuForm* menu = nullptr;                        // main menu window
    TPondoSaisieForm* criteriaEntry = nullptr;             // criteria entry
    TPondoRangsForm* ranks = nullptr;                      // rank table
    TPondoDialogue4Boite* rankExample = nullptr;           // example of ranks
    TPondoDialogue3Boite* rankHelp = nullptr;              // help on the RANG column
    TPondoDialogue2Boite* furtherRankings = nullptr;       // question: further rankings?
    TPondoDialogue1Boite* about = nullptr;                 // about box
    TPondoDialogue5Boite* zEntry = nullptr;                // Z screen
    TPondoDialogue6Boite* zHelp = nullptr;                 // help on Z
    TListeFichiersForm* openDialog = nullptr;              // file-open dialog
    TPondoDialogue8Boite* rankDialog = nullptr;            // the class of one criterion
    TPondoDialogue9Boite* criterionInformation = nullptr;  // information on one criterion
    TPondoDialogue10Boite* actorDialog = nullptr;          // actor identification
    TArchiveForm* criteriaList = nullptr;                  // list of criteria
    TPondoIntervalleForm* whiteCards = nullptr;            // white-card table
    TPondoActeurForm* browser = nullptr;                   // actor, iteration and variant browser
    TPondoDialogue7Boite* whiteCardHelp = nullptr;         // help on the white-card table
    TPondoDialogue11Boite* furtherVariants = nullptr;      // question: further white-card sets?
    TPondoResultatsForm* results = nullptr;                // results table
    TPondoDialogue12Boite* whiteCardTotal = nullptr;       // total of white cards
    TPondoDialogue13Boite* formatInformation = nullptr;    // notice on the Format
    TPondoDialogue14Boite* whiteCardCount = nullptr;       // white cards of one gap
    TGraphForm* chartByCriterion = nullptr;                // chart by criterion
    TGraph2Form* chartByRank = nullptr;                    // chart by rank
    TPondoSauverForm* saveDialog = nullptr;                // save dialog
    TPondoIterVarForm* iterVarNotice = nullptr;            // notice: new ones only after the last
    TPondoDialogue15Boite* criteriaHelp = nullptr;         // help on criteria entry
    TPondoExportForm* exportDialog = nullptr;              // export of the weights
    TSyntheseForm* actorsSummary = nullptr;                // summary of the actors
    TTableCartesForm* cardTable = nullptr;                 // the card table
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
    ScreenSlot<TPondoPresentForm> present;
    ScreenSlot<TPondoMenuForm> menu;
    ScreenSlot<TPondoSaisieForm> criteriaEntry;
    ScreenSlot<TPondoRangsForm> ranks;
    ScreenSlot<TPondoDialogue4Boite> rankExample;
    ScreenSlot<TPondoDialogue3Boite> rankHelp;
    ScreenSlot<TPondoDialogue2Boite> furtherRankings;
    ScreenSlot<TPondoDialogue1Boite> about;
    ScreenSlot<TPondoDialogue5Boite> zEntry;
    ScreenSlot<TPondoDialogue6Boite> zHelp;
    ScreenSlot<TListeFichiersForm> openDialog;
    ScreenSlot<TPondoDialogue8Boite> rankDialog;
    ScreenSlot<TPondoDialogue9Boite> criterionInformation;
    ScreenSlot<TPondoDialogue10Boite> actorDialog;
    ScreenSlot<TArchiveForm> criteriaList;
    ScreenSlot<TPondoIntervalleForm> whiteCards;
    ScreenSlot<TPondoActeurForm> browser;
    ScreenSlot<TPondoDialogue7Boite> whiteCardHelp;
    ScreenSlot<TPondoDialogue11Boite> furtherVariants;
    ScreenSlot<TPondoResultatsForm> results;
    ScreenSlot<TPondoDialogue12Boite> whiteCardTotal;
    ScreenSlot<TPondoDialogue13Boite> formatInformation;
    ScreenSlot<TPondoDialogue14Boite> whiteCardCount;
    ScreenSlot<TGraphForm> chartByCriterion;
    ScreenSlot<TGraph2Form> chartByRank;
    ScreenSlot<TPondoSauverForm> saveDialog;
    ScreenSlot<TPondoIterVarForm> iterVarNotice;
    ScreenSlot<TPondoDialogue15Boite> criteriaHelp;
    ScreenSlot<TPondoExportForm> exportDialog;
    ScreenSlot<TSyntheseForm> actorsSummary;
    ScreenSlot<TTableCartesForm> cardTable;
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
    // The recovery copy of the project, when the program keeps one.
    ProjectRecovery* recovery = nullptr;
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
