// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

// The data folder belongs to one running program at a time: two windows on
// one database would each save the days and profile they read earlier over
// what the other stored. The lock is a file beside the database; a lock whose
// program has ended (a crash, a kill), or a lock file left empty or unreadable
// by a power cut and held by no running program, is taken over.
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
    // A power cut between the lock file's creation and its write leaves it
    // empty, and anything else may leave bytes that are no lock at all. Qt
    // takes neither for stale: it can read no program from them, and only a
    // lock's age would make it stale, which never counts here. Such a file
    // is removed when no running program holds it; true when it went.
    bool removeUnreadable();

    QString m_folder;
    QString m_path;
    QLockFile m_lock;
    QString m_error;
};
