// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// How a long read of a file says how far it is: told now and then how many
// bytes it has read of how many (total 0 while that is not known). False
// stops the reading; each reader says what it gives back then.
using ReadProgress = std::function<bool(qint64 done, qint64 total)>;
