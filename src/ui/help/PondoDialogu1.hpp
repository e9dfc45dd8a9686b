#pragma once
#include "app/form.hpp"

namespace kardo::ui {

// The about box.
class TPondoDialogue1Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue1Boite(Context& ctx);

    // "Fermer".
    void onClose();
};

}  // namespace kardo::ui
