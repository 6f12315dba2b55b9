// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/readfile.h"

#include "core/systemerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ReadFile {

AppError unreadable(const QString &path, const QString &why)
{
    return AppError(QCoreApplication::translate("ReadFile", "'%1' を読めません: %2")
                        .arg(QDir::toNativeSeparators(path), why));
}

void open(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = path.isEmpty() ? -1 : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw unreadable(path, SystemError::text(path.isEmpty() ? ENOENT : errno));
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw unreadable(path, SystemError::text(EIO));
    }
}

} // namespace ReadFile
