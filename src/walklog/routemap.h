// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/route.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>

namespace GeographicLib {
class TransverseMercator;
}

// The geometry of the journey's map: where the walker stands on the route's
// line, the line split there, the plane the map is drawn on, the scale bar
// and which names fit. Every function takes a route whose points all have
// coordinates (Route::hasPositions).
namespace RouteMap {

// A place on the route's line: the position, and the segment it lies on (the
// index of the point before it, from 0) with how far along it (0 to 1).
struct Place
{
    Routes::Coordinate position;
    int segment = 0;
    double fraction = 0;
    // On a route with its own line: the line's point at or before the place.
    int linePoint = 0;
};

// The route through its points that have coordinates, in order: a point no
// source places is left off the map, and the line runs from the point before
// it to the one after, by their km as before. Longitudes are unwrapped along
// the way (each within 180° of the one before, its own line's too), so that a
// route across the 180th meridian keeps its box, its centre and the walker's
// place on its own side of the globe rather than the long way round.
Routes::Route located(const Routes::Route &route);

// The place at walkedKm along the line. Between two points it moves along
// the segment by the points' km (not in a straight jump to the next point);
// before the start it is the start, beyond the goal the goal. A route with
// its own line (Route::line) is followed along that line between the line's
// points nearest its named ones.
Place placeAt(const Routes::Route &route, Decimal walkedKm);

// For each of the route's points the index of its own line's point nearest
// to it, never before the one of the point before; empty without a line.
QList<int> anchors(const Routes::Route &route);

// The line cut at the place walkedKm reaches: the walked part from the start
// to that place and the remaining part from it to the goal. The place ends the
// one and starts the other; at the start the walked part is that one point.
struct Split
{
    QList<Routes::Coordinate> walked;
    QList<Routes::Coordinate> remaining;
};
Split split(const Routes::Route &route, Decimal walkedKm);

// A transverse Mercator projection on the WGS84 ellipsoid whose central
// meridian runs through the middle of the route, so that the scale is true
// along it and north is up near it: in metres, x to the east and y to the
// north, the centre of the route's box at (0, 0).
class Projection
{
public:
    explicit Projection(Routes::Coordinate centre);
    ~Projection();
    Projection(const Projection &other);
    Projection &operator=(const Projection &other);

    // Centred on the middle of the route's box of coordinates.
    static Projection fitting(const Routes::Route &route);

    Routes::Coordinate centre() const { return m_centre; }
    QPointF toPlane(Routes::Coordinate position) const;
    // The coordinate at a point of the plane; longitudes near the centre's.
    Routes::Coordinate toCoordinate(QPointF plane) const;

private:
    Routes::Coordinate m_centre;
    std::unique_ptr<GeographicLib::TransverseMercator> m_mercator;
    QPointF m_origin;
};

// The box of the route's coordinates, in degrees: x longitude, y latitude.
QRectF bounds(const Routes::Route &route);

// The scale bar's length: the longest 1, 2 or 5 times a power of ten km that
// is drawn no longer than maxPixels at metresPerPixel.
double scaleBarKm(double metresPerPixel, double maxPixels);

// Where each name goes, by index into sizes (the names in order of
// importance) and anchors (the points they name), in the frame's pixels: the
// first place beside its point, of those tried in turn, that lies wholly
// inside frame, on none of the reserved boxes (the scale bar, the north
// arrow) and on no name placed before it. A name that fits nowhere, or whose
// point lies outside the frame, is left out (an empty box).
QList<QRectF> placeLabels(const QList<QSizeF> &sizes, const QList<QPointF> &anchors, const QRectF &frame,
    const QList<QRectF> &reserved);

} // namespace RouteMap
