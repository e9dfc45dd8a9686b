#pragma once
#include <string>

#include "kit/form.hpp"

namespace kardo::ui {

class LineListBox;

// The list of criteria window: every criterion stored, in the order of entry.
class CriteriaListWindow : public KardoForm {
    Q_OBJECT
public:
    explicit CriteriaListWindow(Context& ctx);

    void clearList();
    void addLine(Cp1252View line);
    LineListBox* list() const { return list_; }

    void onClose() { closeForm(); }

private:
    LineListBox* list_;
};

}  // namespace kardo::ui
