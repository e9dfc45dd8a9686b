#pragma once
#include "app/form.hpp"

namespace kardo::ui {

// Help on the INTERVALLES column of the white-card table.
class TPondoDialogue7Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue7Boite(Context& ctx);

    // "Fermer".
    void OKBtnClick();
};

}  // namespace kardo::ui
