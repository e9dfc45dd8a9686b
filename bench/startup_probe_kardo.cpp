// The desktop program's start, exactly as its main() does it, ended as soon
// as the presentation page is painted and the event loop idle. Marks:
// main, qapp (QApplication made), screens (translations, window icon and
// the screens built at start: the presentation page and the main menu
// window), shown (start() returned), painted, idle.
#include <QApplication>

#include "shell/PresentationPage.hpp"
#include "shell/application.hpp"
#include "idle_probe.hpp"

int main(int argc, char** argv)
{
    kardo::bench::mark("main");
    QCoreApplication::setApplicationName(QStringLiteral("Pondo"));
    QApplication qapp(argc, argv);
    kardo::bench::mark("qapp");
    // The language of the regional settings, as with no --lang.
    kardo::ui::setUpDesktop(qapp, kardo::text::languageFromEnvironment());
    kardo::ui::KardoApplication app;
    kardo::bench::mark("screens");
    kardo::bench::IdleProbe idle(app.shell().screens.present.get());
    app.start();
    kardo::bench::mark("shown");
    return QApplication::exec();
}
