#pragma once
// The steps that span several screens, each written once in its fixed
// order: "Nouveau", "Ajouter Acteur", a new actor identified and the end of
// a successful project load.
#include <initializer_list>
#include <string>
#include <vector>

#include "kit/context.hpp"

namespace kardo::ui {
class KardoForm;
}

namespace kardo::ui::workflow {

// Closes the working screens and dialogs, in this order: the white-card
// table, criteria entry, the rank table, the results table, the two charts,
// the list of criteria, the file-open dialog, the browser and the dialogs
// AboutBox to TPondoDialogue15Boite; the screens in `keep` stay
// as they are.
void closeScreens(Context& ctx, std::initializer_list<const KardoForm*> keep = {});

// "Nouveau": the results log (first, so that a log that cannot be created
// changes nothing), charts, menu, Format, Z screen, the project in the
// store, the lists, the screens, then criteria entry.
void newProject(Context& ctx);

// "Ajouter Acteur": the rank table without ranks, the working screens
// closed, the actor dialog empty and shown.
void addActor(Context& ctx);

// After the core has added the actor `name`: its line in the browser, the Z
// screen, the Format, the white-card table, then the rank screen.
void actorIdentified(Context& ctx, Cp1252View name);

// After a project file has been read whole into the staging store: a new
// results log, the staging store in place of the project, Format, Z screen,
// charts and lists reset, `actorNames` in the browser, the menus, the list
// of criteria and the rank table refilled, then the browser.
void projectLoaded(Context& ctx, const std::vector<Cp1252Text>& actorNames);

}  // namespace kardo::ui::workflow
