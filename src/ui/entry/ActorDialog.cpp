/*
 * Builds the dialog that asks for the name of the actor about to be interviewed and passes it to
 * the core's identifyActor on "Continuer" or Enter. Depending on the outcome, the dialog closes,
 * puts the name marker back in the field, shows a character refusal, or reports the added actor
 * through actorIdentified before clearing and closing.
 */
#include "entry/ActorDialog.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/interview.hpp"

namespace kardo::ui {

ActorDialog::ActorDialog(Context& ctx)
    : KardoForm(ctx, "TPondoDialogue10Boite", tr("Identification de l'acteur"), 330, 180, true)
{
    setBackground(colors::silver);
    // The field's caption, which the messages about the name quote.
    QLabel* heading = makeLabel(this, "Label1", tr("Identification de l'acteur", "caption of the name field"), 24,
                                12, sansSerif(16, true));
    name_ = makeEdit(this, "EditerActeurDialogue10", 24, 44, 180, 30, 10, heading);
    name_->setFont(sansSerif(16, true));
    makeLabel(this, "Label2", tr("( Pour ajouter un  nouvel  acteur dans un projet"), 24, 90);
    makeLabel(this, "Label3", tr("existant,  sélectionner l'option EDITER ) "), 24, 108);
    auto* cont = makeButton(this, "BoutonContinueDialogue10", tr("Continuer"), 224, 46, 88, 28);
    onClick(cont, &ActorDialog::onContinue);
    setDefaultButton(cont);
    // The name is typed at once; Enter stores it.
    setFocusOnShow(name_);
    centerOnScreen();
}

void ActorDialog::clearName() { name_->clear(); }

void ActorDialog::onContinue()
{
    // The name goes to the core twice: converted to Windows-1252, and as the raw UTF-8 typed, so
    // that a character Windows-1252 cannot hold can be refused.
    const Cp1252Text name = fromQ(name_->text());
    const QByteArray typed = name_->text().toUtf8();
    const std::string_view typedName(typed.constData(), static_cast<std::size_t>(typed.size()));
    switch (identifyActor(store(), name, typedName)) {
    // A full archive closes the dialog without reporting any actor.
    case ActorEntry::ArchiveFull:
        closeForm();
        return;
    case ActorEntry::Refused:
        name_->setText(utf8(kActorNameMarker));
        return;
    case ActorEntry::RefusedCharacter:
        message(actorNameCharacterRefusal(name, typedName));
        return;
    case ActorEntry::Added:
        break;
    }
    // The view reported points into the local name, so it is valid only while this report runs.
    actorIdentified(name);
    name_->clear();
    closeForm();
}

}  // namespace kardo::ui
