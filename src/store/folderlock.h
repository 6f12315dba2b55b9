// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

// The data folder belongs to one running program at a time: two windows on
// one database would each save the days and profile they read earlier over
// what the other stored. The lock is a file beside the database; a lock whose
// program has ended (a crash, a kill) is taken over.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder);

    static QString fileName(); // "orvessa.lock"

    // Takes the folder for this program. False when another running program
    // holds it, or the lock cannot be made; error() then says why. A folder
    // that cannot be written needs no lock: its database refuses every write.
    bool take();
    QString error() const { return m_error; }

private:
    QString m_folder;
    QLockFile m_lock;
    QString m_error;
};
