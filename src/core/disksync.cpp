// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/disksync.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::function<void(DiskSync::Call, const QString &)> watching;

void tell(DiskSync::Call call, const QString &path)
{
    if (watching)
        watching(call, path);
}

} // namespace

namespace DiskSync {

int file(int descriptor, const QString &path)
{
    tell(Call::File, path);
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

int file(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Any descriptor of the file syncs all of its data; a file the user
    // may not read is still one the program may write.
    int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == EACCES)
        descriptor = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const int code = file(descriptor, path);
    ::close(descriptor);
    return code;
}

void folder(const QString &path)
{
    tell(Call::Folder, path);
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void setWatcher(std::function<void(Call call, const QString &path)> watcher)
{
    watching = std::move(watcher);
}

} // namespace DiskSync
