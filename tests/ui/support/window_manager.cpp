/*
 * Reads the display name that the window manager fixture wrote in its folder and points Qt's xcb
 * platform at it; a missing or blank file selects the offscreen platform and returns false.
 */
#include "support/window_manager.hpp"

#include <QFile>

#ifndef KARDO_WINDOW_MANAGER_DIR
#error "KARDO_WINDOW_MANAGER_DIR must name the window manager fixture's folder"
#endif

namespace kardo::test {

bool useWindowManager()
{
    QFile f(QStringLiteral(KARDO_WINDOW_MANAGER_DIR "/display"));
    QByteArray display;
    if (f.open(QIODevice::ReadOnly))
        display = f.readAll().trimmed();
    if (display.isEmpty()) {
        // Nothing to show on: the tests skip themselves.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return false;
    }
    // Both are set before the QApplication exists, so the platform plugin sees them when it loads.
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

}  // namespace kardo::test
