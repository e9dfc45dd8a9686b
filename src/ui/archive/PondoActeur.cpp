/*
 * Builds the archive browser window: three stacked list boxes for actors, iterations and variants,
 * each under a caption with its maximum shown beneath, plus "Rang" beside the iteration list,
 * "Interv." and "Résult." beside the variant list, and a raised bottom panel holding "Fermer". The
 * lists are filled from outside through addActorLine and emptied together by clearLists; the only
 * button connected here is "Fermer", which closes the form.
 */
#include "archive/PondoActeur.hpp"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include "app/style.hpp"
#include "app/widgets.hpp"

namespace kardo::ui {

namespace {
LineListBox* makeList(QWidget* parent, const char* name, QLabel* label, int x, int y, int w, int h)
{
    auto* l = new LineListBox(parent, name, 16);
    // Each list takes its caption's text as its accessible name, so a screen reader announces the
    // list by the words printed above it.
    l->setAccessibleName(label->text());
    l->setGeometry(x, y, w, h);
    return l;
}
}  // namespace

TPondoActeurForm::TPondoActeurForm(Context& ctx)
    : KardoForm(ctx, "TPondoActeurForm",
                QStringLiteral("Liste des acteurs, iterations et variantes dans les archives"), 116, 384, true)
{
    QLabel* la = makeLabel(this, "Label1", QStringLiteral("Liste  Acteurs"), 6, 4);
    makeLabel(this, "Label2", QStringLiteral("(max 50)"), 6, 18);
    actors_ = makeList(this, "ListActeursActeur", la, 6, 34, 104, 100);
    QLabel* li = makeLabel(this, "Label3", QStringLiteral("Liste   Itérations"), 6, 140);
    makeLabel(this, "Label4", QStringLiteral("(max 20)"), 6, 154);
    iterations_ = makeList(this, "ListIterationsActeur", li, 6, 170, 50, 70);
    makeButton(this, "Button3", QStringLiteral("Rang"), 60, 190, 50, 25);
    QLabel* lv = makeLabel(this, "Label5", QStringLiteral("Liste   Variantes"), 6, 246);
    makeLabel(this, "Label6", QStringLiteral("(max 10)"), 6, 260);
    variants_ = makeList(this, "ListVarianteActeur", lv, 6, 276, 50, 60);
    makeButton(this, "Button5", QStringLiteral("Interv."), 60, 280, 50, 25);
    makeButton(this, "Button6", QStringLiteral("Résult."), 60, 310, 50, 25);

    auto* bottom = new QFrame(this);
    nameControl(bottom, "PanneauBasActeur");
    bottom->setFrameShape(QFrame::Panel);
    bottom->setFrameShadow(QFrame::Raised);
    // Fixed pixel layout in a 116 by 384 form: the panel takes the last 40 pixels, from 344 down
    // to the bottom edge.
    bottom->setGeometry(0, 344, 116, 40);
    auto* fermer = makeButton(bottom, "Button1", QStringLiteral("Fermer"), 20, 8, 76, 25);
    onClick(fermer, &TPondoActeurForm::Button1Click);
    // Near the right edge of the main window.
    move(660, 40);
}

void TPondoActeurForm::clearLists()
{
    variants_->clearLines();
    iterations_->clearLines();
    actors_->clearLines();
}

void TPondoActeurForm::addActorLine(const std::string& name) { actors_->addLine(name); }

}  // namespace kardo::ui
