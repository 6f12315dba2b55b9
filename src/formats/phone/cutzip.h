// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QIODevice;

// A zip archive cut off before its central directory (a copy that stopped
// part way), read the only way it still can be: entry after entry from
// their local headers, each inflated as far as its bytes go.
namespace Phone::CutZip {

// Whether the file begins as a zip archive does, with an entry's header.
bool startsWithEntry(const QString &path);

// Hands each entry to each with its name and the size its header states (-1
// when it states none), as a device that ends where the entry's bytes end.
// What each leaves unread is skipped where the header says where the entry
// ends, else inflated and its bytes told to passed. The walk ends with the
// first entry cut off, or where the directory would begin. False when not
// even one entry's header reads.
bool walk(const QString &path,
    const std::function<void(const QString &name, QIODevice &entry, qint64 size)> &each,
    const std::function<void(qint64 bytes)> &passed);

} // namespace Phone::CutZip
