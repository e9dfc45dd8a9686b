#pragma once
// The standard save dialog of the exports and chart images, and the writing
// of what they save: every file goes through the core's safe writer.
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

class QWidget;

namespace kardo::ui {

// One kind of file the dialog offers: its filter text ("Fichiers CSV
// (*.csv)") and the extension it adds to a name typed without one.
struct SaveKind {
    QString filter;
    QString suffix;
};

// What the user chose: the path (empty when the dialog was cancelled) and
// the kind, by index.
struct SaveChoice {
    QString path;
    int kind = -1;
    bool cancelled() const { return path.isEmpty(); }
};

// The standard save dialog (the desktop's own where there is one, Qt's
// otherwise), opened in the working directory with `suggestedName`, the
// kinds as filters and `initialKind` selected. A name typed without
// extension gets the selected kind's; a name ending with the extension of
// another kind takes that kind. Replacing an existing file is asked first.
SaveChoice chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                          const std::vector<SaveKind>& kinds, int initialKind);

// Writes a whole file through kardo::SaveFile (IoError when it cannot:
// nothing half-written is left).
void writeWholeFile(const QString& path, std::string_view bytes);

}  // namespace kardo::ui
