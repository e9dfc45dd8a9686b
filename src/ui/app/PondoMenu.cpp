/*
 * Builds the main menu window of the desktop program and keeps the enabled state of its items in
 * step with the work done. Each item and submenu carries an object name, and every later lookup
 * (item, submenu, setItemEnabled, markFormat) finds it by that name with findChild, so the names
 * given at construction are the keys the rest of the code uses. Every item runs its handler
 * through guarded, which passes it to runGuarded with the shared Context. Other screens call the
 * enabling methods as the project advances. The handlers open, close and reset the screens held in
 * the Context's Screens.
 */
#include "app/PondoMenu.hpp"

#include <QMenuBar>
#include <QVBoxLayout>

#include "app/PondoPresent.hpp"
#include "app/form.hpp"
#include "app/style.hpp"
#include "app/widgets.hpp"
#include "archive/PondoActeur.hpp"
#include "entry/Archive.hpp"
#include "entry/PondoDialogue10.hpp"
#include "entry/PondoDialogue11.hpp"
#include "entry/PondoDialogue12.hpp"
#include "entry/PondoDialogue14.hpp"
#include "entry/PondoDialogue2.hpp"
#include "entry/PondoDialogue8.hpp"
#include "entry/PondoDialogue9.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoIterVar.hpp"
#include "entry/PondoRangs.hpp"
#include "entry/PondoSaisie.hpp"
#include "files/PondoListeFichiers.hpp"
#include "files/Printing.hpp"
#include "files/PondoSauve.hpp"
#include "help/PondoDialogu1.hpp"
#include "help/PondoDialogue13.hpp"
#include "help/PondoDialogue15.hpp"
#include "help/PondoDialogue3.hpp"
#include "help/PondoDialogue4.hpp"
#include "help/PondoDialogue6.hpp"
#include "help/PondoDialogue7.hpp"
#include "weights/Graphic.hpp"
#include "weights/Graphic2.hpp"
#include "weights/PondoDialogue5.hpp"
#include "weights/PondoResultats.hpp"

namespace kardo::ui {

TPondoMenuForm::TPondoMenuForm(Context& ctx) : QMainWindow(nullptr), ctx_(ctx)
{
    setObjectName(QStringLiteral("TPondoMenuForm"));
    const QString caption = QStringLiteral("Menu principal de la méthode Kardo ");
    setWindowTitle(caption);
    setAccessibleName(caption);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* fichier = addMenu(nullptr, "Fichier1", QStringLiteral("&Fichier"));
    addItem(fichier, "Nouveau1", QStringLiteral("&Nouveau"), &TPondoMenuForm::Nouveau1Click);
    addItem(fichier, "Ouvrir1", QStringLiteral("&Ouvrir"), &TPondoMenuForm::Ouvrir1Click);
    addItem(fichier, "Sauver1", QStringLiteral("&Sauver"), &TPondoMenuForm::Sauver1Click);
    fichier->addSeparator()->setObjectName(QStringLiteral("N3"));
    QMenu* imprimer = addMenu(fichier, "Imprimer", QStringLiteral("&Imprimer"));
    addItem(imprimer, "ListedeCritres1", QStringLiteral("Liste des Critères"), &TPondoMenuForm::ListedeCritres1Click);
    addItem(imprimer, "Rsultats1", QStringLiteral("Tableau des Résultats"), &TPondoMenuForm::Rsultats1Click);
    fichier->addSeparator()->setObjectName(QStringLiteral("N4"));
    addItem(fichier, "Sortir1", QStringLiteral("&Quitter"), &TPondoMenuForm::Sortir1Click);

    QMenu* editer = addMenu(nullptr, "Editer1", QStringLiteral("&Editer"));
    addItem(editer, "Ajouter1", QStringLiteral("&Ajouter Acteur"), &TPondoMenuForm::Ajouter1Click);
    addItem(editer, "AfficherArchives1", QStringLiteral("A&fficher Archives"), &TPondoMenuForm::AfficherArchives1Click);

    QMenu* options = addMenu(nullptr, "Recherche1", QStringLiteral("&Options"));
    addItem(options, "Rechercheacteur1", QStringLiteral("&Recherche acteur"), &TPondoMenuForm::Rechercheacteur1Click);
    QMenu* format = addMenu(options, "Format1", QStringLiteral("&Format"));
    addItem(format, "N0Chiffres1", QStringLiteral("0 Chiffres"), &TPondoMenuForm::N0Chiffres1Click);
    addItem(format, "N1Chiffre1", QStringLiteral("1 Chiffre (défaut)"), &TPondoMenuForm::N1Chiffre1Click);
    addItem(format, "N2Chiffresdefaut1", QStringLiteral("2 Chiffres"), &TPondoMenuForm::N2Chiffresdefaut1Click);
    // The three format items are checkable but not grouped, so markFormat sets all three of them
    // itself.
    for (const char* n : {"N0Chiffres1", "N1Chiffre1", "N2Chiffresdefaut1"})
        item(n)->setCheckable(true);
    addItem(options, "ValeurdeZ1", QStringLiteral("&Valeur de Z ..."), &TPondoMenuForm::ValeurdeZ1Click);

    QMenu* resultats = addMenu(nullptr, "Resultats1", QStringLiteral("&Résultats"));
    QMenu* histogramme = addMenu(resultats, "Tableau1", QStringLiteral("&Histogramme"));
    addItem(histogramme, "parcritre1", QStringLiteral("par critère"), &TPondoMenuForm::parcritre1Click);
    addItem(histogramme, "parrang1", QStringLiteral("par rang"), &TPondoMenuForm::parrang1Click);
    addItem(resultats, "Histogramme1", QStringLiteral("&Tableau"), &TPondoMenuForm::Histogramme1Click);

    // About is an action on the bar itself rather than a menu, so it is connected here and not
    // through addItem, which needs a parent menu.
    QAction* about = bar->addAction(QStringLiteral("&A propos de Kardo"));
    about->setObjectName(QStringLiteral("AproposdeKardo1"));
    connect(about, &QAction::triggered, this, [this] { guarded(&TPondoMenuForm::AproposdeKardo1Click); });

    // State at start: the designer's.
    for (const char* n : {"Sauver1", "Imprimer", "Editer1", "Recherche1", "Resultats1"})
        setItemEnabled(n, false);
    // Only the check mark is set here; unlike setFormat, this leaves the store's format untouched.
    markFormat(2);

    // Client area: desktop colour with a thin magenta band under the menu bar.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The client area is fixed at 636 × 412. The window height adds the menu bar's suggested
    // height so that the client keeps its full size.
    client->setFixedSize(636, 412);
    client->setAutoFillBackground(true);
    QPalette p = client->palette();
    p.setColor(QPalette::Window, colors::desktopBackground);
    client->setPalette(p);
    auto* band = new QWidget(client);
    band->setObjectName(QStringLiteral("Bandeau"));
    // The band is 17 pixels high and spans the full width at the top of the client area, just
    // under the menu bar.
    band->setGeometry(0, 0, 636, 17);
    band->setAutoFillBackground(true);
    QPalette bp = band->palette();
    bp.setColor(QPalette::Window, colors::fuchsia);
    band->setPalette(bp);
    setCentralWidget(client);
    setFixedSize(636, 412 + bar->sizeHint().height());
    move(0, 0);
}

QMenu* TPondoMenuForm::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    // A null parent puts the menu on the menu bar; any other parent makes it a submenu.
    QMenu* m = parent != nullptr ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    // The menu's entry action gets the same name, so that enabling the name through item() greys
    // the whole submenu in its parent.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->setTitle(caption);
    return m;
}

QAction* TPondoMenuForm::addItem(QMenu* parent, const char* name, const QString& caption,
                                 void (TPondoMenuForm::*handler)())
{
    QAction* a = parent->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // The lambda captures the member pointer, so one connection shape serves every item.
    connect(a, &QAction::triggered, this, [this, handler] { guarded(handler); });
    return a;
}

void TPondoMenuForm::guarded(void (TPondoMenuForm::*handler)())
{
    // Every menu item and the About action reach their handler only through here.
    runGuarded(ctx_, this, [this, handler] { (this->*handler)(); });
}

QAction* TPondoMenuForm::item(const char* name) const
{
    // A submenu is looked up first, so its name resolves to its entry action. Other names are
    // searched among the window's QAction children, and an unknown name gives null.
    if (QMenu* m = submenu(name))
        return m->menuAction();
    return findChild<QAction*>(QString::fromLatin1(name));
}

QMenu* TPondoMenuForm::submenu(const char* name) const { return findChild<QMenu*>(QString::fromLatin1(name)); }

bool TPondoMenuForm::isItemEnabled(const char* name) const
{
    const QAction* a = item(name);
    // An unknown name counts as disabled.
    return a != nullptr && a->isEnabled();
}

void TPondoMenuForm::setItemEnabled(const char* name, bool enabled)
{
    // An unknown name is silently ignored.
    if (QAction* a = item(name))
        a->setEnabled(enabled);
}

void TPondoMenuForm::markFormat(int digits)
{
    // Exactly one item is checked for 0, 1 or 2; any other value leaves all three unchecked.
    item("N0Chiffres1")->setChecked(digits == 0);
    item("N1Chiffre1")->setChecked(digits == 1);
    item("N2Chiffresdefaut1")->setChecked(digits == 2);
}

void TPondoMenuForm::setFormat(int digits)
{
    markFormat(digits);
    // The digit count also goes to the project store, so the choice reaches the project and not
    // only the menu.
    ctx_.store.setFormat(digits);
}

void TPondoMenuForm::showMenu()
{
    show();
    bringToFront(this);
}

void TPondoMenuForm::criteriaEntryAccepted()
{
    // After criteria entry, Editer, Options, Sauver and Imprimer become available. Z and Résultats
    // wait for whiteTotalConfirmed.
    for (const char* n : {"Editer1", "Recherche1", "Sauver1", "Imprimer"})
        setItemEnabled(n, true);
}

void TPondoMenuForm::whiteTotalConfirmed()
{
    setItemEnabled("ValeurdeZ1", true);
    setItemEnabled("Resultats1", true);
}

// A calculation enables only the printed results table, the item in the Imprimer submenu.
void TPondoMenuForm::weightsCalculated() { setItemEnabled("Rsultats1", true); }

void TPondoMenuForm::browserResults()
{
    setItemEnabled("Resultats1", true);
    setItemEnabled("ValeurdeZ1", true);
}

// Switching the browser to ranks or intervals greys Résultats again, while the Z item stays as it
// was.
void TPondoMenuForm::browserRankOrInterval() { setItemEnabled("Resultats1", false); }

void TPondoMenuForm::projectOpened()
{
    for (const char* n : {"Editer1", "Recherche1", "Sauver1", "Imprimer"})
        setItemEnabled(n, true);
    // The editing items come on for an opened project, but the Z item, the Résultats menu and the
    // printed results stay off until their own events enable them.
    for (const char* n : {"ValeurdeZ1", "Resultats1", "Rsultats1"})
        setItemEnabled(n, false);
}

KardoForm* TPondoMenuForm::dialogue(int n) const
{
    const Screens& s = ctx_.screens;
    // Maps 1..15 to the dialogs held in Screens; any other number gives null, which closeDialogues
    // skips.
    switch (n) {
    case 1: return s.dialogue1;
    case 2: return s.dialogue2;
    case 3: return s.dialogue3;
    case 4: return s.dialogue4;
    case 5: return s.dialogue5;
    case 6: return s.dialogue6;
    case 7: return s.dialogue7;
    case 8: return s.dialogue8;
    case 9: return s.dialogue9;
    case 10: return s.dialogue10;
    case 11: return s.dialogue11;
    case 12: return s.dialogue12;
    case 13: return s.dialogue13;
    case 14: return s.dialogue14;
    case 15: return s.dialogue15;
    default: return nullptr;
    }
}

void TPondoMenuForm::closeForms(std::initializer_list<KardoForm*> forms)
{
    // Each form is closed without a null check, unlike in closeDialogues.
    for (KardoForm* f : forms)
        f->closeForm();
}

void TPondoMenuForm::closeDialogues(int first, int last, int except) const
{
    // Closes in ascending order; a number without a dialog is skipped.
    for (int n = first; n <= last; ++n)
        if (n != except)
            if (KardoForm* d = dialogue(n))
                d->closeForm();
}

void TPondoMenuForm::Nouveau1Click()
{
    Screens& s = ctx_.screens;
    ProjectStore& st = ctx_.store;
    // The results log first: when it cannot be created, the project, the
    // screens and the menus stay as they are (and the project can still be
    // saved).
    s.dialogue5->createLog();
    // 1. Both charts as empty frames, the chart by rank first.
    s.graph2->resetChart();
    // The chart by criterion is reset after the chart by rank, following the order stated above.
    s.graph->resetChart();
    // 2. The placeholder actor.
    st.actorCount = 1;
    // 3. Menu.
    for (const char* n : {"ValeurdeZ1", "Editer1", "Recherche1", "Resultats1", "Rsultats1", "Sauver1", "Imprimer"})
        setItemEnabled(n, false);
    // 5. Format.
    setFormat(1);
    // 6. Z screen.
    s.dialogue5->clearZScreen();
    // 7. Archive and working ranking.
    st.clearArchive();
    // The archive is cleared before the working ranking, and both are cleared before the lists
    // that display them.
    st.clearWorking();
    // 8. Lists.
    s.rangs->clearTable();
    s.archive->clearList();
    s.acteur->clearLists();
    s.resultats->clearTable();
    s.intervalle->clearTable();
    // 9. Criteria.
    st.clearCriteria();
    // 10. The placeholder actor's line in the browser.
    s.acteur->addActorLine("   ");
    // 11. Screens closed.
    closeForms({s.intervalle, s.saisie, s.rangs, s.resultats, s.graph, s.graph2, s.archive, s.listeFichiers, s.acteur});
    // All fifteen dialogs are closed here, after the screens.
    closeDialogues(1, 15);
    // 12. Criteria entry.
    s.saisie->startEntry();
}

void TPondoMenuForm::Ouvrir1Click()
{
    Screens& s = ctx_.screens;
    // The file list is left out of the closing because it is the screen shown next.
    closeForms({s.saisie, s.rangs, s.intervalle, s.resultats, s.graph, s.graph2, s.archive, s.acteur});
    closeDialogues(1, 15);
    s.listeFichiers->showForm();
}

void TPondoMenuForm::Sauver1Click() { ctx_.screens.sauver->showForm(); }

void TPondoMenuForm::ListedeCritres1Click() { printCriteriaList(ctx_); }

void TPondoMenuForm::Rsultats1Click() { printResultsReport(ctx_); }

// Quitter closes the screens and dialogs 1 to 14, then hides this window rather than ending the
// program. The reminder is shown with the presentation screen passed as its owner.
void TPondoMenuForm::Sortir1Click()
{
    Screens& s = ctx_.screens;
    closeForms({s.intervalle, s.saisie, s.rangs, s.resultats, s.graph, s.graph2, s.archive, s.listeFichiers, s.acteur});
    closeDialogues(1, 14);
    hide();
    ctx_.messages.message(s.present, QStringLiteral("N'oubliez pas de sauver vos données"));
}

void TPondoMenuForm::Ajouter1Click()
{
    Screens& s = ctx_.screens;
    // The rank columns are cleared for the current criteria count before the actor-name dialog
    // opens.
    s.rangs->clearRankColumns(ctx_.store.criteriaCount);
    // The archive list and the actor browser stay open here. Dialog 10 is excluded from the
    // closing and is then emptied and shown.
    closeForms({s.intervalle, s.saisie, s.rangs, s.resultats, s.graph, s.graph2, s.listeFichiers});
    closeDialogues(1, 14, 10);
    s.dialogue10->clearName();
    s.dialogue10->showForm();
}

void TPondoMenuForm::AfficherArchives1Click() { ctx_.screens.archive->showForm(); }

void TPondoMenuForm::Rechercheacteur1Click() { ctx_.screens.acteur->showForm(); }

void TPondoMenuForm::ValeurdeZ1Click() { ctx_.screens.dialogue5->showForm(); }

void TPondoMenuForm::parcritre1Click()
{
    // The interval screen is closed before the chart by criterion is shown, with the Z dialog
    // opened first.
    ctx_.screens.intervalle->closeForm();
    ctx_.screens.dialogue5->showForm();
    ctx_.screens.graph->showForm();
}

void TPondoMenuForm::parrang1Click()
{
    // The same as parcritre1Click, but with the chart by rank.
    ctx_.screens.intervalle->closeForm();
    ctx_.screens.dialogue5->showForm();
    ctx_.screens.graph2->showForm();
}

void TPondoMenuForm::Histogramme1Click()
{
    // Shows the results table, the item captioned &Tableau, with the Z dialog opened after it.
    ctx_.screens.intervalle->closeForm();
    ctx_.screens.resultats->showForm();
    ctx_.screens.dialogue5->showForm();
}

void TPondoMenuForm::AproposdeKardo1Click() { ctx_.screens.dialogue1->showForm(); }

}  // namespace kardo::ui
