/*
 * Runs the save dialog for the exports and writes the file chosen. chooseSaveFile builds a
 * QFileDialog in the current working directory with one name filter per SaveKind, and keeps its
 * default suffix in step with the selected filter. Once the dialog is accepted, it settles the
 * kind from the selected filter and the extension typed, with kindOfSuffix as the lookup.
 * writeWholeFile then turns the Qt path into native bytes for the core writer.
 */
#include "files/SaveChooser.hpp"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>

#include "app/form.hpp"
#include "core/save_file.hpp"

namespace kardo::ui {

namespace {

// Returns the index of the first kind whose suffix equals the path's last extension, compared
// case-insensitively, or -1 when none does. For "a.tar.CSV" the suffix is "CSV", so it matches a
// kind whose suffix is "csv". When two kinds share a suffix, the earlier one is returned.
int kindOfSuffix(const std::vector<SaveKind>& kinds, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (suffix.compare(kinds[i].suffix, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

SaveChoice chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                          const std::vector<SaveKind>& kinds, int initialKind)
{
    QFileDialog dialog(parent, caption, QDir::currentPath());
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAccessibleName(caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveKind& k : kinds)
        filters << k.filter;
    dialog.setNameFilters(filters);
    // An initialKind out of range falls back to 0; with an empty kinds list, kinds.at below throws
    // std::out_of_range.
    const int initial = initialKind >= 0 && initialKind < static_cast<int>(kinds.size()) ? initialKind : 0;
    dialog.selectNameFilter(filters.value(initial));
    dialog.setDefaultSuffix(kinds.at(static_cast<std::size_t>(initial)).suffix);
    dialog.selectFile(suggestedName);
    keepAboveEveryScreen(&dialog);
    // Another filter: its extension is added to a bare name, and the
    // suggested name follows it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &kinds, filters](const QString& f) {
        const int k = static_cast<int>(filters.indexOf(f));
        if (k < 0)
            return;
        const SaveKind& kind = kinds[static_cast<std::size_t>(k)];
        dialog.setDefaultSuffix(kind.suffix);
    });
    // Cancelling, or accepting with no file, gives a default SaveChoice: an empty path, so
    // cancelled() is true, and kind -1.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    SaveChoice choice;
    choice.path = dialog.selectedFiles().constFirst();
    choice.kind = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    // The extension typed wins over the filter, unless both agree (two
    // kinds may share an extension).
    const bool agrees = choice.kind >= 0 && QFileInfo(choice.path).suffix().compare(
                                                 kinds[static_cast<std::size_t>(choice.kind)].suffix,
                                                 Qt::CaseInsensitive) == 0;
    // Example with the kinds CSV (0) and TXT (1): the CSV filter and "notes.txt" give agrees false
    // and bySuffix 1, so the kind becomes 1. "data.xyz" matches no kind and keeps the CSV filter's
    // 0.
    const int bySuffix = kindOfSuffix(kinds, choice.path);
    if (!agrees && bySuffix >= 0)
        choice.kind = bySuffix;
    // A selected filter text not found in filters leaves kind -1 and no known extension; the
    // initial kind is then used.
    if (choice.kind < 0)
        choice.kind = initial;
    return choice;
}

void writeWholeFile(const QString& path, std::string_view bytes)
{
    // encodeName gives the path in the file system's local encoding, so the std::filesystem::path
    // is built from those bytes.
    const QByteArray native = QFile::encodeName(path);
    SaveFile::writeWhole(std::filesystem::path(native.toStdString()), bytes);
}

}  // namespace kardo::ui
