// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/gpxroute.h"
#include "formats/readprogress.h"
#include "walklog/route.h"

#include <QString>

#include <optional>
#include <variant>

// A file of the user's own route, whichever kind it is.
namespace RouteFile {

// A GPX file's pieces and waypoints, of which the user chooses the route, or
// the route of a table of points.
using Contents = std::variant<GpxRoute::File, Routes::Route>;

// The file at path: GPX when it is named .gpx or starts as XML does, else a
// table of points (CsvImport::readFile, RouteCsv::read). A GPX file tells
// progress its bytes of the file's size, the first time before anything is
// read; nothing when progress stopped it. A file that cannot be read or
// holds no route is an AppError.
std::optional<Contents> read(const QString &path, const ReadProgress &progress = {});

} // namespace RouteFile
