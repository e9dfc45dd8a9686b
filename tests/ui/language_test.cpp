// The language of the interface. Run twice by ctest: under French regional
// settings and under English ones (LANG=en_US.UTF-8), each run installing
// the language those settings choose, as pondo does.
//
// Checked: the rule that reads the settings; Qt's own texts (a text field's
// context menu) in the chosen language; every text of every screen
// (captions, labels, buttons, menus, tool tips, accessible names, and what
// the steps of an interview put into lists, fields and choice boxes) and the
// messages a user meets on the way, without a French word under English
// settings. The same walk under French settings must find French on every
// screen, and in each text the steps put there, so that the English run
// cannot pass by seeing nothing. And every menu item with a mnemonic of its
// own, in either language.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>

#include "app/PondoMenu.hpp"
#include "app/PondoPresent.hpp"
#include "entry/PondoDialogue11.hpp"
#include "entry/PondoDialogue12.hpp"
#include "entry/PondoDialogue2.hpp"
#include "entry/PondoDialogue8.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoRangs.hpp"
#include "entry/PondoSaisie.hpp"
#include "support/harness.hpp"
#include "support/language.hpp"
#include "text/language.hpp"
#include "weights/Synthese.hpp"

using kardo::test::Harness;
using kardo::text::Language;

namespace {

bool english() { return kardo::test::expectedLanguage() == Language::English; }

// French words and letters that no English text of Kardo holds. Numbers,
// codes and the words both languages share (Format, Information, Options,
// Code, Archives) are not in it.
const QRegularExpression& frenchText()
{
    static const QRegularExpression re(
        QStringLiteral("[àâçéèêëîïôûùüœ«»]|\\b(de|des|du|le|la|les|et|est|un|une|pour|sur|dans|avec|ou|au|aux|par|"
                       "Fermer|Continuer|Aide|Oui|Non(?!-)|Saisie|Saisir|Valeur|Poids|Tableau|Rangs?|Acteurs?|"
                       "Variantes?|Quitter|Fichiers?|Ouvrir|Sauver|Imprimer|Editer|Ajouter|Afficher|Recherche|"
                       "Chiffres?|Histogramme|Liste|cartes?|blanches?|Enregistrer|Actualiser|Exemple|Exporter|"
                       "Annuler|Choisir|Remplir|Numéro|Logiciel|Nombre|Introduire|Itération|Erreur|tous|toutes|"
                       "Calculs|Groupe|Moyenne|Graphique|Intervalles?|Barre|Trait|Synthese)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

void collectMenu(const QMenu* menu, const QString& where, QStringList& out)
{
    out << where + QStringLiteral(" menu: ") + menu->title();
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu() != nullptr)
            collectMenu(a->menu(), where, out);
        else
            out << where + QStringLiteral(" item: ") + a->text();
        if (!a->toolTip().isEmpty() && a->toolTip() != a->text())
            out << where + QStringLiteral(" tool tip: ") + a->toolTip();
    }
}

// Every text a screen shows or speaks, each prefixed by where it is.
QStringList screenTexts(QWidget* screen)
{
    const QString name = screen->objectName();
    QStringList out{name + QStringLiteral(" caption: ") + screen->windowTitle(),
                    name + QStringLiteral(" accessible name: ") + screen->accessibleName()};
    for (const QWidget* w : screen->findChildren<QWidget*>()) {
        const QString where = name + QLatin1Char('/') + w->objectName();
        if (!w->accessibleName().isEmpty())
            out << where + QStringLiteral(" accessible name: ") + w->accessibleName();
        if (!w->toolTip().isEmpty())
            out << where + QStringLiteral(" tool tip: ") + w->toolTip();
        if (const auto* l = qobject_cast<const QLabel*>(w))
            out << where + QStringLiteral(" label: ") + l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            out << where + QStringLiteral(" button: ") + b->text();
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (!e->placeholderText().isEmpty())
                out << where + QStringLiteral(" placeholder: ") + e->placeholderText();
            // What a step wrote into the field, as the user reads it.
            if (!e->text().isEmpty())
                out << where + QStringLiteral(" text: ") + e->text();
        }
        if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int row = 0; row < list->count(); ++row)
                out << where + QStringLiteral(" row %1: ").arg(row) + list->item(row)->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                out << where + QStringLiteral(" choice %1: ").arg(i) + combo->itemText(i);
    }
    if (const auto* m = qobject_cast<const kardo::ui::TPondoMenuForm*>(screen))
        for (const QAction* a : m->menuBar()->actions()) {
            if (a->menu() != nullptr)
                collectMenu(a->menu(), name, out);
            else
                out << name + QStringLiteral(" item: ") + a->text();
        }
    return out;
}

QStringList french(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        if (frenchText().match(t.mid(t.indexOf(QLatin1String(": ")) + 2)).hasMatch())
            found << t;
    return found;
}

// The letter a caption's "&" underlines, in lower case ("&&" is a plain
// "&"); empty when there is none.
QString mnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// The items of one menu, then of each of its submenus: every item with a
// mnemonic, none taken twice in the same menu. `captions` receives each
// item's caption by its objectName.
void checkMnemonics(const QString& where, const QList<QAction*>& items, QStringList& faults,
                    std::map<QString, QString>& captions)
{
    std::map<QString, QString> taken;
    for (const QAction* a : items) {
        if (a->isSeparator())
            continue;
        const QString item = where + QStringLiteral(" > ") + a->text();
        captions[a->objectName()] = a->text();
        const QString key = mnemonicOf(a->text());
        if (key.isEmpty())
            faults << item + QStringLiteral(": no mnemonic");
        else if (const auto other = taken.find(key); other != taken.end())
            faults << item + QStringLiteral(": the mnemonic of \"") + other->second + QLatin1Char('"');
        else
            taken[key] = a->text();
        if (a->menu() != nullptr)
            checkMnemonics(item, a->menu()->actions(), faults, captions);
    }
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void ruleOfTheRegionalSettings_data();
    void ruleOfTheRegionalSettings();
    void languageNames();
    void qtOwnTextsFollowTheLanguage();
    void everyScreenInTheLanguage();
    void textsOfAnInterviewInTheLanguage();
    void messagesMetOnTheWayInTheLanguage();
    void everyMenuItemHasItsOwnMnemonic();
    void nothingCut();
};

void LanguageTest::ruleOfTheRegionalSettings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("english");
    QTest::newRow("nothing set") << "" << "" << "" << "" << false;
    QTest::newRow("LANG English") << "" << "" << "" << "en_US.UTF-8" << true;
    QTest::newRow("LANG plain en") << "" << "" << "" << "en" << true;
    QTest::newRow("LANG French") << "" << "" << "" << "fr_FR.UTF-8" << false;
    QTest::newRow("LANG German: French") << "" << "" << "" << "de_DE.UTF-8" << false;
    QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "en_GB.UTF-8" << "fr_FR.UTF-8" << true;
    QTest::newRow("LC_ALL before LC_MESSAGES") << "" << "fr_FR.UTF-8" << "en_GB.UTF-8" << "en_US.UTF-8" << false;
    QTest::newRow("LC_ALL English") << "" << "en_GB.UTF-8" << "" << "fr_FR.UTF-8" << true;
    QTest::newRow("LANGUAGE first entry") << "en:fr" << "" << "" << "fr_FR.UTF-8" << true;
    QTest::newRow("LANGUAGE first entry French") << "fr:en" << "" << "" << "en_US.UTF-8" << false;
    QTest::newRow("LANGUAGE before LC_ALL") << "en_GB" << "fr_FR.UTF-8" << "" << "" << true;
    QTest::newRow("LANGUAGE ignored under C") << "en" << "C" << "" << "fr_FR.UTF-8" << false;
    QTest::newRow("LANGUAGE ignored under C.UTF-8") << "en" << "C.UTF-8" << "" << "" << false;
    QTest::newRow("LANGUAGE ignored under POSIX") << "en" << "" << "" << "POSIX" << false;
    QTest::newRow("LANGUAGE ignored without a locale") << "en" << "" << "" << "" << false;
}

void LanguageTest::ruleOfTheRegionalSettings()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(bool, english);
    const Language chosen = kardo::text::languageFromSettings(language.toStdString(), lcAll.toStdString(),
                                                              lcMessages.toStdString(), lang.toStdString());
    QCOMPARE(chosen == Language::English, english);
}

void LanguageTest::languageNames()
{
    QCOMPARE(kardo::text::languageNamed("en"), std::optional<Language>(Language::English));
    QCOMPARE(kardo::text::languageNamed("fr"), std::optional<Language>(Language::French));
    for (const char* refused : {"", "EN", "english", "de", "en_US", "fr "})
        QVERIFY2(!kardo::text::languageNamed(refused), refused);
}

// The context menu of a text field, as a right click opens it.
void LanguageTest::qtOwnTextsFollowTheLanguage()
{
    QLineEdit edit;
    edit.setText(QStringLiteral("abc"));
    edit.selectAll();
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    const QStringList expected = english() ? QStringList{QStringLiteral("Copy"), QStringLiteral("Paste")}
                                           : QStringList{QStringLiteral("Copier"), QStringLiteral("Coller")};
    for (const QString& e : expected)
        QVERIFY2(items.contains(e), qPrintable(items.join(QLatin1String(", "))));
}

void LanguageTest::everyScreenInTheLanguage()
{
    Harness h;
    const auto& screens = h.app().creationOrder();
    QCOMPARE(screens.size(), std::size_t(30));
    QStringList withFrench;
    for (QWidget* screen : screens) {
        const QStringList found = french(screenTexts(screen));
        if (english())
            withFrench << found;
        else if (found.isEmpty())
            withFrench << screen->objectName() + QStringLiteral(": no French text found");
    }
    QVERIFY2(withFrench.isEmpty(), qPrintable(withFrench.join(QLatin1Char('\n'))));
    if (english()) {
        QCOMPARE(h.screens().menu->windowTitle(), QStringLiteral("Main menu of the Kardo method "));
        QCOMPARE(h.screens().present->findChild<QPushButton*>(QStringLiteral("Button1"))->text(),
                 QStringLiteral("Go to the Main Menu"));
    } else {
        QCOMPARE(h.screens().menu->windowTitle(), QStringLiteral("Menu principal de la méthode Kardo "));
    }
}

// What the steps of an interview put on the screens: the rank and
// white-card tables with their gap lines, the Z screen with its error
// indicator, the results table, the charts' headers and the summary of the
// actors with its all-actors group. Criteria and actor are given English
// names, so that any French found is the program's own.
void LanguageTest::textsOfAnInterviewInTheLanguage()
{
    Harness h;
    auto& s = h.screens();
    QStringList texts;
    const auto gather = [&] {
        for (QWidget* screen : h.app().creationOrder())
            texts << screenTexts(screen);
    };
    h.click(s.present, "Button1");
    h.newProjectWithCriteria({{QStringLiteral("Cost"), QStringLiteral("C"), QStringLiteral("1")},
                              {QStringLiteral("Noise"), QStringLiteral("N"), QStringLiteral("2")},
                              {QStringLiteral("Safety"), QStringLiteral("S"), QStringLiteral("3")}});
    h.identifyActor(QStringLiteral("Smith"));
    auto* ranks = h.find<QListWidget>(s.ranks, "ListBox1");
    for (int row = 0; row < 3; ++row) {
        ranks->setCurrentRow(row);
        h.click(s.ranks, "Button1");
        h.type(s.rankDialog, "EditerRangDialogue8", QString::number(row + 1));
        h.click(s.rankDialog, "BoutonContinueDialogue8");
    }
    h.click(s.ranks, "BoutonContinuerPanneauBasRangs");
    h.click(s.furtherRankings, "BoutonNonDialogue2");
    QVERIFY(s.whiteCards->isVisible());
    gather();  // the gap lines still without a count

    h.click(s.whiteCards, "BoutonContinuePanneauBasIntervalle");
    h.type(s.whiteCardTotal, "Edit1", QStringLiteral("0"));
    h.click(s.whiteCardTotal, "Button1");
    h.click(s.furtherVariants, "CancelBtn");
    // A Z that does not read: the indicator speaks, the weights come for 1.
    h.showWeightsForZ(QStringLiteral("x"));
    h.menu("Histogramme1");
    h.menu("parcritre1");
    h.menu("parrang1");
    h.menu("SyntheseActeurs1");
    h.type(s.actorsSummary, "EditZSynthese", QStringLiteral("5"));
    h.click(s.actorsSummary, "ButtonAfficher");
    QVERIFY(h.sink().all.isEmpty());
    gather();

    const QStringList found = french(texts);
    const auto shown = [&](const QString& where) {
        QStringList at;
        for (const QString& t : texts)
            if (t.startsWith(where))
                at << t.mid(where.size());
        return at;
    };
    const QString gapLine =
        QStringLiteral("TPondoIntervalleForm/ListIntervalleIntervalle row %1: ").arg(s.whiteCards->gapLines().at(0));
    const QString indicator = QStringLiteral("TPondoDialogue5Boite/Erro text: ");
    const QString firstGroup = QStringLiteral("TSyntheseForm/ListSynthese row 0: ");
    if (english()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QCOMPARE(shown(gapLine).value(0).mid(43).trimmed(), QStringLiteral("#white cards"));
        QCOMPARE(shown(indicator), QStringList{QStringLiteral("  Error!")});
        QCOMPARE(shown(firstGroup).value(0).left(10), QStringLiteral("All actors"));
    } else {
        // The walk sees the texts the steps put there.
        for (const QString& where : {gapLine, indicator, firstGroup})
            QVERIFY2(std::any_of(found.begin(), found.end(), [&](const QString& t) { return t.startsWith(where); }),
                     qPrintable(where + QStringLiteral("no French found")));
        QCOMPARE(shown(indicator), QStringList{QStringLiteral("  Erreur!")});
        QCOMPARE(shown(firstGroup).value(0).left(10), QStringLiteral("tous      "));
    }
}

// A few messages of each source: a screen's own notice, the core's refusals
// turned into text, the reminder on leaving.
void LanguageTest::messagesMetOnTheWayInTheLanguage()
{
    Harness h;
    const auto& s = h.screens();
    h.click(s.present, "Button1");
    h.menu("Nouveau1");
    h.click(s.criteriaEntry, "BoutonContinuePanneauBasSaisie");  // every field empty
    h.type(s.criteriaEntry, "EditerIntitule_FormSaisie", QStringLiteral("Cost"));
    h.type(s.criteriaEntry, "EditerCode_FormSaisie", QStringLiteral("C"));
    h.type(s.criteriaEntry, "EditerNumero_FormSaisie", QStringLiteral("x"));
    h.click(s.criteriaEntry, "BoutonContinuePanneauBasSaisie");  // not a number
    h.type(s.criteriaEntry, "EditerNumero_FormSaisie", QStringLiteral("1"));
    h.click(s.criteriaEntry, "BoutonContinuePanneauBasSaisie");
    h.type(s.criteriaEntry, "EditerIntitule_FormSaisie", QStringLiteral("Noise"));
    h.type(s.criteriaEntry, "EditerCode_FormSaisie", QStringLiteral("N"));
    h.type(s.criteriaEntry, "EditerNumero_FormSaisie", QStringLiteral("2"));
    h.click(s.criteriaEntry, "BoutonFinPanneauBasSaisie");
    h.identifyActor(QStringLiteral("Smith"));
    h.click(s.ranks, "Button1");  // "Rank" with no line chosen
    h.menu("Sortir1");
    const QStringList shown = h.sink().all;
    QCOMPARE(shown.size(), 4);
    if (english()) {
        QVERIFY2(french(shown).isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
        QCOMPARE(shown.constLast(), QStringLiteral("Do not forget to save your data"));
        QCOMPARE(shown.value(2), QStringLiteral("Choose a Line"));
    } else {
        QCOMPARE(shown.constLast(), QStringLiteral("N'oubliez pas de sauver vos données"));
        QCOMPARE(shown.value(2), QStringLiteral("Choisir une Ligne"));
    }
}

// Every menu as the keyboard walks it: the menu bar of the main menu
// window with its submenus, and the context menu of every control that has
// one (a chart's "Enregistrer l'image…"). Under French settings the
// captions are those of the program's description, with a mnemonic added
// only where the description gives none, so that the text shown stays.
void LanguageTest::everyMenuItemHasItsOwnMnemonic()
{
    Harness h;
    QStringList faults;
    std::map<QString, QString> captions;
    checkMnemonics(QStringLiteral("menu bar"), h.screens().menu->menuBar()->actions(), faults, captions);
    QStringList contextMenus;
    for (QWidget* screen : h.app().creationOrder())
        for (QWidget* w : screen->findChildren<QWidget*>())
            if (w->contextMenuPolicy() == Qt::ActionsContextMenu) {
                const QString where = screen->objectName() + QLatin1Char('/') + w->objectName();
                contextMenus << where;
                checkMnemonics(where, w->actions(), faults, captions);
            }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(contextMenus, (QStringList{QStringLiteral("TGraphForm/Image1"), QStringLiteral("TGraph2Form/Image1")}));
    if (english())
        return;
    const std::map<QString, QString> described = {
        {QStringLiteral("Fichier1"), QStringLiteral("&Fichier")},
        {QStringLiteral("Nouveau1"), QStringLiteral("&Nouveau")},
        {QStringLiteral("Ouvrir1"), QStringLiteral("&Ouvrir")},
        {QStringLiteral("Sauver1"), QStringLiteral("&Sauver")},
        {QStringLiteral("ExporterPoids1"), QStringLiteral("&Exporter les poids…")},
        {QStringLiteral("Imprimer"), QStringLiteral("&Imprimer")},
        {QStringLiteral("ListedeCritres1"), QStringLiteral("Liste des Critères")},
        {QStringLiteral("Rsultats1"), QStringLiteral("Tableau des Résultats")},
        {QStringLiteral("Sortir1"), QStringLiteral("&Quitter")},
        {QStringLiteral("Editer1"), QStringLiteral("&Editer")},
        {QStringLiteral("Ajouter1"), QStringLiteral("&Ajouter Acteur")},
        {QStringLiteral("AfficherArchives1"), QStringLiteral("A&fficher Archives")},
        {QStringLiteral("Recherche1"), QStringLiteral("&Options")},
        {QStringLiteral("Rechercheacteur1"), QStringLiteral("&Recherche acteur")},
        {QStringLiteral("Format1"), QStringLiteral("&Format")},
        {QStringLiteral("N0Chiffres1"), QStringLiteral("0 Chiffres")},
        {QStringLiteral("N1Chiffre1"), QStringLiteral("1 Chiffre (défaut)")},
        {QStringLiteral("N2Chiffresdefaut1"), QStringLiteral("2 Chiffres")},
        {QStringLiteral("ValeurdeZ1"), QStringLiteral("&Valeur de Z ...")},
        {QStringLiteral("Resultats1"), QStringLiteral("&Résultats")},
        {QStringLiteral("Tableau1"), QStringLiteral("&Histogramme")},
        {QStringLiteral("parcritre1"), QStringLiteral("par critère")},
        {QStringLiteral("parrang1"), QStringLiteral("par rang")},
        {QStringLiteral("Histogramme1"), QStringLiteral("&Tableau")},
        {QStringLiteral("SyntheseActeurs1"), QStringLiteral("&Synthèse des acteurs")},
        {QStringLiteral("AproposdeKardo1"), QStringLiteral("&A propos de Kardo")},
        {QStringLiteral("EnregistrerImage"), QStringLiteral("Enregistrer l'image…")},
    };
    for (const auto& [name, caption] : described) {
        const auto found = captions.find(name);
        QVERIFY2(found != captions.end(), qPrintable(name));
        // A described mnemonic stays as it is; one added leaves the text.
        if (mnemonicOf(caption).isEmpty())
            QCOMPARE(QString(found->second).remove(QLatin1Char('&')), caption);
        else
            QCOMPARE(found->second, caption);
    }
    QCOMPARE(captions.size(), described.size());
}

// A caption longer in one language than in the other is given room within
// its window, never cut: every button's text fits its button, every label
// and check box lies inside the panel or window that holds it. The rules
// drawn with dashes are cut by the edge on purpose.
void LanguageTest::nothingCut()
{
    Harness h;
    QStringList cut;
    for (QWidget* screen : h.app().creationOrder()) {
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            QString text;
            int needed = 0;
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                text = b->text();
                needed = b->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 8;
            } else if (auto* c = qobject_cast<QAbstractButton*>(w)) {
                text = c->text();
                needed = c->sizeHint().width();
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                text = l->text();
                needed = l->sizeHint().width();
            } else {
                continue;
            }
            if (text.isEmpty() || text.count(QLatin1Char('-')) == text.size())
                continue;
            const QWidget* holder = w->parentWidget();
            const bool fits = needed <= w->width() || qobject_cast<QLabel*>(w) != nullptr;
            const bool inside = w->x() >= 0 && w->x() + std::max(needed, w->width()) <= holder->width() &&
                                w->y() >= 0 && w->y() + w->height() <= holder->height();
            if (!fits || !inside)
                cut << QStringLiteral("%1/%2 \"%3\": needs %4 pixels, has %5 at x %6 in %7")
                           .arg(screen->objectName(), w->objectName(), text)
                           .arg(needed)
                           .arg(w->width())
                           .arg(w->x())
                           .arg(holder->width());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

KARDO_TEST_MAIN_IN_LANGUAGE(LanguageTest)
#include "language_test.moc"
