/*
 * Declares the form listing archived criteria, with its list-clearing and line-adding calls.
 */
#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TArchiveForm : public KardoForm {
    Q_OBJECT
public:
    explicit TArchiveForm(Context& ctx);
    void clearList();
    void addLine(const std::string& line);
};

}  // namespace kardo::ui
