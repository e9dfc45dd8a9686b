#pragma once
// What the project holds, as the menus and the export window ask it.
namespace kardo {
class ProjectStore;
}

namespace kardo::ui {

// Whether an actor (by number) has a stored variant, a white-card set.
bool actorHasVariant(const ProjectStore& store, int actor);
// Whether some actor of the project has one.
bool hasStoredVariant(const ProjectStore& store);

}  // namespace kardo::ui
