// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// The coasts and borders drawn behind the journey's map, read from the
// binned netCDF files of GSHHG that Debian's gmt-gshhg-low package installs.
// Each file cuts the lines into pieces inside square bins of the globe; only
// the bins that meet the box asked for are read.
namespace Coastline {

// The files of the package, at low resolution: enough for a route's region,
// and small enough to read whole each time the map opens.
QString coastFile();
QString borderFile();

// The pieces of line in every bin that meets box, each a polyline of
// x = longitude (-180 to 180) and y = latitude in degrees. Throws AppError
// naming the file when it cannot be opened or is not such a file.
QList<QPolygonF> read(const QString &fileName, const QRectF &box);

} // namespace Coastline
