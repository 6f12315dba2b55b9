// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/folderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const QString &folder)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(fileName()))
    , m_lock(m_path)
{
    // A running program holds the lock for hours; only a lock whose program
    // has ended may be taken over, never one that is merely old.
    m_lock.setStaleLockTime(0);
}

QString FolderLock::fileName()
{
    return QStringLiteral("orvessa.lock");
}

bool FolderLock::removeUnreadable()
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (m_lock.getLockInfo(&pid, &host, &program))
        return false;
    // While a program holds the lock, QLockFile keeps the system's lock on
    // the file too: when that lock can be had here, nobody holds the folder.
    const QByteArray path = QFile::encodeName(m_path);
    // Either way of opening takes the system's lock.
    int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == EACCES)
        descriptor = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool removed = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0;
    ::close(descriptor);
    return removed;
}

bool FolderLock::take()
{
    if (m_lock.tryLock(0))
        return true;
    if (m_lock.error() == QLockFile::LockFailedError && removeUnreadable() && m_lock.tryLock(0))
        return true;
    const QString folder = QDir::toNativeSeparators(m_folder);
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        m_error = QCoreApplication::translate("Store",
            "Orvessa はすでにデータフォルダー '%1' を開いています。"
            "先に起動したウィンドウをお使いください")
                      .arg(folder);
        return false;
    case QLockFile::PermissionError:
        if (!QFileInfo(m_folder).isWritable())
            return true;
        break;
    default:
        break;
    }
    // The lock file could not be written. The lock says nothing more, but a
    // disk with no room left is the usual cause and the one to name.
    const QStorageInfo disk(m_folder);
    if (disk.isValid() && disk.bytesAvailable() == 0) {
        m_error = QCoreApplication::translate("Store",
            "データフォルダー '%1' を使用中にできません。ディスクがいっぱいです。"
            "空きを作ってから起動してください")
                      .arg(folder);
        return false;
    }
    m_error = QCoreApplication::translate(
        "Store", "データフォルダー '%1' を使用中にできません。フォルダーを確かめてください")
                  .arg(folder);
    return false;
}
