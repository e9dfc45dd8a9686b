#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue10Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue10Boite(Context& ctx);
    void clearName();
};

}  // namespace kardo::ui
