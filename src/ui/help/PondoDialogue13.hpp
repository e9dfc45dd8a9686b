#pragma once
#include "app/form.hpp"

namespace kardo::ui {

// The notice on the Format of the weights that ends the white-card entry.
class TPondoDialogue13Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue13Boite(Context& ctx);

    // "Fermer".
    void onClose();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace kardo::ui
