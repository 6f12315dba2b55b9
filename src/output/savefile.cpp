// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/savefile.h"

#include "core/apperror.h"
#include "core/disksync.h"
#include "core/systemerror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SaveFile::SaveFile(QString path)
    : m_path(std::move(path))
{
}

SaveFile::~SaveFile()
{
    discard();
}

void SaveFile::writeWhole(const QString &path, const QByteArray &bytes)
{
    SaveFile file(path);
    file.open();
    file.write(bytes);
    file.commit();
}

void SaveFile::fail(int code)
{
    throw AppError(SystemError::text(code));
}

void SaveFile::open()
{
    if (m_path.isEmpty())
        fail(ENOENT);
    // Replacing a link would cut it; the file it points to is the one meant.
    const QFileInfo info(m_path);
    const QString target
        = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    m_target = QFile::encodeName(target);

    mode_t mode = 0666;
    struct stat existing
    {
    };
    if (::stat(m_target.constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            fail(EISDIR);
        // A read-only file is refused even where the user could replace it
        // (the folder is writable, or the user is the administrator).
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
            || ::access(m_target.constData(), W_OK) != 0)
            fail(EACCES);
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail(errno);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    QByteArray pattern = folder + "/." + name + ".XXXXXX";
    m_descriptor = ::mkstemp(pattern.data());
    if (m_descriptor < 0)
        fail(errno);
    m_temporary = pattern;
    if (::fchmod(m_descriptor, mode) != 0) {
        const int code = errno;
        discard();
        fail(code);
    }
}

void SaveFile::write(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_descriptor, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            discard();
            fail(code);
        }
        data += written;
        left -= written;
    }
}

void SaveFile::commit()
{
    // The data on the disk before the name, the name before the file counts
    // as saved: after a power cut the target is the old file or the new one.
    int code = DiskSync::file(m_descriptor, QFile::decodeName(m_temporary));
    if (::close(m_descriptor) != 0 && code == 0)
        code = errno;
    m_descriptor = -1;
    if (code == 0 && ::rename(m_temporary.constData(), m_target.constData()) != 0)
        code = errno;
    if (code != 0) {
        discard();
        fail(code);
    }
    m_temporary.clear();
    DiskSync::folder(QFileInfo(QFile::decodeName(m_target)).absolutePath());
}

void SaveFile::discard()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}
