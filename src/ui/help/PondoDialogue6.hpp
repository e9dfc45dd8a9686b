#pragma once
#include "help/HelpWindow.hpp"

namespace kardo::ui {

// Help on the Z screen.
class TPondoDialogue6Boite : public HelpWindow {
    Q_OBJECT
public:
    explicit TPondoDialogue6Boite(Context& ctx) : HelpWindow(ctx, helppages::zEntry) { finish(helppages::zEntry); }
};

}  // namespace kardo::ui
