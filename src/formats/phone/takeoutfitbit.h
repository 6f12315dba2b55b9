// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace Phone {

class History;
class Stream;

// The tables Google's Takeout gives of a Fitbit account: a file a month of
// steps a minute ("timestamp,steps,data source", the time in UTC), the
// weighings in grams and the body fat in percent. Each data source is a
// source of its own; rows that came into Fitbit from Health Connect say so
// in their source. Read line by line, never whole.
namespace TakeoutFitbit {

enum class Kind { None, Steps, Weight, BodyFat };

// What a table is, from its header.
Kind recognise(const QByteArray &head);

void read(Kind kind, Stream &stream, History &history);

} // namespace TakeoutFitbit

// Garmin's weighings (the user's biometrics, "*_userBioMetrics.json"): each
// entry's weight in grams with the time it was taken in UTC.
namespace GarminWeights {

bool recognises(const QString &name, const QByteArray &head);
void read(Stream &stream, History &history);

} // namespace GarminWeights
} // namespace Phone
