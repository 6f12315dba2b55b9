// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// What a write needs to outlive a power cut, not only a crash: the system
// keeps written data and new names in its cache for a while. A file written
// atomically is synced before it is renamed into place, and its folder after
// the rename, which only then is on the disk. Every such write of the program
// goes through these two calls.
namespace DiskSync {

// Syncs the data of the file open as descriptor (at path, which the watcher
// is told); 0, or the system's error code.
int file(int descriptor, const QString &path);
// The same for a file by its path alone.
int file(const QString &path);
// Syncs a folder's names. Some file systems cannot; a rename stands all the
// same, so a failure is no error.
void folder(const QString &path);

enum class Call {
    File,
    Folder,
};
// Told of every call, with its path, just before it is made; an empty
// function stops it. For tests, which see the order of syncs and renames.
void setWatcher(std::function<void(Call call, const QString &path)> watcher);

} // namespace DiskSync
