// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace Phone {

class History;
class Meter;
class Stream;

// Android's Health Connect export: a copy of its SQLite database, alone or
// in the zip the phone writes. The database is opened read-only and
// immutable, its schema untrusted and SQLite's defensive setting on; its
// triggers and views are turned off, and nothing of it is ever written.
// What is read: each application's step records (count, start and end in
// milliseconds with their zone offsets), weight in grams and body fat in
// percent.
namespace HealthConnect {

// Whether the first bytes are those of a SQLite database; whether it is
// Health Connect's is told by its tables.
bool recognises(const QByteArray &head);

// Reads the database at path (a file of its own), or, with path empty, the
// stream's file copied first to a private temporary file of bounded size,
// as SQLite reads only files. False when the database is not Health
// Connect's (none of its tables); a database that fails its integrity
// check, or a table without a column read, is an AppError naming it.
bool read(const QString &path, Stream &stream, History &history, Meter &meter);

} // namespace HealthConnect
} // namespace Phone
