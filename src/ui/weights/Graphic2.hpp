#pragma once
#include <string>

#include "weights/ChartForm.hpp"

namespace kardo::ui {

// The chart of the normalized weights grouped by rank, in the order of the
// results table.
class TGraph2Form : public ChartForm {
    Q_OBJECT
public:
    explicit TGraph2Form(Context& ctx);
};

}  // namespace kardo::ui
