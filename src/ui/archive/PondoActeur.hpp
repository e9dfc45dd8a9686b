#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

class LineListBox;

// The browser of the archive: actors, iterations of the chosen actor and
// variants of the chosen iteration.
class TPondoActeurForm : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoActeurForm(Context& ctx);

    // Empties the variant, iteration and actor lists.
    void clearLists();
    void addActorLine(const std::string& name);

    LineListBox* actors() const { return actors_; }
    LineListBox* iterations() const { return iterations_; }
    LineListBox* variants() const { return variants_; }

    void Button1Click() { closeForm(); }

private:
    LineListBox* actors_;
    LineListBox* iterations_;
    LineListBox* variants_;
};

}  // namespace kardo::ui
