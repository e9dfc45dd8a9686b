#pragma once
// Drives the real screens in tests: the whole application on the offscreen
// platform, message boxes recorded instead of shown, French regional
// settings (the English ones of the environment in a test started for
// English, support/language.hpp), and a fresh working directory for the
// files it writes.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "shell/application.hpp"
#include "kit/context.hpp"
#include "driver/driver.hpp"

namespace kardo::test {

// Sets a 1-based array of the store to `values` (a[1] = values[0], ...),
// every other place 0.
inline void setIntArray(kardo::IntArray& a, const std::vector<int>& values)
{
    a.fill(0);
    for (std::size_t k = 0; k < values.size(); ++k)
        a[static_cast<int>(k) + 1] = values[k];
}

using driver::RecordingSink;

class Harness {
public:
    Harness();
    ~Harness();

    ui::KardoApplication& app() { return *app_; }
    ui::Context& ctx() { return app_->context(); }
    ProjectStore& store() { return ctx().store; }
    // The screens as the program holds them: one not built yet is built
    // when a test first uses it, as the program would when it needs it.
    ui::ScreenTable& screens() { return app_->shell().screens; }
    RecordingSink& sink() { return sink_; }
    QString dir() const { return dir_.path(); }

    // A control of a screen by its objectName; fails the test when absent.
    template <typename T>
    T* find(QWidget* screen, const char* name)
    {
        T* w = screen->findChild<T*>(QString::fromLatin1(name));
        if (w == nullptr)
            QTest::qFail(qPrintable(QStringLiteral("no control ") + QString::fromLatin1(name)), __FILE__, __LINE__);
        return w;
    }
    void click(QWidget* screen, const char* buttonName);
    void type(QWidget* screen, const char* editName, const QString& text);
    QString text(QWidget* screen, const char* editName);
    // Triggers a main-menu item by name (it must be reachable: the item and
    // every menu above it enabled).
    void menu(const char* itemName);
    bool menuEnabled(const char* itemName);

    // "&Nouveau", then the criteria (title, code, number) with "Continuer"
    // for all but the last and "Fin Saisie" for the last.
    void newProjectWithCriteria(const std::vector<std::array<QString, 3>>& criteria);
    // The actor dialog's "Continuer" with this name.
    void identifyActor(const QString& name);
    // "Valeur de Z ...", the one-value box checked, Z typed, "Afficher".
    void showWeightsForZ(const QString& z);

private:
    QTemporaryDir dir_;
    QString oldDir_;
    RecordingSink sink_;
    std::unique_ptr<ui::KardoApplication> app_;
};

}  // namespace kardo::test
