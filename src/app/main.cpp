#include "app/commandline.h"
#include "app/identity.h"
#include "core/clock.h"
#include "store/store.h"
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

    SystemClock clock;
    TForm1 window(command.dataFolder.isEmpty() ? Store::defaultFolder() : command.dataFolder, clock);
    window.show();
    return app.exec();
}
