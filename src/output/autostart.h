// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The desktop's autostart entry that starts the program at login, minimized:
// a file in the user's own autostart folder ($XDG_CONFIG_HOME/autostart,
// ~/.config/autostart), and nothing anywhere else.
namespace Autostart {

// The entry's path in the folder the user's settings live in.
QString path(const QString &configFolder);
bool enabled(const QString &configFolder);

// Writes the entry (atomically) to start the program with the arguments
// given after it; throws AppError when it cannot.
void enable(const QString &configFolder, const QString &program, const QStringList &arguments);
// Removes it; nothing when there is none. Throws AppError when it cannot.
void disable(const QString &configFolder);

// The entry's Exec line: each argument quoted as the desktop entry format
// asks where it holds a space or a reserved character.
QString execLine(const QString &program, const QStringList &arguments);

} // namespace Autostart
