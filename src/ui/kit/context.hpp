#pragma once
// What every screen shares: the project store, the results of the last
// calculation, the message boxes and the news of the project's changes.
// The screens themselves are the shell's: a screen reaches no other.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/store.hpp"
#include "core/weights.hpp"
#include "kit/message_sink.hpp"
#include "kit/text_conversion.hpp"

class QWidget;

namespace kardo::ui {

// What the screens are told of the project, whichever screen changed it.
class ProjectEvents : public QObject {
    Q_OBJECT
signals:
    // The project changed (an actor, a ranking, a white-card set, their
    // contents, or a new or loaded project): sent once the handler that
    // changed it has run to its end (runGuarded), before the next event.
    void archiveChanged();
};

struct Context {
    ProjectStore& store;
    // Where a project file is read before it replaces the project: a load
    // that fails leaves the project in hand untouched.
    ProjectStore& staging;
    WeightResults& results;
    MessageSink& messages;
    // The main menu window when it has been built, null before: the window
    // a dialog whose own window is hidden stays above, and the frame the
    // window manager gives the program's windows. Set by the shell.
    std::function<QWidget*()> mainWindow{};
    std::unique_ptr<ProjectEvents> events = std::make_unique<ProjectEvents>();
    // The store's changeCount when archiveChanged was last sent.
    std::uint64_t changesAnnounced = 0;
    // What follows the project after every handler (runGuarded), with the
    // window the handler ran in: the recovery copy, when the program keeps
    // one (set by the shell).
    std::function<void(QWidget* parent)> followProject{};
};

// Sends archiveChanged when the store has changed since it was last sent.
void announceChanges(Context& ctx);

// The main menu window if it has been built (Context::mainWindow), or null.
QWidget* builtMainWindow(const Context& ctx);

}  // namespace kardo::ui
