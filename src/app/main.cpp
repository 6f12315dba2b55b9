// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/identity.h"
#include "core/clock.h"
#include "store/folderlock.h"
#include "store/store.h"
#include "ui/widgets/language.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

// Read before the window system starts, so that --help, --version and a
// wrong option answer where there is no display (over ssh, in a script).
CommandLine::Outcome readCommandLine(int &argc, char *argv[])
{
    QCoreApplication early(argc, argv);
    Identity::applyName();
    Language::apply(Language::atStart());
    return CommandLine::parse(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine::Outcome command = readCommandLine(argc, argv);
    if (!command.start) {
        QTextStream(command.exitCode == 0 ? stdout : stderr) << command.text;
        return command.exitCode;
    }

    QApplication app(argc, argv);
    Identity::apply();
    Language::apply(Language::atStart());

    // A second start on the same folder ends here, before the database is opened.
    const QString folder = command.dataFolder.isEmpty() ? Store::defaultFolder() : command.dataFolder;
    FolderLock lock(folder);
    if (!lock.take()) {
        showError(nullptr, lock.error());
        return 1;
    }

    SystemClock clock;
    TForm1 window(folder, clock);
    // Started at login: an icon in the notification area that opens the
    // window; a desktop without one gets the window as always.
    std::unique_ptr<QSystemTrayIcon> tray;
    if (command.minimized && QSystemTrayIcon::isSystemTrayAvailable()) {
        tray = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
        tray->setToolTip(QStringLiteral("Orvessa"));
        QObject::connect(tray.get(), &QSystemTrayIcon::activated, &window, [&window] {
            window.showNormal();
            window.raise();
            window.activateWindow();
        });
        tray->show();
    } else {
        window.show();
    }
    return app.exec();
}
