#pragma once
#include "kit/form.hpp"

namespace kardo::ui {

// The about box.
class AboutBox : public KardoForm {
    Q_OBJECT
public:
    explicit AboutBox(Context& ctx);

    // "Fermer".
    void onClose();
};

}  // namespace kardo::ui
