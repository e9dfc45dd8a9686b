#pragma once
#include "kit/form.hpp"

namespace kardo::ui {

// A worked example of the rank table.
class RankExampleWindow : public KardoForm {
    Q_OBJECT
public:
    explicit RankExampleWindow(Context& ctx);

    // "Fermer".
    void onClose();
};

}  // namespace kardo::ui
