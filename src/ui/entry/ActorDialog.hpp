#pragma once
#include <QLineEdit>

#include "kit/form.hpp"

namespace kardo::ui {

// The actor dialog: the name of the actor about to be interviewed.
class ActorDialog : public KardoForm {
    Q_OBJECT
public:
    explicit ActorDialog(Context& ctx);

    void clearName();
    void onContinue();

private:
    QLineEdit* name_;
};

}  // namespace kardo::ui
