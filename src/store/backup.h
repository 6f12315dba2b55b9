// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Copies of the database in the folder "backups" beside it, each named after
// the moment it was made: "orvessa-yyyyMMdd-HHmmss.sqlite" in local time,
// with "-2", "-3" ... before the extension for further copies made in the
// same second. A copy is made by the engine itself, checked, flushed to disk
// and only then given its name, so a file with a backup's name is always
// whole.
//
// The name says neither why the copy was made nor the offset from UTC of its
// local time, and users and scripts rely on the names as they are. Both are
// kept in the copy itself, in the database header's user version, written
// before the copy is checked and named: they travel with the file, and no
// second file can be lost, left over or mismatched.
namespace Backups {

enum class Reason {
    Unknown = 0, // a copy made before the reason was kept
    Daily = 1, // the day's first start
    Manual = 2, // "backup now"
    BeforeRestore = 3,
    BeforeImport = 4,
    BeforeDelete = 5, // a day deleted
    BeforeRouteImport = 6, // a route of the user's stored
    BeforeChallenge = 7, // a route chosen, or the next challenge
    BeforeGoal = 8, // a goal date or weight set
};
// "日次", "手動", "復元前", "取り込み前", "削除前", "経路取込前", "挑戦前",
// "目標前", ""
QString reasonText(Reason reason);

struct Backup
{
    QString path;
    // The name's date and time as written, read without any time zone (held
    // as UTC so that nothing converts it): what the list shows and the
    // keeping rule's days and months.
    QDateTime made;
    int sequence = 1; // 1 for the first copy of its second
    // When it was made: the name's time less the offset kept in the copy;
    // for a copy that kept none, the name read in today's local time zone.
    // Invalid when not read (fromPath alone); the order then takes made.
    QDateTime instant;
    Reason reason = Reason::Unknown;
};

QString folder(const QString &databasePath);
QString fileName(const QDateTime &made, int sequence = 1);
// The backup a path names, by the digits of its name alone; none for a file
// of another name. Neither instant nor reason is read.
std::optional<Backup> fromPath(const QString &path);
// The same, with the instant and the reason read from the copy's header.
std::optional<Backup> read(const QString &path);

// Newer first: by the instant made, then the sequence. An hour that the clocks
// go back through names two copies in the order they were made.
bool newerFirst(const Backup &a, const Backup &b);

// The backups of the database, newest first.
QList<Backup> list(const QString &databasePath);
bool madeOn(const QString &databasePath, const QDate &day);

// The keeping rule: the newest 7 stay, and the newest of each of the 12
// calendar months up to today's; the others are returned, newest first.
QList<Backup> expired(QList<Backup> backups, const QDate &today);

// Makes a backup of the database and returns its path. The copy is verified
// against the database (the engine's integrity check, and each table's row
// count equal to the database's) before it gets its name; only then are the
// backups the keeping rule lets go removed, except the spared ones (a backup
// a running restore reads). The database is only read. A failure is an
// AppError and leaves no file behind.
QString make(
    const QString &databasePath, const QDateTime &now, Reason reason, const QStringList &spared = {});

// Removes what an interrupted backup left in the backups folder: the part of
// a copy under its temporary name and the engine's journal beside it.
void removeLeftovers(const QString &databasePath);

// What a file holds, read without writing to it.
struct Check
{
    bool verified = false; // sound and one of ours
    bool damaged = false; // the engine found it damaged, or a table is missing
    QString problem; // why it did not verify
    QList<qint64> rows; // each table's row count, in the order of Schema::tables()
    qint64 days = 0;
    qint64 steps = 0; // of every day; -1 when beyond 64 bits
    QDate lastDay;
    qint64 challenge = 0;
    qint64 size = 0;
    // Beyond the days, what a restore puts back as the file holds it: the
    // user's own routes (by id and name), the goals, the route of the
    // current challenge.
    QList<std::pair<qint64, QString>> ownRoutes;
    std::optional<QDate> goalDate;
    std::optional<qint64> goalWeight; // ten-thousandths of a kg
    qint64 challengeRoute = 0;
};
Check check(const QString &path);

// What the current data hold that a restore of the backup would drop, beyond
// its days: "今のデータにある経路 2 本、目標日、挑戦 12 はこのバックアップには
// ありません"; "" when the backup holds all of it.
QString droppedByRestore(const Check &current, const Check &backup);

std::optional<Backup> newestVerified(const QString &databasePath);

// A restore puts a verified copy under pendingName() beside the database,
// then sets a damaged database aside, then renames the copy into the
// database's place. Whenever it stops on the way, the old database is in its
// place, or the copy is and the next start finishes the restore.
QString pendingName(const QString &databasePath); // "<database>.restore"

// A verified copy of a backup, without the backup's own record, flushed to
// disk under pendingName(), ready to take the database's place; an AppError
// when the backup does not verify or the copy cannot be made, and then no
// copy is left.
QString copyForRestore(const QString &backupPath, const QString &databasePath);
// Puts the copy in the database's place in one step. When it cannot, the copy
// is removed while the database is still in its place, else left for the
// next start to finish the restore with.
void putInPlace(const QString &copy, const QString &databasePath);
// Renames a damaged database, and a journal it left, to
// "<name>.damaged-yyyyMMdd-HHmmss" beside it, never deleting it; returns the
// new path. The journal goes first: the engine would play it into the copy
// that takes the database's name.
QString setAside(const QString &databasePath, const QDateTime &now);
// Sets a damaged database aside and puts the copy in its place; returns
// where the damaged file went. When the copy cannot take the place, the
// damaged file and its journal go back where they can, and the error goes on.
QString replaceDamaged(const QString &copy, const QString &databasePath, const QDateTime &now);
// The start's end of a restore that was interrupted: with no database, the
// pending copy takes its place (true); beside a database, the restore had not
// begun to replace it and the copy goes.
bool finishRestore(const QString &databasePath);
// Files a damaged database was set aside as.
QStringList setAsideFiles(const QString &databasePath);

} // namespace Backups
