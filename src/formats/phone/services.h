// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace Phone {

class History;
class Stream;

// The smaller files of the other services' exports: tables and JSON arrays
// of a day or a month each, read whole (they are kilobytes to a few
// megabytes) up to a limit.
namespace Services {

enum class Kind {
    None,
    FitDailyTable, // Google Fit: one line a day
    FitDayFile, // Google Fit: one file a day, a line every 15 minutes
    FitbitSteps, // steps-*.json: a line a minute
    FitbitWeight, // weight-*.json
    FitbitProfile, // Profile.csv: the account's zone
    SamsungSteps, // the step daily trend table
    SamsungWeight, // the weight table
    GarminSummary, // the daily summaries
};

// What a file is, from its first bytes and, where the content alone does not
// tell a steps file from the other series of the same shape, its name.
Kind recognise(const QString &name, const QByteArray &head);
QString formatName(Kind kind); // "Google Fit", "Fitbit" ...

// Reads the file into the history. A row or an object that does not read is
// skipped and counted in the history; a file that is no table or no JSON at
// all is an AppError naming it.
void read(Kind kind, const QString &name, Stream &stream, History &history);

} // namespace Services
} // namespace Phone
