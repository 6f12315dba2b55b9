#include "core/clock.h"
#include "store/folderlock.h"
#include "store/store.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name also places the data folder when the program's own is not writable.
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvessa 1.0"));

    // A second start on the same folder ends here, before the database is opened.
    const QString folder = Store::defaultFolder();
    FolderLock lock(folder);
    if (!lock.take()) {
        showError(nullptr, lock.error());
        return 1;
    }

    SystemClock clock;
    TForm1 window(folder, clock);
    window.show();
    return app.exec();
}
