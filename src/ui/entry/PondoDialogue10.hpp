#pragma once
#include <QLineEdit>

#include "app/form.hpp"

namespace kardo::ui {

// The actor dialog: the name of the actor about to be interviewed.
class TPondoDialogue10Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue10Boite(Context& ctx);

    void clearName();
    void onContinue();

private:
    QLineEdit* name_;
};

}  // namespace kardo::ui
