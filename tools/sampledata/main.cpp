// SPDX-License-Identifier: GPL-3.0-or-later
// orvessa-sampledata <folder> <days> [yyyy-mm-dd last day]
//
// Writes a new database with a plausible history of the given number of days
// into the folder, for pictures of the window and for benchmarks.
#include "core/apperror.h"
#include "sampledata.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: orvessa-sampledata <folder> <days> [yyyy-mm-dd last day]" << Qt::endl;
        return 2;
    }
    bool ok = false;
    const int days = args[2].toInt(&ok);
    const QDate lastDay = args.size() == 4 ? QDate::fromString(args[3], Qt::ISODate) : QDate::currentDate();
    if (!ok || days < 0 || !lastDay.isValid()) {
        err << "days must be a whole number and the last day yyyy-mm-dd" << Qt::endl;
        return 2;
    }
    try {
        const SampleData::Summary summary = SampleData::write(args[1], days, lastDay);
        QTextStream(stdout) << summary.days << " days in " << summary.challenges << " challenges" << Qt::endl;
    } catch (const AppError &error) {
        err << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
