/*
 * Declares a form type whose only member is its constructor taking the context.
 */
#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoSauverForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoSauverForm(Context& ctx);

};

}  // namespace kardo::ui
