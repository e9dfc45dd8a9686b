#pragma once
#include <QLineEdit>

#include "kit/form.hpp"
#include "kit/report.hpp"

namespace kardo::ui {

// The actor dialog: the name of the actor about to be interviewed.
class ActorDialog : public KardoForm {
    Q_OBJECT
public:
    explicit ActorDialog(Context& ctx);

    void clearName();
    void onContinue();

    // The core has added the actor of this name (the dialog closes once
    // this is told).
    Report<Cp1252View> actorIdentified;

private:
    QLineEdit* name_;
};

}  // namespace kardo::ui
