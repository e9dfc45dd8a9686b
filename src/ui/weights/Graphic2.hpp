#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TGraph2Form : public KardoForm {
    Q_OBJECT
public:
    explicit TGraph2Form(Context& ctx);
    // Redraws the empty frame and empties the five header fields.
    void resetChart();
};

}  // namespace kardo::ui
