#include "files/SaveProjectDialog.hpp"

#include <QLineEdit>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/project_file.hpp"
#include "files/OpenProjectDialog.hpp"

namespace kardo::ui {

SaveProjectDialog::SaveProjectDialog(Context& ctx)
    : KardoForm(ctx, "TPondoSauverForm", tr("Sauvegarde des données dans un fichier *.pdo"), 359, 286,
                true)
{
    QFont bold = font();
    bold.setBold(true);
    QLabel* l3 = makeLabel(this, "Label3", tr("Introduire le nom du fichier"), 32, 8, bold);
    makeLabel(this, "Label4", tr("(Max. 8 caractères)"), 32, 24);
    nomFic_ = makeEdit(this, "NomFic", 32, 40, 121, 28, 8, l3);
    QFont f = nomFic_->font();
    f.setBold(true);
    nomFic_->setFont(f);
    setColour(nomFic_, QPalette::Text, colors::red);

    auto* continuer = makeButton(this, "Button1", tr("Continuer"), 248, 8);
    auto* fermer = makeButton(this, "Button2", tr("Fermer"), 248, 40);
    onClick(continuer, &SaveProjectDialog::onSave);
    onClick(fermer, &SaveProjectDialog::onClose);
    // The name is typed at once, and Enter in it is "Continuer". Only in
    // the name: in the lists Enter opens a folder.
    connect(nomFic_, &QLineEdit::returnPressed, continuer, &QPushButton::click);
    setFocusOnShow(nomFic_);

    makeLabel(this, "Label1",
              tr("Avant de cliquer sur le bouton ''Continuer'' assurez-vous qu'il n'existe"), 8, 72);
    makeLabel(this, "Label2", tr("pas d'autre fichier avec le même nom, car ce fichier sera effacé."), 8,
              88);

    // The file list shows the project files already there, for reference.
    // The lists and boxes sit 16 pixels lower than the first layout, under
    // the full path of the working directory.
    browser_ = new ProjectFileBrowser(ctx, this, {"DriveComboBox1", QRect(8, 240, 145, 19)},
                                      {"DirectoryListBox1", QRect(8, 128, 145, 97)},
                                      {"FileListBox1", QRect(176, 128, 145, 97)},
                                      {"FilterComboBox1", QRect(176, 240, 145, 21)},
                                      tr("Fichiers Kardo (*.pdo)|*.pdo"));
    browser_->addPathLabel("CheminSauve", QRect(8, 108, 343, 16));
    centerOnScreen();
}

void SaveProjectDialog::showEvent(QShowEvent* e)
{
    browser_->followWorkingDirectory();
    KardoForm::showEvent(e);
    // The name of the last save stays: Enter saves under it again, a key
    // typed replaces it.
    nomFic_->selectAll();
}

void SaveProjectDialog::onSave()
{
    // Letters and digits only, the same in either encoding.
    const std::string name = fromQ(nomFic_->text()).bytes();
    if (!isValidSaveName(name)) {
        message(Message(MessageId::SaveNameRefused));
        return;
    }
    // The old file is replaced only once the new one is complete; a failure
    // leaves the dialog open and the working directory as it was.
    browser_->workInDirectory([&] { saveProjectFile(store(), projectFileName(name)); });
    store().markSaved();
    closeForm();
}

}  // namespace kardo::ui
