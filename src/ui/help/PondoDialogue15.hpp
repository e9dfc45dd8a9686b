#pragma once
#include "app/form.hpp"

namespace kardo::ui {

// Help on the criteria entry screen.
class TPondoDialogue15Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue15Boite(Context& ctx);

    // "Fermer".
    void OKBtnClick();
};

}  // namespace kardo::ui
