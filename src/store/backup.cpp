#include "store/backup.h"

#include "core/apperror.h"
#include "store/catalogue.h"
#include "store/connection.h"
#include "store/engine.h"
#include "store/schema.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR);
    int code = descriptor < 0 ? errno : 0;
    if (descriptor >= 0 && ::fsync(descriptor) != 0)
        code = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (code != 0)
        throw AppError(QStringLiteral("ディスクに書き出せません (%1)").arg(systemText(code)));
}

// A rename is on the disk once its folder is flushed. Some file systems
// cannot flush a folder; the rename stands all the same, so that is no
// failure.
void flushFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

QString freeName(const QString &folder, const QDateTime &made)
{
    for (int sequence = 1;; ++sequence) {
        const QString path = QDir(folder).filePath(fileName(made, sequence));
        if (!QFileInfo::exists(path))
            return path;
    }
}

void removeExpired(const QString &databasePath, const QDate &today)
{
    // A copy that cannot be removed only takes room; the new one is made.
    for (const Backup &backup : expired(list(databasePath), today))
        QFile::remove(backup.path);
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

std::optional<Backup> fromPath(const QString &path)
{
    static const QRegularExpression pattern(
        QStringLiteral("^orvessa-(\\d{8})-(\\d{6})(?:-(\\d+))?\\.sqlite$"));
    const QRegularExpressionMatch match = pattern.match(QFileInfo(path).fileName());
    if (!match.hasMatch())
        return std::nullopt;
    const QDateTime made
        = QDateTime::fromString(match.captured(1) + match.captured(2), QStringLiteral("yyyyMMddHHmmss"));
    const int sequence = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
    if (!made.isValid() || sequence < 1)
        return std::nullopt;
    return Backup { path, made, sequence };
}

QList<Backup> list(const QString &databasePath)
{
    QList<Backup> backups;
    const QDir dir(folder(databasePath));
    for (const QFileInfo &info : dir.entryInfoList({ QStringLiteral("orvessa-*.sqlite") }, QDir::Files)) {
        if (const auto backup = fromPath(info.absoluteFilePath()))
            backups.append(*backup);
    }
    std::sort(backups.begin(), backups.end(), [](const Backup &a, const Backup &b) {
        return a.made != b.made ? a.made > b.made : a.sequence > b.sequence;
    });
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
    std::stable_sort(backups.begin(), backups.end(), [](const Backup &a, const Backup &b) {
        return a.made != b.made ? a.made > b.made : a.sequence > b.sequence;
    });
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

QString make(const QString &databasePath, const QDateTime &now)
{
    const auto failure = [](const QString &detail) {
        return AppError(QStringLiteral("バックアップを作成できません: %1").arg(detail));
    };
    const QString backups = folder(databasePath);
    if (!QDir().mkpath(backups))
        throw failure(QStringLiteral("フォルダ '%1' を作成できません").arg(shown(backups)));

    // A part of a copy is left only by a backup that a crash interrupted: one
    // program at a time works on a data folder.
    for (const QString &leftover : QDir(backups).entryList({ QStringLiteral("orvessa-*.part") }, QDir::Files))
        QFile::remove(QDir(backups).filePath(leftover));

    // The engine writes into an empty file of a name no backup has; the file
    // goes with this object unless it gets its backup's name.
    QTemporaryFile temporary(QDir(backups).filePath(QStringLiteral("orvessa-XXXXXX.part")));
    if (!temporary.open())
        throw failure(QStringLiteral("フォルダ '%1' に書き込めません").arg(shown(backups)));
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
        const Check copy = check(part);
        if (!copy.verified)
            throw AppError(copy.problem);
        if (copy.rows != rows)
            throw AppError(QStringLiteral("コピーの行数がデータベースと一致しません"));
        flushFile(part);
        path = freeName(backups, now);
        if (!QFile::rename(part, path))
            throw AppError(QStringLiteral("'%1' の名前を付けられません").arg(shown(path)));
        flushFolder(backups);
    } catch (const Failure &engine) {
        throw failure(engineText(engine.error));
    } catch (const AppError &error) {
        throw failure(error.message());
    }
    removeExpired(databasePath, now.date());
    return path;
}

Check check(const QString &path)
{
    Check result;
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.problem = QStringLiteral("'%1' がありません").arg(shown(path));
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
            result.problem = QStringLiteral("整合性の検査で問題が見つかりました (%1)").arg(findings.value(0));
            return result;
        }
        for (const QString &table : Schema::tables()) {
            exec(query, Catalogue::tableColumns(table));
            if (!query.next()) {
                result.damaged = true;
                result.problem = QStringLiteral("テーブル \"%1\" がありません").arg(table);
                return result;
            }
        }
        result.rows = rowCounts(query);
        result.days = result.rows.at(Schema::tables().indexOf(Schema::DailyTable));
        exec(query, Catalogue::lastDay());
        if (query.next())
            result.lastDay = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        exec(query, Catalogue::currentChallenge());
        if (query.next())
            result.challenge = query.value(0).toLongLong();
        result.verified = true;
    } catch (const Failure &failure) {
        result.damaged = isDamage(failure.error);
        result.problem = engineText(failure.error);
    } catch (const AppError &error) {
        result.problem = error.message();
    }
    return result;
}

std::optional<Backup> newestVerified(const QString &databasePath)
{
    for (const Backup &backup : list(databasePath)) {
        if (check(backup.path).verified)
            return backup;
    }
    return std::nullopt;
}

QString copyForRestore(const QString &backupPath, const QString &databasePath)
{
    const auto failure = [&backupPath](const QString &detail) {
        return AppError(
            QStringLiteral("バックアップ '%1' から復元できません: %2").arg(shown(backupPath), detail));
    };
    const Check backup = check(backupPath);
    if (!backup.verified)
        throw failure(backup.problem);

    const QString databaseFolder = QFileInfo(databasePath).absolutePath();
    QTemporaryFile copy(QDir(databaseFolder).filePath(QStringLiteral("orvessa-XXXXXX.tmp")));
    QFile source(backupPath);
    if (!source.open(QIODevice::ReadOnly))
        throw failure(QStringLiteral("読み取れません"));
    if (!copy.open())
        throw failure(QStringLiteral("フォルダ '%1' に書き込めません").arg(shown(databaseFolder)));
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() && source.error() != QFileDevice::NoError)
            throw failure(QStringLiteral("読み取れません"));
        if (copy.write(block) != block.size())
            throw failure(QStringLiteral("フォルダ '%1' に書き込めません").arg(shown(databaseFolder)));
    }
    const QString path = copy.fileName();
    copy.close();
    if (QFileInfo::exists(databasePath))
        copy.setPermissions(QFileInfo(databasePath).permissions());
    try {
        flushFile(path);
        const Check copied = check(path);
        if (!copied.verified || copied.rows != backup.rows)
            throw AppError(
                copied.problem.isEmpty() ? QStringLiteral("コピーが元と一致しません") : copied.problem);
        Store::check(path);
    } catch (const AppError &error) {
        throw failure(error.message());
    }
    copy.setAutoRemove(false);
    return path;
}

void putInPlace(const QString &copy, const QString &databasePath)
{
    // rename() replaces the target in one step: the database is either the
    // old file or the new one, never a mixture.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(databasePath).constData()) != 0) {
        const int code = errno;
        QFile::remove(copy);
        throw AppError(
            QStringLiteral("'%1' を置き換えられません (%2)").arg(shown(databasePath), systemText(code)));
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
    if (!QFile::rename(databasePath, target)) {
        throw AppError(
            QStringLiteral("壊れたデータベース '%1' の名前を変更できません").arg(shown(databasePath)));
    }
    // A journal left beside the file belongs to it: left behind, the engine
    // would play it into the file that takes the database's place.
    for (const QString &suffix : { QStringLiteral("-journal"), QStringLiteral("-wal") }) {
        if (!QFileInfo::exists(databasePath + suffix))
            continue;
        if (!QFile::rename(databasePath + suffix, target + suffix)) {
            QFile::rename(target, databasePath);
            throw AppError(QStringLiteral("'%1' の名前を変更できません").arg(shown(databasePath + suffix)));
        }
    }
    flushFolder(QFileInfo(databasePath).absolutePath());
    return target;
}

} // namespace Backups
