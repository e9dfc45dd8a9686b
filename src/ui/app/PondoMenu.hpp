#pragma once
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <initializer_list>

#include "app/context.hpp"

namespace kardo::ui {

class KardoForm;

// The main menu window: the menu tree, the enabling of its items event by
// event, the Format and "Quitter".
class TPondoMenuForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TPondoMenuForm(Context& ctx);

    void showMenu();

    // Items and submenus by name; a submenu's enabled state is that of its
    // entry in the parent menu.
    QAction* item(const char* name) const;
    QMenu* submenu(const char* name) const;
    bool isItemEnabled(const char* name) const;
    void setItemEnabled(const char* name, bool enabled);

    // The Format: one check mark, DecimalDigits and DecimalScale set together.
    void setFormat(int digits);
    void markFormat(int digits);

    // Enabling events.
    void criteriaEntryAccepted();
    void whiteTotalConfirmed();
    void weightsCalculated();
    void browserResults();
    void browserRankOrInterval();
    void projectOpened();

    // Handlers.
    void Nouveau1Click();
    void Ouvrir1Click();
    void Sauver1Click();
    void ListedeCritres1Click();
    void Rsultats1Click();
    void Sortir1Click();
    void Ajouter1Click();
    void AfficherArchives1Click();
    void Rechercheacteur1Click();
    void N0Chiffres1Click() { setFormat(0); }
    void N1Chiffre1Click() { setFormat(1); }
    void N2Chiffresdefaut1Click() { setFormat(2); }
    void ValeurdeZ1Click();
    void parcritre1Click();
    void parrang1Click();
    void Histogramme1Click();
    void AproposdeKardo1Click();

    // Dialog TPondoDialogueNBoite, n = 1..15.
    KardoForm* dialogue(int n) const;
    static void closeForms(std::initializer_list<KardoForm*> forms);
    // Closes dialogs first..last, leaving out `except` (0 for none).
    void closeDialogues(int first, int last, int except = 0) const;

private:
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);
    QAction* addItem(QMenu* parent, const char* name, const QString& caption, void (TPondoMenuForm::*handler)());
    void guarded(void (TPondoMenuForm::*handler)());

    Context& ctx_;
};

}  // namespace kardo::ui
