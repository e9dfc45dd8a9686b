// A second yardstick: the one-window program of startup_probe_minimal with
// one line of text in it, so that the font system is started (font
// configuration read, one face loaded, the text shaped and drawn), as it is
// for any window that shows text. Same marks as the other probes.
#include <QApplication>
#include <QLabel>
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
    auto* text = new QLabel(QStringLiteral("Logiciel Kardo"), &window);
    text->move(8, 8);
    kardo::bench::mark("screens");
    kardo::bench::IdleProbe idle(&window);
    window.show();
    kardo::bench::mark("shown");
    return QApplication::exec();
}
