// SPDX-License-Identifier: GPL-3.0-or-later
// Copied beside an installed program, prints where the report's layout is
// found from there and reads it, the way the program does.
#include "core/apperror.h"
#include "output/reportproject.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ReportProject project;
    try {
        project.layout();
    } catch (const AppError &error) {
        QTextStream(stderr) << error.message() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << project.folder() << Qt::endl;
    return 0;
}
