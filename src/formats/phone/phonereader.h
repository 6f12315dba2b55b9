// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/phone/history.h"
#include "formats/phone/stream.h"

#include <QString>

// Reading what a phone or a health service hands out: a zip archive, a
// folder unpacked from one, or one file of either. Each file is recognised
// by its content, read from where it lies (inside the zip, inflated as it is
// read) and gathered into one history. Files of no known kind are passed
// over after their first bytes.
namespace Phone {

// The history of everything recognised at path. A path that holds nothing
// recognised, a damaged zip or a file that does not read is an AppError
// naming it; a stop asked for by progress is Cancelled.
History read(const QString &path, const ReadProgress &progress = {});

// The kinds of exports read, for the messages.
QString knownExports();

} // namespace Phone
