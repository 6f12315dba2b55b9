// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// A connection of its own to one database file, closed and removed when it
// goes out of scope unless it is handed on. The store, its checks and the
// backups may have several files open at once; each connection has a name of
// its own. Every connection commits durably (see Catalogue::durableCommits).
class Connection
{
public:
    // Throws AppError with the engine's text when the file cannot be opened.
    Connection(const QString &path, bool readOnly);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QSqlDatabase database() const;
    // Hands the open connection on: its name, which close() ends later.
    QString release();

    static void close(const QString &name);

    // Told of every connection once it is open and set up; an empty function
    // stops it. For tests, which read the settings every connection has.
    static void setWatcher(std::function<void(QSqlDatabase database)> watcher);

private:
    QString m_name;
};
