// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/apperror.h"
#include "store/routetables.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSqlError;
class Table;

// Store::open's failure when another program holds the database: nothing is
// wrong with the file, and opening it again later may work.
class StoreInUse : public AppError
{
public:
    using AppError::AppError;
};

// The one database file. On the first start it is made from the delivered
// station rows and the first profile row in one atomic step; an existing file
// is only ever opened, never recreated; the changes made to an older file
// are the indexes it lacks (addMissingIndexes) and the route catalogue.
class Store
{
public:
    static QString fileName(); // "orvessa.sqlite"

    // The folder the program keeps its database in: the program's own folder
    // when a database lies there or the folder is writable (a portable copy
    // keeps its data beside it), else the user's application-data folder.
    static QString defaultFolder();
    // The same choice between two given folders; userFolder is not created.
    static QString chooseFolder(const QString &programFolder, const QString &userFolder);

    // The station rows delivered with the program (CSV with a header line).
    static QString deliveredStations();

    // Opens the database in folder, creating it when the file does not exist.
    // A transaction that a crash interrupted is rolled back first. A foreign
    // file, or one whose tables cannot be read, is refused with an AppError
    // and left untouched; a file another program holds locked is refused with
    // StoreInUse. Such a refusal, and a first start's failure, may be kept:
    // AppError::messageNow says it in the language of the moment it is
    // shown. A file that cannot be written, or that is damaged in parts
    // only, is opened read-only and refuses writes (see writeRefusal).
    // A restore that was interrupted after the database was set aside is
    // finished first (see Backups::finishRestore); temporary files that an
    // interrupted first start, restore or backup left are removed.
    // A new file, and a writable one that lacks a delivered route, is given
    // the routes delivered reads (RouteCatalogue::delivered reads the
    // program's files; the store reads none of its own); so is a file put in
    // its place by reopenAfter.
    static std::unique_ptr<Store> open(const QString &folder, RouteTables::ReadDelivered delivered);
    // The same, creating the station rows from stationsCsv instead of the
    // delivered ones.
    static std::unique_ptr<Store> open(
        const QString &folder, const QString &stationsCsv, RouteTables::ReadDelivered delivered);

    // Refuses a file that is not one of ours or is damaged in any page, as
    // opening does, without writing to it.
    static void check(const QString &path);

    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    QString filePath() const { return m_filePath; }
    QSqlDatabase database() const;

    // Why nothing may be written, or "" when writes are allowed: the file or
    // its folder cannot be written, or the file was found damaged.
    QString writeRefusal() const;
    bool damaged() const { return m_damaged; }
    // The refusal as an error that is said in the language of the moment it
    // is shown, also after the store is gone.
    AppError refusalError() const;
    // Throws the refusal as an AppError; every write calls this first.
    void requireWritable() const;

    // Runs work as one transaction: all of it is stored, or on an exception
    // none of it, and the exception goes on. A failure of the commit itself
    // is the engine's like any statement's. When nothing is stored, every
    // table cursor that changed rows meanwhile shows them as stored again.
    void transaction(const std::function<void()> &work);
    bool inTransaction() const { return m_inTransaction; }

    // Adds the order indexes a file made before them lacks, in one
    // transaction; true when any was added. The caller keeps a backup first.
    bool addMissingIndexes();

    // Why the route catalogue could not be given to the file at open, or "".
    QString routeCatalogueProblem() const { return m_routeCatalogueProblem; }

    // Closes the file, lets replace put another in its place and opens that
    // one. When replace throws, the file that was there is opened again and
    // the exception goes on; when the new file is refused, the store stays
    // closed. Nothing of the store may be in use meanwhile.
    void reopenAfter(const std::function<void()> &replace);

    // Throws an engine failure of this store's connection as Engine::Error.
    // A failure that shows the file damaged refuses every later write.
    [[noreturn]] void fail(const QSqlError &error);
    // Notes what a failure shows about the file, without throwing.
    void noteFailure(const QSqlError &error);

private:
    friend class Table;

    Store(QString filePath, RouteTables::ReadDelivered delivered);
    // Opens m_filePath after the checks, as open describes.
    void openChecked();
    void addRouteCatalogue();
    // The tables whose rows the running transaction changed are told how it
    // ended; a table enlists itself before its first change.
    void enlist(Table &table);
    void unlist(Table &table);
    void endTransaction(bool committed);

    QString m_connectionName;
    QString m_filePath;
    RouteTables::ReadDelivered m_readDelivered;
    // Why writes are refused, kept as what happened so that the refusal is
    // said in the language of the moment it is shown.
    enum class Refusal { None, ReadOnly, Damaged };
    static QString refusalText(Refusal refusal, const QString &path, const QString &damage);
    Refusal m_refusal = Refusal::None;
    QString m_damage; // the engine's words, with Refusal::Damaged
    QString m_routeCatalogueProblem;
    bool m_damaged = false;
    bool m_inTransaction = false;
    std::vector<Table *> m_changedTables;
};
