/*
 * Builds each help window from a HelpPage record. The caption, client size, bevel rectangle, text
 * source, question colouring and button places all come from the page, so another help window
 * needs only another page constant. The constructor lays out the bevel and its text, adds the
 * example button when the page names one, then the close button, and centres the window. Choosing
 * the example sends exampleAsked and then closes the help, so a listener of the report can open
 * the example in its place.
 */
#include "help/HelpWindow.hpp"

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "help/HelpFrame.hpp"
#include "help/HelpTexts.hpp"

namespace kardo::ui {

namespace helppages {
const HelpPage criteriaEntry{"TPondoDialogue15Boite", QT_TRANSLATE_NOOP("kardo::ui::HelpWindow", "Aide à la saisie des critères"), {318, 259}, {8, 8, 302, 206},
                             &helptexts::criteriaHelp, 2, 8, 17, "OKBtn", {121, 224}};
// The only page of the four with an example button, placed to the left of its close button.
const HelpPage rankColumn{"TPondoDialogue3Boite", QT_TRANSLATE_NOOP("kardo::ui::HelpWindow", "Aide à la colonne RANG"), {358, 247}, {8, 8, 342, 192},
                          &helptexts::rankColumnHelp, 1, 8, 18, "BoutonContinueDialogue3", {191, 212},
                          "BoutonExampleDialogue3", {92, 212}};
const HelpPage zEntry{"TPondoDialogue6Boite", QT_TRANSLATE_NOOP("kardo::ui::HelpWindow", "Aide à la saisie de Z"), {322, 213}, {8, 8, 306, 164},
                      &helptexts::zEntryHelp, 1, 6, 17, "BoutonContinueDialogue6", {123, 180}};
const HelpPage whiteCards{"TPondoDialogue7Boite", QT_TRANSLATE_NOOP("kardo::ui::HelpWindow", "Aide au tableau des Intervalles"), {394, 314}, {8, 8, 378, 256},
                          &helptexts::whiteCardHelp, 1, 8, 18, "OKBtn", {159, 279}};
}  // namespace helppages

// The caption is stored untranslated and translated here, under the context it was marked with.
HelpWindow::HelpWindow(Context& ctx, const HelpPage& page)
    : KardoForm(ctx, page.className, tr(page.caption), page.client.width(), page.client.height(), true)
{
    setBackground(colors::infoBackground);
    const QRect& b = page.bevel;
    QFrame* bevel = help::makeBevel(this, "Bevel1", b.x(), b.y(), b.width(), b.height());
    help::addHelpText(bevel, page.text(), page.questionLines, page.top, page.step);
    // A null exampleName, the default of HelpPage, means no example button.
    if (page.exampleName != nullptr) {
        auto* example = makeButton(this, page.exampleName, tr("Exemple"), page.exampleAt.x(), page.exampleAt.y());
        onClick(example, &HelpWindow::onShowExample);
    }
    auto* close = makeButton(this, page.closeName, tr("Fermer"), page.closeAt.x(), page.closeAt.y());
    setCloseButton(close);
    onClick(close, &HelpWindow::onClose);
    centerOnScreen();
}

void HelpWindow::onShowExample()
{
    // The report is sent while this help is still open; the help closes right after.
    exampleAsked();
    closeForm();
}

}  // namespace kardo::ui
