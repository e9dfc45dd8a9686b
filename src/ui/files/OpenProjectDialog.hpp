#pragma once
#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <vector>

#include "kit/form.hpp"
#include "kit/report.hpp"

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QModelIndex;
class QSortFilterProxyModel;
class QTreeView;

namespace kardo::ui {

// The drive box, the directory list, the file list and the filter box of
// the two project-file dialogs. The drive box (the mounted file systems)
// sets the directory list's volume, a directory chosen in the directory
// list becomes the directory of the file list, which shows the files
// matching the filter there. It becomes the process's working directory
// only when a file is opened or saved there (workInDirectory).
class ProjectFileBrowser : public QObject {
    Q_OBJECT
public:
    struct Control {
        const char* name;
        QRect place;
    };
    // `filterCaption` is the filter box's text, whose mask is after its bar.
    ProjectFileBrowser(Context& ctx, KardoForm* form, const Control& drives, const Control& directories,
                       const Control& files, const Control& filter, const QString& filterCaption);

    // The directory shown (absolute).
    QString directory() const { return directory_; }
    // Shows `path`, for the file to open or save there; throws
    // DesktopError, showing what it showed before, when it cannot be
    // entered. The working directory stays as it is: browsing moves
    // nothing, only a file opened or saved does.
    void chooseDirectory(const QString& path);
    // Shows the working directory when the dialog shows another one (the
    // user browsed and left without a file, or another dialog opened or
    // saved a file elsewhere).
    void followWorkingDirectory();
    // Reads or writes a bare file name in the directory shown: it becomes
    // the working directory for `work`, and stays so when `work` succeeds;
    // when `work` throws, the working directory goes back to what it was.
    // A directory shown that no longer exists (removed, or removed and
    // made again under the same name) is said so (DesktopError) and the
    // dialog shows the nearest folder above it instead, for the user to
    // choose one.
    void workInDirectory(const std::function<void()>& work);

    // The working directory's name, also once it no longer exists (the
    // system then no longer gives it): the last one known.
    static QString workingDirectoryName();
    // Makes `path` the working directory (DesktopError when it cannot).
    static void enterWorkingDirectory(const QString& path);

    // The label above the directory list that writes the directory shown
    // in full (shortened in its middle only when it cannot fit; the
    // label's tooltip and accessible name keep it whole).
    QLabel* addPathLabel(const char* name, const QRect& place);
    QLabel* pathLabel() const { return path_; }

    QComboBox* driveBox() const { return drives_; }
    QTreeView* directoryList() const { return directories_; }
    QListView* fileList() const { return files_; }
    QComboBox* filterBox() const { return filter_; }
    // The file list's model: the files of the directory shown.
    QAbstractItemModel* fileListModel() const;

signals:
    // A file chosen in the file list (its bare name), or an empty name when
    // the file list shows another directory.
    void fileChosen(const QString& name);

private:
    // A folder as the file system knows it, whatever its name.
    struct FolderId {
        bool valid = false;
        unsigned long long device = 0;
        unsigned long long inode = 0;
        bool operator==(const FolderId&) const = default;
    };
    static FolderId folderId(const QString& path);

    // Shows `path`, which is the folder `id`.
    void showDirectory(const QString& path, const FolderId& id);
    // Expands the directory list down to the directory shown and scrolls
    // it into sight.
    void revealDirectory();
    void writePath();
    void restoreFileRoot();
    void fillDrives();
    void guarded(const std::function<void()>& f);

    Context& ctx_;
    KardoForm* form_;
    QComboBox* drives_;
    QTreeView* directories_;
    QListView* files_;
    QComboBox* filter_;
    QLabel* path_ = nullptr;
    QFileSystemModel* dirModel_;
    QFileSystemModel* fileModel_;
    QSortFilterProxyModel* fileList_;
    QString directory_;
    FolderId shown_;
    bool removingFiles_ = false;
};

// The open dialog: chooses a project file in the working directory and
// replaces the project in hand by its content.
class OpenProjectDialog : public KardoForm {
    Q_OBJECT
public:
    explicit OpenProjectDialog(Context& ctx);

    ProjectFileBrowser* browser() const { return browser_; }
    // The file chosen in the file list: its name in Edit1, or "*.pdo" for
    // none.
    void chooseFile(const QString& name);

    // Shows the dialog once the interviewer has agreed to drop the changes
    // not saved (or there were none): "Continuer" asks again only when the
    // project has changed since.
    void showAgreed();

    // "Fermer".
    void onClose() { closeForm(); }
    // "Continuer": the file read whole first; only then the project, the
    // results log and the screens replaced.
    void onLoad();
    // The same load for a file named from outside the dialog (the command
    // line): its folder becomes the working directory, then the file is
    // loaded as "Continuer" loads a file chosen here. When it does not load,
    // the working directory goes back to what it was and the error is
    // thrown as "Continuer" throws it.
    void openFile(const QString& path);

    // A project file has been read whole into the staging store, with the
    // names of its actors: the project in hand is to be replaced by it (the
    // dialog closes once this is told).
    Report<const std::vector<Cp1252Text>&> projectRead;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Reads `name` in the working directory and replaces the project by it.
    void load(const QString& name);

    ProjectFileBrowser* browser_;
    QLineEdit* edit1_;
    // The store's change count when the loss of unsaved changes was last
    // agreed to; none at first.
    std::uint64_t agreedChanges_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace kardo::ui
