#include "core/clock.h"
#include "store/store.h"
#include "ui/window/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name also places the data folder when the program's own is not writable.
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvessa 1.0"));

    SystemClock clock;
    TForm1 window(Store::defaultFolder(), clock);
    window.show();
    return app.exec();
}
