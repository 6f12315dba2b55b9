// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QIODevice;

// The layout of a zip archive as its central directory states it, checked
// before any entry is read: a crafted archive can point many entries at one
// compressed stream, so that a small file inflates without end.
namespace Phone::ZipLayout {

// The names of two entries whose compressed bytes overlap, when there are
// such; none for a sound layout. The directory's own faults are left to the
// zip reader, which refuses them.
std::optional<std::pair<QString, QString>> overlapping(QIODevice &zip);

} // namespace Phone::ZipLayout
