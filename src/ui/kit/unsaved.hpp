#pragma once
// The question asked before a step that drops the project in hand
// ("Nouveau", a load, "Quitter", closing the presentation page) while it
// holds changes that were never saved.
class QWidget;

namespace kardo::ui {

struct Context;

// True when the step may go on: the project holds no unsaved change, or
// the interviewer answered "Oui" to "Le projet n'a pas été sauvé. Continuer
// sans sauver ?". False ("Non"): the caller does nothing else.
bool mayDropProject(Context& ctx, QWidget* parent);

}  // namespace kardo::ui
