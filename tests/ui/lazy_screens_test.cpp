// The screens other than the presentation page and the main menu window are
// built when first needed: the program starts with those two only, and a
// screen built late is in the very state it would have had if built at
// start, whatever was done before it was needed.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/PondoMenu.hpp"
#include "app/PondoPresent.hpp"
#include "app/application.hpp"
#include "app/context.hpp"
#include "driver/driver.hpp"
#include "entry/PondoSaisie.hpp"

using namespace kardo;

namespace {

// The program in a fresh working directory, started as main() starts it.
struct Program {
    QTemporaryDir dir;
    QString oldDir = QDir::currentPath();
    driver::RecordingSink sink;
    std::unique_ptr<ui::KardoApplication> app;

    Program()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QDir::setCurrent(dir.path());
        app = std::make_unique<ui::KardoApplication>(&sink);
        app->context().screens.present->setOnClosed([] {});
        app->start();
    }
    ~Program()
    {
        app.reset();
        QDir::setCurrent(oldDir);
    }
    ui::ScreenTable& screens() { return app->context().screens; }
    void menu(const char* item) { screens().menu->item(item)->trigger(); }
};

// What a user can see of every screen: shown or not, the texts, the list
// lengths and the buttons' enabling. Taking it builds every screen.
QStringList snapshot(Program& p)
{
    QStringList s;
    for (QWidget* screen : p.app->creationOrder()) {
        s << screen->objectName() + (screen->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        for (const QLineEdit* e : screen->findChildren<QLineEdit*>())
            s << QStringLiteral("  %1 = %2").arg(e->objectName(), e->text());
        for (const QLabel* l : screen->findChildren<QLabel*>())
            s << QStringLiteral("  %1 : %2").arg(l->objectName(), l->text());
        for (const QListWidget* l : screen->findChildren<QListWidget*>())
            s << QStringLiteral("  %1 # %2").arg(l->objectName()).arg(l->count());
        for (const QAbstractButton* b : screen->findChildren<QAbstractButton*>())
            s << QStringLiteral("  %1 %2").arg(b->objectName()).arg(b->isEnabled());
    }
    for (const char* item : {"Nouveau1", "Ouvrir1", "Sauver1", "ListedeCritres1", "AproposdeKardo1"})
        s << QStringLiteral("%1 %2").arg(QString::fromLatin1(item)).arg(p.screens().menu->item(item)->isEnabled());
    s << QStringLiteral("messages %1").arg(p.sink.all.size());
    return s;
}

QStringList topLevelScreens()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1Char('T')))
            names << w->objectName();
    names.sort();
    return names;
}

}  // namespace

class LazyScreensTest : public QObject {
    Q_OBJECT
private slots:
    void startBuildsThePresentationPageAndTheMenuOnly();
    void screensBuiltLateAreAsIfBuiltAtStart();
};

void LazyScreensTest::startBuildsThePresentationPageAndTheMenuOnly()
{
    Program p;
    QCOMPARE(topLevelScreens(), (QStringList{QStringLiteral("TPondoMenuForm"), QStringLiteral("TPondoPresentForm")}));
    QVERIFY(p.screens().about.ifBuilt() == nullptr);
    QVERIFY(p.screens().present->isVisible());

    // The main menu window opened from the page builds nothing more.
    QTest::mouseClick(p.screens().present->findChild<QAbstractButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(p.screens().menu->isVisible());
    QCOMPARE(topLevelScreens().size(), 2);

    // "A propos" builds the about box alone.
    p.menu("AproposdeKardo1");
    QVERIFY(p.screens().about.ifBuilt() != nullptr);
    QVERIFY(p.screens().about->isVisible());
    QCOMPARE(topLevelScreens().size(), 3);
}

void LazyScreensTest::screensBuiltLateAreAsIfBuiltAtStart()
{
    struct Case {
        const char* what;
        std::function<void(Program&)> steps;
    };
    const Case cases[] = {
        {"nothing done", [](Program&) {}},
        {"the main menu window", [](Program& p) { p.screens().menu->showMenu(); }},
        {"Nouveau", [](Program& p) { p.menu("Nouveau1"); }},
        {"Nouveau, a criterion typed",
         [](Program& p) {
             p.menu("Nouveau1");
             QWidget* entry = p.screens().criteriaEntry;
             entry->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Coût"));
         }},
        {"Ouvrir", [](Program& p) { p.menu("Ouvrir1"); }},
        {"A propos, then Nouveau",
         [](Program& p) {
             p.menu("AproposdeKardo1");
             p.menu("Nouveau1");
         }},
    };
    for (const Case& c : cases) {
        QStringList late;
        {
            Program p;
            c.steps(p);
            late = snapshot(p);
        }
        QStringList early;
        {
            Program p;
            p.app->creationOrder();  // every screen built at start
            c.steps(p);
            early = snapshot(p);
        }
        QVERIFY2(late == early, c.what);
    }
}

QTEST_MAIN(LazyScreensTest)
#include "lazy_screens_test.moc"
