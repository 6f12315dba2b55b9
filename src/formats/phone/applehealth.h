// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace Phone {

class History;
class Stream;

// The health app's XML export (a HealthData document, whatever the file is
// called): the step count records per source, body mass and body fat.
namespace AppleHealth {

// Whether a file's first bytes are such a document.
bool recognises(const QByteArray &head);

// Reads the document from the stream, chunk by chunk: its internal DTD is
// read, no external entity or DTD is ever fetched, a reference to one is
// refused and entity expansion is bounded. A document that breaks off or
// does not read is an AppError naming the file and the line.
void read(Stream &stream, History &history);

} // namespace AppleHealth
} // namespace Phone
