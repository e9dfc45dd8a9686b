#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>
#include <vector>

#include "kit/form.hpp"
#include "core/export_formats.hpp"
#include "core/exports.hpp"
#include "core/real6.hpp"
#include "core/results_model.hpp"
#include "core/z_sweep.hpp"
#include "core/zfields.hpp"
#include "kit/export_formats.hpp"
#include "kit/save_chooser.hpp"

namespace kardo::ui {

// "Fichier" > "Exporter les poids…": the weights of stored variants, for
// one Z or a sweep of Z, written for a spreadsheet, a script or a
// decision-aid tool. The dialog asks Z, the Format, which rows and the
// file format, calculates, then asks where to save; nothing is written
// when anything fails.
class ExportDialog : public KardoForm {
    Q_OBJECT
public:
    explicit ExportDialog(Context& ctx);

    // Before each showing: Z from the Z screen's fields `zFields` in its
    // mode `zMode` when they hold a valid value, the current Format, and the
    // row choices that can be used (the current variant when `variant`: the
    // working ranking is a whole variant).
    void prepare(const ZFields& zFields, ZMode zMode, bool variant);

    // "Exporter…": checks, calculates, asks for the file and writes it.
    void onExport();
    // "Annuler".
    void onCancel() { closeForm(); }

    // The content of the file for the choices in the dialog, or nothing
    // when a message was shown.
    std::optional<std::string> composeExport();

private:
    std::optional<std::vector<Real6>> zValues();
    const ExportFormatInfo& fileFormat() const;
    // The rows chosen, or nothing when no choice can be used.
    std::optional<ResultScope> scope() const;
    // The variants of the rows chosen that have no recorded Z, named under
    // "Z enregistré de chaque variante" while it is chosen.
    void showLeftOut();

    QRadioButton* oneZ_;
    QRadioButton* rangeZ_;
    QRadioButton* recordedZ_;
    QLabel* leftOut_;
    QLineEdit* z_;
    QLineEdit* low_;
    QLineEdit* high_;
    QLineEdit* step_;
    QComboBox* digits_;
    QRadioButton* currentVariant_;
    QRadioButton* currentActor_;
    QRadioButton* allActors_;
    QComboBox* format_;
};

}  // namespace kardo::ui
