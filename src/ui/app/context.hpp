#pragma once
// What every screen shares: the project store, the results of the last
// calculation, the message boxes and the screens themselves.
#include <QString>
#include <string>
#include <string_view>

#include "core/store.hpp"
#include "core/weights.hpp"

class QWidget;

namespace kardo::ui {

class MenuState;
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

// Message boxes: one text and an OK button, modal for the user. Tests put a
// recording sink in place of the real boxes.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An input fault or a notice ("Choisir une Ligne").
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A failure of the file system, the printer or a calculation.
    virtual void error(QWidget* parent, const QString& text) = 0;
};

class BoxMessageSink : public MessageSink {
public:
    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
};

// The 28 screens by role, in the order they are created at start (each
// comment gives the form class; docs/screens.md tells what each is for).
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
};

struct Context {
    ProjectStore& store;
    // Where a project file is read before it replaces the project: a load
    // that fails leaves the project in hand untouched.
    ProjectStore& staging;
    WeightResults& results;
    MessageSink& messages;
    Screens screens;
    // The main menu's state, set by the main menu window when it is created.
    MenuState* menuState = nullptr;
};

// The decimal separator of the system's regional settings.
char decimalSeparator();

// Windows-1252 bytes of the store and of laid-out lines, to and from the
// text of the widgets.
QString toQ(std::string_view cp1252);
std::string fromQ(const QString& text);
// UTF-8 text of the core (messages) to a widget's text.
QString utf8(std::string_view text);

}  // namespace kardo::ui
