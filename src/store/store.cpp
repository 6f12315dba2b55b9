// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/store.h"

#include "core/apperror.h"
#include "core/values.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/connection.h"
#include "store/engine.h"
#include "store/firststart.h"
#include "store/routetables.h"
#include "store/schema.h"
#include "store/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A text kept to be said later, written when it is said, so that it is in
// the language of that moment: what happened is kept, not its words.
using Text = std::function<QString()>;

Text said(const QString &words)
{
    return [words] { return words; };
}

// What makes the file not one of ours, or none when it is. Only reads; an
// engine failure on the way is thrown.
Text tableProblem(QSqlDatabase database)
{
    QSqlQuery query(database);
    for (const QString &table : Schema::tables()) {
        Engine::exec(query, Catalogue::tableColumns(table));
        QStringList found;
        while (query.next())
            found.append(query.value(0).toString().toLower());
        if (query.lastError().isValid())
            Engine::fail(query.lastError());
        QStringList expected = Schema::columns(table);
        for (QString &name : expected)
            name = name.toLower();
        if (found.isEmpty())
            return [table] {
                return QCoreApplication::translate("Store", "テーブル \"%1\" がありません").arg(table);
            };
        if (found != expected)
            return [table] {
                return QCoreApplication::translate("Store", "テーブル \"%1\" の列が違います").arg(table);
            };
    }
    return {};
}

// The first damage the engine's quick check finds on any page, or "" for a
// sound file. It reads every page, so a damaged page shows before anything is
// written rather than when a later statement happens to meet it.
QString damageOf(QSqlDatabase database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (query.exec(Catalogue::quickCheck()) && query.next()) {
        const QString result = query.value(0).toString();
        return result == u"ok" ? QString() : result.simplified();
    }
    if (Engine::failureOf(query.lastError()) == Engine::Failure::Damaged)
        return Engine::engineText(query.lastError());
    Engine::fail(query.lastError());
}

AppError notOurs(const QString &path, const Text &problem)
{
    return AppError(Text([path, problem] {
        return QCoreApplication::translate(
            "Store", "'%1' は Orvessa のデータベースではないか、壊れています (%2)")
            .arg(shownPath(path), problem());
    }));
}

QString notAFile()
{
    return QCoreApplication::translate("Store", "ファイルではありません");
}

// A first start or a restore that was killed leaves its half-made file behind
// under QTemporaryFile's name; it never held the user's data alone.
void removeLeftovers(const QString &folder)
{
    static const QRegularExpression ours(
        QStringLiteral("^orvessa-[A-Za-z0-9]{6}\\.tmp(-journal|-wal|-shm)?$"));
    QDir dir(folder);
    const QStringList names
        = dir.entryList({ QStringLiteral("orvessa-*.tmp"), QStringLiteral("orvessa-*.tmp-*") },
            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (ours.match(name).hasMatch())
            dir.remove(name);
    }
}

// An engine failure while a file is checked, thrown as the user is told it.
[[noreturn]] void throwCheckFailure(const QString &path, const Engine::Error &error)
{
    const Text cannotOpen = [path, error] {
        return QCoreApplication::translate("Store", "データベース '%1' を開けません: %2")
            .arg(shownPath(path), error.messageNow());
    };
    switch (error.failure()) {
    case Engine::Failure::Busy:
        throw StoreInUse(cannotOpen);
    case Engine::Failure::Damaged:
        throw notOurs(path, said(error.engineText()));
    default:
        throw AppError(cannotOpen);
    }
}

} // namespace

QString Store::fileName()
{
    return QStringLiteral("orvessa.sqlite");
}

QString Store::defaultFolder()
{
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder = chooseFolder(QCoreApplication::applicationDirPath(), userFolder);
    if (folder == userFolder)
        QDir().mkpath(userFolder);
    return folder;
}

QString Store::chooseFolder(const QString &programFolder, const QString &userFolder)
{
    // A history beside the program is used even where it cannot be written:
    // starting an empty one elsewhere would hide it.
    if (QFileInfo::exists(QDir(programFolder).filePath(fileName())) || QFileInfo(programFolder).isWritable())
        return programFolder;
    return userFolder;
}

QString Store::deliveredStations()
{
    return QStringLiteral(":/orvessa/stations.csv");
}

std::unique_ptr<Store> Store::open(const QString &folder, RouteTables::ReadDelivered delivered)
{
    return open(folder, deliveredStations(), std::move(delivered));
}

std::unique_ptr<Store> Store::open(
    const QString &folder, const QString &stationsCsv, RouteTables::ReadDelivered delivered)
{
    const QString path = QDir(folder).absoluteFilePath(fileName());
    if (QFileInfo(folder).isWritable()) {
        // A restore that a kill stopped after the database was set aside is
        // finished before anything could take the database for missing.
        Backups::finishRestore(path);
        removeLeftovers(folder);
        Backups::removeLeftovers(path);
    }
    const QFileInfo info(path);
    std::unique_ptr<Store> store(new Store(path, std::move(delivered)));
    if (!info.exists() && !info.isSymLink()) {
        FirstStart::create(path, stationsCsv, store->m_readDelivered);
        store->m_connectionName = Connection(path, false).release();
    } else {
        store->openChecked();
    }
    return store;
}

void Store::check(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw notOurs(path, notAFile);
    try {
        Connection connection(path, true);
        if (const Text problem = tableProblem(connection.database()))
            throw notOurs(path, problem);
        const QString damage = damageOf(connection.database());
        if (!damage.isEmpty())
            throw notOurs(path, said(damage));
    } catch (const Engine::Error &error) {
        throwCheckFailure(path, error);
    }
}

void Store::openChecked()
{
    const QString &path = m_filePath;
    const QFileInfo info(path);
    if (!info.isFile())
        throw notOurs(path, notAFile);

    // The check reads through a connection that may write: a transaction that
    // a crash interrupted left its journal, and only such a connection rolls
    // it back. Reading a foreign or damaged file writes nothing.
    const bool writable = info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
    try {
        auto connection = std::make_unique<Connection>(path, !writable);
        if (const Text problem = tableProblem(connection->database()))
            throw notOurs(path, problem);
        const QString damage = damageOf(connection->database());
        m_damaged = !damage.isEmpty();
        if (m_damaged) {
            m_refusal = Refusal::Damaged;
            m_damage = damage;
            // Writes are refused above the engine too; this connection makes sure.
            if (writable)
                connection = std::make_unique<Connection>(path, true);
        } else if (!writable) {
            m_refusal = Refusal::ReadOnly;
        } else {
            m_refusal = Refusal::None;
        }
        m_connectionName = connection->release();
    } catch (const Engine::Error &error) {
        throwCheckFailure(path, error);
    }
    if (m_refusal == Refusal::None)
        addRouteCatalogue();
}

void Store::addRouteCatalogue()
{
    // A file made before the route catalogue, or before a route was
    // delivered, is given what it lacks in one transaction. Without it the
    // file is still used as it is, every challenge on the station table.
    m_routeCatalogueProblem.clear();
    try {
        const QList<RouteTables::Delivered> delivered = m_readDelivered();
        if (RouteTables::complete(database(), delivered) && RouteTables::hasLines(database()))
            return;
        transaction([&] { RouteTables::install(database(), delivered); });
    } catch (const AppError &error) {
        m_routeCatalogueProblem = QCoreApplication::translate(
            "Store", "経路の一覧を用意できませんでした。東海道本線だけを使います (%1)")
                                      .arg(error.message());
    }
}

Store::Store(QString filePath, RouteTables::ReadDelivered delivered)
    : m_filePath(std::move(filePath))
    , m_readDelivered(std::move(delivered))
{
}

Store::~Store()
{
    Connection::close(m_connectionName);
}

void Store::reopenAfter(const std::function<void()> &replace)
{
    Connection::close(std::exchange(m_connectionName, QString()));
    try {
        replace();
    } catch (...) {
        // The file that was there is still there.
        m_connectionName = Connection(m_filePath, m_damaged || m_refusal != Refusal::None).release();
        throw;
    }
    m_damaged = false;
    m_refusal = Refusal::None;
    openChecked();
}

QSqlDatabase Store::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QString Store::refusalText(Refusal refusal, const QString &path, const QString &damage)
{
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::ReadOnly:
        return QCoreApplication::translate("Store",
            "データベース '%1' のファイルまたはフォルダーに書き込めないため、"
            "記録や変更は保存できません")
            .arg(shownPath(path));
    case Refusal::Damaged:
        return QCoreApplication::translate(
            "Store", "データベース '%1' は壊れているため、記録や変更は保存できません (%2)")
            .arg(shownPath(path), damage);
    }
    return QString();
}

QString Store::writeRefusal() const
{
    return refusalText(m_refusal, m_filePath, m_damage);
}

AppError Store::refusalError() const
{
    return AppError(Text([refusal = m_refusal, path = m_filePath, damage = m_damage] {
        return refusalText(refusal, path, damage);
    }));
}

void Store::requireWritable() const
{
    if (m_refusal != Refusal::None)
        throw refusalError();
}

void Store::fail(const QSqlError &error)
{
    noteFailure(error);
    Engine::fail(error);
}

void Store::noteFailure(const QSqlError &error)
{
    if (m_refusal == Refusal::None && Engine::failureOf(error) == Engine::Failure::Damaged) {
        m_refusal = Refusal::Damaged;
        m_damage = Engine::engineText(error);
    }
}

void Store::transaction(const std::function<void()> &work)
{
    requireWritable();
    // BEGIN, COMMIT and ROLLBACK go through a query, not QSqlDatabase's own
    // calls, whose failures lose the engine's result code: a commit another
    // program holds up must read as the database in use, not as a failure
    // of some other kind.
    QSqlQuery query(database());
    if (!query.exec(Catalogue::beginTransaction()))
        fail(query.lastError());
    m_inTransaction = true;
    try {
        work();
        if (!query.exec(Catalogue::commitTransaction()))
            fail(query.lastError());
    } catch (...) {
        // A commit that failed may have ended the transaction already; then
        // the rollback only fails, and the first failure is the one to show.
        query.exec(Catalogue::rollbackTransaction());
        endTransaction(false);
        throw;
    }
    endTransaction(true);
}

void Store::enlist(Table &table)
{
    if (std::find(m_changedTables.begin(), m_changedTables.end(), &table) == m_changedTables.end())
        m_changedTables.push_back(&table);
}

void Store::unlist(Table &table)
{
    std::erase(m_changedTables, &table);
}

void Store::endTransaction(bool committed)
{
    m_inTransaction = false;
    for (Table *table : std::exchange(m_changedTables, {}))
        table->transactionEnded(committed);
}

bool Store::addMissingIndexes()
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(Catalogue::indexNames()))
        fail(query.lastError());
    QStringList present;
    while (query.next())
        present.append(query.value(0).toString());
    if (query.lastError().isValid())
        fail(query.lastError());
    query.finish();

    QStringList missing;
    for (const Catalogue::Index &index : Catalogue::orderIndexes()) {
        if (!present.contains(index.name))
            missing.append(index.create);
    }
    if (missing.isEmpty())
        return false;
    transaction([&] {
        for (const QString &statement : std::as_const(missing)) {
            if (!query.exec(statement))
                fail(query.lastError());
        }
    });
    return true;
}
