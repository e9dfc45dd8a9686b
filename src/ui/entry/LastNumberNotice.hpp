#pragma once
#include <string>

#include "kit/form.hpp"
#include "kit/report.hpp"

namespace kardo::ui {

// The notice that new iterations and variants only follow the last ones.
class LastNumberNotice : public KardoForm {
    Q_OBJECT
public:
    explicit LastNumberNotice(Context& ctx);

    // "OK" (the notice closes once this is told).
    void onOk();

    // The notice has been read.
    Report<> acknowledged;
};

}  // namespace kardo::ui
