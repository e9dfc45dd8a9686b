#include "app/application.hpp"

#include <QApplication>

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
    Context& c = *ctx_;
    Screens& s = c.screens;
    auto made = [this](auto* w) {
        order_.push_back(w);
        return w;
    };
    s.present = made(new TPondoPresentForm(c));
    s.menu = made(new TPondoMenuForm(c));
    s.saisie = made(new TPondoSaisieForm(c));
    s.rangs = made(new TPondoRangsForm(c));
    s.dialogue4 = made(new TPondoDialogue4Boite(c));
    s.dialogue3 = made(new TPondoDialogue3Boite(c));
    s.dialogue2 = made(new TPondoDialogue2Boite(c));
    s.dialogue1 = made(new TPondoDialogue1Boite(c));
    s.dialogue5 = made(new TPondoDialogue5Boite(c));
    s.dialogue6 = made(new TPondoDialogue6Boite(c));
    s.listeFichiers = made(new TListeFichiersForm(c));
    s.dialogue8 = made(new TPondoDialogue8Boite(c));
    s.dialogue9 = made(new TPondoDialogue9Boite(c));
    s.dialogue10 = made(new TPondoDialogue10Boite(c));
    s.archive = made(new TArchiveForm(c));
    s.intervalle = made(new TPondoIntervalleForm(c));
    s.acteur = made(new TPondoActeurForm(c));
    s.dialogue7 = made(new TPondoDialogue7Boite(c));
    s.dialogue11 = made(new TPondoDialogue11Boite(c));
    s.resultats = made(new TPondoResultatsForm(c));
    s.dialogue12 = made(new TPondoDialogue12Boite(c));
    s.dialogue13 = made(new TPondoDialogue13Boite(c));
    s.dialogue14 = made(new TPondoDialogue14Boite(c));
    s.graph = made(new TGraphForm(c));
    s.graph2 = made(new TGraph2Form(c));
    s.sauver = made(new TPondoSauverForm(c));
    s.iterVar = made(new TPondoIterVarForm(c));
    s.dialogue15 = made(new TPondoDialogue15Boite(c));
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
    runGuarded(*ctx_, s.present, [&] {
        s.listeFichiers->openFile(path);
        loaded = true;
    });
    if (loaded) {
        s.menu->showMenu();
        bringToFront(s.acteur);
    }
    return loaded;
}

}  // namespace kardo::ui
