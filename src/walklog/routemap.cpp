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

// Close enough over the few km between a line's points to find the nearest
// and to share a segment's km out along them.
double roughKm(Routes::Coordinate a, Routes::Coordinate b)
{
    constexpr double KmPerDegree = 40007.863 / 360; // the meridian's length, GRS80
    const double across = std::cos((a.latitude + b.latitude) / 2 * M_PI / 180);
    return std::hypot((b.longitude - a.longitude) * across, b.latitude - a.latitude) * KmPerDegree;
}

bool hasLine(const Routes::Route &route)
{
    return route.line.size() >= 2 && route.points.size() >= 2;
}

// The place fraction of the way along the line from its point from to its
// point to, by the line's own lengths.
Place alongLine(const QList<Routes::Coordinate> &line, int from, int to, double fraction)
{
    double total = 0;
    for (int k = from; k < to; ++k)
        total += roughKm(line[k], line[k + 1]);
    double left = total * fraction;
    for (int k = from; k < to; ++k) {
        const double piece = roughKm(line[k], line[k + 1]);
        if (left <= piece && piece > 0)
            return { between(line[k], line[k + 1], left / piece), 0, 0, k };
        left -= piece;
    }
    return { line[to], 0, 0, to };
}

} // namespace

QList<int> anchors(const Routes::Route &route)
{
    QList<int> found;
    if (!hasLine(route))
        return found;
    int from = 0;
    for (int i = 0; i < route.points.size(); ++i) {
        const Routes::Coordinate at = positionOf(route.points[i]);
        // Look ahead along the line a little further than the km to this
        // point: a line that passes the same place twice (a loop, a way
        // out and back) is not taken at its later pass.
        const double reach = 2 + 2 * (i > 0 ? (route.points[i].km - route.points[i - 1].km).toDouble() : 0);
        int best = from;
        double nearest = roughKm(at, route.line[from]);
        double along = 0;
        for (int k = from + 1; k < route.line.size() && along <= reach; ++k) {
            along += roughKm(route.line[k - 1], route.line[k]);
            const double d = roughKm(at, route.line[k]);
            if (d < nearest) {
                nearest = d;
                best = k;
            }
        }
        found.append(best);
        from = best;
    }
    return found;
}

Routes::Route located(const Routes::Route &route)
{
    Routes::Route placed = route;
    placed.points.removeIf([](const Routes::Point &point) { return !point.position; });
    const auto unwrap
        = [](double &longitude, double before) { longitude += 360 * std::round((before - longitude) / 360); };
    for (int i = 1; i < placed.points.size(); ++i)
        unwrap(placed.points[i].position->longitude, placed.points[i - 1].position->longitude);
    // The way's own line starts where the first point is.
    for (int i = 0; i < placed.line.size(); ++i) {
        const double before = i > 0
            ? placed.line[i - 1].longitude
            : (placed.points.isEmpty() ? placed.line[0].longitude : placed.points[0].position->longitude);
        unwrap(placed.line[i].longitude, before);
    }
    return placed;
}

namespace {

// The place by the points alone, straight between them.
Place placeOnPoints(const Routes::Route &route, Decimal walkedKm)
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

} // namespace

Place placeAt(const Routes::Route &route, Decimal walkedKm)
{
    Place place = placeOnPoints(route, walkedKm);
    if (!hasLine(route))
        return place;
    const QList<int> on = anchors(route);
    const int last = int(on.size()) - 1;
    const int segment = std::min(place.segment, last);
    const Place along = alongLine(route.line, on[segment], on[std::min(segment + 1, last)], place.fraction);
    place.position = along.position;
    place.linePoint = along.linePoint;
    return place;
}

Split split(const Routes::Route &route, Decimal walkedKm)
{
    Split parts;
    if (route.points.isEmpty())
        return parts;
    const Place place = placeAt(route, walkedKm);
    if (hasLine(route)) {
        parts.walked = route.line.mid(0, place.linePoint + 1);
        parts.walked.append(place.position);
        parts.remaining.append(place.position);
        parts.remaining += route.line.mid(place.linePoint + 1);
        return parts;
    }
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

Routes::Coordinate Projection::toCoordinate(QPointF plane) const
{
    const QPointF at = plane + m_origin;
    double latitude = 0;
    double longitude = 0;
    m_mercator->Reverse(m_centre.longitude, at.x(), at.y(), latitude, longitude);
    // GeographicLib gives longitudes from -180 to 180; the map's are near
    // the centre's, which may lie beyond 180 on a route across the meridian.
    longitude += 360 * std::round((m_centre.longitude - longitude) / 360);
    return { latitude, longitude };
}

QRectF bounds(const Routes::Route &route)
{
    if (route.points.isEmpty())
        return {};
    double west = 1e9, east = -1e9, south = 90, north = -90;
    QList<Routes::Coordinate> all = route.line;
    for (const Routes::Point &point : route.points)
        all.append(positionOf(point));
    for (const Routes::Coordinate c : all) {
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

QList<QRectF> placeLabels(const QList<QSizeF> &sizes, const QList<QPointF> &anchors, const QRectF &frame,
    const QList<QRectF> &reserved)
{
    // Beside the point's mark: right above first, as a map's names are read,
    // then the other corners, then straight above and below, then further
    // out on the right and the left.
    constexpr double Gap = 6;
    QList<QRectF> placed;
    QList<QRectF> taken = reserved;
    for (int i = 0; i < sizes.size(); ++i) {
        const QSizeF size = sizes[i];
        const QPointF at = anchors[i];
        const double w = size.width();
        const double h = size.height();
        const QPointF corners[] = { { Gap, -h - Gap / 3 }, { Gap, Gap / 3 }, { -w - Gap, -h - Gap / 3 },
            { -w - Gap, Gap / 3 }, { -w / 2, -h - Gap }, { -w / 2, Gap }, { Gap, -h / 2 },
            { -w - Gap, -h / 2 }, { Gap, -2 * h - Gap }, { -w - Gap, h + Gap } };
        QRectF found;
        if (frame.contains(at)) {
            for (const QPointF &offset : corners) {
                const QRectF box(at + offset, size);
                const bool free = frame.contains(box)
                    && std::none_of(
                        taken.cbegin(), taken.cend(), [&](const QRectF &t) { return t.intersects(box); });
                if (free) {
                    found = box;
                    break;
                }
            }
        }
        placed.append(found);
        if (!found.isEmpty())
            taken.append(found);
    }
    return placed;
}

} // namespace RouteMap
