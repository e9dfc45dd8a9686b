#pragma once
#include "app/form.hpp"

namespace kardo::ui {

// A worked example of the rank table.
class TPondoDialogue4Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue4Boite(Context& ctx);

    // "Fermer".
    void onClose();
};

}  // namespace kardo::ui
