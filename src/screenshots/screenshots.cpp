// kardo_screenshots: the pictures of the user guide, taken from the real
// screens. A small demonstration interview is driven through the program as
// a user would drive it (menu items, fields, buttons) and each window is
// saved as a PNG file, with a title bar carrying its caption drawn above
// it (the virtual X display it runs on has no window manager to draw one).
//
//   kardo_screenshots OUTPUT-DIRECTORY
//
// The project file and the results log of the interview are written into a
// temporary working directory, removed at the end. Exits with status 1,
// saying why, when a step does not lead where it should or when the program
// shows a message box: the pictures would not show the interview.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "shell/application.hpp"
#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "driver/driver.hpp"
#include "text/language.hpp"
#include "archive/ActorBrowser.hpp"
#include "cardtable/CardTableScreen.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/QuestionDialog.hpp"
#include "entry/WhiteCardTotalDialog.hpp"
#include "entry/WhiteCardCountDialog.hpp"
#include "entry/RankDialog.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/RankTableScreen.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "help/FormatNotice.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "weights/ActorsSummaryWindow.hpp"
#include "files/ExportDialog.hpp"

namespace {

using kardo::ui::KardoApplication;

// A step that did not lead where it should.
struct Failure {
    QString why;
};

[[noreturn]] void fail(const QString& why) { throw Failure{why}; }

void require(bool condition, const char* what)
{
    if (!condition)
        fail(QString::fromUtf8(what));
}

// Any message box means the demonstration went off its road: the boxes
// are recorded and the step that showed one fails.
kardo::driver::RecordingSink* sink = nullptr;

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    if (sink != nullptr && !sink->all.isEmpty())
        fail(QStringLiteral("message inattendu : ") + sink->all.join(QStringLiteral(" / ")));
}

template <typename T>
T* control(QWidget* screen, const char* name)
{
    T* w = screen->findChild<T*>(QString::fromLatin1(name));
    if (w == nullptr)
        fail(QStringLiteral("contrôle introuvable : ") + QString::fromLatin1(name));
    return w;
}

void type(QWidget* screen, const char* edit, const QString& text) { control<QLineEdit>(screen, edit)->setText(text); }

void click(QWidget* screen, const char* button)
{
    auto* b = control<QPushButton>(screen, button);
    if (!b->isEnabled() || !screen->isVisible())
        fail(QStringLiteral("bouton inaccessible : ") + QString::fromLatin1(button));
    b->click();
    settle();
}

// A main-menu item, reachable as the user reaches it: the item and every
// menu above it enabled.
void menu(kardo::ui::MainMenuWindow* m, const char* name)
{
    QAction* a = kardo::driver::reachableMenuItem(*m, name);
    if (a == nullptr)
        fail(QStringLiteral("menu inaccessible : ") + QString::fromLatin1(name));
    a->trigger();
    settle();
}

// The client area of a window under a plain title bar with its caption.
QImage framed(QWidget* window)
{
    settle();
    const QImage client = window->grab().toImage();
    constexpr int kBorder = 2;
    constexpr int kTitle = 20;
    QImage out(client.width() + 2 * kBorder, client.height() + kTitle + 2 * kBorder, QImage::Format_RGB32);
    out.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&out);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(0, 0, out.width() - 1, out.height() - 1);
    const QRect bar(kBorder, kBorder, client.width(), kTitle);
    p.fillRect(bar, QColor(0x00, 0x00, 0x80));
    p.setPen(Qt::white);
    p.setFont(kardo::ui::namedFont(QStringLiteral("MS Sans Serif"), 12, true));
    const QRect text = bar.adjusted(6, 0, -6, 0);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(window->windowTitle(), Qt::ElideRight, text.width()));
    p.drawImage(kBorder, kBorder + kTitle, client);
    p.end();
    return out;
}

void save(const QImage& image, const QString& dir, const char* name)
{
    // The pictures are flat colours and a little antialiased text: a
    // palette of 256 colours keeps them small and the text readable.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    QImageWriter writer(path, "png");
    writer.setQuality(0);  // strongest compression
    if (!writer.write(indexed))
        fail(QStringLiteral("écriture impossible de ") + path + QStringLiteral(" : ") + writer.errorString());
    QTextStream(stdout) << path << "\n";
}

void shoot(QWidget* window, const QString& dir, const char* name)
{
    require(window->isVisible(), name);
    save(framed(window), dir, name);
}

// The main menu window with "Options" open and its "Format" submenu, cut
// below the lowest open menu.
void shootMenu(kardo::ui::MainMenuWindow* m, const QString& dir, const char* name)
{
    QMenu* options = m->submenu("Recherche1");
    QMenu* format = m->submenu("Format1");
    require(options != nullptr && format != nullptr, "menus Options et Format");
    const QRect optionsEntry = m->menuBar()->actionGeometry(options->menuAction());
    const QPoint optionsAt = m->menuBar()->mapTo(m, optionsEntry.bottomLeft()) + QPoint(0, 1);
    options->popup(m->mapToGlobal(optionsAt));
    settle();
    options->setActiveAction(format->menuAction());
    const QRect formatEntry = options->actionGeometry(format->menuAction());
    const QPoint formatAt = optionsAt + QPoint(formatEntry.right() + 1, formatEntry.top() - 3);
    format->popup(m->mapToGlobal(formatAt));
    format->setActiveAction(m->item("N1Chiffre1"));
    settle();

    QImage whole = framed(m);
    const QImage optionsImage = options->grab().toImage();
    const QImage formatImage = format->grab().toImage();
    constexpr int kTop = 2 + 20;  // border and title bar of framed()
    {
        QPainter p(&whole);
        p.drawImage(optionsAt + QPoint(2, kTop), optionsImage);
        p.drawImage(formatAt + QPoint(2, kTop), formatImage);
    }
    format->hide();
    options->hide();
    settle();
    const int bottom =
        std::max(kTop + optionsAt.y() + optionsImage.height(), kTop + formatAt.y() + formatImage.height()) + 24;
    save(whole.copy(0, 0, whole.width(), std::min(bottom, whole.height())), dir, name);
}

struct Criterion {
    const char* title;
    const char* code;
    const char* number;
    int rank;  // class of ex-aequo cards, 1 = least important
};

// The demonstration: six criteria of a road project, one actor.
const Criterion kCriteriaFrench[] = {
    {"Coût d'investissement", "CI", "1", 3},
    {"Impact sur le paysage", "PAY", "2", 2},
    {"Bruit pour les riverains", "BRU", "3", 1},
    {"Emplois créés", "EMP", "4", 2},
    {"Sécurité des usagers", "SEC", "5", 4},
    {"Temps de parcours", "TPS", "6", 1},
};
// The same for the pictures of the English interface.
const Criterion kCriteriaEnglish[] = {
    {"Investment cost", "CI", "1", 3},
    {"Impact on the landscape", "PAY", "2", 2},
    {"Noise for the residents", "BRU", "3", 1},
    {"Jobs created", "EMP", "4", 2},
    {"Safety of the users", "SEC", "5", 4},
    {"Travel time", "TPS", "6", 1},
};
static_assert(std::size(kCriteriaFrench) == std::size(kCriteriaEnglish));
const Criterion* kCriteria = kCriteriaFrench;
const int kCriteriaCount = static_cast<int>(std::size(kCriteriaFrench));
// White cards between classes 1-2, 2-3 and 3-4.
const int kWhiteCards[] = {1, 0, 2};
const char* const kActor = "Martin";
const char* const kZ = "6";

void run(const QString& outDir)
{
    kardo::driver::RecordingSink messages;
    sink = &messages;
    KardoApplication app(&messages);
    const kardo::ui::ScreenTable& s = app.screens();
    s.present->setOnClosed([] {});
    app.start();
    shoot(s.present, outDir, "presentation.png");

    click(s.present, "Button1");  // "Accès au Menu Principal"
    require(s.menu->isVisible(), "menu principal");

    // "Fichier > Nouveau", the criteria with "Continuer", the last with
    // "Fin Saisie".
    menu(s.menu, "Nouveau1");
    const int n = kCriteriaCount;
    for (int k = 0; k < n; ++k) {
        const Criterion& c = kCriteria[k];
        type(s.criteriaEntry, "EditerIntitule_FormSaisie", QString::fromUtf8(c.title));
        type(s.criteriaEntry, "EditerCode_FormSaisie", QString::fromUtf8(c.code));
        type(s.criteriaEntry, "EditerNumero_FormSaisie", QString::fromUtf8(c.number));
        if (k + 1 < n) {
            click(s.criteriaEntry, "BoutonContinuePanneauBasSaisie");
        } else {
            shoot(s.criteriaEntry, outDir, "criteria.png");
            click(s.criteriaEntry, "BoutonFinPanneauBasSaisie");
        }
    }

    // The actor.
    require(s.actorDialog->isVisible(), "dialogue de l'acteur");
    type(s.actorDialog, "EditerActeurDialogue10", QString::fromUtf8(kActor));
    shoot(s.actorDialog, outDir, "actor.png");
    click(s.actorDialog, "BoutonContinueDialogue10");

    // The classes, criterion by criterion: row, "Rang", class, "Continuer".
    require(s.ranks->isVisible(), "écran des rangs");
    for (int k = 0; k < n; ++k) {
        s.ranks->table()->selectIndex(k);
        click(s.ranks, "Button1");
        type(s.rankDialog, "EditerRangDialogue8", QString::number(kCriteria[k].rank));
        if (k == n - 1)
            shoot(s.rankDialog, outDir, "rank-dialog.png");
        click(s.rankDialog, "BoutonContinueDialogue8");
    }
    s.ranks->table()->selectIndex(0);
    shoot(s.ranks, outDir, "ranks.png");
    click(s.ranks, "BoutonContinuerPanneauBasRangs");

    // No further ranking: the white-card table.
    require(s.furtherRankings->isVisible(), "question des rangements");
    click(s.furtherRankings, "BoutonNonDialogue2");
    require(s.whiteCards->isVisible(), "tableau des intervalles");
    const std::vector<int> gaps = s.whiteCards->gapLines();
    require(gaps.size() == std::size(kWhiteCards), "lignes d'intervalle");
    for (std::size_t g = 0; g < gaps.size(); ++g) {
        s.whiteCards->table()->selectIndex(gaps[g]);
        click(s.whiteCards, "BoutonIntervalleIntervalle");
        type(s.whiteCardCount, "EditerBlanchesDialogue14", QString::number(kWhiteCards[g]));
        click(s.whiteCardCount, "OKBtn");
    }
    s.whiteCards->table()->selectIndex(gaps.back());
    shoot(s.whiteCards, outDir, "white-cards.png");

    // The total, then no other white-card set: the Format notice.
    click(s.whiteCards, "BoutonContinuePanneauBasIntervalle");
    int total = 0;
    for (int w : kWhiteCards)
        total += w;
    type(s.whiteCardTotal, "Edit1", QString::number(total));
    click(s.whiteCardTotal, "Button1");
    require(s.furtherVariants->isVisible(), "question des variantes");
    click(s.furtherVariants, "CancelBtn");
    require(s.formatInformation->isVisible(), "information sur le Format");
    click(s.formatInformation, "OKBtn");

    // "Options > Format", then "Valeur de Z ..." with one value and "Afficher".
    shootMenu(s.menu, outDir, "menu.png");
    menu(s.menu, "N1Chiffre1");
    menu(s.menu, "ValeurdeZ1");
    auto* single = control<QCheckBox>(s.zEntry, "VerifierValeur_RectangleDialogue5");
    if (!single->isChecked())
        single->click();
    type(s.zEntry, "Editer1val_RectangleDialogue5", QString::fromLatin1(kZ));
    click(s.zEntry, "BoutonContinueDialogue5");
    require(app.context().store.resultsReady, "calcul des poids");
    shoot(s.zEntry, outDir, "z.png");

    // "Résultats": the table and both charts; "Enregistrer" writes the log.
    menu(s.menu, "Histogramme1");
    require(s.results->table()->lineCount() > 0, "tableau des résultats");
    shoot(s.results, outDir, "results.png");
    menu(s.menu, "parcritre1");
    shoot(s.chartByCriterion, outDir, "chart-criteria.png");
    menu(s.menu, "parrang1");
    shoot(s.chartByRank, outDir, "chart-ranks.png");
    click(s.zEntry, "Button5");
    require(QFile::exists(QStringLiteral("Pondois.log")), "journal des résultats");

    // "Options > Recherche acteur": the actor, its ranking and its variant.
    menu(s.menu, "Rechercheacteur1");
    s.browser->actors()->selectIndex(1);
    settle();
    s.browser->iterations()->selectIndex(0);
    settle();
    s.browser->variants()->selectIndex(0);
    shoot(s.browser, outDir, "browser.png");

    // "Table" in the browser: the same ranking on the card table, its
    // stacks locked since it has a variant, Z from the Z screen.
    click(s.browser, "BoutonTableCartesActeur");
    require(s.cardTable->isVisible() && s.cardTable->evaluation().ok(), "table des cartes");
    settle();
    shoot(s.cardTable, outDir, "card-table.png");
    click(s.cardTable, "BoutonFermerTableCartes");

    // "Fichier > Exporter les poids…", prefilled from the Z screen.
    menu(s.menu, "ExporterPoids1");
    shoot(s.exportDialog, outDir, "export.png");
    click(s.exportDialog, "ButtonAnnuler");

    // "Résultats > Synthèse des acteurs" for the same Z.
    menu(s.menu, "SyntheseActeurs1");
    type(s.actorsSummary, "EditZSynthese", QString::fromLatin1(kZ));
    click(s.actorsSummary, "ButtonAfficher");
    require(s.actorsSummary->list()->lineCount() > 0, "synthèse des acteurs");
    shoot(s.actorsSummary, outDir, "summary.png");
    sink = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool english = argc == 4 && std::strcmp(argv[2], "--lang") == 0 && std::strcmp(argv[3], "en") == 0;
    if (argc != 2 && !english) {
        std::fputs("usage : kardo_screenshots RÉPERTOIRE-DE-SORTIE [--lang en]\n", stderr);
        return 2;
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pondo"));
    // The interface's language as pondo installs it, Qt's own texts included.
    const auto language = english ? kardo::text::Language::English : kardo::text::Language::French;
    if (!kardo::text::installTranslations(qapp, language, true)) {
        std::fputs("kardo_screenshots : traduction anglaise introuvable\n", stderr);
        return 1;
    }
    if (english)
        kCriteria = kCriteriaEnglish;
    QApplication::setQuitOnLastWindowClosed(false);
    const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(outDir)) {
        QTextStream(stderr) << "kardo_screenshots : répertoire de sortie impossible à créer : " << outDir << "\n";
        return 1;
    }

    // French regional settings, as on the pictures of the guide (comma
    // decimal separator), British ones for the English pictures; the files of the interview go to a scratch
    // directory.
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                : QLocale(QLocale::French, QLocale::France));
    QTemporaryDir work;
    if (!work.isValid()) {
        QTextStream(stderr) << "kardo_screenshots : répertoire de travail temporaire impossible à créer\n";
        return 1;
    }
    QDir::setCurrent(work.path());
    int status = 0;
    try {
        run(outDir);
    } catch (const Failure& f) {
        sink = nullptr;
        QTextStream(stderr) << "kardo_screenshots : " << f.why << "\n";
        status = 1;
    }
    QDir::setCurrent(QDir::rootPath());
    return status;
}
