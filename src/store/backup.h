#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Copies of the database in the folder "backups" beside it, each named after
// the moment it was made: "orvessa-yyyyMMdd-HHmmss.sqlite", with "-2", "-3"
// ... before the extension for further copies made in the same second. A copy
// is made by the engine itself, checked, flushed to disk and only then given
// its name, so a file with a backup's name is always whole.
namespace Backups {

struct Backup
{
    QString path;
    QDateTime made; // to the second, in local time
    int sequence = 1; // 1 for the first copy of its second
};

QString folder(const QString &databasePath);
QString fileName(const QDateTime &made, int sequence = 1);
// The backup a path names; none for a file of another name.
std::optional<Backup> fromPath(const QString &path);

// The backups of the database, newest first.
QList<Backup> list(const QString &databasePath);
bool madeOn(const QString &databasePath, const QDate &day);

// The keeping rule: the newest 7 stay, and the newest of each of the 12
// calendar months up to today's; the others are returned, newest first.
QList<Backup> expired(QList<Backup> backups, const QDate &today);

// Makes a backup of the database and returns its path. The copy is verified
// against the database (the engine's integrity check, and each table's row
// count equal to the database's) before it gets its name; only then are the
// backups the keeping rule lets go removed. The database is only read. A
// failure is an AppError and leaves no file behind.
QString make(const QString &databasePath, const QDateTime &now);

// What a file holds, read without writing to it.
struct Check
{
    bool verified = false; // sound and one of ours
    bool damaged = false; // the engine found it damaged, or a table is missing
    QString problem; // why it did not verify
    QList<qint64> rows; // each table's row count, in the order of Schema::tables()
    qint64 days = 0;
    QDate lastDay;
    qint64 challenge = 0;
    qint64 size = 0;
};
Check check(const QString &path);

std::optional<Backup> newestVerified(const QString &databasePath);

// A verified copy of a backup beside the database under a temporary name,
// flushed to disk, ready to take the database's place; an AppError when the
// backup does not verify or the copy cannot be made, and then no copy is left.
QString copyForRestore(const QString &backupPath, const QString &databasePath);
// Puts the copy in the database's place in one step.
void putInPlace(const QString &copy, const QString &databasePath);
// Renames a damaged database, and a journal it left, to
// "<name>.damaged-yyyyMMdd-HHmmss" beside it, never deleting it; returns the
// new path.
QString setAside(const QString &databasePath, const QDateTime &now);

} // namespace Backups
