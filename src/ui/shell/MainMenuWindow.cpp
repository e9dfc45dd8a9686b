#include "shell/MainMenuWindow.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

#include "archive/ActorBrowser.hpp"
#include "cardtable/CardTableScreen.hpp"
#include "entry/CriteriaListWindow.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "files/ExportDialog.hpp"
#include "files/OpenProjectDialog.hpp"
#include "files/SaveProjectDialog.hpp"
#include "help/AboutBox.hpp"
#include "help/HelpWindow.hpp"
#include "kit/form.hpp"
#include "kit/printing.hpp"
#include "kit/report_pdf.hpp"
#include "kit/style.hpp"
#include "kit/unsaved.hpp"
#include "kit/widgets.hpp"
#include "shell/PresentationPage.hpp"
#include "shell/workflow.hpp"
#include "weights/ActorsSummaryWindow.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "weights/ZScreen.hpp"

namespace kardo::ui {

MainMenuWindow::MainMenuWindow(Shell& shell)
    : QMainWindow(nullptr), shell_(shell), ctx_(shell.ctx), screens_(shell.screens), state_(shell.ctx.store, this)
{
    shell_.builtMenuState = &state_;
    setObjectName(QStringLiteral("TPondoMenuForm"));
    const QString caption = tr("Menu principal de la méthode Kardo ");
    setWindowTitle(caption);
    setAccessibleName(caption);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    MenuActions& a = state_.actions();

    QMenu* fichier = addMenu(nullptr, "Fichier1", tr("&Fichier"));
    QAction* nouveau = addItem(fichier, "Nouveau1", tr("&Nouveau"), [this] { onNewProject(); });
    QAction* ouvrir = addItem(fichier, "Ouvrir1", tr("&Ouvrir"), [this] { onOpen(); });
    a.save = addItem(fichier, "Sauver1", tr("&Sauver"), [this] { onSave(); });
    a.exportWeights = addItem(fichier, "ExporterPoids1", tr("&Exporter les poids…"), [this] { onExportWeights(); });
    a.exportReportPdf =
        addItem(fichier, "ExporterRapportPdf1", tr("Exporter le rapport en &PDF…"), [this] { onExportReportPdf(); });
    fichier->addSeparator()->setObjectName(QStringLiteral("N3"));
    QMenu* imprimer = addMenu(fichier, "Imprimer", tr("&Imprimer"));
    a.printMenu = imprimer->menuAction();
    addItem(imprimer, "ListedeCritres1", tr("&Liste des Critères"), [this] { onPrintCriteria(); });
    a.printResults = addItem(imprimer, "Rsultats1", tr("&Tableau des Résultats"), [this] { onPrintResults(); });
    fichier->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction* quitter = addItem(fichier, "Sortir1", tr("&Quitter"), [this] { onQuit(); });
    // The usual keys, shown in the menu. They answer in every window of the
    // program while this one is shown (a text field has no use for them);
    // a message box still blocks them, and a disabled item stays silent.
    const std::pair<QAction*, QKeyCombination> keys[] = {{nouveau, Qt::CTRL | Qt::Key_N},
                                                         {ouvrir, Qt::CTRL | Qt::Key_O},
                                                         {a.save, Qt::CTRL | Qt::Key_S},
                                                         {quitter, Qt::CTRL | Qt::Key_Q}};
    for (const auto& [action, key] : keys) {
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::ApplicationShortcut);
    }

    QMenu* editer = addMenu(nullptr, "Editer1", tr("&Editer"));
    a.editMenu = editer->menuAction();
    addItem(editer, "Ajouter1", tr("&Ajouter Acteur"), [this] { onAddActor(); });
    addItem(editer, "AfficherArchives1", tr("A&fficher Archives"), [this] { onShowCriteria(); });
    QAction* cardTable = addItem(editer, "TableCartes1", tr("&Table des cartes"), [this] { onCardTable(); });
    // Enabled while the rank screen could be reached: a ranking in hand.
    const auto followRanking = [this, cardTable] {
        cardTable->setEnabled(CardTableScreen::rankingInHand(ctx_.store));
    };
    connect(editer, &QMenu::aboutToShow, this, followRanking);
    connect(ctx_.events.get(), &ProjectEvents::archiveChanged, this, followRanking);
    followRanking();

    QMenu* options = addMenu(nullptr, "Recherche1", tr("&Options"));
    a.optionsMenu = options->menuAction();
    addItem(options, "Rechercheacteur1", tr("&Recherche acteur"), [this] { onBrowse(); });
    QMenu* format = addMenu(options, "Format1", tr("&Format"));
    a.formatDigits[0] = addItem(format, "N0Chiffres1", tr("&0 Chiffres"), [this] { onFormat(0); });
    a.formatDigits[1] = addItem(format, "N1Chiffre1", tr("&1 Chiffre (défaut)"), [this] { onFormat(1); });
    a.formatDigits[2] = addItem(format, "N2Chiffresdefaut1", tr("&2 Chiffres"), [this] { onFormat(2); });
    for (QAction* digits : a.formatDigits)
        digits->setCheckable(true);
    a.zValue = addItem(options, "ValeurdeZ1", tr("&Valeur de Z ..."), [this] { onZValue(); });

    QMenu* resultats = addMenu(nullptr, "Resultats1", tr("&Résultats"));
    a.resultsMenu = resultats->menuAction();
    QMenu* histogramme = addMenu(resultats, "Tableau1", tr("&Histogramme"));
    a.charts = histogramme->menuAction();
    addItem(histogramme, "parcritre1", tr("par &critère"), [this] { onChartByCriterion(); });
    addItem(histogramme, "parrang1", tr("par &rang"), [this] { onChartByRank(); });
    a.resultsTable = addItem(resultats, "Histogramme1", tr("&Tableau"), [this] { onResultsTable(); });
    resultats->addSeparator()->setObjectName(QStringLiteral("N5"));
    a.actorsSummary =
        addItem(resultats, "SyntheseActeurs1", tr("&Synthèse des acteurs"), [this] { onActorsSummary(); });

    QAction* about = bar->addAction(tr("&A propos de Kardo"));
    about->setObjectName(QStringLiteral("AproposdeKardo1"));
    connect(about, &QAction::triggered, this, [this] { guarded([this] { onAbout(); }); });

    // State at start: the designer's.
    for (QAction* item : {a.save, a.printMenu, a.editMenu, a.optionsMenu, a.resultsMenu})
        item->setEnabled(false);
    // Export follows "Sauver", the PDF report "Tableau des Résultats"; the
    // summary needs a stored variant.
    for (QAction* item : {a.exportWeights, a.exportReportPdf, a.actorsSummary})
        item->setEnabled(false);
    state_.markFormat(2);

    // Client area: desktop colour with a thin magenta band under the menu bar.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(636, 412);
    client->setAutoFillBackground(true);
    setColour(client, QPalette::Window, colors::desktopBackground);
    auto* band = new QWidget(client);
    band->setObjectName(QStringLiteral("Bandeau"));
    band->setGeometry(0, 0, 636, 17);
    band->setAutoFillBackground(true);
    setColour(band, QPalette::Window, colors::fuchsia);
    setCentralWidget(client);
    setFixedSize(636, 412 + bar->sizeHint().height());
    move(0, 0);

    // F10, from any window of the program, reaches the menu bar: this
    // window comes to the front with its first menu open, to be walked with
    // the arrow keys and the underlined letters.
    auto* toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    toMenuBar->setObjectName(QStringLiteral("RaccourciMenu"));
    toMenuBar->setContext(Qt::ApplicationShortcut);
    connect(toMenuBar, &QShortcut::activated, this, [this] { openMenuBar(); });
}

void MainMenuWindow::openMenuBar()
{
    if (!isVisible())
        return;
    bringToFront(this);
    QMenuBar* bar = menuBar();
    for (QAction* first : bar->actions()) {
        if (first->isEnabled() && first->isVisible()) {
            bar->setActiveAction(first);
            return;
        }
    }
}

QMenu* MainMenuWindow::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* m = parent != nullptr ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->setTitle(caption);
    return m;
}

template <typename F>
QAction* MainMenuWindow::addItem(QMenu* parent, const char* name, const QString& caption, F handler)
{
    QAction* a = parent->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, handler] { guarded(handler); });
    return a;
}

void MainMenuWindow::guarded(const std::function<void()>& handler) { runGuarded(ctx_, this, handler); }

QAction* MainMenuWindow::item(const char* name) const
{
    if (QMenu* m = submenu(name))
        return m->menuAction();
    return findChild<QAction*>(QString::fromLatin1(name));
}

QMenu* MainMenuWindow::submenu(const char* name) const { return findChild<QMenu*>(QString::fromLatin1(name)); }

bool MainMenuWindow::isItemEnabled(const char* name) const
{
    const QAction* a = item(name);
    return a != nullptr && a->isEnabled();
}

QWidget* MainMenuWindow::questionParent()
{
    // The window the key was pressed in: the keyboard goes back there when
    // the question is answered "Non".
    QWidget* active = QApplication::activeWindow();
    return active != nullptr && active->isVisible() ? active : this;
}

void MainMenuWindow::onNewProject()
{
    if (!mayDropProject(ctx_, questionParent()))
        return;
    workflow::newProject(shell_);
}

void MainMenuWindow::onOpen()
{
    // Asked before anything changes: "Non" leaves every window as it was.
    if (!mayDropProject(ctx_, questionParent()))
        return;
    workflow::closeScreens(shell_, {screens_.openDialog});
    screens_.openDialog->showAgreed();
}

void MainMenuWindow::onSave() { screens_.saveDialog->showForm(); }

void MainMenuWindow::onExportWeights()
{
    const ZFields zFields = screens_.zEntry->fields();
    const ZMode zMode = screens_.zEntry->mode();
    screens_.exportDialog->prepare(zFields, zMode, state_.hasCurrentVariant());
    screens_.exportDialog->showForm();
}

void MainMenuWindow::onPrintCriteria() { printCriteriaList(ctx_); }

void MainMenuWindow::onPrintResults()
{
    // The rows are the lines that the results table holds at this moment.
    const std::vector<std::string> table = screens_.results->tableLines();
    printResultsReport(ctx_, table, screens_.zEntry->calculationFailure());
}

void MainMenuWindow::onExportReportPdf()
{
    // The rows are the lines that the results table holds at this moment.
    const std::vector<std::string> table = screens_.results->tableLines();
    exportResultsReportPdf(ctx_, questionParent(), table, screens_.zEntry->calculationFailure());
}

void MainMenuWindow::onQuit()
{
    if (!mayDropProject(ctx_, questionParent()))
        return;
    // The criteria help stays where it is.
    workflow::closeScreens(shell_, {screens_.criteriaHelp.ifBuilt()});
    hide();
    ctx_.messages.message(screens_.present, tr("N'oubliez pas de sauver vos données"));
}

void MainMenuWindow::onAddActor() { workflow::addActor(shell_); }

void MainMenuWindow::onShowCriteria() { screens_.criteriaList->showForm(); }

void MainMenuWindow::onBrowse() { screens_.browser->showForm(); }

void MainMenuWindow::onFormat(int digits)
{
    state_.setFormat(digits);
    // The card table shows its weights in the Format in force.
    if (CardTableScreen* table = screens_.cardTable.ifBuilt())
        table->refreshWeights();
}

void MainMenuWindow::onCardTable() { screens_.cardTable->openInHand(); }

void MainMenuWindow::onZValue() { screens_.zEntry->showForm(); }

void MainMenuWindow::onChartByCriterion()
{
    screens_.whiteCards->closeForm();
    screens_.zEntry->showBehind();
    screens_.chartByCriterion->showForm();
    screens_.chartByCriterion->bringToFrontOnceShown();
}

void MainMenuWindow::onChartByRank()
{
    screens_.whiteCards->closeForm();
    screens_.zEntry->showBehind();
    screens_.chartByRank->showForm();
    screens_.chartByRank->bringToFrontOnceShown();
}

void MainMenuWindow::onResultsTable()
{
    screens_.whiteCards->closeForm();
    // The Z screen ends in front and active, over the results.
    screens_.results->showBehind();
    screens_.zEntry->showForm();
    screens_.zEntry->bringToFrontOnceShown();
}

void MainMenuWindow::onActorsSummary()
{
    screens_.actorsSummary->prepare();
    screens_.actorsSummary->showForm();
}

void MainMenuWindow::onAbout() { screens_.about->showForm(); }

// Closing the window from its title bar is "Quitter": the same question,
// the same closing list and reminder; the window stays when the answer is
// "Non".
void MainMenuWindow::closeEvent(QCloseEvent* e)
{
    e->ignore();
    guarded([this] { onQuit(); });
}

}  // namespace kardo::ui
