// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

#include <functional>

// Hands a web address to the system's browser. Tests replace the opener and
// read what would have been opened.
namespace Browser {

using Opener = std::function<bool(const QUrl &)>;

// Returns whether the system took the address; nothing waits for the browser.
bool open(const QUrl &url);

// Replaces the opener; an empty one restores the system's.
void setOpener(Opener opener);

} // namespace Browser
