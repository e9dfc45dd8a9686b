#pragma once
#include "help/HelpWindow.hpp"

namespace kardo::ui {

// Help on the INTERVALLES column of the white-card table.
class TPondoDialogue7Boite : public HelpWindow {
    Q_OBJECT
public:
    explicit TPondoDialogue7Boite(Context& ctx) : HelpWindow(ctx, helppages::whiteCards) { finish(helppages::whiteCards); }
};

}  // namespace kardo::ui
