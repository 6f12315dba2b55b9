// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup.h"

#include "core/apperror.h"
#include "core/disksync.h"
#include "store/catalogue.h"
#include "store/connection.h"
#include "store/engine.h"
#include "store/goals.h"
#include "store/routetables.h"
#include "store/schema.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Backups {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A failed statement with the engine's error, so that a damaged file can be
// told from one that is only busy or cannot be opened.
struct Failure
{
    QSqlError error;
};

void exec(QSqlQuery &query, const QString &text)
{
    if (!query.exec(text))
        throw Failure { query.lastError() };
}

QString engineText(const QSqlError &error)
{
    return Engine::message(error);
}

bool isDamage(const QSqlError &error)
{
    return Engine::failureOf(error) == Engine::Failure::Damaged;
}

QList<qint64> rowCounts(QSqlQuery &query)
{
    QList<qint64> counts;
    for (const QString &table : Schema::tables()) {
        exec(query, Catalogue::countRows(table));
        if (!query.next())
            throw Failure { query.lastError() };
        counts.append(query.value(0).toLongLong());
    }
    return counts;
}

// Data written is on the disk when this returns, not only in the system's
// cache: a backup must outlive a power cut that comes right after it.
void flushFile(const QString &path)
{
    if (const int code = DiskSync::file(path))
        throw AppError(
            QCoreApplication::translate("Backups", "ディスクに書き出せません (%1)").arg(systemText(code)));
}

// A rename is on the disk once its folder is synced.
void flushFolder(const QString &folder)
{
    DiskSync::folder(folder);
}

// The record a backup keeps in its header's user version: a tag that no
// other program's value is likely to have, the offset from UTC of the local
// time its name was written in, and why it was made.
constexpr quint32 RecordTag = 0x4F56; // "OV"

qint32 record(Reason reason, int offsetSeconds)
{
    const quint32 minutes = quint32(offsetSeconds / 60 + 2048) & 0xFFF;
    return qint32((RecordTag << 16) | (minutes << 4) | (quint32(reason) & 0xF));
}

struct Record
{
    Reason reason = Reason::Unknown;
    std::optional<int> offsetSeconds;
};

// Read from the file's first bytes: the list reads every backup's, and a
// connection would do much more for four bytes.
Record recordOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(64);
    if (header.size() < 64 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return {};
    const quint32 value = qFromBigEndian<quint32>(header.constData() + 60);
    const quint32 reason = value & 0xF;
    if (value >> 16 != RecordTag || reason < quint32(Reason::Daily) || reason > quint32(Reason::BeforeGoal))
        return {};
    return { Reason(reason), (int((value >> 4) & 0xFFF) - 2048) * 60 };
}

void writeRecord(const QString &path, qint32 value)
{
    Connection connection(path, false);
    QSqlQuery query(connection.database());
    exec(query, Catalogue::setUserVersion(value));
}

QDateTime instantOf(const QDateTime &made, const std::optional<int> &offsetSeconds)
{
    if (offsetSeconds)
        return made.addSecs(-*offsetSeconds);
    // A copy that kept no offset is read in today's time zone. A time the
    // clocks skipped there is read with the offset before the skip.
    const QDateTime local(made.date(), made.time());
    if (local.isValid())
        return local.toUTC();
    const int before = QDateTime(made.date().addDays(-1), made.time()).offsetFromUtc();
    return made.addSecs(-before);
}

QString freeName(const QString &folder, const QDateTime &made)
{
    for (int sequence = 1;; ++sequence) {
        const QString path = QDir(folder).filePath(fileName(made, sequence));
        if (!QFileInfo::exists(path))
            return path;
    }
}

void removeExpired(const QString &databasePath, const QDate &today, const QStringList &spared)
{
    // A copy that cannot be removed only takes room; the new one is made.
    for (const Backup &backup : expired(list(databasePath), today)) {
        if (!spared.contains(QFileInfo(backup.path).absoluteFilePath()))
            QFile::remove(backup.path);
    }
}

} // namespace

QString folder(const QString &databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("backups"));
}

QString fileName(const QDateTime &made, int sequence)
{
    const QString number = sequence > 1 ? QStringLiteral("-%1").arg(sequence) : QString();
    return QStringLiteral("orvessa-") + made.toString(QStringLiteral("yyyyMMdd-HHmmss")) + number
        + QStringLiteral(".sqlite");
}

QString reasonText(Reason reason)
{
    switch (reason) {
    case Reason::Daily:
        return QCoreApplication::translate("Backups", "日次");
    case Reason::Manual:
        return QCoreApplication::translate("Backups", "手動");
    case Reason::BeforeRestore:
        return QCoreApplication::translate("Backups", "復元前");
    case Reason::BeforeImport:
        return QCoreApplication::translate("Backups", "取り込み前");
    case Reason::BeforeDelete:
        return QCoreApplication::translate("Backups", "削除前");
    case Reason::BeforeRouteImport:
        return QCoreApplication::translate("Backups", "経路取込前");
    case Reason::BeforeChallenge:
        return QCoreApplication::translate("Backups", "挑戦前");
    case Reason::BeforeGoal:
        return QCoreApplication::translate("Backups", "目標前");
    case Reason::Unknown:
        break;
    }
    return QString();
}

std::optional<Backup> fromPath(const QString &path)
{
    static const QRegularExpression pattern(
        QStringLiteral("^orvessa-(\\d{4})(\\d{2})(\\d{2})-(\\d{2})(\\d{2})(\\d{2})(?:-(\\d+))?\\.sqlite$"));
    const QRegularExpressionMatch match = pattern.match(QFileInfo(path).fileName());
    if (!match.hasMatch())
        return std::nullopt;
    // The digits as a plain date and time: read in a time zone, a time the
    // clocks skipped there would be no time at all.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    const int sequence = match.captured(7).isEmpty() ? 1 : match.captured(7).toInt();
    if (!date.isValid() || !time.isValid() || sequence < 1)
        return std::nullopt;
    return Backup { path, QDateTime(date, time, Qt::UTC), sequence, QDateTime(), Reason::Unknown };
}

std::optional<Backup> read(const QString &path)
{
    std::optional<Backup> backup = fromPath(path);
    if (backup) {
        const Record kept = recordOf(path);
        backup->reason = kept.reason;
        backup->instant = instantOf(backup->made, kept.offsetSeconds);
    }
    return backup;
}

bool newerFirst(const Backup &a, const Backup &b)
{
    const QDateTime &first = a.instant.isValid() ? a.instant : a.made;
    const QDateTime &second = b.instant.isValid() ? b.instant : b.made;
    if (first != second)
        return first > second;
    if (a.sequence != b.sequence)
        return a.sequence > b.sequence;
    return a.path > b.path;
}

QList<Backup> list(const QString &databasePath)
{
    QList<Backup> backups;
    const QDir dir(folder(databasePath));
    for (const QFileInfo &info : dir.entryInfoList({ QStringLiteral("orvessa-*.sqlite") }, QDir::Files)) {
        if (const auto backup = read(info.absoluteFilePath()))
            backups.append(*backup);
    }
    std::sort(backups.begin(), backups.end(), newerFirst);
    return backups;
}

bool madeOn(const QString &databasePath, const QDate &day)
{
    const QList<Backup> backups = list(databasePath);
    return std::any_of(
        backups.begin(), backups.end(), [&day](const Backup &backup) { return backup.made.date() == day; });
}

QList<Backup> expired(QList<Backup> backups, const QDate &today)
{
    std::stable_sort(backups.begin(), backups.end(), newerFirst);
    std::vector<bool> keep(std::size_t(backups.size()), false);
    for (qsizetype i = 0; i < std::min<qsizetype>(7, backups.size()); ++i)
        keep[std::size_t(i)] = true;
    const QDate thisMonth(today.year(), today.month(), 1);
    for (int back = 0; back < 12; ++back) {
        const QDate month = thisMonth.addMonths(-back);
        for (qsizetype i = 0; i < backups.size(); ++i) {
            const QDate made = backups.at(i).made.date();
            if (made.year() == month.year() && made.month() == month.month()) {
                keep[std::size_t(i)] = true;
                break;
            }
        }
    }
    QList<Backup> gone;
    for (qsizetype i = 0; i < backups.size(); ++i) {
        if (!keep[std::size_t(i)])
            gone.append(backups.at(i));
    }
    return gone;
}

void removeLeftovers(const QString &databasePath)
{
    // Only names of QTemporaryFile's pattern for a part, and what the engine
    // writes beside such a file: one program at a time works on a data
    // folder, so none of them is in use.
    static const QRegularExpression ours(
        QStringLiteral("^orvessa-[A-Za-z0-9]{6}\\.part(-journal|-wal|-shm)?$"));
    QDir dir(folder(databasePath));
    for (const QString &name :
        dir.entryList({ QStringLiteral("orvessa-*.part*") }, QDir::Files | QDir::Hidden)) {
        if (ours.match(name).hasMatch())
            dir.remove(name);
    }
}

QString make(const QString &databasePath, const QDateTime &now, Reason reason, const QStringList &spared)
{
    const auto failure = [](const QString &detail) {
        return AppError(
            QCoreApplication::translate("Backups", "バックアップを作成できません: %1").arg(detail));
    };
    const QString backups = folder(databasePath);
    const bool newFolder = !QFileInfo(backups).isDir();
    if (!QDir().mkpath(backups))
        throw failure(
            QCoreApplication::translate("Backups", "フォルダ '%1' を作成できません").arg(shown(backups)));
    // A new folder is only there after a power cut once the folder holding it is synced.
    if (newFolder)
        flushFolder(QFileInfo(backups).absolutePath());

    removeLeftovers(databasePath);

    // The engine writes into an empty file of a name no backup has; the file
    // goes with this object unless it gets its backup's name.
    QTemporaryFile temporary(QDir(backups).filePath(QStringLiteral("orvessa-XXXXXX.part")));
    if (!temporary.open())
        throw failure(
            QCoreApplication::translate("Backups", "フォルダ '%1' に書き込めません").arg(shown(backups)));
    const QString part = temporary.fileName();
    temporary.close();

    QString path;
    try {
        QList<qint64> rows;
        {
            Connection source(databasePath, true);
            QSqlQuery query(source.database());
            rows = rowCounts(query);
            if (!query.prepare(Catalogue::vacuumInto()))
                throw Failure { query.lastError() };
            query.addBindValue(part);
            if (!query.exec())
                throw Failure { query.lastError() };
        }
        writeRecord(part, record(reason, now.offsetFromUtc()));
        const Check copy = check(part);
        if (!copy.verified)
            throw AppError(copy.problem);
        if (copy.rows != rows)
            throw AppError(
                QCoreApplication::translate("Backups", "コピーの行数がデータベースと一致しません"));
        flushFile(part);
        path = freeName(backups, now);
        if (!QFile::rename(part, path))
            throw AppError(
                QCoreApplication::translate("Backups", "'%1' の名前を付けられません").arg(shown(path)));
        flushFolder(backups);
    } catch (const Failure &engine) {
        throw failure(engineText(engine.error));
    } catch (const AppError &error) {
        throw failure(error.message());
    }
    QStringList sparedPaths;
    for (const QString &backup : spared)
        sparedPaths.append(QFileInfo(backup).absoluteFilePath());
    removeExpired(databasePath, now.date(), sparedPaths);
    return path;
}

Check check(const QString &path)
{
    Check result;
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.problem = QCoreApplication::translate("Backups", "'%1' がありません").arg(shown(path));
        return result;
    }
    result.size = info.size();
    try {
        Connection connection(path, true);
        QSqlQuery query(connection.database());
        exec(query, Catalogue::integrityCheck());
        QStringList findings;
        while (query.next())
            findings.append(query.value(0).toString());
        if (query.lastError().isValid())
            throw Failure { query.lastError() };
        if (findings != QStringList { QStringLiteral("ok") }) {
            result.damaged = true;
            result.problem = QCoreApplication::translate("Backups", "整合性の検査で問題が見つかりました (%1)")
                                 .arg(findings.value(0));
            return result;
        }
        for (const QString &table : Schema::tables()) {
            exec(query, Catalogue::tableColumns(table));
            if (!query.next()) {
                result.damaged = true;
                result.problem
                    = QCoreApplication::translate("Backups", "テーブル \"%1\" がありません").arg(table);
                return result;
            }
        }
        result.rows = rowCounts(query);
        result.days = result.rows.at(Schema::tables().indexOf(Schema::DailyTable));
        exec(query, Catalogue::totalSteps());
        if (query.next()) {
            bool ok = false;
            try {
                result.steps = Engine::sumOfParts(query.value(0).toString(), ok);
            } catch (const AppError &) {
                result.steps = -1;
                ok = true;
            }
            if (!ok) // no day has steps
                result.steps = 0;
        }
        exec(query, Catalogue::lastDay());
        if (query.next())
            result.lastDay = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        exec(query, Catalogue::currentChallenge());
        if (query.next())
            result.challenge = query.value(0).toLongLong();
        query.finish();
        // Only the restore's question says these; a file whose routes or
        // goals cannot be read is restored all the same.
        try {
            for (const RouteTables::RouteRow &route : RouteTables::list(connection.database())) {
                if (route.key.isEmpty())
                    result.ownRoutes.append({ route.id, route.name });
            }
            result.challengeRoute = RouteTables::routeOf(connection.database(), result.challenge);
            const Goals::Set goals = Goals::read(connection.database());
            result.goalDate = goals.date;
            if (goals.weight)
                result.goalWeight = goals.weight->units();
        } catch (const AppError &) {
        }
        result.verified = true;
    } catch (const Failure &failure) {
        result.damaged = isDamage(failure.error);
        result.problem = engineText(failure.error);
    } catch (const Engine::Error &error) {
        // The connection's first statement reads the schema already.
        result.damaged = error.failure() == Engine::Failure::Damaged;
        result.problem = error.message();
    } catch (const AppError &error) {
        result.problem = error.message();
    }
    return result;
}

QString droppedByRestore(const Check &current, const Check &backup)
{
    QStringList dropped;
    const auto newRoutes = std::count_if(current.ownRoutes.cbegin(), current.ownRoutes.cend(),
        [&](const std::pair<qint64, QString> &route) { return !backup.ownRoutes.contains(route); });
    if (newRoutes > 0)
        dropped.append(QCoreApplication::translate("Backups", "経路 %n 本", nullptr, int(newRoutes)));
    if (current.goalDate && current.goalDate != backup.goalDate)
        dropped.append(QCoreApplication::translate("Backups", "目標日"));
    if (current.goalWeight && current.goalWeight != backup.goalWeight)
        dropped.append(QCoreApplication::translate("Backups", "目標体重"));
    if (current.challenge == backup.challenge + 1) {
        dropped.append(QCoreApplication::translate("Backups", "挑戦 %1").arg(current.challenge));
    } else if (current.challenge > backup.challenge) {
        dropped.append(QCoreApplication::translate("Backups", "挑戦 %1～%2")
                           .arg(backup.challenge + 1)
                           .arg(current.challenge));
    } else if (current.challenge == backup.challenge && current.challengeRoute != backup.challengeRoute) {
        dropped.append(QCoreApplication::translate("Backups", "挑戦 %1 の経路").arg(current.challenge));
    }
    if (dropped.isEmpty())
        return QString();
    return QCoreApplication::translate("Backups", "今のデータにある%1 はこのバックアップにはありません")
        .arg(dropped.join(QCoreApplication::translate("Backups", "、")));
}

std::optional<Backup> newestVerified(const QString &databasePath)
{
    for (const Backup &backup : list(databasePath)) {
        if (check(backup.path).verified)
            return backup;
    }
    return std::nullopt;
}

QString pendingName(const QString &databasePath)
{
    return databasePath + QStringLiteral(".restore");
}

QString copyForRestore(const QString &backupPath, const QString &databasePath)
{
    const auto failure = [&backupPath](const QString &detail) {
        return AppError(QCoreApplication::translate("Backups", "バックアップ '%1' から復元できません: %2")
                            .arg(shown(backupPath), detail));
    };
    const Check backup = check(backupPath);
    if (!backup.verified)
        throw failure(backup.problem);

    const QString databaseFolder = QFileInfo(databasePath).absolutePath();
    QTemporaryFile copy(QDir(databaseFolder).filePath(QStringLiteral("orvessa-XXXXXX.tmp")));
    QFile source(backupPath);
    if (!source.open(QIODevice::ReadOnly))
        throw failure(QCoreApplication::translate("Backups", "読み取れません"));
    if (!copy.open())
        throw failure(QCoreApplication::translate("Backups", "フォルダ '%1' に書き込めません")
                          .arg(shown(databaseFolder)));
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() && source.error() != QFileDevice::NoError)
            throw failure(QCoreApplication::translate("Backups", "読み取れません"));
        if (copy.write(block) != block.size())
            throw failure(QCoreApplication::translate("Backups", "フォルダ '%1' に書き込めません")
                              .arg(shown(databaseFolder)));
    }
    const QString path = copy.fileName();
    copy.close();
    if (QFileInfo::exists(databasePath))
        copy.setPermissions(QFileInfo(databasePath).permissions());
    const QString pending = pendingName(databasePath);
    try {
        // The record belongs to the backup: a database that carried it would
        // hand it on to a copy made of it by other means.
        writeRecord(path, 0);
        flushFile(path);
        const Check copied = check(path);
        if (!copied.verified || copied.rows != backup.rows)
            throw AppError(copied.problem.isEmpty()
                    ? QCoreApplication::translate("Backups", "コピーが元と一致しません")
                    : copied.problem);
        Store::check(path);
        // Only a whole, verified copy gets the name the next start finishes
        // a restore with.
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(pending).constData()) != 0)
            throw AppError(QCoreApplication::translate("Backups", "'%1' の名前を付けられません (%2)")
                               .arg(shown(pending), systemText(errno)));
        flushFolder(databaseFolder);
    } catch (const Failure &engine) {
        throw failure(engineText(engine.error));
    } catch (const AppError &error) {
        throw failure(error.message());
    }
    copy.setAutoRemove(false);
    return pending;
}

void putInPlace(const QString &copy, const QString &databasePath)
{
    // rename() replaces the target in one step: the database is either the
    // old file or the new one, never a mixture. A copy that could not take
    // its place stays where it is: when the database is gone, the next start
    // finishes the restore with it; else the start removes it.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(databasePath).constData()) != 0) {
        const int code = errno;
        if (QFileInfo::exists(databasePath))
            QFile::remove(copy);
        throw AppError(QCoreApplication::translate("Backups", "'%1' を置き換えられません (%2)")
                           .arg(shown(databasePath), systemText(code)));
    }
    flushFolder(QFileInfo(databasePath).absolutePath());
}

QString setAside(const QString &databasePath, const QDateTime &now)
{
    const QString stamp
        = databasePath + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stamp;
    for (int sequence = 2; QFileInfo::exists(target); ++sequence)
        target = stamp + QStringLiteral("-%1").arg(sequence);
    // A journal left beside the file belongs to it: left behind, the engine
    // would play it into the file that takes the database's place. It goes
    // first, so that the database's name never lies beside another's journal.
    QStringList moved;
    const auto undo = [&] {
        for (const QString &suffix : moved)
            QFile::rename(target + suffix, databasePath + suffix);
    };
    for (const QString &suffix : { QStringLiteral("-journal"), QStringLiteral("-wal") }) {
        if (!QFileInfo::exists(databasePath + suffix))
            continue;
        if (!QFile::rename(databasePath + suffix, target + suffix)) {
            undo();
            throw AppError(QCoreApplication::translate("Backups", "'%1' の名前を変更できません")
                               .arg(shown(databasePath + suffix)));
        }
        moved.append(suffix);
    }
    if (!QFile::rename(databasePath, target)) {
        undo();
        throw AppError(
            QCoreApplication::translate("Backups", "壊れたデータベース '%1' の名前を変更できません")
                .arg(shown(databasePath)));
    }
    flushFolder(QFileInfo(databasePath).absolutePath());
    return target;
}

QString replaceDamaged(const QString &copy, const QString &databasePath, const QDateTime &now)
{
    QString aside;
    try {
        aside = setAside(databasePath, now);
    } catch (const AppError &) {
        QFile::remove(copy);
        throw;
    }
    try {
        putInPlace(copy, databasePath);
    } catch (const AppError &) {
        // The database first, its journal after: a journal must never lie
        // under the database's name without its own database.
        if (QFile::rename(aside, databasePath)) {
            for (const QString &suffix : { QStringLiteral("-journal"), QStringLiteral("-wal") }) {
                if (QFileInfo::exists(aside + suffix))
                    QFile::rename(aside + suffix, databasePath + suffix);
            }
            flushFolder(QFileInfo(databasePath).absolutePath());
            QFile::remove(copy);
        }
        throw;
    }
    return aside;
}

bool finishRestore(const QString &databasePath)
{
    const QString pending = pendingName(databasePath);
    if (!QFileInfo::exists(pending))
        return false;
    const QFileInfo database(databasePath);
    if (database.exists() || database.isSymLink()) {
        // The restore stopped before it replaced anything; the backup it
        // copied is still in its folder.
        QFile::remove(pending);
        return false;
    }
    // A copy that does not verify is left for the user to look at, never
    // removed: it may be the only one of its data.
    if (!check(pending).verified)
        return false;
    if (std::rename(QFile::encodeName(pending).constData(), QFile::encodeName(databasePath).constData()) != 0)
        return false;
    flushFolder(database.absolutePath());
    return true;
}

QStringList setAsideFiles(const QString &databasePath)
{
    static const QRegularExpression pattern(QStringLiteral("\\.damaged-\\d{8}-\\d{6}(-\\d+)?$"));
    const QFileInfo database(databasePath);
    QStringList files;
    for (const QString &name : database.absoluteDir().entryList(
             { database.fileName() + QStringLiteral(".damaged-*") }, QDir::Files)) {
        if (pattern.match(name).hasMatch())
            files.append(database.absoluteDir().filePath(name));
    }
    return files;
}

} // namespace Backups
