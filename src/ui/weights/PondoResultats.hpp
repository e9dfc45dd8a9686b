/*
 * Declares the results-table form, built from the shared context, with a table-clearing command.
 */
#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoResultatsForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoResultatsForm(Context& ctx);
    void clearTable();
};

}  // namespace kardo::ui
