/*
 * Shows three bold lines of text and an "OK" button. The acknowledged report fires before the
 * notice closes.
 */
#include "entry/LastNumberNotice.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

LastNumberNotice::LastNumberNotice(Context& ctx)
    : KardoForm(ctx, "TPondoIterVarForm", QStringLiteral("Pondo"), 380, 130, true)
{
    const QFont bold = sansSerif(13, true);
    const QString lines[] = {tr("Les nouvelles itérations ou variantes sont introduites"),
                             tr("après avoir choisi le dernier numéro figurant dans les"),
                             tr("listes respectives.")};
    const char* names[] = {"Label1", "Label2", "Label3"};
    for (int i = 0; i < 3; ++i) {
        // The lines sit 20 pixels apart from y = 12, at 12, 32 and 52.
        makeLabel(this, names[i], lines[i], 16, 12 + 20 * i, bold);
    }
    auto* ok = makeButton(this, "Button1", tr("OK"), 152, 90, 75, 28);
    onClick(ok, &LastNumberNotice::onOk);
    setCloseButton(ok);
    centerOnScreen();
}

void LastNumberNotice::onOk()
{
    // Listeners are told while the notice is still open; the form closes only after they return.
    acknowledged();
    closeForm();
}

}  // namespace kardo::ui
