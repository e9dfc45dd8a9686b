/*
 * Builds the opening page: a navy form with centred labels placed at fixed heights, and two
 * buttons. One button shows the main menu window through the shell's MenuState, and the other
 * closes the page. Every close goes through closeEvent, which asks about unsaved work first. When
 * the close is allowed, closeEvent runs onClosed_, which by default quits the application;
 * setUpDesktop turns off quitting on the last window, so this callback is what ends the program.
 */
#include "shell/PresentationPage.hpp"

#include "shell/menu_state.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

#include "kit/style.hpp"
#include "kit/unsaved.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

namespace {
QLabel* line(QWidget* parent, const char* name, const QString& text, int y, const QFont& font, const QColor& color)
{
    // Placed by hand across the page: no sizing to the text first, which
    // would lay it out in a face it never shows.
    auto* l = new QLabel(text, parent);
    nameControl(l, name, text);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    setColour(l, QPalette::WindowText, color);
    l->setAlignment(Qt::AlignHCenter);
    // The label spans the parent's whole width, so AlignHCenter centres the text on the page. The
    // parent must already have its size when this runs. The height is the font's line height plus
    // 2 pixels.
    l->setGeometry(0, y, parent->width(), QFontMetrics(font).height() + 2);
    return l;
}
}  // namespace

PresentationPage::PresentationPage(Shell& shell)
    : KardoForm(shell.ctx, "TPondoPresentForm", tr("Page de présentation"), 428, 292, false, Style::Window),
      shell_(shell),
      onClosed_([] { QCoreApplication::quit(); })
{
    setBackground(colors::navy);
    const QFont title = namedFont(QStringLiteral("Times New Roman"), 32, true, true);
    const QFont version = namedFont(QStringLiteral("MS Sans Serif"), 11, true);
    const QFont purpose = namedFont(QStringLiteral("Times New Roman"), 13, true, true);

    line(this, "Label1", tr("Logiciel Kardo "), 8, title, colors::yellow);
    line(this, "Label2", tr("(Version 2.2,   septembre 1998)"), 52, version, colors::white);
    // The names and purposeLines arrays pair by index, and both have the seven entries the loop
    // below counts to.
    const char* names[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
    const QString purposeLines[] = {
        tr("Kardo est un outil d'aide à la décision consacré à"),
        tr("la   valorisation    des  poids  dans  les   méthodes "),
        tr("ELECTRE par la technique des Paquets de Cartes "),
        tr("Méthode : la technique des cartes, telle qu'elle"),
        tr("est pratiquée en aide multicritère à la décision."),
        tr("Programme : conçu et réalisé par l'équipe"),
        tr("de développement du logiciel Kardo."),
    };
    // The seven purpose lines fall at y = 80, 98, 116, 134, 152, 170 and 188.
    int y = 80;
    for (int i = 0; i < 7; ++i, y += 18)
        line(this, names[i], purposeLines[i], y, purpose, colors::lime);

    auto* quit = makeButton(this, "Button2", tr("Quitter"), 40, 250, 110, 28);
    auto* menu = makeButton(this, "Button1", tr("Accès au Menu Principal"), 228, 250, 160, 28);
    // The menu button is the default and takes focus, so Enter on a fresh page opens the main
    // menu.
    setDefaultButton(menu);
    setFocusOnShow(menu);
    onClick(menu, &PresentationPage::onOpenMenu);
    onClick(quit, &PresentationPage::onQuit);
    centerOnScreen();
}

// mainMenuState builds the main menu window on first use, so this may be where it is made.
void PresentationPage::onOpenMenu() { mainMenuState(shell_).showWindow(); }

// Quitting goes through close(), so the unsaved-work question in closeEvent applies to the button
// as well.
void PresentationPage::onQuit() { close(); }

void PresentationPage::closeEvent(QCloseEvent* e)
{
    // Unsaved work is not dropped without a question; "Non" keeps the
    // program running.
    bool mayClose = true;
    runGuarded(ctx(), this, [&] { mayClose = mayDropProject(ctx(), this); });
    if (!mayClose) {
        e->ignore();
        return;
    }
    // The base close runs before onClosed_. If setOnClosed gave an empty function, the page closes
    // and nothing more happens.
    KardoForm::closeEvent(e);
    if (onClosed_)
        onClosed_();
}

}  // namespace kardo::ui
