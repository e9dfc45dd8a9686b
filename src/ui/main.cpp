#include <QApplication>

#include "app/application.hpp"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pondo"));
    // Closing the presentation page ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    kardo::ui::KardoApplication app;
    app.start();
    return QApplication::exec();
}
