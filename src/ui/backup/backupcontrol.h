// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class QWidget;
class Store;

namespace Backups {
enum class Reason;
}

// The backups of the window's database: one at the first start of a day, one
// on demand, one before anything rewrites many days, and the restores from
// them. The window owns it and keeps the store; every question and message
// is asked over the window.
class BackupControl : public QObject
{
    Q_OBJECT

public:
    // store is the window's, open or not: the restore at a damaged start lets
    // it go and opens it anew. storeError says why it is not open, now.
    BackupControl(QString dataFolder, const Clock &clock, std::unique_ptr<Store> &store,
        std::function<QString()> storeError, QWidget *window);

    // Before the store is opened: a database that is missing where backups
    // or a damaged one set aside show there was one is not made anew without
    // a word; the newest backup is offered.
    void offerRestoreOfMissing();
    // A damaged database at start-up: the newest verified backup is offered in
    // its place and the store opened anew; true when it was restored.
    bool restoreAtDamagedStart();
    // The day's backup, at its first start or when the date changes while the
    // window is open, and then the indexes and the goal table an older file
    // lacks. true when the store takes writes and there is a backup of today,
    // so that what else changes the file at a day's start may follow.
    bool backUpForTheDay();
    // "今すぐバックアップ".
    void backupNow();
    // Makes a verified backup of the database before a change that a restore
    // of an older backup would drop (many days rewritten, a day deleted, a
    // route stored or chosen, the next challenge, a goal) and returns its
    // path; the keeping rule spares the backups named.
    // An AppError with the reason when it cannot; then nothing may be
    // rewritten.
    QString beforeRewrite(Backups::Reason reason, const QStringList &spared = {});
    // Puts the backup the user chooses in place of the database, the open
    // store let go and opened again around it. What to say once the window
    // shows the restored data, or nothing when nothing was restored.
    std::optional<QString> restore();

private:
    bool backUpAtStart(); // true when there is a backup of today
    void addMissingIndexes();
    void addGoalTable();
    QString databasePath() const;

    QString m_dataFolder;
    const Clock &m_clock;
    std::unique_ptr<Store> &m_store;
    std::function<QString()> m_storeError;
    QWidget *m_window;
};
