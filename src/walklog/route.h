// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "core/routepoint.h"

#include <QList>
#include <QString>

// A route a challenge walks: its points in order, each with its distance from
// the start. The delivered routes, the user's own (from a GPX or CSV file) and
// the station table all come to the rules in this one shape.
namespace Routes {

// The route of every challenge that has no route of its own: the station
// table, as every older file has it.
inline constexpr qint64 StationTableRouteId = 1;
// Its length as the program has always counted it, 東京 to 神戸, whatever the
// table's rows say.
inline constexpr Decimal StationTableKm = Decimal::fromUnits(5895000);

// No route on earth is longer than the equator; a longer one is a file's error.
inline constexpr Decimal LongestKm = Decimal::fromWhole(40000);

struct Route
{
    qint64 id = 0; // route_id in the store; 0 before it is stored
    QString name;
    QString reading;
    QString attribution; // where the figures come from, as the route's file names it (its credit)
    QList<Point> points; // in route order, the first at 0 km
    // The way itself where a file gives it (a GPX track), in route order;
    // empty where the route is only its points, drawn straight between them.
    QList<Coordinate> line {};
    QString nameEn {}; // the English name of a delivered route; "" for the user's own
    QString factsAttribution {}; // where the points' facts come from, as the file names it

    Decimal length() const; // the last point's distance; 0 without points
    QString start() const; // the first point's name; "" without points
    QString goal() const; // the last point's name; "" without points
    bool hasPositions() const; // every point has a coordinate
    // The name in the window's language: the Japanese one, or the English
    // where the route has one.
    QString shownName(bool japanese) const;

    bool operator==(const Route &) const = default;
};

// The name a point is shown by: its own, or for an end its file left
// unnamed (stored without a name, so that the stored route reads the same in
// every language) 出発地 or 到着地 in the language of the moment.
QString shownName(const Route &route, qsizetype index);
QString shownStart(const QString &name); // the name of a route's first point, shown
QString shownGoal(const QString &name); // the name of its last
// The route with its unnamed ends named so, as the window shows it.
Route shown(Route route);

// Throws AppError with the user's text when the route cannot be walked: no
// points or fewer than two, a first point not at 0 km, a distance less than
// the one before (naming the point), a coordinate out of range (naming the
// point), a length of 0 or beyond LongestKm.
void check(const Route &route);

} // namespace Routes
