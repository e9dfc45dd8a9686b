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

// The 28 screens, in the order they are created at start.
struct Screens {
    TPondoPresentForm* present = nullptr;
    TPondoMenuForm* menu = nullptr;
    TPondoSaisieForm* saisie = nullptr;
    TPondoRangsForm* rangs = nullptr;
    TPondoDialogue4Boite* dialogue4 = nullptr;
    TPondoDialogue3Boite* dialogue3 = nullptr;
    TPondoDialogue2Boite* dialogue2 = nullptr;
    TPondoDialogue1Boite* dialogue1 = nullptr;
    TPondoDialogue5Boite* dialogue5 = nullptr;
    TPondoDialogue6Boite* dialogue6 = nullptr;
    TListeFichiersForm* listeFichiers = nullptr;
    TPondoDialogue8Boite* dialogue8 = nullptr;
    TPondoDialogue9Boite* dialogue9 = nullptr;
    TPondoDialogue10Boite* dialogue10 = nullptr;
    TArchiveForm* archive = nullptr;
    TPondoIntervalleForm* intervalle = nullptr;
    TPondoActeurForm* acteur = nullptr;
    TPondoDialogue7Boite* dialogue7 = nullptr;
    TPondoDialogue11Boite* dialogue11 = nullptr;
    TPondoResultatsForm* resultats = nullptr;
    TPondoDialogue12Boite* dialogue12 = nullptr;
    TPondoDialogue13Boite* dialogue13 = nullptr;
    TPondoDialogue14Boite* dialogue14 = nullptr;
    TGraphForm* graph = nullptr;
    TGraph2Form* graph2 = nullptr;
    TPondoSauverForm* sauver = nullptr;
    TPondoIterVarForm* iterVar = nullptr;
    TPondoDialogue15Boite* dialogue15 = nullptr;
};

struct Context {
    ProjectStore& store;
    // Where a project file is read before it replaces the project: a load
    // that fails leaves the project in hand untouched.
    ProjectStore& staging;
    WeightResults& results;
    MessageSink& messages;
    Screens screens;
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
