#pragma once
#include <string>

#include "weights/ChartWindow.hpp"

namespace kardo::ui {

// The chart of the normalized weights by criterion number.
class TGraphForm : public ChartWindow {
    Q_OBJECT
public:
    explicit TGraphForm(Context& ctx);
};

}  // namespace kardo::ui
