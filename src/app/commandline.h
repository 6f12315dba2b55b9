// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's command line: --help, --version, --data-dir DIR and --minimized.
namespace CommandLine {

struct Outcome
{
    // True when the window opens; otherwise the program prints `text` and
    // ends with `exitCode`.
    bool start = false;
    // --data-dir made absolute; empty for the usual folder.
    QString dataFolder;
    // --minimized: start in the notification area where the desktop has one,
    // as the start at login does.
    bool minimized = false;
    int exitCode = 0;
    // The help or the version (for standard output, exit code 0), or an
    // error (for standard error).
    QString text;
};

// Reads the arguments, the program's name first, and creates the folder that
// --data-dir names when it is missing.
Outcome parse(const QStringList &arguments);

} // namespace CommandLine
