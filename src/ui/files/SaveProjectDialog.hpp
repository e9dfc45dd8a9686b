#pragma once
#include <string>

#include "kit/form.hpp"

class QLineEdit;

namespace kardo::ui {

class ProjectFileBrowser;

// The save dialog: writes the criteria and the archive to a project file
// named in NomFic, in the working directory.
class SaveProjectDialog : public KardoForm {
    Q_OBJECT
public:
    explicit SaveProjectDialog(Context& ctx);

    ProjectFileBrowser* browser() const { return browser_; }

    // "Continuer".
    void onSave();
    // "Fermer".
    void onClose() { closeForm(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    ProjectFileBrowser* browser_;
    QLineEdit* nomFic_;
};

}  // namespace kardo::ui
