#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class TPondoActeurForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoActeurForm(Context& ctx);
    // Empties the variant, iteration and actor lists.
    void clearLists();
    void addActorLine(const std::string& name);
};

}  // namespace kardo::ui
