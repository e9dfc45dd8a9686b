#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

// The notice that new iterations and variants only follow the last ones.
class TPondoIterVarForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoIterVarForm(Context& ctx);

    // "OK": both questions closed, the browser shown.
    void onOk();
};

}  // namespace kardo::ui
