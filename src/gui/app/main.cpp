// Hydrovanta desktop program.
#include <QApplication>

#include "app/Artwork.h"
#include "app/CHydrovantaApp.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hydrovanta"));
    QApplication::setWindowIcon(hv::AppIcon());
    hv::CHydrovantaApp app;
    QStringList args = QApplication::arguments();
    // Drops the program's own path so InitInstance sees only the arguments after it.
    args.removeFirst();
    // When InitInstance fails the program exits with code 1 before the event loop starts.
    if (!app.InitInstance(args, {}))
        return 1;
    return qapp.exec();
}
