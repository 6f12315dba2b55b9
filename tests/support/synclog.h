// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/disksync.h"

#include <QList>
#include <QString>

#include <functional>

// Every sync the program makes while it lives, in order, each with what the
// probe saw in the file system at that moment (which files a folder holds, a
// target's bytes), so that a test sees each sync before or after its rename.
class SyncLog
{
public:
    struct Entry
    {
        DiskSync::Call call;
        QString path;
        QString seen;
    };

    explicit SyncLog(std::function<QString()> probe)
    {
        DiskSync::setWatcher([this, probe](DiskSync::Call call, const QString &path) {
            entries.append({ call, path, probe() });
        });
    }
    ~SyncLog() { DiskSync::setWatcher({}); }
    SyncLog(const SyncLog &) = delete;
    SyncLog &operator=(const SyncLog &) = delete;

    QList<Entry> entries;
};
