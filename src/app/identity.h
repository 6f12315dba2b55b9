// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How the program names itself to Qt and to the desktop.
namespace Identity {

// "1.0", the project's version.
QString version();

// The application's name (which also names the per-user data folder and
// settings), without the display: the command line's early application
// needs it for the language chosen.
void applyName();

// Sets the application's name (which also names the per-user data folder),
// version, display name, desktop entry and window icon. Needs the
// QApplication.
void apply();

} // namespace Identity
