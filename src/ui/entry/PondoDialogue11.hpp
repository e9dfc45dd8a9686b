#pragma once
#include <string>

#include "app/form.hpp"

namespace kardo::ui {

// The question "Avez-vous d'autres alternatives en terme de cartes
// blanches ?" after a confirmed total.
class TPondoDialogue11Boite : public KardoForm {
    Q_OBJECT
public:
    explicit TPondoDialogue11Boite(Context& ctx);

    // "Oui": a further variant on the same table.
    void OKBtnClick();
    // "Non": the white-card entry ends with the Format information.
    void CancelBtnClick();
    // "Fermer".
    void Button1Click();
};

}  // namespace kardo::ui
