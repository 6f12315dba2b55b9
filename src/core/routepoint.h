// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "core/pointfacts.h"

#include <QString>

#include <optional>

// A point of a route, in the one shape the store keeps, the route files give
// and the rules walk: here, below both, so that the store hands it on as it
// reads it.
namespace Routes {

// WGS84 degrees.
struct Coordinate
{
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Coordinate &) const = default;
};

struct Point
{
    QString name;
    QString reading {}; // in hiragana for the Japanese routes; "" where none is known
    Decimal km; // from the start, never less than the point before
    QString region {}; // prefecture or province; "" where none is known
    QString note {};
    std::optional<Coordinate> position {}; // where a source gives it
    PointFacts::List facts {}; // what a delivered file tells of the place

    bool operator==(const Point &) const = default;
};

} // namespace Routes
