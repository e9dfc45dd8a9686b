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
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "kit/context.hpp"
#include "kit/widgets.hpp"
#include "archive/ActorBrowser.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/CriterionInformationDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "files/ExportDialog.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "support/harness.hpp"
#include "support/language.hpp"
#include "text/language.hpp"
#include "weights/ActorsSummaryWindow.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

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
    if (const auto* m = qobject_cast<const kardo::ui::MainMenuWindow*>(screen))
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
    void exportChoicesInTheLanguage();
    void nothingCut();
    void namesCodesAndNumbersShownWhole();
    void titlesWhole();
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
    QCOMPARE(screens.size(), std::size_t(31));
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
        h.type(s.rankDialog, names::ranks::dialogClass, QString::number(row + 1));
        h.click(s.rankDialog, names::ranks::dialogNext);
    }
    h.click(s.ranks, names::ranks::next);
    h.click(s.furtherRankings, names::ranks::furtherNo);
    QVERIFY(s.whiteCards->isVisible());
    gather();  // the gap lines still without a count

    h.click(s.whiteCards, names::whiteCards::next);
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
    h.click(s.criteriaEntry, names::criteria::next);  // every field empty
    h.type(s.criteriaEntry, names::criteria::title, QStringLiteral("Cost"));
    h.type(s.criteriaEntry, names::criteria::code, QStringLiteral("C"));
    h.type(s.criteriaEntry, names::criteria::number, QStringLiteral("x"));
    h.click(s.criteriaEntry, names::criteria::next);  // not a number
    h.type(s.criteriaEntry, names::criteria::number, QStringLiteral("1"));
    h.click(s.criteriaEntry, names::criteria::next);
    h.type(s.criteriaEntry, names::criteria::title, QStringLiteral("Noise"));
    h.type(s.criteriaEntry, names::criteria::code, QStringLiteral("N"));
    h.type(s.criteriaEntry, names::criteria::number, QStringLiteral("2"));
    h.click(s.criteriaEntry, names::criteria::finish);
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
        {QStringLiteral("ExporterRapportPdf1"), QStringLiteral("Exporter le rapport en &PDF…")},
        {QStringLiteral("Imprimer"), QStringLiteral("&Imprimer")},
        {QStringLiteral("ListedeCritres1"), QStringLiteral("Liste des Critères")},
        {QStringLiteral("Rsultats1"), QStringLiteral("Tableau des Résultats")},
        {QStringLiteral("Sortir1"), QStringLiteral("&Quitter")},
        {QStringLiteral("Editer1"), QStringLiteral("&Editer")},
        {QStringLiteral("Ajouter1"), QStringLiteral("&Ajouter Acteur")},
        {QStringLiteral("AfficherArchives1"), QStringLiteral("A&fficher Archives")},
        {QStringLiteral("TableCartes1"), QStringLiteral("&Table des cartes")},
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

// The row choices of "Exporter les poids…" say which actor, iteration and
// variant each covers, in the language of the screens.
void LanguageTest::exportChoicesInTheLanguage()
{
    Harness h;
    // Dupont (actor 2): two rankings of one variant; Hélène (3): one ranking
    // of two variants, the last actor of the file.
    const QString path = h.dir() + QStringLiteral("/Campagne.pdo");
    QVERIFY(QFile::copy(QStringLiteral(KARDO_TEST_DATA "/campaign/Campagne.pdo"), path));
    QVERIFY(h.app().openProject(path));
    h.sink().clear();
    const auto choices = [&h] {
        h.menu("ExporterPoids1");
        QWidget* d = h.screens().exportDialog;
        QStringList out;
        for (const char* name : {"RadioVarianteCourante", "RadioActeurCourant", "RadioTousActeurs"})
            out << h.find<QAbstractButton>(d, name)->accessibleName();
        h.click(d, "ButtonAnnuler");
        return out;
    };
    const QStringList opened = choices();
    // "Résult." of Dupont's second ranking in the browser, then Z.
    h.menu("Rechercheacteur1");
    kardo::ui::ActorBrowser* b = h.screens().browser;
    for (const auto& [list, row] : {std::pair{b->actors(), 1}, std::pair{b->iterations(), 1}}) {
        QListWidgetItem* item = list->item(row);
        QVERIFY(item != nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    b->variants()->selectIndex(0);
    h.click(b, "Button6");
    h.showWeightsForZ(QStringLiteral("3"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('\n'))));
    const QStringList taken = choices();
    if (english()) {
        QCOMPARE(opened, (QStringList{"The current variant (none)",
                                      "Every variant of the current actor (Hélène: 1 iteration, 2 variants)",
                                      "Every variant of every actor (2 actors, 4 variants)"}));
        QCOMPARE(taken.mid(0, 2), (QStringList{"The current variant (Dupont, iteration 2, variant 1)",
                                               "Every variant of the current actor (Dupont: 2 iterations, 2 variants)"}));
    } else {
        QCOMPARE(opened,
                 (QStringList{"La variante courante (aucune)",
                              "Toutes les variantes de l'acteur courant (Hélène : 1 itération, 2 variantes)",
                              "Toutes les variantes de tous les acteurs (2 acteurs, 4 variantes)"}));
        QCOMPARE(taken.mid(0, 2),
                 (QStringList{"La variante courante (Dupont, itération 2, variante 1)",
                              "Toutes les variantes de l'acteur courant (Dupont : 2 itérations, 2 variantes)"}));
    }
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

namespace {

const QString kWideName = QStringLiteral("WWWWWWWWWW");
const QString kWideCode = QStringLiteral("WWWWW");
const QString kWideZ = QStringLiteral("888888,8");

// The pixels a line edit has for its text: its contents rect less its
// frame, its text margins and the two pixels it keeps free on each side.
int textRoom(const QLineEdit* e)
{
    const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const QMargins m = e->textMargins();
    return e->contentsRect().width() - 2 * frame - m.left() - m.right() - 2 * 2;
}

// Where a line edit's text begins, from its left edge.
int textStart(const QLineEdit* e)
{
    const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    return e->contentsRect().left() + frame + e->textMargins().left() + 2;
}

QRect placeIn(const QWidget* w, const QWidget* window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// The text of a row of a list and the pixels the row has for it beside the
// list's scroll bar.
int rowRoom(const QListWidget* l, int row)
{
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    return l->visualItemRect(l->item(row)).intersected(l->viewport()->rect()).width() - 2 * margin;
}

}  // namespace

// Every field and list that shows an actor's name, a criterion's code or a
// number shows the widest of them whole: ten W for a name, five for a code,
// two digits for the counts, seven digits and the separator for Z; every
// field inside its window and over no other label or field; a header's
// value one blank after its label.
void LanguageTest::namesCodesAndNumbersShownWhole()
{
    Harness h;
    const auto& s = h.screens();
    struct Field {
        QWidget* window;
        const char* name;
        QString text;
        // A value after its label in a header row.
        bool header = true;
    };
    const std::vector<Field> fields = {
        {s.ranks.get(), names::ranks::actor, kWideName},
        {s.ranks.get(), names::ranks::iteration, QStringLiteral("20")},
        {s.whiteCards.get(), names::whiteCards::actor, kWideName},
        {s.whiteCards.get(), names::whiteCards::iteration, QStringLiteral("20")},
        {s.whiteCards.get(), names::whiteCards::variant, QStringLiteral("10")},
        {s.results.get(), names::results::actor, kWideName},
        {s.results.get(), names::results::iteration, QStringLiteral("20")},
        {s.results.get(), names::results::variant, QStringLiteral("10")},
        {s.results.get(), names::results::format, QStringLiteral("2")},
        {s.results.get(), names::results::z, kWideZ},
        {s.chartByCriterion.get(), "EditerActeur", kWideName},
        {s.chartByCriterion.get(), "EditerIteration", QStringLiteral("20")},
        {s.chartByCriterion.get(), "EditerVariante", QStringLiteral("10")},
        {s.chartByCriterion.get(), "EditerFormat", QStringLiteral("2")},
        {s.chartByCriterion.get(), "EditerValeurZ", kWideZ},
        {s.chartByRank.get(), "Act", kWideName},
        {s.chartByRank.get(), "Iter", QStringLiteral("20")},
        {s.chartByRank.get(), "Vart", QStringLiteral("10")},
        {s.chartByRank.get(), "fort", QStringLiteral("2")},
        {s.chartByRank.get(), "valZ", kWideZ},
        {s.actorDialog.get(), names::actor::name, kWideName, false},
        {s.criteriaEntry.get(), names::criteria::code, kWideCode, false},
        {s.criteriaEntry.get(), names::criteria::number, QStringLiteral("49"), false},
        {s.criteriaEntry.get(), names::criteria::count, QStringLiteral("49"), false},
        {s.rankDialog.get(), names::ranks::dialogNumber, QStringLiteral("49"), false},
        {s.rankDialog.get(), names::ranks::dialogCode, kWideCode, false},
        {s.criterionInformation.get(), names::ranks::informationNumber, QStringLiteral("49"), false},
        {s.criterionInformation.get(), names::ranks::informationCode, kWideCode, false},
        {s.zEntry.get(), names::z::interval, kWideZ, false},
        {s.zEntry.get(), names::z::three, kWideZ, false},
    };
    QStringList cut;
    for (const Field& f : fields) {
        auto* e = h.find<QLineEdit>(f.window, f.name);
        QVERIFY(e != nullptr);
        e->setText(f.text);
        const int needed = e->fontMetrics().horizontalAdvance(f.text);
        if (needed > textRoom(e))
            cut << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4").arg(e->objectName(), f.text).arg(needed).arg(textRoom(e));
        const QRect place = placeIn(e, f.window);
        if (!f.window->rect().contains(place))
            cut << QStringLiteral("%1 at %2 to %3 goes out of its window %4 wide")
                       .arg(e->objectName())
                       .arg(place.left())
                       .arg(place.right())
                       .arg(f.window->width());
        for (const QWidget* other : f.window->findChildren<QWidget*>()) {
            if (other != e && (qobject_cast<const QLabel*>(other) || qobject_cast<const QLineEdit*>(other)) &&
                !other->isAncestorOf(e) && other->isVisibleTo(f.window) && place.intersects(placeIn(other, f.window)))
                cut << e->objectName() + QStringLiteral(" covers ") + other->objectName();
        }
        // A header's value stands a blank after its label.
        if (f.header)
            for (const QLabel* l : f.window->findChildren<QLabel*>()) {
                if (l->buddy() != e)
                    continue;
                const int textEnd = placeIn(l, f.window).x() + l->fontMetrics().horizontalAdvance(l->text().trimmed());
                if (place.x() + textStart(e) - textEnd < l->fontMetrics().horizontalAdvance(QLatin1Char(' ')))
                    cut << QStringLiteral("%1: \"%2%3\" without a blank").arg(e->objectName(), l->text().trimmed(), f.text);
            }
    }

    // The browser's lists, long enough for their scroll bar.
    auto* browser = s.browser.get();
    for (int k = 0; k < 12; ++k)
        browser->addActorLine(kardo::ui::fromQ(kWideName));
    std::vector<std::string> twenty, ten;
    for (int k = 1; k <= 20; ++k)
        (k <= 10 ? ten : twenty).push_back(std::to_string(k));
    twenty.insert(twenty.begin(), ten.begin(), ten.end());
    browser->iterations()->setLines(twenty);
    browser->variants()->setLines(ten);
    browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser));
    for (kardo::ui::LineListBox* l : {browser->actors(), browser->iterations(), browser->variants()}) {
        const int row = l->lineCount() - 1;
        l->scrollToItem(l->item(row));
        const QString text = l->item(row)->text();
        const int needed = l->fontMetrics().horizontalAdvance(text);
        if (!l->verticalScrollBar()->isVisible())
            cut << l->objectName() + QStringLiteral(" without its scroll bar");
        if (needed > rowRoom(l, row))
            cut << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4").arg(l->objectName(), text).arg(needed).arg(rowRoom(l, row));
        if (!browser->rect().contains(placeIn(l, browser)))
            cut << l->objectName() + QStringLiteral(" goes out of the browser");
    }
    browser->hide();

    // The summary's choice of a group.
    auto* group = s.actorsSummary->findChild<QComboBox*>(QStringLiteral("ComboGroupe"));
    QVERIFY(group != nullptr);
    group->addItem(kWideName);
    group->setCurrentIndex(group->count() - 1);
    QStyleOptionComboBox option;
    option.initFrom(group);
    const QRect field = group->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, group);
    if (group->fontMetrics().horizontalAdvance(kWideName) > field.width())
        cut << group->objectName() + QStringLiteral(": \"") + kWideName + QStringLiteral("\" cut");

    // The tables: the last column that holds a number in sight (the class
    // of the rank table, the white cards of theirs, the normalized weight
    // with two decimals of the results).
    const struct {
        QWidget* window;
        const char* list;
        int lastColumn;
    } tables[] = {{s.ranks.get(), "ListBox1", 56}, {s.whiteCards.get(), names::whiteCards::list, 56},
                  {s.results.get(), "ListResultatsResultats", 76}};
    for (const auto& t : tables) {
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window));
        auto* l = h.find<QListWidget>(t.window, t.list);
        const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
        const int needed = margin + l->fontMetrics().horizontalAdvance(QString(t.lastColumn, QLatin1Char('0')));
        if (needed > l->viewport()->width())
            cut << QStringLiteral("%1: column %2 out of sight").arg(l->objectName()).arg(t.lastColumn);
        t.window->hide();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The title of every dialog and notice of the screens and of every message
// box is shown whole by the window manager: the window at least as wide as
// the title in the application's bold face (or the desktop's, where wider)
// and 100 pixels for the buttons of its title bar; its controls inside it.
void LanguageTest::titlesWhole()
{
    Harness h;
    // The application's bold face, and the desktop's where it is wider (the
    // window manager's titles are often set in it).
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    desktop.setBold(true);
    QStringList narrow;
    const auto check = [&](const QWidget* w) {
        const int needed = std::max(QFontMetrics(bold).horizontalAdvance(w->windowTitle()),
                                    QFontMetrics(desktop).horizontalAdvance(w->windowTitle())) +
                           100;
        if (w->width() < needed)
            narrow << QStringLiteral("%1 \"%2\": %3 pixels wide, needs %4")
                          .arg(w->objectName(), w->windowTitle())
                          .arg(w->width())
                          .arg(needed);
    };
    int dialogs = 0;
    for (QWidget* w : h.app().creationOrder()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("TPondoDialogue")) || name == QLatin1String("TPondoIterVarForm")) {
            check(w);
            ++dialogs;
        }
    }
    QCOMPARE(dialogs, 16);

    // The boxes as the program opens them, with the shortest texts.
    kardo::ui::BoxMessageSink boxes;
    const std::vector<std::function<void()>> open = {
        [&] { boxes.message(h.screens().menu, QStringLiteral("x")); },
        [&] { boxes.error(h.screens().menu, QStringLiteral("x")); },
        [&] { boxes.question(h.screens().menu, QStringLiteral("x")); },
    };
    for (const auto& o : open) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            QWidget* box = QApplication::activeModalWidget();
            seen = true;
            check(box);
            box->close();
        });
        o();
        QVERIFY(seen);
    }
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QLatin1Char('\n'))));
}

KARDO_TEST_MAIN_IN_LANGUAGE(LanguageTest)
#include "language_test.moc"
