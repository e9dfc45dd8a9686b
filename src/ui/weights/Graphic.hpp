#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TGraphForm : public KardoForm {
    Q_OBJECT
public:
    explicit TGraphForm(Context& ctx);
    // Redraws the empty frame and empties the five header fields.
    void resetChart();
};

}  // namespace kardo::ui
