/*
 * Builds the whole application for a screen test and drives its controls by objectName. The
 * constructor fixes the regional settings and moves into a temporary working directory before the
 * application exists, so files the application writes to relative paths land there. The helpers
 * find a control, report through QTest::qFail when it is absent or disabled, and act on it. The
 * composite steps chain menu triggers, typing and clicks in the order a user would.
 */
#include "support/harness.hpp"

#include <QCheckBox>
#include <QDir>
#include <QLocale>
#include <QMenu>

#include "shell/MainMenuWindow.hpp"
#include "shell/PresentationPage.hpp"
#include "entry/ActorDialog.hpp"
#include "entry/CriteriaEntryScreen.hpp"
#include "support/language.hpp"
#include "weights/ZScreen.hpp"
#include "support/names.hpp"

namespace names = kardo::test::names;

namespace kardo::test {

Harness::Harness()
{
    // Set before the application is built, so its screens see these settings from their first use.
    QLocale::setDefault(regionalLocale());
    oldDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    app_ = std::make_unique<ui::KardoApplication>(&sink_);
    screens().present->setOnClosed([] {});
    app_->start();
}

Harness::~Harness()
{
    // The application goes first, while the working directory is still the temporary one; dir_
    // itself is removed only after this body.
    app_.reset();
    QDir::setCurrent(oldDir_);
}

void Harness::click(QWidget* screen, const char* buttonName)
{
    auto* b = find<QPushButton>(screen, buttonName);
    if (b == nullptr)
        return;
    // qFail records the failure but does not leave this function, so the click still follows.
    if (!b->isEnabled())
        QTest::qFail(qPrintable(QStringLiteral("button disabled: ") + QString::fromLatin1(buttonName)), __FILE__,
                     __LINE__);
    b->click();
}

void Harness::type(QWidget* screen, const char* editName, const QString& text)
{
    if (auto* e = find<QLineEdit>(screen, editName))
        e->setText(text);
}

QString Harness::text(QWidget* screen, const char* editName)
{
    auto* e = find<QLineEdit>(screen, editName);
    return e != nullptr ? e->text() : QString();
}

bool Harness::menuEnabled(const char* itemName)
{
    return driver::reachableMenuItem(*screens().menu, itemName) != nullptr;
}

void Harness::menu(const char* itemName)
{
    if (!menuEnabled(itemName)) {
        QTest::qFail(qPrintable(QStringLiteral("menu item not reachable: ") + QString::fromLatin1(itemName)),
                     __FILE__, __LINE__);
        return;
    }
    screens().menu->item(itemName)->trigger();
}

void Harness::newProjectWithCriteria(const std::vector<std::array<QString, 3>>& criteria)
{
    menu("Nouveau1");
    QWidget* saisie = screens().criteriaEntry;
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        type(saisie, names::criteria::title, criteria[i][0]);
        type(saisie, names::criteria::code, criteria[i][1]);
        type(saisie, names::criteria::number, criteria[i][2]);
        // With three criteria the buttons are Continuer, Continuer, then Fin Saisie; an empty list
        // only opens the new project.
        click(saisie, i + 1 < criteria.size() ? names::criteria::next : names::criteria::finish);
    }
}

void Harness::identifyActor(const QString& name)
{
    QWidget* d = screens().actorDialog;
    type(d, names::actor::name, name);
    click(d, names::actor::next);
}

void Harness::showWeightsForZ(const QString& z)
{
    menu("ValeurdeZ1");
    QWidget* zs = screens().zEntry;
    auto* single = find<QCheckBox>(zs, names::z::singleMode);
    // click() toggles the box, so it is clicked only when not already checked.
    if (!single->isChecked())
        single->click();
    type(zs, names::z::single, z);
    click(zs, names::z::show);
}

}  // namespace kardo::test
