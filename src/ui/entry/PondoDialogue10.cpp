/*
 * Asks for the name of the actor to be interviewed. "Continuer" passes that name to identifyActor
 * in two forms. When the actor is added, it puts the name in the actor archive list, clears the Z
 * screen and the gap table, sets the menu format, sets the rank screen's header and shows that
 * screen. Any other result keeps the dialog open, except a full archive, which closes it.
 */
#include "entry/PondoDialogue10.hpp"

#include "app/PondoMenu.hpp"
#include "app/style.hpp"
#include "app/widgets.hpp"
#include "archive/PondoActeur.hpp"
#include "core/interview.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoRangs.hpp"
#include "weights/PondoDialogue5.hpp"

namespace kardo::ui {

TPondoDialogue10Boite::TPondoDialogue10Boite(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue10Boite", QStringLiteral("Identification de l'acteur"), 330, 180, true)
{
    setBackground(colors::silver);
    QLabel* heading = makeLabel(this, "Label1", QStringLiteral("Identification de l'acteur"), 24, 12);
    heading->setFont(sansSerif(16, true));
    heading->adjustSize();
    name_ = makeEdit(this, "EditerActeurDialogue10", 24, 44, 180, 30, 10, heading);
    name_->setFont(sansSerif(16, true));
    makeLabel(this, "Label2", QStringLiteral("( Pour ajouter un  nouvel  acteur dans un projet"), 24, 90);
    makeLabel(this, "Label3", QStringLiteral("existant,  sélectionner l'option EDITER ) "), 24, 108);
    auto* cont = makeButton(this, "BoutonContinueDialogue10", QStringLiteral("Continuer"), 224, 46, 88, 28);
    onClick(cont, &TPondoDialogue10Boite::BoutonContinueDialogue10Click);
    setDefaultButton(cont);
    setFocusOnShow(cont);
    centerOnScreen();
}

void TPondoDialogue10Boite::clearName() { name_->clear(); }

void TPondoDialogue10Boite::BoutonContinueDialogue10Click()
{
    // The converted name is what gets stored; the UTF-8 copy keeps the characters exactly as
    // typed, so a refusal can name the one that cannot be held. typed must outlive the string_view
    // built over its bytes.
    const std::string name = fromQ(name_->text());
    const QByteArray typed = name_->text().toUtf8();
    const std::string_view typedName(typed.constData(), static_cast<std::size_t>(typed.size()));
    switch (identifyActor(store(), name, typedName)) {
    case ActorEntry::ArchiveFull:
        // With the archive full nothing is added and none of the following screens are prepared.
        closeForm();
        return;
    case ActorEntry::Refused:
        // The typed name is replaced by the marker text, so the user sees that it was refused and
        // retypes it.
        name_->setText(utf8(kActorNameMarker));
        return;
    case ActorEntry::RefusedCharacter:
        message(utf8(actorNameCharacterRefusal(name, typedName)));
        return;
    case ActorEntry::Added:
        break;
    }
    Screens& s = screens();
    s.acteur->addActorLine(name);
    s.dialogue5->clearZScreen();
    s.menu->setFormat(1);
    s.intervalle->clearTable();
    // The header takes the actor name held in the store's working record, which identifyActor has
    // just set, not the raw field text.
    s.rangs->setHeader(toQ(store().working.actorName.view()), store().cursor.currentIteration);
    s.rangs->showForm();
    // The field is emptied so the next actor starts from a blank name.
    name_->clear();
    closeForm();
}

}  // namespace kardo::ui
