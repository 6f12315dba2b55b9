#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

// The one database file. On the first start it is made from the delivered
// station rows and the first profile row in one atomic step; an existing file
// is only ever opened, never recreated or migrated.
class Store
{
public:
    static QString fileName(); // "orvessa.sqlite"

    // The program's own folder when it is writable (a portable copy keeps its
    // data beside it), else the user's application-data folder.
    static QString defaultFolder();

    // The station rows delivered with the program (CSV with a header line).
    static QString deliveredStations();

    // Opens the database in folder, creating it when the file does not exist.
    // A damaged or foreign file is refused with an AppError and left untouched.
    static std::unique_ptr<Store> open(const QString &folder);
    // The same, creating the station rows from stationsCsv instead of the
    // delivered ones.
    static std::unique_ptr<Store> open(const QString &folder, const QString &stationsCsv);

    // Refuses a file that is not one of ours or is damaged, as opening does,
    // without writing to it.
    static void check(const QString &path);

    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    QString filePath() const { return m_filePath; }
    QSqlDatabase database() const;

    // Runs work as one transaction: all of it is stored, or on an exception
    // none of it, and the exception goes on.
    void transaction(const std::function<void()> &work);

    // Closes the file, lets replace put another in its place and opens that
    // one. When replace throws, the file that was there is opened again and
    // the exception goes on; when the new file is refused, the store stays
    // closed. Nothing of the store may be in use meanwhile.
    void reopenAfter(const std::function<void()> &replace);

private:
    Store(QString connectionName, QString filePath);

    QString m_connectionName;
    QString m_filePath;
};
