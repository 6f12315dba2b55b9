// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/connection.h"

#include "store/catalogue.h"
#include "store/engine.h"

#include <QSqlQuery>

#include <atomic>

namespace {

// Every statement waits this long for another connection's lock before it
// fails as busy: long enough to pass over another program's short write,
// short enough that the window never seems to hang.
constexpr int BusyTimeoutMs = 250;

std::function<void(QSqlDatabase)> watching;

QString newConnectionName()
{
    static std::atomic<int> counter { 0 };
    return QStringLiteral("orvessa-store-%1").arg(++counter);
}

} // namespace

Connection::Connection(const QString &path, bool readOnly)
    : m_name(newConnectionName())
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    database.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    database.setConnectOptions(options);
    if (!database.open()) {
        const QSqlError error = database.lastError();
        close(std::exchange(m_name, QString()));
        Engine::fail(error);
    }
    // Set where every connection is opened, so that none commits without it,
    // a read-only one included: it may still roll back a crash's journal.
    QSqlQuery query(database);
    if (!query.exec(Catalogue::durableCommits())) {
        const QSqlError error = query.lastError();
        query = QSqlQuery();
        close(std::exchange(m_name, QString()));
        Engine::fail(error);
    }
    query = QSqlQuery();
    if (watching)
        watching(database);
}

void Connection::setWatcher(std::function<void(QSqlDatabase database)> watcher)
{
    watching = std::move(watcher);
}

Connection::~Connection()
{
    if (!m_name.isEmpty())
        close(m_name);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

QString Connection::release()
{
    return std::exchange(m_name, QString());
}

void Connection::close(const QString &name)
{
    if (name.isEmpty())
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}
