/*
 * Declares the rank entry dialog class, built from a context.
 */
#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue8Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue8Boite(Context& ctx);

};

}  // namespace kardo::ui
