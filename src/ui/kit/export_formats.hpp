#pragma once
// The export formats as the screens offer them: every format of the core's
// description (core/export_formats.hpp, kExportFormats) with its caption in
// the screens' language and its kind of file for the save dialog.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/export_formats.hpp"
#include "core/results_model.hpp"
#include "core/z_sweep.hpp"
#include "kit/save_chooser.hpp"

namespace kardo::ui {

// The caption of an export format in the screens' language
// ("csv (virgule, point décimal)"); a format that has none is shown by its
// name.
QString exportFormatCaption(const ExportFormatInfo& format);
// The kind of file it saves as ("csv (virgule, point décimal) (*.csv)").
SaveKind exportSaveKind(const ExportFormatInfo& format);
// The extensions of the export formats, each once: a name typed with one
// of them is a name of a file of that format.
QStringList exportSuffixes();

// The variants left out for want of a recorded Z, named (the first ones,
// then how many more); empty when there are none.
QString variantsLeftOutText(const std::vector<VariantName>& missing);

// The French text of a refused Z (one value or a sweep).
QString zRefusalText(const ZRefusal& refusal);

}  // namespace kardo::ui
