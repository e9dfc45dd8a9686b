#pragma once
// The screen tests that run in either language: the application takes the
// language of the regional settings, as pondo does, and the test can say
// which one it was started for (KARDO_TEST_LANGUAGE=en or fr), so that a
// rule that chose wrongly fails instead of testing French twice.
#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/language.hpp"

namespace kardo::test {

inline text::Language expectedLanguage()
{
    const char* asked = std::getenv("KARDO_TEST_LANGUAGE");
    return asked != nullptr && std::strcmp(asked, "en") == 0 ? text::Language::English : text::Language::French;
}

// The regional settings the screens take their numbers from in a test:
// French ones (given, as the screen tests run under C otherwise), or, in a
// test started for English, the English ones of its environment, which the
// program reads as it does at home.
inline QLocale regionalLocale()
{
    return expectedLanguage() == text::Language::English ? QLocale::system()
                                                         : QLocale(QLocale::French, QLocale::France);
}

// The environment that gives pondo-calc the same regional settings, by
// LANG alone or by LC_ALL over a LANG that says otherwise.
enum class SettingsBy { Lang, LcAll };
inline QProcessEnvironment regionalEnvironment(SettingsBy by)
{
    const bool english = expectedLanguage() == text::Language::English;
    const QString locale = english ? QStringLiteral("en_US.UTF-8") : QStringLiteral("fr_FR.UTF-8");
    const QString other = english ? QStringLiteral("fr_FR.UTF-8") : QStringLiteral("en_US.UTF-8");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_NUMERIC"));
    if (by == SettingsBy::Lang) {
        env.insert(QStringLiteral("LANG"), locale);
    } else {
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), other);
    }
    return env;
}

inline bool installLanguageOfEnvironment(QApplication& app)
{
    const text::Language language = text::languageFromEnvironment();
    if (language != expectedLanguage()) {
        std::fputs("the regional settings do not choose the language this test was started for\n", stderr);
        return false;
    }
    if (!text::installTranslations(app, language, true)) {
        std::fputs("the translation could not be loaded\n", stderr);
        return false;
    }
    return true;
}

}  // namespace kardo::test

// QTEST_MAIN, with the language of the regional settings installed first.
#define KARDO_TEST_MAIN_IN_LANGUAGE(TestObject)                       \
    int main(int argc, char** argv)                                   \
    {                                                                 \
        QApplication app(argc, argv);                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                      \
        if (!kardo::test::installLanguageOfEnvironment(app))          \
            return 1;                                                 \
        TestObject tc;                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        return QTest::qExec(&tc, argc, argv);                         \
    }
