// The yardstick of the start-up measurements: a Qt Widgets program that
// shows one window of the presentation page's size, ended as soon as it is
// painted and the event loop idle. Same marks as the desktop program's probe.
#include <QApplication>
#include <QWidget>

#include "idle_probe.hpp"

int main(int argc, char** argv)
{
    kardo::bench::mark("main");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Minimal"));
    QApplication::setQuitOnLastWindowClosed(false);
    kardo::bench::mark("qapp");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(428, 292);
    kardo::bench::mark("screens");
    kardo::bench::IdleProbe idle(&window);
    window.show();
    kardo::bench::mark("shown");
    return QApplication::exec();
}
