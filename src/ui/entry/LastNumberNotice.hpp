#pragma once
#include <string>

#include "kit/form.hpp"

namespace kardo::ui {

// The notice that new iterations and variants only follow the last ones.
class LastNumberNotice : public KardoForm {
    Q_OBJECT
public:
    explicit LastNumberNotice(Context& ctx);

    // "OK": both questions closed, the browser shown.
    void onOk();
};

}  // namespace kardo::ui
