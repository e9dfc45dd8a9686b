// The main menu: enabling at start and after its events, the Format, "Quitter"
// and the presentation page.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "support/harness.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

using kardo::test::Harness;

// Tests the main menu window and the presentation page through a Harness that starts the program,
// with a fresh Harness in each test so no state passes between them. It checks the order and
// window flags of the screens, which menu items are enabled at start, and the single Format check
// mark with the digits and scale it stores. It also checks the return from "Quitter" to the page,
// the close callback run by closing or quitting the page, the names every control must carry, and
// that message boxes show their text as plain text.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void allScreensCreatedInOrder();
    void startState();
    void formatHasOneCheckMark();
    void quitThenBackToTheMenu();
    void closingThePresentationPageEndsTheProgram();
    void everyControlHasANameAndAnAccessibleName();
    void messageBoxesShowPlainText();
};

void MenuTest::allScreensCreatedInOrder()
{
    Harness h;
    // Screen names in build order; only the first two, the presentation page and the menu window,
    // lack the stays-on-top flag.
    const char* expected[] = {
        "TPondoPresentForm",     "TPondoMenuForm",        "TPondoSaisieForm",      "TPondoRangsForm",
        "TPondoDialogue4Boite",  "TPondoDialogue3Boite",  "TPondoDialogue2Boite",  "TPondoDialogue1Boite",
        "TPondoDialogue5Boite",  "TPondoDialogue6Boite",  "TListeFichiersForm",    "TPondoDialogue8Boite",
        "TPondoDialogue9Boite",  "TPondoDialogue10Boite", "TArchiveForm",          "TPondoIntervalleForm",
        "TPondoActeurForm",      "TPondoDialogue7Boite",  "TPondoDialogue11Boite", "TPondoResultatsForm",
        "TPondoDialogue12Boite", "TPondoDialogue13Boite", "TPondoDialogue14Boite", "TGraphForm",
        "TGraph2Form",           "TPondoSauverForm",      "TPondoIterVarForm",     "TPondoDialogue15Boite",
        "TPondoExportForm",      "TSyntheseForm",         "TTableCartesForm",
    };
    // Only the presentation page is built at start; the others are built,
    // in this order, when all are asked for.
    QCOMPARE(h.app().builtScreens().size(), std::size_t{1});
    // This call builds every screen not built yet, so the count of built screens has to be checked
    // before it.
    const auto& order = h.app().creationOrder();
    QCOMPARE(order.size(), std::size(expected));
    for (std::size_t i = 0; i < order.size(); ++i) {
        QCOMPARE(order[i]->objectName(), QString::fromLatin1(expected[i]));
        const bool onTop = order[i]->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        QCOMPARE(onTop, i >= 2);  // all but the presentation page and the menu window
    }
    QCOMPARE(h.screens().present->windowTitle(), QStringLiteral("Page de présentation"));
    QCOMPARE(h.screens().menu->windowTitle(), QStringLiteral("Menu principal de la méthode Kardo "));
    // At start only the page is shown; the menu window waits for Button1.
    QVERIFY(h.screens().present->isVisible());
    QVERIFY(!h.screens().menu->isVisible());
}

void MenuTest::startState()
{
    Harness h;
    // Button1 on the presentation page opens the menu window, where the enabling is read.
    h.click(h.screens().present, "Button1");
    QVERIFY(h.screens().menu->isVisible());
    for (const char* n : {names::menu::newProject, names::menu::open, names::menu::quit, names::menu::about})
        QVERIFY2(h.menuEnabled(n), n);
    for (const char* n : {names::menu::save, names::menu::printMenu, names::menu::editMenu, names::menu::optionsMenu, names::menu::resultsMenu, names::menu::printCriteria,
                          names::menu::addActor, names::menu::zValue, names::menu::chartByCriterion, names::menu::exportWeights, names::menu::exportReportPdf,
                          names::menu::actorsSummary})
        QVERIFY2(!h.menuEnabled(n), n);
    // The mark stands on "2 Chiffres" while no Format is in force yet.
    QVERIFY(h.screens().menu->item(names::menu::format2)->isChecked());
    QVERIFY(!h.screens().menu->item(names::menu::format1)->isChecked());
    QCOMPARE(h.store().DecimalDigits, 0);
    QCOMPARE(h.store().DecimalScale, 0);
}

void MenuTest::formatHasOneCheckMark()
{
    Harness h;
    auto* menu = h.screens().menu.get();
    const struct {
        const char* item;
        int digits;
        int scale;
    } steps[] = {{names::menu::format0, 0, 1}, {names::menu::format0, 0, 1}, {names::menu::format2, 2, 100}, {names::menu::format1, 1, 10}};
    for (const auto& s : steps) {
        menu->item(s.item)->trigger();
        QCOMPARE(h.store().DecimalDigits, s.digits);
        QCOMPARE(h.store().DecimalScale, s.scale);
        // Counting marks over all three items proves exactly one is checked after each trigger.
        int marks = 0;
        for (const char* n : {names::menu::format0, names::menu::format1, names::menu::format2})
            marks += menu->item(n)->isChecked() ? 1 : 0;
        QCOMPARE(marks, 1);
        QVERIFY(menu->item(s.item)->isChecked());
    }
}

void MenuTest::quitThenBackToTheMenu()
{
    Harness h;
    h.click(h.screens().present, "Button1");
    h.menu("AproposdeKardo1");
    // A criteria count and an enabled Save stand for a project in hand, the state in which the
    // save reminder is expected.
    h.store().criteriaCount = 3;  // a project in hand
    h.screens().menu->state().actions().save->setEnabled(true);
    // Leaving hides the menu window and shows the page; reopening it must keep the criteria count
    // and the Save enabling.
    h.menu("Sortir1");
    QVERIFY(!h.screens().menu->isVisible());
    QVERIFY(h.screens().present->isVisible());
    QCOMPARE(h.sink().messages, QStringList{QStringLiteral("N'oubliez pas de sauver vos données")});
    h.click(h.screens().present, "Button1");
    QVERIFY(h.screens().menu->isVisible());
    QVERIFY(h.menuEnabled(names::menu::save));
    QCOMPARE(h.store().criteriaCount, 3);
}

void MenuTest::closingThePresentationPageEndsTheProgram()
{
    Harness h;
    bool ended = false;
    // The callback stands for the end of the program, so the test can record it without quitting.
    h.screens().present->setOnClosed([&] { ended = true; });
    h.click(h.screens().present, "Button1");
    h.screens().present->close();
    QVERIFY(ended);
    // Reset so the second check proves that Button2 alone runs the callback.
    ended = false;
    h.screens().present->show();
    h.click(h.screens().present, "Button2");  // "Quitter"
    QVERIFY(ended);
}

void MenuTest::everyControlHasANameAndAnAccessibleName()
{
    Harness h;
    QStringList unnamed;
    for (QWidget* screen : h.app().creationOrder()) {
        const auto controls = screen->findChildren<QWidget*>();
        for (QWidget* w : controls) {
            // Only buttons, line edits, item views and combo boxes count as controls here.
            const bool control = qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
                                 qobject_cast<QAbstractItemView*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr;
            // Item views own inner widgets (viewport, scroll bars) that are not controls of their own.
            if (!control || qobject_cast<QAbstractItemView*>(w->parentWidget()) != nullptr ||
                w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Each offender is listed as screen/class name so one failure message names them all.
            if (w->objectName().isEmpty() || w->accessibleName().isEmpty())
                unnamed << screen->objectName() + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()) +
                               QLatin1Char(' ') + w->objectName();
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

// A file name or a piece of a file in a message is shown as it is: never
// read as markup.
void MenuTest::messageBoxesShowPlainText()
{
    Harness h;
    // The text holds tags, angle quotes and an apostrophe; read as rich text, the tags would leave
    // the label and the comparison with the source would fail.
    const QString text = QStringLiteral("Fichier « x.pdo », ligne 2 : « a <b>BIG</b><br>X » n'est pas un nombre");
    kardo::ui::BoxMessageSink boxes;
    // Both sinks, message and error, go through the same check.
    for (const bool error : {false, true}) {
        QString shown;
        // Starting at RichText means a box that never appears leaves a mismatch.
        Qt::TextFormat format = Qt::RichText;
        // The box is modal and blocks inside message and error; the zero-delay timer fires once
        // the box's event loop runs, reads its format and label, then presses Return to close it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            format = box->textFormat();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                shown = label->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        if (error)
            boxes.error(h.screens().menu, text);
        else
            boxes.message(h.screens().menu, text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
