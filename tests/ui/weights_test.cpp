// The Z screen, the results table, the two charts and the results log,
// driven on the real screens with a ranking put straight into the store.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <string>
#include <vector>

#include "shell/MainMenuWindow.hpp"
#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/layout.hpp"
#include "core/results_log.hpp"
#include "core/table_columns.hpp"
#include "core/ranking.hpp"
#include "help/HelpWindow.hpp"
#include "support/harness.hpp"
#include "support/z_screen.hpp"
#include "weights/ChartWindow.hpp"
#include "weights/ZScreen.hpp"
#include "weights/ResultsTableWindow.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::ProjectStore;
using kardo::test::Harness;
using kardo::ui::LineListBox;

namespace {

using namespace kardo::test::zscreen;
const QString kError = QStringLiteral("  Erreur!");

// Criterion t's title and code; the second title is longer than the table
// shows.
struct Named {
    const char* title;
    const char* code;
};
const Named kNames[] = {{"Co\xFBt", "Cou"},        {"Impact sur l'environnement naturel", "Env"},
                        {"Emplois", "Emp"},         {"Bruit", "Bru"},
                        {"S\xE9" "curit\xE9", "Sec"}, {"Paysage", "Pay"}};

// A ranking put straight into the store, as the interview leaves it: the
// criteria, actor 2 "Dupont" at ranking 1, variant 1, the typed classes
// with their position ranks and class starts, the white cards and the
// Format; the results log created anew.
void setUpRanking(Harness& h, const std::vector<int>& classes, const std::vector<int>& whiteCards, int digits)
{
    ProjectStore& s = h.store();
    s.clearCriteria();
    s.clearWorking();
    const int n = static_cast<int>(classes.size());
    for (int t = 1; t <= n; ++t) {
        const Named& name = kNames[static_cast<std::size_t>(t - 1) % std::size(kNames)];
        s.criteria[t].title = kardo::Cp1252View(name.title);
        s.criteria[t].code = kardo::Cp1252View(name.code);
        s.criteria[t].number = kardo::Cp1252View(kardo::decimal(t));
        s.working.enteredClass[t] = classes[static_cast<std::size_t>(t - 1)];
    }
    s.criteriaCount = n;
    s.actorCount = 2;
    s.actors[2].name = kardo::Cp1252View("Dupont");
    s.actors[2].iterationCount = 1;
    s.cursor = {2, 1, 1};
    s.working.actorName = kardo::Cp1252View("Dupont");
    kardo::deriveRanks(n, s.working.enteredClass, s.working.rank, nullptr);
    kardo::deriveClassStarts(n, s.working.rank, s.working.classStart);
    for (std::size_t c = 0; c < whiteCards.size(); ++c)
        s.working.whiteCards[static_cast<int>(c) + 1] = whiteCards[c];
    h.screens().menu->state().setFormat(digits);
    h.screens().zEntry->createLog();
}

// The worked case: criterion 1 in class 1, criteria 2 and 3 in class 2,
// criterion 4 in class 3; no white card, then one.
void setUpWorkedCase(Harness& h) { setUpRanking(h, {1, 2, 2, 3}, {0, 1}, 1); }

QWidget* zScreen(Harness& h) { return h.screens().zEntry; }

QCheckBox* box(Harness& h, const char* name) { return h.find<QCheckBox>(zScreen(h), name); }

// Checks a mode box as the user does (its handler runs).
void chooseMode(Harness& h, const char* name)
{
    QCheckBox* b = box(h, name);
    if (!b->isChecked())
        b->click();
}

void singleZ(Harness& h, const QString& z)
{
    chooseMode(h, kSingleBox);
    h.type(zScreen(h), kSingle, z);
    h.click(zScreen(h), kAfficher);
}

LineListBox* resultsList(Harness& h) { return h.screens().results->table(); }

QLineEdit* erro(Harness& h) { return h.find<QLineEdit>(zScreen(h), "Erro"); }

QByteArray logBytes()
{
    QFile f(QString::fromLatin1(kardo::kResultsLogName));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

const QByteArray kLogHeader = QByteArray("Ce fichier contient les r\xE9sultats sous forme de tableaux\r\n") +
                              QByteArray(10, ' ') + QByteArray("\r\n");

// A line of blanks with texts put in given columns (counted from 1).
struct Piece {
    int column;
    QString text;
};
QString lineOf(int length, const std::vector<Piece>& pieces)
{
    QString line(length, QLatin1Char(' '));
    for (const Piece& p : pieces)
        line.replace(p.column - 1, p.text.size(), p.text);
    return line;
}

QRgb px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

constexpr QRgb kBlackPx = 0x000000;
constexpr QRgb kWhitePx = 0xFFFFFF;

// Whether any pixel of the box (inclusive) is black.
bool inked(const QImage& image, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (px(image, x, y) == kBlackPx)
                return true;
    return false;
}

}  // namespace

class WeightsTest : public QObject {
    Q_OBJECT
private slots:
    void afficherChecksTheFields_data();
    void afficherChecksTheFields();
    void modeBoxesExcludeEachOther();
    void keysAndHelp();
    void stepUpToTheUpperBound();
    void stepDownToTheLowerBound();
    void cycleThreeValues();
    void resultsTableOfTheWorkedCase();
    void resultsHeadingsStandOverTheirColumns();
    void logBlockOfFourCriteriaInThreeClasses();
    void logWritesNothingWithoutResults();
    void deletedLogIsReportedAndNotCreated();
    void criterionChartPixels();
    void rankChartGroupsByClass();
    void solidBrushFillsTextBackground();
    void singleClassReportsTheError();
    void newProjectEmptiesTheResults();
};

// "Afficher" in each mode, with the corrections of the fields.
void WeightsTest::afficherChecksTheFields_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typed");     // single, lower, upper, current, 3 values, current of the three
    QTest::addColumn<QStringList>("expected");  // the same fields afterwards
    QTest::addColumn<bool>("error");
    QTest::addColumn<double>("z");

    const QString e;
    QTest::newRow("point becomes comma") << "single" << QStringList{"2.5", e, e, e, e, e, e, e}
                                         << QStringList{"2,5", e, e, e, e, e, e, e} << false << 2.5;
    QTest::newRow("comma kept") << "single" << QStringList{"3,25", e, e, e, e, e, e, e}
                                << QStringList{"3,25", e, e, e, e, e, e, e} << false << 3.25;
    QTest::newRow("below one") << "single" << QStringList{"0,5", e, e, e, e, e, e, e}
                               << QStringList{"1", e, e, e, e, e, e, e} << true << 1.0;
    QTest::newRow("letters") << "single" << QStringList{"abc", e, e, e, e, e, e, e}
                             << QStringList{"1", e, e, e, e, e, e, e} << true << 1.0;
    QTest::newRow("empty") << "single" << QStringList{e, e, e, e, e, e, e, e} << QStringList{"1", e, e, e, e, e, e, e}
                           << true << 1.0;
    QTest::newRow("trailing blank") << "single" << QStringList{"2 ", e, e, e, e, e, e, e}
                                    << QStringList{"1", e, e, e, e, e, e, e} << true << 1.0;
    QTest::newRow("interval, empty current") << "interval" << QStringList{e, "2", "5", e, e, e, e, e}
                                             << QStringList{e, "2", "5", "2", e, e, e, e} << true << 2.0;
    QTest::newRow("interval, current inside") << "interval" << QStringList{e, "2", "5", "3.5", e, e, e, e}
                                              << QStringList{e, "2", "5", "3,5", e, e, e, e} << false << 3.5;
    QTest::newRow("interval, current outside") << "interval" << QStringList{e, "2", "5", "7", e, e, e, e}
                                               << QStringList{e, "2", "5", "2", e, e, e, e} << false << 2.0;
    QTest::newRow("interval reversed") << "interval" << QStringList{e, "5", "2", "3", e, e, e, e}
                                       << QStringList{e, "1", "1", "1", e, e, e, e} << true << 1.0;
    QTest::newRow("three, empty current") << "three" << QStringList{e, e, e, e, "2", "3", "4", e}
                                          << QStringList{e, e, e, e, "2", "3", "4", "2"} << true << 2.0;
    QTest::newRow("three, current kept") << "three" << QStringList{e, e, e, e, "2", "3", "4", "3"}
                                         << QStringList{e, e, e, e, "2", "3", "4", "3"} << false << 3.0;
    QTest::newRow("three, bad value") << "three" << QStringList{e, e, e, e, "2", "x", "4", "4"}
                                      << QStringList{e, e, e, e, "2", "1", "4", "4"} << true << 4.0;
}

void WeightsTest::afficherChecksTheFields()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    QFETCH(bool, error);
    QFETCH(double, z);

    Harness h;
    setUpWorkedCase(h);
    const char* const fields[8] = {kSingle, kLower, kUpper, kIntervalCurrent, kThree[0], kThree[1], kThree[2],
                                   kThreeCurrent};
    chooseMode(h, mode == QLatin1String("single")     ? kSingleBox
                  : mode == QLatin1String("interval") ? kIntervalBox
                                                      : kThreeBox);
    // An error left by an earlier press is cleared by the check.
    erro(h)->setText(kError);
    for (int i = 0; i < 8; ++i)
        h.type(zScreen(h), fields[i], typed.at(i));
    h.click(zScreen(h), kAfficher);

    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('|'))));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(h.text(zScreen(h), fields[i]), expected.at(i));
    QCOMPARE(erro(h)->text(), error ? kError : QString());
    QCOMPARE(erro(h)->palette().color(QPalette::Base),
             error ? kardo::ui::colors::aqua : kardo::ui::colors::buttonFace);
    QCOMPARE(static_cast<double>(h.store().working.zValue.value()), z);
    QVERIFY(h.store().resultsReady);
    QCOMPARE(resultsList(h)->lineCount(), 4 + 3 - 1 + 2);
    QVERIFY(h.screens().menu->isItemEnabled(names::menu::printResults));
    QCOMPARE(h.text(h.screens().results, names::results::z), QLocale().toString(z));
}

void WeightsTest::modeBoxesExcludeEachOther()
{
    Harness h;
    setUpWorkedCase(h);
    QWidget* d = zScreen(h);
    chooseMode(h, kIntervalBox);
    h.type(d, kLower, QStringLiteral("2"));
    h.type(d, kUpper, QStringLiteral("4"));
    h.click(d, "Button6");  // "Actualiser": back to the lower bound
    QCOMPARE(h.text(d, kIntervalCurrent), QStringLiteral("2"));
    h.click(d, kAfficher);
    QCOMPARE(static_cast<double>(h.store().working.zValue.value()), 2.0);

    // "3 valeurs" empties the interval and leaves only itself checked.
    box(h, kThreeBox)->click();
    QVERIFY(box(h, kThreeBox)->isChecked());
    QVERIFY(!box(h, kIntervalBox)->isChecked());
    QVERIFY(!box(h, kSingleBox)->isChecked());
    for (const char* f : {kLower, kUpper, kIntervalCurrent})
        QCOMPARE(h.text(d, f), QString());

    h.type(d, kThree[0], QStringLiteral("2"));
    h.type(d, kThree[1], QStringLiteral("3"));
    h.type(d, kThreeCurrent, QStringLiteral("3"));
    h.click(d, "Button6");
    QCOMPARE(h.text(d, kThreeCurrent), QStringLiteral("2"));

    // "1 valeur " empties the three values; clicking it again unchecks it.
    h.type(d, kSingle, QStringLiteral("7"));
    box(h, kSingleBox)->click();
    QVERIFY(box(h, kSingleBox)->isChecked());
    QVERIFY(!box(h, kThreeBox)->isChecked());
    QCOMPARE(h.text(d, kSingle), QStringLiteral("7"));
    for (const char* f : {kThree[0], kThree[1], kThreeCurrent})
        QCOMPARE(h.text(d, f), QString());
    box(h, kSingleBox)->click();
    QCOMPARE(h.screens().zEntry->mode(), kardo::ZMode::None);

    // No mode: the Z help, and nothing calculated.
    const int lines = resultsList(h)->lineCount();
    const double z = static_cast<double>(h.store().working.zValue.value());
    QVERIFY(h.store().resultsReady);
    h.click(d, kAfficher);
    QVERIFY(h.screens().zHelp->isVisible());
    QVERIFY(!h.store().resultsReady);
    QCOMPARE(resultsList(h)->lineCount(), lines);
    QCOMPARE(static_cast<double>(h.store().working.zValue.value()), z);
    QCOMPARE(h.text(d, kSingle), QStringLiteral("7"));
}

void WeightsTest::keysAndHelp()
{
    Harness h;
    setUpWorkedCase(h);
    chooseMode(h, kSingleBox);
    h.type(zScreen(h), kSingle, QStringLiteral("5"));
    h.screens().zEntry->showForm();
    // Escape presses "Afficher".
    QTest::keyClick(zScreen(h), Qt::Key_Escape);
    QVERIFY(h.store().resultsReady);
    QVERIFY(!h.screens().zHelp->isVisible());
    // Enter presses "Aide".
    QTest::keyClick(zScreen(h), Qt::Key_Return);
    QVERIFY(h.screens().zHelp->isVisible());
    // "Fermer" hides the screen and keeps its fields.
    h.click(zScreen(h), "Button4");
    QVERIFY(!zScreen(h)->isVisible());
    QCOMPARE(h.text(zScreen(h), kSingle), QStringLiteral("5"));
}

void WeightsTest::stepUpToTheUpperBound()
{
    Harness h;
    setUpWorkedCase(h);
    QWidget* d = zScreen(h);
    // Not in interval mode, the step does nothing.
    h.type(d, kIntervalCurrent, QStringLiteral("1"));
    h.click(d, kUp);
    QCOMPARE(h.text(d, kIntervalCurrent), QStringLiteral("1"));

    chooseMode(h, kIntervalBox);
    h.type(d, kLower, QStringLiteral("1"));
    h.type(d, kUpper, QStringLiteral("2"));
    h.type(d, kIntervalCurrent, QStringLiteral("1"));
    QStringList seen;
    for (int i = 0; i < 60 && seen.value(seen.size() - 1) != QLatin1String("2"); ++i) {
        h.click(d, kUp);
        seen << h.text(d, kIntervalCurrent);
    }
    QCOMPARE(seen.mid(0, 6), (QStringList{"1,02", "1,04", "1,06", "1,08", "1,1", "1,12"}));
    QCOMPARE(seen.mid(seen.size() - 3), (QStringList{"1,94", "1,98", "2"}));
    const QLocale fr(QLocale::French);
    for (int i = 1; i < seen.size(); ++i)
        QVERIFY2(fr.toDouble(seen[i]) > fr.toDouble(seen[i - 1]), qPrintable(seen.join(QLatin1Char(' '))));
    // At the bound it stays there; Z is untouched until "Afficher".
    h.click(d, kUp);
    QCOMPARE(h.text(d, kIntervalCurrent), QStringLiteral("2"));
    QCOMPARE(static_cast<double>(h.store().working.zValue.value()), 0.0);
    QCOMPARE(erro(h)->text(), QString());
}

void WeightsTest::stepDownToTheLowerBound()
{
    Harness h;
    setUpWorkedCase(h);
    QWidget* d = zScreen(h);
    chooseMode(h, kIntervalBox);
    h.type(d, kLower, QStringLiteral("1"));
    h.type(d, kUpper, QStringLiteral("2"));
    h.type(d, kIntervalCurrent, QStringLiteral("2"));
    QStringList seen;
    for (int i = 0; i < 60 && seen.value(seen.size() - 1) != QLatin1String("1"); ++i) {
        h.click(d, kDown);
        seen << h.text(d, kIntervalCurrent);
    }
    QCOMPARE(seen.mid(0, 4), (QStringList{"1,95", "1,9", "1,85", "1,8"}));
    QCOMPARE(seen.mid(seen.size() - 2), (QStringList{"1,02", "1"}));
    const QLocale fr(QLocale::French);
    for (int i = 1; i < seen.size(); ++i)
        QVERIFY2(fr.toDouble(seen[i]) < fr.toDouble(seen[i - 1]), qPrintable(seen.join(QLatin1Char(' '))));

    // A stepped value is what the next "Afficher" uses.
    h.click(d, kUp);
    QCOMPARE(h.text(d, kIntervalCurrent), QStringLiteral("1,02"));
    h.click(d, kAfficher);
    QCOMPARE(h.text(h.screens().chartByCriterion, "EditerValeurZ"), QStringLiteral("1,02"));
    QCOMPARE(static_cast<double>(h.store().working.zValue.value()), static_cast<double>(kardo::Real6(1.02L).value()));

    // A bad bound is corrected and shown before the step is taken.
    h.type(d, kUpper, QStringLiteral("x"));
    h.type(d, kIntervalCurrent, QStringLiteral("1,5"));
    h.click(d, kDown);
    QCOMPARE(h.text(d, kUpper), QStringLiteral("1"));
    QCOMPARE(h.text(d, kIntervalCurrent), QStringLiteral("1"));
    QCOMPARE(erro(h)->text(), kError);
}

void WeightsTest::cycleThreeValues()
{
    Harness h;
    setUpWorkedCase(h);
    QWidget* d = zScreen(h);
    chooseMode(h, kThreeBox);
    h.type(d, kThree[0], QStringLiteral("2"));
    h.type(d, kThree[1], QStringLiteral("3"));
    h.type(d, kThree[2], QStringLiteral("4"));
    h.type(d, kThreeCurrent, QStringLiteral("2"));
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        h.click(d, kNext);
        seen << h.text(d, kThreeCurrent);
    }
    QCOMPARE(seen, (QStringList{"3", "4", "2"}));
    QCOMPARE(erro(h)->text(), QString());

    // A value still written with a point no longer matches: emptied, error.
    h.type(d, kThree[1], QStringLiteral("3.5"));
    h.type(d, kThreeCurrent, QStringLiteral("3.5"));
    h.click(d, kNext);
    QCOMPARE(h.text(d, kThreeCurrent), QString());
    QCOMPARE(erro(h)->text(), kError);

    // Outside "3 valeurs" the button does nothing.
    chooseMode(h, kSingleBox);
    h.type(d, kThreeCurrent, QStringLiteral("2"));
    h.click(d, kNext);
    QCOMPARE(h.text(d, kThreeCurrent), QStringLiteral("2"));
}

void WeightsTest::resultsTableOfTheWorkedCase()
{
    Harness h;
    setUpWorkedCase(h);
    singleZ(h, QStringLiteral("5"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('|'))));

    const QString dots = QString(39, QLatin1Char('.'));
    const auto criterion = [&dots](const QString& text, int length, const QString& cls, const QString& before,
                                   const QString& after, const QString& nBefore, const QString& nAfter) {
        std::vector<Piece> pieces{{1, dots}, {1, text}, {44 - static_cast<int>(cls.size()), cls}};
        pieces.push_back({62 - static_cast<int>(before.size()), before});
        if (!after.isEmpty())
            pieces.push_back({62, QStringLiteral(",") + after});
        pieces.push_back({74 - static_cast<int>(nBefore.size()), nBefore});
        if (!nAfter.isEmpty())
            pieces.push_back({74, QStringLiteral(",") + nAfter});
        return lineOf(length, pieces);
    };
    const QStringList expected{
        // Class 1; the text of 14 characters is followed by 166 blanks.
        criterion(QStringLiteral("1 - (Cou) Coût"), 180, "1", "1", "", "9", "4"),
        lineOf(200, {{50, "0"}}),
        // Class 2; a text cut after 34 characters, then five dots.
        criterion(QStringLiteral("2 - (Env) Impact sur l'environneme"), 200, "2", "2", "33", "21", "8"),
        criterion(QStringLiteral("3 - (Emp) Emplois"), 183, "2", "2", "33", "21", "9"),
        lineOf(200, {{50, "1"}}),
        // Class 3: 4,999999 rounds up to 5.
        criterion(QStringLiteral("4 - (Bru) Bruit"), 181, "3", "5", "", "46", "9"),
        QString(150, QLatin1Char('_')),
        lineOf(200, {{71, "100"}}),
    };
    LineListBox* list = resultsList(h);
    QCOMPARE(list->lineCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < list->lineCount(); ++i)
        QCOMPARE(list->item(i)->text(), expected.at(i));
    QCOMPARE(h.screens().results->tableLines().at(0),
             std::string("1 - (Cou) Co\xFBt") + std::string(25, '.') + "   1" + std::string(17, ' ') + "1" +
                 std::string(11, ' ') + "9,4" + std::string(105, ' '));

    // The same header in the three windows.
    const QStringList header{"Dupont", "1", "1", "1", "5"};
    const auto fieldsOf = [&h](QWidget* w, std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            out << h.text(w, n);
        return out;
    };
    QCOMPARE(fieldsOf(h.screens().results, {names::results::actor, names::results::iteration, names::results::variant, names::results::format, names::results::z}),
             header);
    QCOMPARE(fieldsOf(h.screens().chartByCriterion,
                      {"EditerActeur", "EditerIteration", "EditerVariante", "EditerFormat", "EditerValeurZ"}),
             header);
    QCOMPARE(fieldsOf(h.screens().chartByRank, {"Act", "Iter", "Vart", "fort", "valZ"}), header);
}

// The column titles of the results window are a label in a proportional
// font over a list in a fixed one: each word must still stand over the
// column of the table it names, at the window's own fonts.
void WeightsTest::resultsHeadingsStandOverTheirColumns()
{
    Harness h;
    setUpWorkedCase(h);
    singleZ(h, QStringLiteral("5"));
    QWidget* window = h.screens().results;
    LineListBox* list = resultsList(h);
    QVERIFY(list->lineCount() > 0);

    // Where table column c (from 1) is drawn, in the window: the item's text
    // starts after the style's margin, one character per column.
    const QFontMetricsF table(list->font());
    const qreal columnWidth = table.horizontalAdvance(QLatin1Char('0'));
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const qreal textLeft =
        list->viewport()->mapTo(window, list->visualItemRect(list->item(0)).topLeft()).x() + margin;
    const auto columnLeft = [&](std::size_t c) { return textLeft + static_cast<qreal>(c - 1) * columnWidth; };

    enum class Anchor { Start, End, Centre };
    const struct {
        const char* label;
        QString word;
        int occurrence;  // of the word in the label, from 0
        std::size_t column;
        Anchor anchor;
    } cases[] = {
        {"LabelTitre2", QStringLiteral("Numéro"), 0, 1, Anchor::Start},
        {"LabelTitre2", QStringLiteral("Rang"), 0, kardo::kResultsClassColumn, Anchor::End},
        {"LabelTitre2", QStringLiteral("Intervalle"), 0, kardo::kResultsWhiteCardColumn, Anchor::Centre},
        {"LabelTitre2", QStringLiteral("Normés"), 0, kardo::kResultsWeightComma, Anchor::Centre},
        {"LabelTitre2", QStringLiteral("Normés"), 1, kardo::kResultsNormalizedComma, Anchor::Centre},
        {"LabelTitre1", QStringLiteral("Poids non"), 0, kardo::kResultsWeightComma, Anchor::Centre},
        {"LabelTitre1", QStringLiteral("Poids"), 1, kardo::kResultsNormalizedComma, Anchor::Centre},
    };
    for (const auto& c : cases) {
        const auto* label = h.find<QLabel>(window, c.label);
        const QString text = label->text();
        qsizetype at = -1;
        for (int k = 0; k <= c.occurrence; ++k)
            at = text.indexOf(c.word, at + 1);
        QVERIFY2(at >= 0, qPrintable(c.word));
        const QFontMetricsF fm(label->font());
        const qreal left = label->mapTo(window, label->contentsRect().topLeft()).x() + fm.horizontalAdvance(text.left(at));
        const qreal right = left + fm.horizontalAdvance(c.word);
        qreal word = 0;
        qreal column = 0;
        switch (c.anchor) {
        case Anchor::Start:
            word = left;
            column = columnLeft(c.column);
            break;
        case Anchor::End:
            word = right;
            column = columnLeft(c.column + 1);
            break;
        case Anchor::Centre:
            word = (left + right) / 2;
            column = columnLeft(c.column) + columnWidth / 2;
            break;
        }
        // The title's edge or middle falls within the column's own cell: a
        // title or a column moved by one column is caught.
        QVERIFY2(std::abs(word - column) <= columnWidth / 2,
                 qPrintable(QStringLiteral("%1 at %2, column %3 at %4")
                                .arg(c.word)
                                .arg(word)
                                .arg(c.column)
                                .arg(column)));
    }
}

void WeightsTest::logBlockOfFourCriteriaInThreeClasses()
{
    Harness h;
    setUpWorkedCase(h);
    singleZ(h, QStringLiteral("5"));
    h.click(zScreen(h), kEnregistrer);
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('|'))));

    const QByteArray file = logBytes();
    QVERIFY(file.startsWith(kLogHeader));
    const QByteArray block = file.mid(kLogHeader.size());
    QVERIFY(block.endsWith("\r\n"));
    QCOMPARE(block.count('\n'), block.count("\r\n"));
    const QList<QByteArray> text = block.chopped(2).split('\n');
    QCOMPARE(text.size(), 18);
    const std::vector<std::string> table = h.screens().results->tableLines();
    const QList<QByteArray> expected{
        QByteArray(80, '='),
        QByteArray("R\xC9SULTATS :"),
        QByteArray("    Acteur : Dupont  Iteration : 1    Variante : 1"),
        QByteArray("    Format : 1"),
        QByteArray("    Valeur Z : 5"),
        QByteArray(11, ' '),
        QByteArray("Num\xE9ro - (Code) Intitul\xE9               Rang Intervalle  P. Non Nor.  P. Norm\xE9s"),
        QByteArray(80, '_'),
        bytes(table.at(0)),
        bytes(table.at(1)),
        bytes(table.at(2)),
        bytes(table.at(3)),
        bytes(table.at(4)),
        bytes(table.at(5)),
        QByteArray(80, '_'),
        QByteArray(70, ' ') + "100",
        QByteArray(80, '='),
        QByteArray(10, ' '),
    };
    for (int i = 0; i < 18; ++i)
        QCOMPARE(text.at(i), expected.at(i) + (i < 17 ? "\r" : ""));

    // A second press appends the same block again.
    h.click(zScreen(h), kEnregistrer);
    QCOMPARE(logBytes(), kLogHeader + block + block);
}

void WeightsTest::logWritesNothingWithoutResults()
{
    Harness h;
    setUpWorkedCase(h);
    h.click(zScreen(h), kEnregistrer);
    QCOMPARE(logBytes(), kLogHeader);

    // After "Afficher" without a mode the last results are no longer ready.
    singleZ(h, QStringLiteral("5"));
    box(h, kSingleBox)->click();
    h.click(zScreen(h), kAfficher);
    h.click(zScreen(h), kEnregistrer);
    QCOMPARE(logBytes(), kLogHeader);
    QVERIFY(h.sink().errors.isEmpty());
}

void WeightsTest::deletedLogIsReportedAndNotCreated()
{
    Harness h;
    setUpWorkedCase(h);
    singleZ(h, QStringLiteral("5"));
    QVERIFY(QFile::remove(QString::fromLatin1(kardo::kResultsLogName)));
    h.click(zScreen(h), kEnregistrer);
    QCOMPARE(h.sink().errors.size(), 1);
    QVERIFY(h.sink().errors.first().contains(QLatin1String("Pondois.log")));
    QVERIFY(!QFile::exists(QString::fromLatin1(kardo::kResultsLogName)));
    // The results themselves are untouched.
    QVERIFY(h.store().resultsReady);
    QCOMPARE(resultsList(h)->lineCount(), 8);
}

// Six criteria in six classes, no white cards, Z = 20, no decimals: weights
// 2, 8, 14, 20, 25, 31, a scale up to 35, bars 46 pixels wide.
void WeightsTest::criterionChartPixels()
{
    Harness h;
    setUpRanking(h, {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0}, 0);
    singleZ(h, QStringLiteral("20"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('|'))));
    const QImage& image = h.screens().chartByCriterion->image();
    QCOMPARE(image.size(), QSize(350, 200));
    QCOMPARE(image.dotsPerMeterX(), 3780);
    QCOMPARE(image.dotsPerMeterY(), 3780);

    // Bar tops: Trunc(180 - weight x 160 / 35) - 1.
    const int top[6] = {169, 142, 115, 87, 64, 37};
    const QRgb colour[6] = {0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800080, 0x00FF00};
    for (int t = 1; t <= 6; ++t) {
        const int left = (t - 1) * 46 + 35;
        const int right = t * 46 + 35 - 1;  // last column of the bar
        const int mid = left + 23;
        const int y = top[t - 1];
        const QByteArray where = "bar " + QByteArray::number(t);
        QVERIFY2(px(image, mid, y - 1) == kWhitePx, where);
        QVERIFY2(px(image, mid, y) == kBlackPx, where);
        QVERIFY2(px(image, mid, y + 1) == colour[t - 1], where);
        QVERIFY2(px(image, mid, 178) == colour[t - 1], where);
        QVERIFY2(px(image, left, y + 1) == kBlackPx, where);
        QVERIFY2(px(image, left + 1, y + 1) == colour[t - 1], where);
        QVERIFY2(px(image, right - 1, y + 1) == colour[t - 1], where);
        QVERIFY2(px(image, right, y + 1) == kBlackPx, where);
    }
    QCOMPARE(px(image, 6 * 46 + 35, 120), kWhitePx);  // right of the last bar

    // Vertical axis: column 34 from row 15 to 179.
    for (int y : {15, 100, 179})
        QCOMPARE(px(image, 34, y), kBlackPx);
    QCOMPARE(px(image, 34, 14), kWhitePx);
    QCOMPARE(px(image, 33, 120), kWhitePx);
    QCOMPARE(px(image, 35, 120), kWhitePx);
    // Horizontal axis: row 179 from column 30 to 329.
    for (int x : {30, 200, 329})
        QCOMPARE(px(image, x, 179), kBlackPx);
    QCOMPARE(px(image, 29, 179), kWhitePx);
    QCOMPARE(px(image, 330, 179), kWhitePx);
    QCOMPARE(px(image, 320, 180), kWhitePx);
    QCOMPARE(px(image, 320, 178), kWhitePx);

    // Scale lines at rows 20, 60, 100, 140 from column 30 to 329, over the
    // bars; each with its label at x = 8.
    for (int y : {20, 60, 100, 140}) {
        const QByteArray where = "scale line " + QByteArray::number(y);
        QVERIFY2(px(image, 30, y) == kBlackPx, where);
        QVERIFY2(px(image, 329, y) == kBlackPx, where);
        QVERIFY2(px(image, 330, y) == kWhitePx, where);
        QVERIFY2(px(image, 320, y - 1) == kWhitePx, where);
        QVERIFY2(px(image, 320, y + 1) == kWhitePx, where);
        QVERIFY2(inked(image, 8, y - 5, 29, y + 4), where);
        QVERIFY2(!inked(image, 8, y + 8, 29, y + 28), where);
    }
    QCOMPARE(px(image, 265 + 23, 140), kBlackPx);  // across the last bar
    QCOMPARE(px(image, 265 + 23, 141), colour[5]);
    // The numbers under the bars, no class ticks.
    QVERIFY(inked(image, 53, 181, 62, 192));
    QCOMPARE(px(image, 80, 185), kWhitePx);
}

// The chart by rank follows the table: one colour per class, a tick before
// each class, the class labels and the criterion numbers above the bars.
void WeightsTest::rankChartGroupsByClass()
{
    Harness h;
    setUpWorkedCase(h);
    singleZ(h, QStringLiteral("5"));
    const QImage& byCriterion = h.screens().chartByCriterion->image();
    const QImage& byRank = h.screens().chartByRank->image();
    // Four bars of 70 pixels; criteria 2 and 3 share class 2.
    const QRgb criterionColours[4] = {0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF};
    const QRgb rankColours[4] = {0xFF0000, 0xFFFF00, 0xFFFF00, 0xFF00FF};
    for (int s = 1; s <= 4; ++s) {
        const int mid = (s - 1) * 70 + 35 + 35;
        QCOMPARE(px(byCriterion, mid, 178), criterionColours[s - 1]);
        QCOMPARE(px(byRank, mid, 178), rankColours[s - 1]);
    }
    // Ticks before classes 1, 2 and 3: column s x 70 + 34, rows 180 to 189.
    for (int s : {0, 1, 3}) {
        const int x = s * 70 + 34;
        QCOMPARE(px(byRank, x, 181), kBlackPx);
        QCOMPARE(px(byRank, x, 189), kBlackPx);
        QCOMPARE(px(byRank, x, 190), kWhitePx);
    }
    QCOMPARE(px(byRank, 2 * 70 + 34, 185), kWhitePx);
    // "R1" right of the first tick, and no ticks on the other chart.
    QVERIFY(inked(byRank, 38, 181, 50, 192));
    QCOMPARE(px(byCriterion, 34, 185), kWhitePx);
}

// Above 30 criteria the chart by rank keeps a solid brush: the scale labels
// are drawn on the colour of the last class.
void WeightsTest::solidBrushFillsTextBackground()
{
    Harness h;
    std::vector<int> classes(31, 1);
    classes[30] = 2;
    setUpRanking(h, classes, {0}, 1);
    singleZ(h, QStringLiteral("2"));
    QVERIFY2(h.sink().all.isEmpty(), qPrintable(h.sink().all.join(QLatin1Char('|'))));
    const QImage& byRank = h.screens().chartByRank->image();
    const QImage& byCriterion = h.screens().chartByCriterion->image();
    // Just inside the top-left corner of the label "0" at (8, 175).
    QCOMPARE(px(byRank, 8, 175), QRgb(0xFFFF00));
    QCOMPARE(px(byCriterion, 8, 175), kWhitePx);
    // No number labels under 9-pixel bars (row 199 is the frame).
    QVERIFY(!inked(byCriterion, 40, 181, 280, 197));
}

void WeightsTest::singleClassReportsTheError()
{
    Harness h;
    setUpWorkedCase(h);
    singleZ(h, QStringLiteral("5"));
    QCOMPARE(resultsList(h)->lineCount(), 8);

    // Every criterion in one class, as only a project file can give.
    setUpRanking(h, {1, 1, 1, 1}, {}, 1);
    h.click(zScreen(h), kAfficher);
    QCOMPARE(h.sink().errors.size(), 1);
    QCOMPARE(resultsList(h)->lineCount(), 0);
    QVERIFY(!h.store().resultsReady);
    h.click(zScreen(h), kEnregistrer);
    QCOMPARE(logBytes(), kLogHeader);
    QCOMPARE(h.sink().errors.size(), 1);
}

void WeightsTest::newProjectEmptiesTheResults()
{
    Harness h;
    setUpWorkedCase(h);
    chooseMode(h, kSingleBox);
    h.type(zScreen(h), kSingle, QStringLiteral("0"));
    h.click(zScreen(h), kAfficher);
    QCOMPARE(erro(h)->text(), kError);
    QCOMPARE(px(h.screens().chartByCriterion->image(), 70, 178), QRgb(0xFF0000));

    h.menu("Nouveau1");
    for (kardo::ui::ChartWindow* chart : {static_cast<kardo::ui::ChartWindow*>(h.screens().chartByCriterion),
                                        static_cast<kardo::ui::ChartWindow*>(h.screens().chartByRank)}) {
        QCOMPARE(px(chart->image(), 70, 178), kWhitePx);
        QCOMPARE(px(chart->image(), 34, 100), kBlackPx);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(chart->headerField(i)->text(), QString());
    }
    QCOMPARE(resultsList(h)->lineCount(), 0);
    QCOMPARE(h.screens().zEntry->mode(), kardo::ZMode::None);
    QCOMPARE(h.screens().zEntry->fields(), kardo::ZFields{});
    // The indicator is left as it was.
    QCOMPARE(erro(h)->text(), kError);
}

QTEST_MAIN(WeightsTest)
#include "weights_test.moc"
