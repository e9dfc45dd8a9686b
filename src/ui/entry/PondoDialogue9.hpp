/*
 * Declares the criterion information dialog class, built from a context.
 */
#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoDialogue9Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue9Boite(Context& ctx);

};

}  // namespace kardo::ui
