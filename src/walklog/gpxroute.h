// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// A user's own route from a GPX 1.1 file (1.0 reads the same): the line of
// its tracks (every segment of every track, in order) or, without a track,
// of its routes; distances along it on the WGS84 ellipsoid.
//
// The points are the named places: each named waypoint at the nearest place
// on the line, and each named point of the line itself, in the order of
// their distance. The line's start and end are points too; a named place
// within EndSnapKm of one is that end. An unnamed end is named from the
// line's name when it reads "A→B" (also "A～B", "A - B"), else "始点" and
// "終点".
//
// The file is read as it streams, never whole, and untrusted: a document type
// that declares entities is refused before anything is expanded, and no
// external entity is ever fetched.
namespace GpxRoute {

// A named place this near an end of the line is that end.
inline constexpr double EndSnapKm = 0.1;

// Told the bytes read so far, now and then; false stops the reading.
using Progress = std::function<bool(qint64 bytesRead)>;

// The route, named from the file's metadata, else its first track's or
// route's name, else fileName's base name; its source is fileName. Nothing
// when progress stopped it. Anything else the route cannot be made of is an
// AppError naming what is wrong and on which line; the route is checked as
// Routes::check checks it.
std::optional<Routes::Route> read(QIODevice &device, const QString &fileName, const Progress &progress = {});

} // namespace GpxRoute
