#pragma once
#include <string>

#include "weights/ChartWindow.hpp"

namespace kardo::ui {

// The chart of the normalized weights grouped by rank, in the order of the
// results table.
class TGraph2Form : public ChartWindow {
    Q_OBJECT
public:
    explicit TGraph2Form(Context& ctx);
};

}  // namespace kardo::ui
