/*
 * Asks before the project is dropped: with no unsaved change the step goes on without a question,
 * otherwise the answer decides.
 */
#include "kit/unsaved.hpp"

#include <QCoreApplication>

#include "kit/context.hpp"

namespace kardo::ui {

bool mayDropProject(Context& ctx, QWidget* parent)
{
    if (!ctx.store.unsavedChanges)
        return true;
    return ctx.messages.question(
        parent, QCoreApplication::translate("kardo::ui::Unsaved", "Le projet n'a pas été sauvé. Continuer sans sauver ?"));
}

}  // namespace kardo::ui
