// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QList>
#include <QString>
#include <QStringList>

// A user's own route from a table with a header: a point a line, with its
// name and either its distance from the start in km, or its latitude and
// longitude (the distances then measured on the WGS84 ellipsoid from point
// to point). The header may name the columns in Japanese or English:
// 名前 / 地点 / name, km / 距離, 緯度 / latitude / lat, 経度 / longitude /
// lon / lng (case, blanks and a unit in brackets such as "距離(km)" do not
// matter). With both, the km column gives the distances and the
// coordinates are kept.
namespace RouteCsv {

// The table as the CSV reader gives it: its header, its records and the line
// of the file each record starts on. The route is named after fileName's
// base name, its source fileName. An AppError names the line of the first
// thing it cannot take; the route is checked as Routes::check checks it.
Routes::Route read(const QStringList &header, const QList<QStringList> &records, const QList<int> &lines,
    const QString &fileName);

} // namespace RouteCsv
