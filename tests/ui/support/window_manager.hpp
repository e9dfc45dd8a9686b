#pragma once
// The screen tests that need stacking and focus run on the virtual screen
// of the tests' own window manager (openbox on Xvfb, tests/wm), whose
// display the ctest fixture writes in its folder. Without it they are
// skipped, or fail under CI=true.
#include <QApplication>
#include <QTest>

namespace kardo::test {

// Points the program at that display (before the application is made);
// false when the window manager is not running.
bool useWindowManager();
// In initTestCase: skips the tests (fails them in CI) without it.
#define KARDO_REQUIRE_WINDOW_MANAGER(available)                                                           \
    do {                                                                                                 \
        if (!(available)) {                                                                              \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                     \
                QFAIL("the tests' window manager is not running (tests/wm/window_manager.sh)");          \
            QSKIP("the tests' window manager is not running (tests/wm/window_manager.sh)");              \
        }                                                                                                \
    } while (false)

}  // namespace kardo::test

// A test program's main under the window manager.
#define KARDO_WINDOW_MANAGER_TEST_MAIN(TestObject)            \
    int main(int argc, char** argv)                           \
    {                                                         \
        const bool available = kardo::test::useWindowManager(); \
        QApplication app(argc, argv);                         \
        TestObject tc(available);                             \
        QTEST_SET_MAIN_SOURCE_PATH                            \
        return QTest::qExec(&tc, argc, argv);                 \
    }
