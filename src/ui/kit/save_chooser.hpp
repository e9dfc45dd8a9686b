#pragma once
// The save dialog of the exports and chart images, and the writing of what
// they save: every file goes through the core's safe writer.
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

class QWidget;

namespace kardo::ui {

class MessageSink;

// One kind of file the dialog offers: its filter text ("Fichiers CSV
// (*.csv)") and the extension of its files.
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

// Qt's own save dialog (the same on every desktop, so that one rule gives
// the extension), opened in the working directory with `suggestedName`,
// the kinds as filters and `initialKind` selected. The kind selected is
// the kind saved, and it gives the name's extension:
// - a name ending in its extension is kept (in any case of letters);
// - a name ending in the extension of another known kind (another of
//   `kinds`, or one of `otherSuffixes`) is answered by the question
//   "Remplacer .csv par .json ?": "Oui" replaces the extension, "Non"
//   leaves the dialog open with the name as typed;
// - any other name gets the extension added.
// Choosing another filter changes the extension of the name in the field
// when it is the previous kind's. Replacing an existing file is asked
// first; a name of an existing folder opens it.
SaveChoice chooseSaveFile(QWidget* parent, MessageSink& messages, const QString& caption,
                          const QString& suggestedName, const std::vector<SaveKind>& kinds, int initialKind,
                          const QStringList& otherSuffixes = {});

// Writes a whole file through kardo::SaveFile (IoError when it cannot:
// nothing half-written is left).
void writeWholeFile(const QString& path, std::string_view bytes);

}  // namespace kardo::ui
