/*
 * Sends the project-change news at most once for each store change, and reaches the main window
 * through the shell's accessor.
 */
#include "kit/context.hpp"

#include <QWidget>

namespace kardo::ui {

void announceChanges(Context& ctx)
{
    if (ctx.store.changeCount == ctx.changesAnnounced)
        return;
    ctx.changesAnnounced = ctx.store.changeCount;
    emit ctx.events->archiveChanged();
}

QWidget* builtMainWindow(const Context& ctx) { return ctx.mainWindow ? ctx.mainWindow() : nullptr; }

}  // namespace kardo::ui
