#pragma once
#include "help/HelpWindow.hpp"

namespace kardo::ui {

// Help on the criteria entry screen.
class TPondoDialogue15Boite : public HelpWindow {
    Q_OBJECT
public:
    explicit TPondoDialogue15Boite(Context& ctx) : HelpWindow(ctx, helppages::criteriaEntry) { finish(helppages::criteriaEntry); }
};

}  // namespace kardo::ui
