/*
 * Declares the white-card total confirmation dialog, built from a context.
 */
#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue12Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue12Boite(Context& ctx);

};

}  // namespace kardo::ui
