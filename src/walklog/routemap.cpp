// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/routemap.h"

#include <GeographicLib/TransverseMercator.hpp>

#include <algorithm>
#include <cmath>

namespace RouteMap {

namespace {

Routes::Coordinate positionOf(const Routes::Point &point)
{
    return point.position.value_or(Routes::Coordinate {});
}

// Along the segment in proportion to km; the straight line between two
// points is close enough to the ellipsoid's path at a map's scale.
Routes::Coordinate between(Routes::Coordinate from, Routes::Coordinate to, double fraction)
{
    return { from.latitude + (to.latitude - from.latitude) * fraction,
        from.longitude + (to.longitude - from.longitude) * fraction };
}

} // namespace

Routes::Route located(const Routes::Route &route)
{
    Routes::Route placed = route;
    placed.points.removeIf([](const Routes::Point &point) { return !point.position; });
    return placed;
}

Place placeAt(const Routes::Route &route, Decimal walkedKm)
{
    const QList<Routes::Point> &points = route.points;
    if (points.isEmpty())
        return {};
    if (walkedKm <= points.constFirst().km)
        return { positionOf(points.constFirst()), 0, 0 };
    for (int i = 1; i < points.size(); ++i) {
        if (walkedKm >= points[i].km)
            continue;
        const Decimal from = points[i - 1].km;
        // Points at the same km make no segment to move along; the loop
        // passes them because walkedKm is not below the later one.
        const double fraction = (walkedKm - from).toDouble() / (points[i].km - from).toDouble();
        return { between(positionOf(points[i - 1]), positionOf(points[i]), fraction), i - 1, fraction };
    }
    // At or beyond the goal: the goal, at the end of the last segment.
    const int last = int(points.size()) - 1;
    return { positionOf(points.constLast()), std::max(0, last - 1), last > 0 ? 1.0 : 0.0 };
}

Split split(const Routes::Route &route, Decimal walkedKm)
{
    Split parts;
    if (route.points.isEmpty())
        return parts;
    const Place place = placeAt(route, walkedKm);
    for (int i = 0; i <= place.segment && i < route.points.size(); ++i)
        parts.walked.append(positionOf(route.points[i]));
    if (place.fraction > 0)
        parts.walked.append(place.position);
    parts.remaining.append(place.position);
    for (int i = place.segment + 1; i < route.points.size(); ++i)
        parts.remaining.append(positionOf(route.points[i]));
    // At the goal the remaining part is the goal alone.
    if (place.fraction >= 1)
        parts.remaining = { place.position };
    return parts;
}

Projection::Projection(Routes::Coordinate centre)
    : m_centre(centre)
    , m_mercator(std::make_unique<GeographicLib::TransverseMercator>(
          GeographicLib::Constants::WGS84_a(), GeographicLib::Constants::WGS84_f(), 1.0))
{
    double x = 0;
    double y = 0;
    m_mercator->Forward(m_centre.longitude, m_centre.latitude, m_centre.longitude, x, y);
    m_origin = QPointF(x, y);
}

Projection::~Projection() = default;

Projection::Projection(const Projection &other)
    : Projection(other.m_centre)
{
}

Projection &Projection::operator=(const Projection &other)
{
    if (this != &other) {
        Projection copy(other.m_centre);
        std::swap(m_centre, copy.m_centre);
        std::swap(m_mercator, copy.m_mercator);
        std::swap(m_origin, copy.m_origin);
    }
    return *this;
}

Projection Projection::fitting(const Routes::Route &route)
{
    const QRectF box = bounds(route);
    return Projection({ box.center().y(), box.center().x() });
}

QPointF Projection::toPlane(Routes::Coordinate position) const
{
    double x = 0;
    double y = 0;
    m_mercator->Forward(m_centre.longitude, position.latitude, position.longitude, x, y);
    return QPointF(x, y) - m_origin;
}

QRectF bounds(const Routes::Route &route)
{
    if (route.points.isEmpty())
        return {};
    double west = 180, east = -180, south = 90, north = -90;
    for (const Routes::Point &point : route.points) {
        const Routes::Coordinate c = positionOf(point);
        west = std::min(west, c.longitude);
        east = std::max(east, c.longitude);
        south = std::min(south, c.latitude);
        north = std::max(north, c.latitude);
    }
    return QRectF(QPointF(west, south), QPointF(east, north));
}

double scaleBarKm(double metresPerPixel, double maxPixels)
{
    if (!(metresPerPixel > 0) || !(maxPixels > 0))
        return 0;
    const double longestKm = metresPerPixel * maxPixels / 1000;
    const double power = std::pow(10.0, std::floor(std::log10(longestKm)));
    for (const double step : { 5.0, 2.0, 1.0 }) {
        // A hair of tolerance so that a bar of exactly maxPixels is kept.
        if (step * power <= longestKm * (1 + 1e-9))
            return step * power;
    }
    return power;
}

QList<int> thinLabels(const QList<QRectF> &boxes)
{
    QList<int> kept;
    for (int i = 0; i < boxes.size(); ++i) {
        const bool overlaps
            = std::any_of(kept.cbegin(), kept.cend(), [&](int k) { return boxes[k].intersects(boxes[i]); });
        if (!overlaps)
            kept.append(i);
    }
    return kept;
}

} // namespace RouteMap
