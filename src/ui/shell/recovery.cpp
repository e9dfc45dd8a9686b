/*
 * Keeps an on-disk copy of the unsaved project and offers the copies left by programs that ended
 * without removing theirs. The constructor opens this program's own copy in the copies folder, or
 * keeps the folder problem as text, and installs follow as ctx_.followProject. follow compares the
 * store's change count and project-file bytes with what was last written, then writes the copy,
 * removes it, or reports a failure once. offerEndedCopies goes through the ended copies, sets
 * aside damaged or refused ones, and takes over the first one accepted; the destructor removes the
 * program's own copy.
 */
#include "shell/recovery.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <sys/stat.h>

#include "shell/MainMenuWindow.hpp"
#include "kit/context.hpp"
#include "kit/form.hpp"
#include "kit/unsaved.hpp"
#include "shell/workflow.hpp"
#include "archive/ActorBrowser.hpp"
#include "core/errors.hpp"
#include "core/project_file.hpp"
#include "core/recovery.hpp"
#include "core/results_log.hpp"
#include "files/OpenProjectDialog.hpp"
#include "text/messages.hpp"
#include "weights/ZScreen.hpp"

namespace kardo::ui {

namespace {

QString shownPath(const std::filesystem::path& p) { return QDir::toNativeSeparators(QFile::decodeName(p.c_str())); }

QString systemErrorText(int error)
{
    // The system's own words, in the language of its settings.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Each reason becomes a translated sentence, with the system's error text where one exists. A
// reason outside these cases gives the bare path.
QString reasonText(const recovery::RecoveryError& e)
{
    using Reason = recovery::RecoveryError::Reason;
    const QString path = shownPath(e.path());
    switch (e.reason()) {
    case Reason::NoHome:
        return QCoreApplication::translate("kardo::ui::ProjectRecovery", "ni XDG_STATE_HOME ni HOME ne donnent le dossier des copies de récupération");
    case Reason::CannotCreate:
        return QCoreApplication::translate("kardo::ui::ProjectRecovery", "le dossier « %1 » ne peut pas être créé (%2)").arg(path, systemErrorText(e.systemError()));
    case Reason::NotAFolder:
        return QCoreApplication::translate("kardo::ui::ProjectRecovery", "« %1 » n'est pas un dossier").arg(path);
    case Reason::NotOurs:
        return QCoreApplication::translate("kardo::ui::ProjectRecovery", "le dossier « %1 » appartient à un autre utilisateur").arg(path);
    case Reason::CannotLock:
        return QCoreApplication::translate("kardo::ui::ProjectRecovery", "aucun verrou ne peut être créé dans « %1 » (%2)").arg(path, systemErrorText(e.systemError()));
    case Reason::CannotRename:
        return QCoreApplication::translate("kardo::ui::ProjectRecovery", "« %1 » ne peut pas être renommé (%2)").arg(path, systemErrorText(e.systemError()));
    case Reason::CannotRemove:
        return QCoreApplication::translate("kardo::ui::ProjectRecovery", "« %1 » ne peut pas être supprimé (%2)").arg(path, systemErrorText(e.systemError()));
    }
    return path;
}

// The working folder is stored with each copy in file-system encoding, so a recovered project can
// reopen in its folder. Comparing it also lets a change of folder alone rewrite the copy.
std::string workingFolderBytes()
{
    const QByteArray b = QFile::encodeName(ProjectFileBrowser::workingDirectoryName());
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

QString dateText(std::int64_t writtenAt)
{
    return QDateTime::fromSecsSinceEpoch(writtenAt).toLocalTime().toString(QCoreApplication::translate("kardo::ui::ProjectRecovery", "dd/MM/yyyy HH:mm"));
}

}  // namespace

ProjectRecovery::ProjectRecovery(Shell& shell) : shell_(shell), ctx_(shell.ctx)
{
    // A folder failure does not stop construction. own_ stays null, and follow reports
    // folderProblem_ once there are unsaved changes.
    try {
        own_ = std::make_unique<recovery::OwnCopy>(recovery::copiesFolder());
    } catch (const recovery::RecoveryError& e) {
        folderProblem_ = reasonText(e);
    }
    // The destructor clears this hook, so later project changes no longer reach a destroyed
    // object.
    ctx_.followProject = [this](QWidget* parent) { follow(parent); };
}

ProjectRecovery::~ProjectRecovery()
{
    ctx_.followProject = nullptr;
    if (own_ == nullptr)
        return;
    try {
        own_->remove();
    } catch (const std::exception&) {
        // The end goes on; the next start offers the copy left.
    }
}

// The result is empty when there is no copy of this program's own.
QString ProjectRecovery::copyPath() const { return own_ ? shownPath(own_->path()) : QString(); }

// own_ must not be null here. The folder and bytes are recorded only after own_->write returns, so
// a throwing write keeps the previous record.
void ProjectRecovery::write(const std::string& projectFile, std::int64_t writtenAt)
{
    const std::string folder = workingFolderBytes();
    own_->write(projectFile, folder, writtenAt);
    writtenFolder_ = folder;
    written_ = projectFile;
}

void ProjectRecovery::follow(QWidget* parent)
{
    const ProjectStore& st = ctx_.store;
    // The check passes through when the count moved, or when it did not but the project is now
    // saved while a copy exists. That second case reaches the removal below.
    if (st.changeCount == followedChanges_ && (st.unsavedChanges || written_.empty()))
        return;
    followedChanges_ = st.changeCount;
    QString problem;
    try {
        if (!st.unsavedChanges) {
            if (own_)
                own_->remove();
            written_.clear();
            return;
        }
        if (!folderProblem_.isEmpty()) {
            problem = folderProblem_;
        } else {
            // Only what the project file holds counts: a class typed but not
            // yet taken into a ranking changes nothing of it.
            std::string bytes(projectFileBytes(st).bytes());
            // A change that leaves the file's bytes and the folder as they were writes nothing.
            if (bytes == written_ && workingFolderBytes() == writtenFolder_)
                return;
            write(bytes, static_cast<std::int64_t>(std::time(nullptr)));
            // After a successful write, the next failure is shown again.
            failureShown_ = false;
            return;
        }
    } catch (const recovery::RecoveryError& e) {
        problem = reasonText(e);
    } catch (const CoreError& e) {
        problem = text::messageText(e.message());
    }
    // Said once, until a copy is written again: the interview goes on.
    written_.clear();
    if (failureShown_)
        return;
    failureShown_ = true;
    ctx_.messages.error(parent, QCoreApplication::translate("kardo::ui::ProjectRecovery", "La copie de récupération du projet n'a pas pu être écrite : %1\n"
                                   "Sauvez le projet pour ne pas perdre ce qui n'est pas sauvé.")
                                    .arg(problem));
}

bool ProjectRecovery::offerEndedCopies(QWidget* parent)
{
    // Without its own copy this program cannot take one over, so nothing is offered. A copies
    // folder that cannot be searched is also left silent.
    if (own_ == nullptr)
        return false;
    std::vector<recovery::FoundCopy> copies;
    try {
        copies = recovery::findEndedCopies(recovery::copiesFolder());
    } catch (const recovery::RecoveryError&) {
        return false;
    }
    for (recovery::FoundCopy& copy : copies) {
        int error = 0;
        const std::optional<std::string> bytes = recovery::readCopy(copy.file(), error);
        std::optional<recovery::CopyLine> line;
        QString damage;
        std::vector<Cp1252Text> names;
        // A copy is damaged in one of three ways: its file cannot be read (EFBIG gets its own
        // words), its last line lacks the date or folder, or readProjectBytes rejects the project.
        // A successful read fills the store and staging, and the question below counts from
        // staging.
        if (!bytes) {
            damage = error == EFBIG ? QCoreApplication::translate("kardo::ui::ProjectRecovery", "le fichier est trop grand") : systemErrorText(error);
        } else if (!(line = recovery::readCopyLine(*bytes))) {
            damage = QCoreApplication::translate("kardo::ui::ProjectRecovery", "sa dernière ligne ne donne ni la date ni le dossier");
        } else {
            try {
                const QByteArray name = QFile::encodeName(shownPath(copy.file()));
                names = readProjectBytes(Cp1252View(*bytes), std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
                                         ctx_.store, ctx_.staging);
            } catch (const CoreError& e) {
                damage = text::messageText(e.message());
            }
        }
        try {
            if (!damage.isEmpty()) {
                // Kept aside under its date: said once, never offered again.
                struct stat st {};
                // The kept-aside name uses the file's modification time, or the present time when
                // stat fails.
                const std::time_t when = ::stat(copy.file().c_str(), &st) == 0 ? st.st_mtime : std::time(nullptr);
                const std::filesystem::path kept = copy.keepAside(when);
                ctx_.messages.error(parent, QCoreApplication::translate("kardo::ui::ProjectRecovery", "Une copie de récupération illisible a été trouvée : %1\n"
                                               "Elle est gardée dans le fichier « %2 ».")
                                                .arg(damage, shownPath(kept)));
                continue;
            }
            const QString folder = shownPath(line->folder);
            // The question shows the criteria and named actors from staging, and the date and
            // folder from the copy's last line.
            const bool take = ctx_.messages.question(
                parent, QCoreApplication::translate("kardo::ui::ProjectRecovery", "Un projet non sauvé a été retrouvé (%1 critères, %2 acteurs, %3, dossier %4). Le récupérer ?")
                            .arg(ctx_.staging.criteriaCount)
                            .arg(recovery::namedActors(ctx_.staging))
                            .arg(dateText(line->writtenAt), folder));
            if (!take) {
                // A refused copy is kept aside under its own written time and is not offered at
                // later starts.
                const std::filesystem::path kept = copy.keepAside(static_cast<std::time_t>(line->writtenAt));
                ctx_.messages.message(parent, QCoreApplication::translate("kardo::ui::ProjectRecovery", "Le projet non sauvé est gardé dans le fichier « %1 ».").arg(shownPath(kept)));
                continue;
            }
            // In its folder when it is still there.
            const QString wanted = QFile::decodeName(line->folder.c_str());
            try {
                // If the old folder cannot be entered, the error is shown and the project opens in
                // the current working folder instead.
                ProjectFileBrowser::enterWorkingDirectory(wanted);
            } catch (const DesktopError&) {
                ctx_.messages.error(parent, QCoreApplication::translate("kardo::ui::ProjectRecovery", "Le dossier « %1 » n'est plus accessible : le projet récupéré est ouvert "
                                               "dans le dossier « %2 ».")
                                                .arg(folder, QDir::toNativeSeparators(
                                                                 ProjectFileBrowser::workingDirectoryName())));
            }
            // The results log of the interview goes on where it was; a
            // folder without one gets a new one.
            const bool startLog = !QFileInfo::exists(QString::fromLatin1(kResultsLogName));
            workflow::projectLoaded(shell_, names, startLog);
            // Unsaved, as it was when its program ended; this program's
            // copy holds it before the old one goes.
            ctx_.store.noteChange();
            write(std::string(projectFileBytes(ctx_.store).bytes()), line->writtenAt);
            followedChanges_ = ctx_.store.changeCount;
            copy.removeTakenOver();
            shell_.screens.menu->showMenu();
            bringToFront(shell_.screens.browser);
            // The other copies wait for the next start: taking one more
            // would drop this one.
            return true;
        } catch (const recovery::RecoveryError& e) {
            // An error on one copy is shown, and the loop goes on with the next copy.
            ctx_.messages.error(parent, reasonText(e));
        } catch (const CoreError& e) {
            ctx_.messages.error(parent, text::messageText(e.message()));
        } catch (const DesktopError& e) {
            ctx_.messages.error(parent, e.text());
        }
    }
    // Reached when every copy was damaged, refused or failed, or when none was found.
    return false;
}

}  // namespace kardo::ui
