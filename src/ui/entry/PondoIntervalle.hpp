/*
 * Declares the white-card gap table form, built from a context, and its clearTable call.
 */
#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoIntervalleForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoIntervalleForm(Context& ctx);
    void clearTable();
};

}  // namespace kardo::ui
