// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// A file's bytes, to show that nothing wrote to it; empty when unreadable.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Another program's connection to a database file, for locks it holds.
class OtherConnection
{
public:
    explicit OtherConnection(const QString &path)
        : m_name(QStringLiteral("other-%1").arg(quintptr(this)))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!database.open())
            qFatal("cannot open the other connection");
    }
    ~OtherConnection()
    {
        {
            QSqlDatabase database = QSqlDatabase::database(m_name, false);
            database.rollback();
            database.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    OtherConnection(const OtherConnection &) = delete;
    OtherConnection &operator=(const OtherConnection &) = delete;

    // Holds the file so that no other connection may read or write it.
    bool lockExclusive() { return exec(QStringLiteral("BEGIN EXCLUSIVE")); }
    // Holds the file for writing; others may still read it.
    bool lockForWriting() { return exec(QStringLiteral("BEGIN IMMEDIATE")); }
    // Holds the file as a reader in the middle of reading: others may write
    // into their transactions, but none may commit.
    bool holdForReading()
    {
        return exec(QStringLiteral("BEGIN")) && exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }
    bool release() { return exec(QStringLiteral("ROLLBACK")); }

    bool exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (query.exec(statement))
            return true;
        qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        return false;
    }

    // The b-tree page where a table or index begins, and the page size.
    std::pair<int, int> rootPage(const QString &object)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
        query.addBindValue(object);
        if (!query.exec() || !query.next())
            return { 0, 0 };
        const int page = query.value(0).toInt();
        if (!query.exec(QStringLiteral("PRAGMA page_size")) || !query.next())
            return { 0, 0 };
        return { page, query.value(0).toInt() };
    }

private:
    QString m_name;
};

// Overwrites the first page of a table or index with bytes no b-tree page
// has, as a failing disk or a stray write would.
inline void damagePage(const QString &path, const QString &object)
{
    std::pair<int, int> page;
    {
        OtherConnection reader(path);
        page = reader.rootPage(object);
    }
    QVERIFY2(page.first > 1, qPrintable(object));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(qint64(page.first - 1) * page.second));
    QCOMPARE(file.write(QByteArray(page.second, '\x5a')), qint64(page.second));
}
