#include "files/OpenProjectDialog.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QTreeView>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kit/style.hpp"
#include "kit/unsaved.hpp"
#include "kit/widgets.hpp"
#include "core/errors.hpp"
#include "core/project_file.hpp"

namespace kardo::ui {

namespace {

const QString kMask = QStringLiteral("*.pdo");

QString canonical(const QString& path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
}

QString cannotEnterText(const QString& target)
{
    return QCoreApplication::translate("kardo::ui::ProjectFileBrowser",
                                       "Le dossier « %1 » ne peut pas devenir le dossier de travail.")
        .arg(QDir::toNativeSeparators(target));
}

// The working directory's name as last known: set whenever the program
// enters a directory or asks for its name.
QString& knownWorkingDirectory()
{
    static QString name;
    return name;
}

// The nearest existing folder at or above `path`.
QString nearestFolder(const QString& path)
{
    for (QString p = QDir::cleanPath(path); !p.isEmpty();) {
        if (QFileInfo(p).isDir())
            return canonical(p);
        const QString up = QFileInfo(p).path();
        if (up == p)
            break;
        p = up;
    }
    return QDir::homePath();
}

// The working directory as it is when made, given back when it goes unless
// kept.
class WorkingDirectoryKeeper {
public:
    WorkingDirectoryKeeper() : fd_(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)), name_(knownWorkingDirectory()) {}
    ~WorkingDirectoryKeeper()
    {
        if (fd_ < 0)
            return;
        if (!kept_ && ::fchdir(fd_) == 0)
            knownWorkingDirectory() = name_;
        ::close(fd_);
    }
    WorkingDirectoryKeeper(const WorkingDirectoryKeeper&) = delete;
    WorkingDirectoryKeeper& operator=(const WorkingDirectoryKeeper&) = delete;
    void keep() { kept_ = true; }

private:
    int fd_;
    QString name_;
    bool kept_ = false;
};

// The mounted file systems that are directories one can enter.
QStringList volumeRoots()
{
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QString root = v.rootPath();
        if (QFileInfo(root).isDir() && !roots.contains(root))
            roots << root;
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

// The files of the directory shown, without its subdirectories. The model
// below also keeps directories: one that its filter refused would be taken
// out of the model, the directory shown with it, whenever its parent
// changes on disk.
class FilesOnly : public QSortFilterProxyModel {
public:
    explicit FilesOnly(QObject* parent) : QSortFilterProxyModel(parent) {}

    void setDirectory(const QString& dir)
    {
        dir_ = dir;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* fs = static_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = fs->index(row, 0, parent);
        if (!fs->isDir(index))
            return true;
        // The directories that lead to the one shown stay; the others go.
        const QString path = fs->filePath(index);
        return dir_ == path || dir_.startsWith(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'));
    }

private:
    QString dir_;
};

QString volumeOf(const QString& path)
{
    const QString root = QStorageInfo(path).rootPath();
    return root.isEmpty() ? QDir::rootPath() : root;
}

}  // namespace

// ---------------------------------------------------------------------------
// ProjectFileBrowser

ProjectFileBrowser::ProjectFileBrowser(Context& ctx, KardoForm* form, const Control& drives,
                                       const Control& directories, const Control& files, const Control& filter,
                                       const QString& filterCaption)
    : QObject(form), ctx_(ctx), form_(form)
{
    drives_ = new QComboBox(form);
    nameControl(drives_, drives.name);
    drives_->setGeometry(drives.place);

    dirModel_ = new QFileSystemModel(this);
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    directories_ = new QTreeView(form);
    nameControl(directories_, directories.name);
    directories_->setGeometry(directories.place);
    directories_->setModel(dirModel_);
    directories_->setHeaderHidden(true);
    for (int c = 1; c < dirModel_->columnCount(); ++c)
        directories_->hideColumn(c);
    directories_->setSelectionMode(QAbstractItemView::SingleSelection);

    fileModel_ = new QFileSystemModel(this);
    fileModel_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    fileModel_->setNameFilterDisables(false);
    fileList_ = new FilesOnly(this);
    // While the model takes rows out (a file deleted or renamed from
    // outside), the view moves its current row to a neighbour: that is no
    // choice of the user. Connected before the proxy so that it is known
    // before the proxy passes the removal on.
    connect(fileModel_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { removingFiles_ = true; });
    fileList_->setSourceModel(fileModel_);
    connect(fileModel_, &QAbstractItemModel::rowsRemoved, this, [this] { removingFiles_ = false; });
    files_ = new QListView(form);
    nameControl(files_, files.name);
    files_->setGeometry(files.place);
    files_->setModel(fileList_);
    files_->setSelectionMode(QAbstractItemView::SingleSelection);

    filter_ = new QComboBox(form);
    nameControl(filter_, filter.name);
    filter_->setGeometry(filter.place);
    const QString mask = filterCaption.section(QLatin1Char('|'), 1);
    filter_->addItem(filterCaption.section(QLatin1Char('|'), 0, 0), mask);
    fileModel_->setNameFilters(mask.split(QLatin1Char(';'), Qt::SkipEmptyParts));

    // The drives and the directories are listed the first time the dialog
    // is shown (followWorkingDirectory): listing them at start would read
    // the file system and the file types for a dialog that may never open.

    // The drive box sets the directory list's volume and its root becomes
    // the directory.
    connect(drives_, &QComboBox::activated, this, [this](int index) {
        const QString root = drives_->itemData(index).toString();
        guarded([this, root] { chooseDirectory(root); });
    });
    // A directory chosen: the file list follows (the working directory
    // only once a file is opened or saved there).
    auto dirChosen = [this](const QModelIndex& index) {
        const QString path = dirModel_->filePath(index);
        guarded([this, path] { chooseDirectory(path); });
    };
    connect(dirModel_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        const QString prefix = loaded.endsWith(QLatin1Char('/')) ? loaded : loaded + QLatin1Char('/');
        if (directory_ == loaded || directory_.startsWith(prefix))
            revealDirectory();
    });
    connect(directories_, &QTreeView::clicked, this, dirChosen);
    connect(directories_, &QTreeView::activated, this, dirChosen);
    // A file chosen with the mouse or the keys. A file that disappears is
    // no choice of another one: the name chosen stays and the list shows
    // no file as chosen.
    connect(files_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (removingFiles_) {
                    QMetaObject::invokeMethod(
                        this, [this] { files_->selectionModel()->clear(); }, Qt::QueuedConnection);
                    return;
                }
                if (current.isValid())
                    emit fileChosen(fileModel_->fileName(fileList_->mapToSource(current)));
            });
    connect(files_, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit fileChosen(fileModel_->fileName(fileList_->mapToSource(index)));
    });
    // A listing of the parent directory taken before the directory shown
    // was created takes it out of the model, and the file list with it:
    // the list is put back on it.
    connect(fileList_, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!files_->rootIndex().isValid())
            QMetaObject::invokeMethod(this, [this] { restoreFileRoot(); }, Qt::QueuedConnection);
    });
    connect(filter_, &QComboBox::activated, this, [this](int index) {
        fileModel_->setNameFilters(filter_->itemData(index).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts));
    });
}

QAbstractItemModel* ProjectFileBrowser::fileListModel() const { return fileList_; }

void ProjectFileBrowser::guarded(const std::function<void()>& f) { runGuarded(ctx_, form_, f); }

void ProjectFileBrowser::fillDrives()
{
    drives_->clear();
    QStringList roots = volumeRoots();
    const QString current = volumeOf(QDir::currentPath());
    if (!roots.contains(current))
        roots << current;
    for (const QString& r : roots)
        drives_->addItem(QDir::toNativeSeparators(r), r);
}

void ProjectFileBrowser::showDirectory(const QString& path, const FolderId& id)
{
    directory_ = canonical(path);
    shown_ = id;
    const QString volume = volumeOf(directory_);
    int d = drives_->findData(volume);
    if (d < 0) {
        drives_->addItem(QDir::toNativeSeparators(volume), volume);
        d = drives_->count() - 1;
    }
    drives_->setCurrentIndex(d);

    dirModel_->setRootPath(volume);
    directories_->setRootIndex(dirModel_->index(volume));
    const QModelIndex here = dirModel_->index(directory_);
    directories_->expand(here);
    directories_->setCurrentIndex(here);
    revealDirectory();
    writePath();

    static_cast<FilesOnly*>(fileList_)->setDirectory(directory_);
    files_->setRootIndex(fileList_->mapFromSource(fileModel_->setRootPath(directory_)));
    files_->clearSelection();
    files_->setCurrentIndex(QModelIndex());
    emit fileChosen(QString());
}

void ProjectFileBrowser::revealDirectory()
{
    if (directory_.isEmpty())
        return;
    const QModelIndex here = dirModel_->index(directory_);
    if (!here.isValid())
        return;
    for (QModelIndex up = here.parent(); up.isValid(); up = up.parent())
        directories_->expand(up);
    directories_->scrollTo(here, QAbstractItemView::PositionAtCenter);
}

QLabel* ProjectFileBrowser::addPathLabel(const char* name, const QRect& place)
{
    path_ = new QLabel(form_);
    nameControl(path_, name);
    path_->setTextFormat(Qt::PlainText);
    path_->setGeometry(place);
    writePath();
    return path_;
}

void ProjectFileBrowser::writePath()
{
    if (path_ == nullptr || directory_.isEmpty())
        return;
    const QString full = QDir::toNativeSeparators(directory_);
    path_->setText(path_->fontMetrics().elidedText(full, Qt::ElideMiddle, path_->width()));
    path_->setToolTip(full);
    path_->setAccessibleName(full);
}

void ProjectFileBrowser::restoreFileRoot()
{
    if (files_->rootIndex().isValid() || directory_.isEmpty())
        return;
    const QModelIndex source = fileModel_->index(directory_);
    if (!source.isValid())
        return;
    files_->setRootIndex(fileList_->mapFromSource(source));
    if (fileModel_->canFetchMore(source))
        fileModel_->fetchMore(source);
}

ProjectFileBrowser::FolderId ProjectFileBrowser::folderId(const QString& path)
{
    // A folder removed (while it is the working directory, it can still be
    // looked at) has no identity any more.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_nlink == 0)
        return {};
    return {true, static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

QString ProjectFileBrowser::workingDirectoryName()
{
    const QString now = QDir::currentPath();
    if (!now.isEmpty())
        knownWorkingDirectory() = canonical(now);
    else if (knownWorkingDirectory().isEmpty())
        // Removed before the program ever asked: the shell's word for it.
        knownWorkingDirectory() = qEnvironmentVariable("PWD", QDir::homePath());
    return knownWorkingDirectory();
}

void ProjectFileBrowser::enterWorkingDirectory(const QString& path)
{
    if (!QDir::setCurrent(path))
        throw DesktopError(cannotEnterText(path));
    knownWorkingDirectory() = path;
}

void ProjectFileBrowser::chooseDirectory(const QString& path)
{
    const QString target = canonical(path);
    const FolderId id = folderId(target);
    if (!id.valid || ::access(QFile::encodeName(target).constData(), X_OK) != 0) {
        showDirectory(directory_, shown_);
        throw DesktopError(cannotEnterText(target));
    }
    showDirectory(target, id);
}

void ProjectFileBrowser::followWorkingDirectory()
{
    if (drives_->count() == 0)
        fillDrives();
    const FolderId here = folderId(QStringLiteral("."));
    if (directory_.isEmpty() || here != shown_)
        showDirectory(workingDirectoryName(), here);
    else
        revealDirectory();
    // Once the dialog is laid out on the screen, and again whenever the
    // listing of a folder on the way arrives (it is read in the
    // background), the directory shown is scrolled into sight.
    QMetaObject::invokeMethod(this, [this] { revealDirectory(); }, Qt::QueuedConnection);
}

void ProjectFileBrowser::workInDirectory(const std::function<void()>& work)
{
    WorkingDirectoryKeeper before;
    // A dialog never shown lists nothing yet: the working directory is the
    // one it would show.
    if (!directory_.isEmpty()) {
        // The directory shown is not the working directory: one browsed
        // to, or the working directory removed since.
        if (!shown_.valid || folderId(QStringLiteral(".")) != shown_) {
            // It must still be the folder that was shown: one removed
            // (perhaps made again under its name) is no place to read or
            // write.
            if (!shown_.valid || folderId(directory_) != shown_) {
                const QString gone = directory_;
                const QString instead = nearestFolder(gone);
                showDirectory(instead, folderId(instead));
                throw DesktopError(tr("Le dossier « %1 » n'existe plus : il a été supprimé, ou remplacé par un autre "
                                      "du même nom. Choisissez un dossier dans la liste.")
                                       .arg(QDir::toNativeSeparators(gone)));
            }
            if (!QDir::setCurrent(directory_))
                throw DesktopError(tr("Le dossier « %1 » n'est plus accessible : choisissez un autre dossier.")
                                       .arg(QDir::toNativeSeparators(directory_)));
            knownWorkingDirectory() = directory_;
        }
    }
    work();
    before.keep();
}

// ---------------------------------------------------------------------------
// OpenProjectDialog

OpenProjectDialog::OpenProjectDialog(Context& ctx)
    : KardoForm(ctx, "TListeFichiersForm", tr("Ouvrir un fichier de données *.pdo"), 454, 209, true)
{
    makeLabel(this, "Label1",
              tr("Si vous avez un projet en cours assurez-vous qu'il est sauvegardé avant de cliquer sur"),
              24, 16);
    makeLabel(this, "Label2", tr("le bouton \"Continuer\", car ce projet sera effacé."), 24, 32);

    // The lists and boxes sit 16 pixels lower than the first layout, under
    // the full path of the working directory.
    browser_ = new ProjectFileBrowser(ctx, this, {"RepertoireComboListeFichiers", QRect(21, 180, 145, 19)},
                                      {"ListeRepertoireListeFichiers", QRect(21, 72, 145, 97)},
                                      {"ListeFichiersListeFichiers", QRect(197, 72, 145, 97)},
                                      {"ListeLsiteFichiers", QRect(197, 180, 145, 21)},
                                      tr("Fichiers Kardo  (*.pdo)|*.pdo"));
    browser_->addPathLabel("CheminListeFichiers", QRect(21, 54, 325, 16));

    edit1_ = makeEdit(this, "Edit1", 352, 56, 89, 24);
    edit1_->setReadOnly(true);
    QFont f = edit1_->font();
    f.setBold(true);
    edit1_->setFont(f);
    setColour(edit1_, QPalette::Text, colors::fuchsia);
    edit1_->setText(kMask);

    auto* continuer = makeButton(this, "Button2", tr("Continuer"), 360, 88);
    auto* fermer = makeButton(this, "Button1", tr("Fermer"), 360, 128);
    onClick(continuer, &OpenProjectDialog::onLoad);
    onClick(fermer, &OpenProjectDialog::onClose);
    setFocusOnShow(fermer);

    connect(browser_, &ProjectFileBrowser::fileChosen, this, &OpenProjectDialog::chooseFile);
    centerOnScreen();
}

void OpenProjectDialog::showEvent(QShowEvent* e)
{
    browser_->followWorkingDirectory();
    KardoForm::showEvent(e);
}

void OpenProjectDialog::chooseFile(const QString& name) { edit1_->setText(name.isEmpty() ? kMask : name); }

void OpenProjectDialog::onLoad()
{
    const QString name = edit1_->text();
    if (name.isEmpty() || name == kMask) {
        message(tr("Choisir un fichier ou Fermer s'il n'existe pas de fichier"));
        return;
    }
    if (store().changeCount != agreedChanges_ && !mayDropProject(ctx(), this))
        return;
    browser_->workInDirectory([&] { load(name); });
}

void OpenProjectDialog::showAgreed()
{
    agreedChanges_ = store().changeCount;
    showForm();
}

void OpenProjectDialog::openFile(const QString& path)
{
    const QFileInfo file(path);
    WorkingDirectoryKeeper before;
    ProjectFileBrowser::enterWorkingDirectory(canonical(file.absolutePath()));
    load(file.fileName());
    before.keep();
}

void OpenProjectDialog::load(const QString& name)
{
    Context& c = ctx();
    // The whole file first, into the staging store: a file that cannot be
    // read leaves the project, the screens, the log and the menus as they
    // are, and this dialog open.
    const QByteArray local = QFile::encodeName(name);
    const std::vector<Cp1252Text> names =
        readProjectFile(std::filesystem::path(std::string(local.constData(), static_cast<std::size_t>(local.size()))),
                        c.store, c.staging);
    projectRead(names);
    closeForm();
}

}  // namespace kardo::ui
