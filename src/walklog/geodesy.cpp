// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/geodesy.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Gnomonic.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace Geodesy {

namespace {

const GeographicLib::Geodesic &earth()
{
    return GeographicLib::Geodesic::WGS84();
}

// A longitude difference brought into -180 to 180 degrees, so that a line
// over the date line is not taken the long way round.
double longitudeStep(double from, double to)
{
    // Both lie from -180 to 180, so one turn at most is too many; this runs
    // for every point of a long track, where std::remainder would be most of
    // the time a waypoint takes.
    const double step = to - from;
    return step > 180 ? step - 360 : step <= -180 ? step + 360 : step;
}

// Metres on a flat map around one place: the ellipsoid's radii of curvature
// there, good to a fraction of a percent near it. Only for choosing which
// pieces of a line to measure exactly.
struct FlatMap
{
    explicit FlatMap(Routes::Coordinate centre)
        : centre(centre)
    {
        const double a = earth().EquatorialRadius();
        const double e2 = earth().Flattening() * (2 - earth().Flattening());
        const double phi = centre.latitude * std::numbers::pi / 180;
        const double w = std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
        const double degree = std::numbers::pi / 180;
        perLatitude = a * (1 - e2) / (w * w * w) * degree;
        perLongitude = a / w * std::cos(phi) * degree;
    }

    std::pair<double, double> at(Routes::Coordinate place) const
    {
        return { longitudeStep(centre.longitude, place.longitude) * perLongitude,
            (place.latitude - centre.latitude) * perLatitude };
    }

    Routes::Coordinate centre;
    double perLatitude = 0;
    double perLongitude = 0;
};

// Where along the piece from a to b (0 to 1) the foot of the perpendicular
// from p lies, on a plane.
double footOnPiece(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> p)
{
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    const double squared = dx * dx + dy * dy;
    if (!(squared > 0))
        return 0;
    return std::clamp(((p.first - a.first) * dx + (p.second - a.second) * dy) / squared, 0.0, 1.0);
}

// Squared, so that a long track needs no root for each of its pieces.
double flatSquaredDistance(
    std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> p)
{
    const double t = footOnPiece(a, b, p);
    const double dx = a.first + t * (b.first - a.first) - p.first;
    const double dy = a.second + t * (b.second - a.second) - p.second;
    return dx * dx + dy * dy;
}

// A place as a point of the unit sphere, for thinning: a sphere's distances
// are within half a percent of the ellipsoid's, and the weights need no more.
struct Vector
{
    double x = 0;
    double y = 0;
    double z = 0;
};

Vector onSphere(Routes::Coordinate place)
{
    const double phi = place.latitude * std::numbers::pi / 180;
    const double lambda = place.longitude * std::numbers::pi / 180;
    return { std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi) };
}

double dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector cross(Vector a, Vector b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

double chord(Vector a, Vector b)
{
    const Vector d { a.x - b.x, a.y - b.y, a.z - b.z };
    return std::sqrt(dot(d, d));
}

// The great circle from a to b, to measure how far points lie from it.
struct Arc
{
    Arc(Vector a, Vector b)
        : a(a)
        , b(b)
    {
        const Vector n = cross(a, b);
        const double size = std::sqrt(dot(n, n));
        degenerate = !(size > 1e-15);
        if (degenerate)
            return;
        normal = { n.x / size, n.y / size, n.z / size };
        afterA = cross(normal, a);
        beforeB = cross(b, normal);
        wide = dot(a, b) < 0.5;
    }

    // How far p lies from the arc, in radians (for small angles; larger
    // ones only need to compare), and how far along it, where it lies beside
    // the arc (in a measure that grows along it).
    struct Off
    {
        double off = 0;
        std::optional<double> along;
    };
    Off off(Vector p) const
    {
        if (degenerate)
            return { chord(p, a), std::nullopt };
        if (dot(p, afterA) >= 0 && dot(p, beforeB) >= 0) {
            // The sine grows up to a quarter of the earth, which a span
            // passes only on a line round much of it.
            const double along = wide ? std::atan2(dot(p, afterA), dot(p, a)) : dot(p, afterA);
            return { std::abs(dot(p, normal)), along };
        }
        return { std::min(chord(p, a), chord(p, b)), std::nullopt };
    }

    Vector a;
    Vector b;
    Vector normal {};
    Vector afterA {};
    Vector beforeB {};
    bool degenerate = false;
    bool wide = false;
};

} // namespace

QList<float> weights(const QList<Routes::Coordinate> &line, double floor, const std::function<void()> &tick)
{
    // The sphere's mean radius (IUGG), to turn its angles into metres.
    constexpr double Radius = 6'371'008.8;
    constexpr qsizetype TickEvery = 1 << 20;
    const qsizetype count = line.size();
    QList<float> weight(count, 0.0f);
    if (count == 0)
        return weight;
    weight.first() = std::numeric_limits<float>::infinity();
    weight.last() = std::numeric_limits<float>::infinity();
    std::vector<Vector> points;
    points.reserve(count);
    for (const Routes::Coordinate &place : line)
        points.push_back(onSphere(place));

    struct Span
    {
        qsizetype from;
        qsizetype to;
        float cap; // a coordinate weighs no more than the one that split its span
    };
    std::vector<Span> spans { { 0, count - 1, std::numeric_limits<float>::infinity() } };
    qsizetype measured = 0;
    while (!spans.empty()) {
        const Span span = spans.back();
        spans.pop_back();
        if (span.to - span.from < 2)
            continue;
        const Arc arc(points[span.from], points[span.to]);
        // The farthest splits the span; of nearly equal ones the nearest the
        // middle, so that a track walked round the same loop many times
        // splits in halves and not a lap at a time.
        const qsizetype middle = span.from + (span.to - span.from) / 2;
        qsizetype farthest = span.from + 1;
        double most = -1;
        // A line that goes back along the arc (there and back on one road)
        // is as far from it as it goes back: thinned, it keeps its turns and
        // so its length.
        double furthestAlong = -2;
        for (qsizetype i = span.from + 1; i < span.to; ++i) {
            const Arc::Off place = arc.off(points[i]);
            double off = place.off;
            if (place.along) {
                off = std::max(off, furthestAlong - *place.along);
                furthestAlong = std::max(furthestAlong, *place.along);
            }
            if (off > most * (1 + 1e-9) + 1e-13
                || (off >= most * (1 - 1e-9) - 1e-13 && std::abs(i - middle) < std::abs(farthest - middle))) {
                most = std::max(most, off);
                farthest = i;
            }
        }
        measured += span.to - span.from;
        if (tick && measured >= TickEvery) {
            measured = 0;
            tick();
        }
        const double metresOff = most * Radius;
        if (!(metresOff > floor))
            continue;
        weight[farthest] = std::min(span.cap, float(metresOff));
        spans.push_back({ span.from, farthest, weight[farthest] });
        spans.push_back({ farthest, span.to, weight[farthest] });
    }
    return weight;
}

double metres(Routes::Coordinate from, Routes::Coordinate to)
{
    double distance = 0;
    earth().Inverse(from.latitude, from.longitude, to.latitude, to.longitude, distance);
    return distance;
}

Line::Line(QList<Routes::Coordinate> coordinates)
    : m_coordinates(std::move(coordinates))
{
    m_along.reserve(m_coordinates.size());
    double along = 0;
    for (qsizetype i = 0; i < m_coordinates.size(); ++i) {
        if (i > 0)
            along += metres(m_coordinates.at(i - 1), m_coordinates.at(i));
        m_along.append(along);
    }
}

Line::Place Line::nearest(Routes::Coordinate point) const
{
    if (m_coordinates.isEmpty())
        return {};
    if (m_coordinates.size() == 1)
        return { 0, metres(point, m_coordinates.constFirst()), m_coordinates.constFirst() };

    // A flat map around the point chooses the pieces worth measuring on the
    // ellipsoid: the nearest on the map and any nearly as near, such as a
    // line that passes the place twice.
    const FlatMap map(point);
    const std::pair<double, double> origin { 0, 0 };
    QList<double> flat;
    flat.reserve(m_coordinates.size() - 1);
    double best = std::numeric_limits<double>::infinity();
    std::pair<double, double> from = map.at(m_coordinates.constFirst());
    for (qsizetype i = 0; i + 1 < m_coordinates.size(); ++i) {
        const std::pair<double, double> to = map.at(m_coordinates.at(i + 1));
        flat.append(flatSquaredDistance(from, to, origin));
        best = std::min(best, flat.constLast());
        from = to;
    }
    const double worthMeasuring = std::pow(std::sqrt(best) * 1.01 + 20, 2);

    Place nearestPlace { 0, std::numeric_limits<double>::infinity() };
    for (qsizetype i = 0; i < flat.size(); ++i) {
        if (!(flat.at(i) <= worthMeasuring))
            continue;
        const Place place = nearestOnPiece(i, point);
        // A millimetre decides nothing: the first along the line stays.
        if (place.off < nearestPlace.off - 0.001)
            nearestPlace = place;
    }
    return nearestPlace;
}

Line::Place Line::nearestOnPiece(qsizetype i, Routes::Coordinate point) const
{
    const Routes::Coordinate a = m_coordinates.at(i);
    const Routes::Coordinate b = m_coordinates.at(i + 1);

    // The first guess from the flat map, then the foot of the perpendicular
    // on a gnomonic map centred on the guess: geodesics through its centre
    // are straight there and their angles at it true, so the guess moves
    // onto the foot on the ellipsoid in a few steps.
    const FlatMap map(point);
    const double t = footOnPiece(map.at(a), map.at(b), { 0, 0 });
    Routes::Coordinate foot { a.latitude + t * (b.latitude - a.latitude),
        a.longitude + t * longitudeStep(a.longitude, b.longitude) };
    const GeographicLib::Gnomonic gnomonic(earth());
    for (int step = 0; step < 4; ++step) {
        double ax = 0, ay = 0, bx = 0, by = 0, px = 0, py = 0;
        gnomonic.Forward(foot.latitude, foot.longitude, a.latitude, a.longitude, ax, ay);
        gnomonic.Forward(foot.latitude, foot.longitude, b.latitude, b.longitude, bx, by);
        gnomonic.Forward(foot.latitude, foot.longitude, point.latitude, point.longitude, px, py);
        // Beyond a quarter of the earth from the guess the map has no
        // place; the guess stands.
        if (!std::isfinite(ax + ay + bx + by + px + py))
            break;
        const double u = footOnPiece({ ax, ay }, { bx, by }, { px, py });
        Routes::Coordinate next;
        gnomonic.Reverse(foot.latitude, foot.longitude, ax + u * (bx - ax), ay + u * (by - ay), next.latitude,
            next.longitude);
        if (!std::isfinite(next.latitude + next.longitude))
            break;
        const bool settled = metres(foot, next) < 0.001;
        foot = next;
        if (settled)
            break;
    }
    const double along = std::min(m_along.at(i) + metres(a, foot), m_along.at(i + 1));
    return { along, metres(point, foot), foot };
}

Decimal kilometres(double metres)
{
    // A ten-thousandth of a kilometre is a tenth of a metre.
    return Decimal::fromUnits(std::llround(metres * 10));
}

} // namespace Geodesy
