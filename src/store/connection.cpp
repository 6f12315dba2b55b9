#include "store/connection.h"

#include "store/engine.h"

#include <atomic>

namespace {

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
    if (readOnly)
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!database.open()) {
        const QSqlError error = database.lastError();
        close(std::exchange(m_name, QString()));
        Engine::fail(error);
    }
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
