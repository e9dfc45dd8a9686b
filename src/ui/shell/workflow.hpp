#pragma once
// The order of the interview, in one place. The screens report what the
// user did (a criterion stored, a ranking stored, white cards counted, a
// question answered…); what comes next is decided here: connectScreen
// tells, screen by screen, what each report leads to. The steps that span
// several screens ("Nouveau", "Ajouter Acteur", a new actor identified, the
// end of a project load, the screens closed together) are written once, in
// their fixed order.
#include <initializer_list>
#include <vector>

#include "core/text.hpp"
#include "shell/screens.hpp"

namespace kardo::ui {
class KardoForm;
}

namespace kardo::ui::workflow {

// Listens to what the screen of `role`, just built, reports.
void connectScreen(Shell& shell, ScreenRole role);

// Closes the screens closed together (those with a place in the closing
// order of the list of screens, screen_list.hpp), in that order; the
// screens in `keep` stay as they are, and a screen never built is passed
// over, not built.
void closeScreens(Shell& shell, std::initializer_list<const KardoForm*> keep = {});

// "Nouveau": the results log (first, so that a log that cannot be created
// changes nothing), charts, menu, Format, Z screen, the project in the
// store, the lists, the screens, then criteria entry.
void newProject(Shell& shell);

// "Ajouter Acteur": the rank table without ranks, the working screens
// closed, the actor dialog empty and shown.
void addActor(Shell& shell);

// After the core has added the actor `name`: its line in the browser, the Z
// screen, the Format, the white-card table, then the rank screen.
void actorIdentified(Shell& shell, Cp1252View name);

// After a project file has been read whole into the staging store: a new
// results log (unless `startLog` is false: a recovered project goes on with
// the log of its folder), the staging store in place of the project, Format, Z screen,
// charts and lists reset, `actorNames` in the browser, the menus, the list
// of criteria and the rank table refilled, then the browser.
void projectLoaded(Shell& shell, const std::vector<Cp1252Text>& actorNames, bool startLog = true);

// After a calculation: the table lines, both charts and the header fields
// of the three results windows, from the store and the results in the
// context. Everything is laid out before anything is shown, so that a
// failure shows nothing new.
void fillResultsDisplays(Shell& shell);

}  // namespace kardo::ui::workflow
