#include "kit/save_chooser.hpp"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <filesystem>

#include "kit/context.hpp"
#include "kit/form.hpp"
#include "core/save_file.hpp"

namespace kardo::ui {

namespace {

// The extension of a typed name: what follows the last dot of its last
// part; empty when there is none.
QString typedSuffix(const QString& typed)
{
    const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = typed.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? typed.mid(dot + 1) : QString();
}

bool sameSuffix(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The dialog with the rule of the extension applied when the user accepts
// a name (see chooseSaveFile).
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, MessageSink& messages, const QString& caption, const std::vector<SaveKind>& kinds,
               QStringList known)
        : QFileDialog(parent, caption, QDir::currentPath()), messages_(messages), kinds_(kinds), known_(std::move(known))
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        for (const SaveKind& k : kinds_)
            filters_ << k.filter;
        setNameFilters(filters_);
        connect(this, &QFileDialog::filterSelected, this, [this](const QString& f) { onFilterSelected(f); });
    }

    void chooseKind(int k)
    {
        shownKind_ = k;
        selectNameFilter(filters_.value(k));
    }
    // The kind of the filter selected.
    int kind() const
    {
        const int k = static_cast<int>(filters_.indexOf(selectedNameFilter()));
        return k >= 0 ? k : shownKind_;
    }

    void accept() override
    {
        QLineEdit* edit = nameField();
        const QString typed = edit != nullptr ? edit->text().trimmed() : QString();
        const QString suffix = kinds_.at(static_cast<std::size_t>(kind())).suffix;
        // Nothing typed, a folder to open, a name that already ends as it
        // should: as the dialog does it.
        if (typed.isEmpty() || typed == QLatin1String("..") || typed.endsWith(QLatin1Char('/')) ||
            QFileInfo(QDir(directory().absolutePath()), typed).isDir()) {
            QFileDialog::accept();
            return;
        }
        const QString ending = typedSuffix(typed);
        if (sameSuffix(ending, suffix)) {
            QFileDialog::accept();
            return;
        }
        QString name;
        if (!ending.isEmpty() && isKnown(ending)) {
            const QString question =
                QCoreApplication::translate("kardo::ui::SaveChooser", "Remplacer .%1 par .%2 ?").arg(ending, suffix);
            if (!messages_.question(this, question))
                return;
            name = typed.left(typed.size() - ending.size()) + suffix;
        } else {
            name = typed.endsWith(QLatin1Char('.')) ? typed + suffix : typed + QLatin1Char('.') + suffix;
        }
        setName(name);
        QFileDialog::accept();
    }

private:
    QLineEdit* nameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    bool isKnown(const QString& ending) const
    {
        for (const QString& s : known_)
            if (sameSuffix(s, ending))
                return true;
        return false;
    }

    // The name in the field, and only it: a file of the list selected for
    // the name before would otherwise be the one the dialog returns.
    void setName(const QString& name)
    {
        for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
            if (QItemSelectionModel* selection = view->selectionModel())
                selection->clearSelection();
        }
        if (QLineEdit* edit = nameField())
            edit->setText(name);
    }

    // Another kind: a name ending in the previous kind's extension takes
    // the new one's.
    void onFilterSelected(const QString& filter)
    {
        const int k = static_cast<int>(filters_.indexOf(filter));
        if (k < 0)
            return;
        const QString before = kinds_.at(static_cast<std::size_t>(shownKind_)).suffix;
        const QString after = kinds_.at(static_cast<std::size_t>(k)).suffix;
        shownKind_ = k;
        QLineEdit* edit = nameField();
        if (edit == nullptr || sameSuffix(before, after))
            return;
        const QString typed = edit->text();
        const QString ending = typedSuffix(typed);
        if (!ending.isEmpty() && sameSuffix(ending, before))
            edit->setText(typed.left(typed.size() - ending.size()) + after);
    }

    MessageSink& messages_;
    const std::vector<SaveKind>& kinds_;
    QStringList known_;
    QStringList filters_;
    int shownKind_ = 0;  // the kind whose extension the name was given
};

}  // namespace

SaveChoice chooseSaveFile(QWidget* parent, MessageSink& messages, const QString& caption,
                          const QString& suggestedName, const std::vector<SaveKind>& kinds, int initialKind,
                          const QStringList& otherSuffixes)
{
    if (kinds.empty())
        return {};
    QStringList known = otherSuffixes;
    for (const SaveKind& k : kinds)
        known << k.suffix;
    SaveDialog dialog(parent, messages, caption, kinds, known);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAccessibleName(caption);
    const int initial = initialKind >= 0 && initialKind < static_cast<int>(kinds.size()) ? initialKind : 0;
    dialog.chooseKind(initial);
    dialog.selectFile(suggestedName);
    keepAboveEveryScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    SaveChoice choice;
    choice.path = dialog.selectedFiles().constFirst();
    choice.kind = dialog.kind();
    return choice;
}

void writeWholeFile(const QString& path, std::string_view bytes)
{
    const QByteArray native = QFile::encodeName(path);
    SaveFile::writeWhole(std::filesystem::path(native.toStdString()), bytes);
}

}  // namespace kardo::ui
