#pragma once
#include "kit/form.hpp"

namespace kardo::ui {

// The notice on the Format of the weights that ends the white-card entry.
class FormatNotice : public KardoForm {
    Q_OBJECT
public:
    explicit FormatNotice(Context& ctx);

    // "Fermer".
    void onClose();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace kardo::ui
