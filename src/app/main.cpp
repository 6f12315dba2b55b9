#include "core/clock.h"
#include "store/store.h"
#include "ui/window/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name also places the data folder when the program's own is not
    // writable. No display name: the desktop's window would append it to every
    // title that does not end with it, the report's windows among them.
    QApplication::setApplicationName(QStringLiteral("Orvessa"));

    SystemClock clock;
    TForm1 window(Store::defaultFolder(), clock);
    window.show();
    return app.exec();
}
