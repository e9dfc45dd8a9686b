#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoIterVarForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoIterVarForm(Context& ctx);

};

}  // namespace kardo::ui
