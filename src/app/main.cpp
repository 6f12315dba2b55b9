#include "app/commandline.h"
#include "app/identity.h"
#include "core/clock.h"
#include "store/folderlock.h"
#include "store/store.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Identity::apply();

    const CommandLine::Outcome command = CommandLine::parse(QApplication::arguments());
    if (!command.start) {
        QTextStream(command.exitCode == 0 ? stdout : stderr) << command.text;
        return command.exitCode;
    }

    // A second start on the same folder ends here, before the database is opened.
    const QString folder = command.dataFolder.isEmpty() ? Store::defaultFolder() : command.dataFolder;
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
