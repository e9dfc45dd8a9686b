#pragma once
// The state of the main menu: which items can be used and which Format
// carries the check mark. Screens report what happened; the enabling table
// lives here, once.
class QAction;
class QWidget;

namespace kardo {
class ProjectStore;
}

namespace kardo::ui {

// The items of the main menu whose state changes, by role. A submenu is its
// entry in the menu above it. The object names are those of the items.
struct MenuActions {
    QAction* save = nullptr;             // Sauver1 "&Sauver"
    QAction* exportWeights = nullptr;    // ExporterPoids1 "Exporter les poids…", enabled with "Sauver"
    QAction* printMenu = nullptr;        // Imprimer "&Imprimer"
    QAction* printResults = nullptr;     // Rsultats1 "Tableau des Résultats"
    QAction* exportReportPdf = nullptr;  // ExporterRapportPdf1 "Exporter le rapport en PDF…", usable exactly
                                         // when "Imprimer" > "Tableau des Résultats" is
    QAction* editMenu = nullptr;         // Editer1 "&Editer"
    QAction* optionsMenu = nullptr;      // Recherche1 "&Options"
    QAction* zValue = nullptr;           // ValeurdeZ1 "&Valeur de Z ..."
    QAction* resultsMenu = nullptr;      // Resultats1 "&Résultats"
    QAction* charts = nullptr;           // Tableau1 "&Histogramme"
    QAction* resultsTable = nullptr;     // Histogramme1 "&Tableau"
    QAction* actorsSummary = nullptr;    // SyntheseActeurs1 "Synthèse des acteurs"
    QAction* formatDigits[3] = {};       // N0Chiffres1, N1Chiffre1, N2Chiffresdefaut1
};

// What changes the enabling of the menu items.
enum class MenuEvent {
    NewProject,             // "Nouveau"
    CriteriaAccepted,       // "Fin Saisie" accepted
    WhiteTotalConfirmed,    // the total of white cards confirmed
    WeightsCalculated,      // weights calculated by "Afficher" of the Z screen
    BrowserResults,         // the browser's "Résult."
    BrowserRankOrInterval,  // the browser's "Rang" or "Interv."
    ProjectOpened,          // a project file loaded
};

class MenuState {
public:
    MenuState(ProjectStore& store, QWidget* window) : store_(store), window_(window) {}

    MenuActions& actions() { return actions_; }
    const MenuActions& actions() const { return actions_; }

    void report(MenuEvent event);
    // The Format: one check mark, DecimalDigits and DecimalScale set together.
    void setFormat(int digits);
    // The check mark alone.
    void markFormat(int digits);
    // Whether the working ranking is a whole variant whose weights can be
    // calculated (the results table and charts can be used).
    bool hasCurrentVariant() const { return resultViews_; }
    // Shows the main menu window above the others.
    void showWindow();

private:
    // "&Résultats" holds the views of the last results ("&Histogramme",
    // "&Tableau") and "Synthèse des acteurs", which needs only a stored
    // variant: the menu is open when either can be used.
    void setResultViews(bool enabled);
    void refreshResultsMenu(bool projectReset);
    // "Exporter le rapport en PDF…" follows "Tableau des Résultats" and the
    // "Imprimer" menu above it.
    void refreshReportPdf();

    ProjectStore& store_;
    QWidget* window_;
    MenuActions actions_;
    bool resultViews_ = false;
};

}  // namespace kardo::ui
