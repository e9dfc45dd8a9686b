#pragma once
// The recovery copy of the project in hand (core/recovery.hpp): written
// after every step that changes what the project file holds while changes
// are unsaved, removed once nothing is unsaved ("Sauver", a load,
// "Nouveau") and at the program's normal end; and the copies of ended
// programs offered at start.
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace kardo::recovery {
class OwnCopy;
}

namespace kardo::ui {

struct Context;
struct Shell;

class ProjectRecovery {
public:
    // Copies go to the folder of the environment (recovery::copiesFolder).
    // From now on, the copy follows the project after every handler
    // (Context::followProject).
    explicit ProjectRecovery(Shell& shell);
    // The normal end: the copy is removed.
    ~ProjectRecovery();
    ProjectRecovery(const ProjectRecovery&) = delete;
    ProjectRecovery& operator=(const ProjectRecovery&) = delete;

    // The project may have changed: the copy follows it (written when the
    // project file would differ from the copy, removed when nothing is
    // unsaved). A copy that cannot be written is said once, until one is
    // written again.
    void follow(QWidget* parent);

    // At start: each copy of an ended program is offered; true when one
    // was taken ("Oui"), the project then in hand and unsaved.
    bool offerEndedCopies(QWidget* parent);

    // The copy of this program, empty when none is written.
    QString copyPath() const;

private:
    void write(const std::string& projectFile, std::int64_t writtenAt);

    Shell& shell_;
    Context& ctx_;
    std::unique_ptr<recovery::OwnCopy> own_;
    QString folderProblem_;  // why the folder cannot be used, once found
    std::uint64_t followedChanges_ = ~std::uint64_t{0};
    std::string written_;     // the project file of the copy on disk
    std::string writtenFolder_;
    bool failureShown_ = false;
};

}  // namespace kardo::ui
