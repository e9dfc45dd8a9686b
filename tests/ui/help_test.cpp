// The help and information windows: their texts line by line, how they are
// opened and closed.
#include <QLabel>
#include <QtTest>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "help/AboutBox.hpp"
#include "help/FormatNotice.hpp"
#include "help/HelpWindow.hpp"
#include "help/RankExampleWindow.hpp"
#include "support/harness.hpp"

using kardo::test::Harness;

namespace {

// Walks the harness application's widgets in creation order and returns the first whose object
// name matches, or nullptr when no widget carries that name.
QWidget* screenNamed(Harness& h, const QString& name)
{
    for (QWidget* w : h.app().creationOrder())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// Counts every top-level widget with this object name. The tests expect exactly 1, which shows
// that opening a window again reuses the existing one instead of building a second.
int topLevelsNamed(const QString& name)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name ? 1 : 0;
    return n;
}

// Line 0 is the caption; the lines of a window are its labels Label1,
// Label2, ... top to bottom.
struct TextRow {
    // Object name of the window, looked up with screenNamed.
    const char* window;
    // 0 selects the window title; any k from 1 up selects the label named Label<k>.
    int line;
    // Exact expected text, compared character for character, doubled and trailing blanks included.
    QString text;
};

// The about box lists only its first three lines and is left out of the leftover-label check in
// textsLineByLine, so its credit labels may be anything.
std::vector<TextRow> expectedTexts()
{
    // Short aliases for the window object names, used by the rows below.
    const char* d15 = "TPondoDialogue15Boite";
    const char* d3 = "TPondoDialogue3Boite";
    const char* d4 = "TPondoDialogue4Boite";
    const char* d7 = "TPondoDialogue7Boite";
    const char* d6 = "TPondoDialogue6Boite";
    const char* d13 = "TPondoDialogue13Boite";
    const char* d1 = "TPondoDialogue1Boite";
    // Decodes each literal as UTF-8 so that the accented characters compare equal to the QString
    // texts held by the labels.
    auto s = [](const char* utf8) { return QString::fromUtf8(utf8); };
    return {
        {d15, 0, s("Aide à la saisie des critères")},
        {d15, 1, s("Comment peut-on remplir  la  page  relative ")},
        {d15, 2, s("à la saisie des critères ?")},
        {d15, 3, s("L'interrogé doit introduire chaque critère un à un")},
        {d15, 4, s("Pour chacun des n critères, il doit saisir un intitu-")},
        {d15, 5, s("lé, un code (5 caractères   au  maximum)  et  un ")},
        {d15, 6, s("numéro.    Ce  numéro  est  un entier q  qui varie")},
        {d15, 7, s("de  1  à  n.  L'ordre de la saisie du numéro  n'est")},
        {d15, 8, s("pas important, mais cette entrée ne doit pas être")},
        {d15, 9, s("inférieure à 1 ni supérieure à n. Par la suite,  les")},
        {d15, 10, s("critères seront rangés dans l'ordre croissant des")},
        {d15, 11, s("numéros.")},

        {d3, 0, s("Aide à la colonne RANG")},
        {d3, 1, s("Comment peut-on remplir la colonne intitulée RANG ?")},
        {d3, 2, s("L'interrogé doit regrouper les cartes correspondant  à des")},
        {d3, 3, s("critères de même poids  de  façon  à  constituer  des  pa-")},
        {d3, 4, s("quets d'ex aequo qui seront le plus souvent réduits à une ")},
        {d3, 5, s("seule carte. Il doit ensuite ranger ces paquets d'ex-aequo")},
        {d3, 6, s("par ordre croissant des poids. Le rang de  chaque  critère")},
        {d3, 7, s("est défini par la position du  paquet de  cartes   auquel  il")},
        {d3, 8, s("appartient : le ou les critères ex aequo  les  moins  impor-")},
        {d3, 9, s("tants reçoivent tous le Rang 1 ; le ou les critères qui vien-")},
        {d3, 10, s("nent ensuite reçoivent tous le Rang 2, etc. (cf. exemple).")},

        {d4, 0, s("Exemple pour le tableau des RANGs")},
        {d4, 1, s("Considérons 5 critères (Cti, Ffst, Bvold,  RecE  et Ns)  re-")},
        {d4, 2, s("groupés en trois paquets d'ex aequo : Cti, RecE puis Ffst")},
        {d4, 3, s("puis Bvold et Ns.  L'interrogé doit ranger les paquets  par")},
        {d4, 4, s("ordre croissant en leur associant des entiers  consécutifs.")},
        {d4, 5, s("Puis, il doit associer à  chaque  critère  le  Rang  de  son ")},
        {d4, 6, s("paquet.")},
        {d4, 7, s("Numéro - (Code)  Intitulé                              RANG")},
        {d4, 8, QString(101, u'-')},
        {d4, 9, s("    1 - (Cti) Coûts d'implantation                        3  ")},
        {d4, 10, s("      2 - (Ffst) Fiabilité et flexibilité  du système     1")},
        {d4, 11, s("      3 - (Bvold) Besoins en volume de décharge   2")},
        {d4, 12, s("      4 - (RecE) Récupération d'énergie               3")},
        {d4, 13, s("      5 - (Ns) Nuisances                                     2 ")},

        {d7, 0, s("Aide au tableau des Intervalles")},
        {d7, 1, s("Comment peut-on remplir la colonne INTERVALLES ?")},
        {d7, 2, s("L'interrogé doit réfléchir sur le fait que deux classes de critè-")},
        {d7, 3, s("res  successives dans le rangement peuvent avoir à ses yeux")},
        {d7, 4, s("des importances plus ou moins proches.  Afin  que  le  calcul ")},
        {d7, 5, s("des poids reflète convenablement ces plus ou  moins  grands")},
        {d7, 6, s("écarts d'importance, l'interrogé doit insérer  des  cartes  blan-")},
        {d7, 7, s("ches entre deux cartes (ou paquets  de  cartes)  successives")},
        {d7, 8, s("en nombre d'autant plus élevé que cet écart d'importance est")},
        {d7, 9, s("plus grand.  Pas de carte blanche  signifie  que  les  critères ")},
        {d7, 10, s("n'ont pas le même poids mais que l'écart est en  somme  mini-")},
        {d7, 11, s("mal.  Une carte blanche signifie un écart double du  minimum")},
        {d7, 12, s("correspondant à l'absence de  carte  blanche.   Deux  cartes ")},
        {d7, 13, s("blanches correspondent à un écart triple, etc.")},

        {d6, 0, s("Aide à la saisie de Z")},
        {d6, 1, s("Comment peut-on remplir la page \"Saisie de z\"  ?")},
        {d6, 2, s("La valeur de z représente le rapport entre le poids")},
        {d6, 3, s("du critère le plus important et le poids du critère le")},
        {d6, 4, s("moins important.  Il faut que  l'interrogé  dise  com-")},
        {d6, 5, s("bien de fois le  premier critère (c'est-à-dire  le plus")},
        {d6, 6, s("important) est plus  important que le  dernier.  L'in-")},
        {d6, 7, s("terrogé  a  trois  alternatives.  Il doit    chosir  une")},
        {d6, 8, s("seule alternative  et  remplir   la (les)  case(s)   en ")},
        {d6, 9, s("face du choix effectué.")},

        {d13, 0, s("Information sur le  \"Format\"")},
        {d13, 1, s("Information !")},
        {d13, 2, s("Avant  de  déterminer   les  poids, ")},
        {d13, 3, s("n'oubliez surtout pas de définir le")},
        {d13, 4, s("\"Format\" dans la partie \"Options\"")},
        {d13, 5, s("du Menu   Principal.     Ce  format ")},
        {d13, 6, s("concerne le nombre  de  décima-")},
        {d13, 7, s("les de chaque  poids  après  nor- ")},
        {d13, 8, s("malisation   (total 100).    L'option ")},
        {d13, 9, s("par   défault   comporte  1   chiffre")},
        {d13, 10, s("après la  virgule.    Vous   pouvez ")},
        {d13, 11, s("demander   2   ou   0   chiffres.")},

        // The about box: its fixed lines; the credits below them are free.
        {d1, 0, s("A propos du logiciel Kardo")},
        {d1, 1, s("Kardo")},
        {d1, 2, s("Version 2.2")},
    };
}

}  // namespace

// Each test function builds its own Harness, so its windows start unopened and unchanged by the
// other tests.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void textsLineByLine();
    void exampleReplacesTheRankHelp();
    void showingTwiceKeepsOneWindow();
    void closedByItsButtonAndKey_data();
    void closedByItsButtonAndKey();
    void aboutBoxFromTheMainMenu();
};

void HelpTest::textsLineByLine()
{
    Harness h;
    const std::vector<TextRow> rows = expectedTexts();
    for (const TextRow& row : rows) {
        QWidget* w = screenNamed(h, QString::fromLatin1(row.window));
        QVERIFY2(w != nullptr, row.window);
        const QString where = QStringLiteral("%1 line %2").arg(QString::fromLatin1(row.window)).arg(row.line);
        QString actual;
        if (row.line == 0) {
            actual = w->windowTitle();
        } else {
            auto* label = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(row.line));
            QVERIFY2(label != nullptr, qPrintable(where));
            // The label must be in plain-text format so the stored text is shown as is, with no
            // rich-text interpretation.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            actual = label->text();
        }
        // QFAIL with a built message, so the failure names the window and line as well as the two
        // texts.
        if (actual != row.text)
            QFAIL(qPrintable(where + QStringLiteral(": \"") + actual + QStringLiteral("\" instead of \"") + row.text +
                             QStringLiteral("\"")));
    }
    // No line left over after the last one of the help texts.
    for (const char* name : {"TPondoDialogue15Boite", "TPondoDialogue3Boite", "TPondoDialogue4Boite",
                             "TPondoDialogue7Boite", "TPondoDialogue6Boite", "TPondoDialogue13Boite"}) {
        // Highest line listed for this window. For TPondoDialogue15Boite that is 11, so Label12
        // must not exist and the window must hold exactly 11 labels.
        int last = 0;
        for (const TextRow& row : rows)
            if (qstrcmp(row.window, name) == 0)
                last = std::max(last, row.line);
        QWidget* w = screenNamed(h, QString::fromLatin1(name));
        QVERIFY2(w->findChild<QLabel*>(QStringLiteral("Label%1").arg(last + 1)) == nullptr, name);
        // The title is not a label, so the label count must equal the last line number. Since the
        // first pass found Label1 to Labellast, no other label can exist.
        QCOMPARE(w->findChildren<QLabel*>().size(), qsizetype(last));
    }
}

// The example button of the rank help hides the help and shows the example window. Pressing it a
// second time, with the example already open, still leaves a single example window.
void HelpTest::exampleReplacesTheRankHelp()
{
    Harness h;
    auto* help = h.screens().rankHelp.get();
    auto* example = h.screens().rankExample.get();
    help->showForm();
    h.click(help, "BoutonExampleDialogue3");
    QVERIFY(example->isVisible());
    QVERIFY(!help->isVisible());
    // Asked again from the help while the example is open: still one example.
    help->showForm();
    h.click(help, "BoutonExampleDialogue3");
    QVERIFY(example->isVisible());
    QVERIFY(!help->isVisible());
    // topLevelsNamed matches by object name, so a second example window built from the help would
    // bring this count to 2.
    QCOMPARE(topLevelsNamed(QStringLiteral("TPondoDialogue4Boite")), 1);
}

// Each of the seven forms is shown twice. After the second showForm it must still be visible, at
// the same position and as the only top-level widget with its name.
void HelpTest::showingTwiceKeepsOneWindow()
{
    Harness h;
    const auto& s = h.screens();
    kardo::ui::KardoForm* windows[] = {s.about, s.criteriaHelp, s.rankHelp, s.rankExample,
                                       s.whiteCardHelp, s.zHelp,  s.formatInformation};
    for (kardo::ui::KardoForm* w : windows) {
        w->showForm();
        // The position after the first show must survive the second show unchanged.
        const QPoint place = w->pos();
        w->showForm();
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(w->pos(), place);
        QCOMPARE(topLevelsNamed(w->objectName()), 1);
    }
}

// Each row gives the window's object name, the object name of its closing button and that button's
// caption. Every row uses "Fermer" except the notice on new rankings and sets, whose button reads
// "OK".
void HelpTest::closedByItsButtonAndKey_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    const QString fermer = QStringLiteral("Fermer");
    QTest::newRow("about") << "TPondoDialogue1Boite" << "BoutonContinueDialogue1" << fermer;
    QTest::newRow("criteria help") << "TPondoDialogue15Boite" << "OKBtn" << fermer;
    QTest::newRow("rank help") << "TPondoDialogue3Boite" << "BoutonContinueDialogue3" << fermer;
    QTest::newRow("rank example") << "TPondoDialogue4Boite" << "BoutonContinueDialogue4" << fermer;
    QTest::newRow("white-card help") << "TPondoDialogue7Boite" << "OKBtn" << fermer;
    QTest::newRow("Z help") << "TPondoDialogue6Boite" << "BoutonContinueDialogue6" << fermer;
    QTest::newRow("Format information") << "TPondoDialogue13Boite" << "OKBtn" << fermer;
    QTest::newRow("criterion information") << "TPondoDialogue9Boite" << "BoutonFermerDialogue9" << fermer;
    QTest::newRow("notice on new rankings and sets") << "TPondoIterVarForm" << "Button1" << QStringLiteral("OK");
}

// Every help and notice window: closed by its button, by Enter and by
// Escape, pressed where the focus is when it opens.
void HelpTest::closedByItsButtonAndKey()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    Harness h;
    // The presentation page's Button1 is clicked first. The later checks expect both the menu and
    // that page still visible after the window under test closes.
    h.click(h.screens().present, "Button1");
    QWidget* w = screenNamed(h, window);
    QVERIFY(w != nullptr);
    // The button name is turned into Latin-1 bytes because find and click take a const char*
    // object name.
    auto* b = h.find<QPushButton>(w, button.toLatin1().constData());
    QVERIFY(b != nullptr);
    QCOMPARE(b->text(), caption);

    // Every window in the data set is treated as a KardoForm, and showForm is how each one is
    // opened here.
    auto* form = static_cast<kardo::ui::KardoForm*>(w);
    form->showForm();
    h.click(w, button.toLatin1().constData());
    // The button must hide its own window, leave the menu and the presentation page open, and
    // record no message in the sink.
    QVERIFY(!w->isVisible());
    // Only this window closed.
    QVERIFY(h.screens().menu->isVisible());
    QVERIFY(h.screens().present->isVisible());
    QVERIFY(h.sink().all.isEmpty());

    // The window is reopened for each key. The key goes to the closing button, so Return and
    // Escape must each close it from where the focus lands on opening.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        form->showForm();
        // The key clicks below only stand for a real key press if the closing button already holds
        // the focus when the form opens.
        QCOMPARE(w->focusWidget(), b);
        QTest::keyClick(b, key);
        QVERIFY2(!w->isVisible(), key == Qt::Key_Escape ? "Escape" : "Enter");
        QVERIFY(h.screens().menu->isVisible());
    }
}

// The menu action AproposdeKardo1 is triggered twice. The about box stays visible as a single
// instance, and the main menu stays open behind it.
void HelpTest::aboutBoxFromTheMainMenu()
{
    Harness h;
    h.click(h.screens().present, "Button1");
    h.menu("AproposdeKardo1");
    QVERIFY(h.screens().about->isVisible());
    h.menu("AproposdeKardo1");
    QVERIFY(h.screens().about->isVisible());
    QCOMPARE(topLevelsNamed(QStringLiteral("TPondoDialogue1Boite")), 1);
    QVERIFY(h.screens().menu->isVisible());
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
