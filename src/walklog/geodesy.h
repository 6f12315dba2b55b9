// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QList>

#include <functional>

// Distances on the WGS84 ellipsoid, along a line of coordinates such as a
// track: what a user's own route measures, and where its named places lie on
// it. The earth is not a sphere here; a sphere would be off by up to half a
// percent.
namespace Geodesy {

// The shortest distance between two places, in metres.
double metres(Routes::Coordinate from, Routes::Coordinate to);

// A line through its coordinates in order, with the distance of each from the
// first, in metres (the first 0).
class Line
{
public:
    explicit Line(QList<Routes::Coordinate> coordinates);

    const QList<Routes::Coordinate> &coordinates() const { return m_coordinates; }
    const QList<double> &metresAlong() const { return m_along; }
    double length() const { return m_along.isEmpty() ? 0 : m_along.constLast(); }

    // The place on the line nearest to a point: how far along the line it
    // lies and how far the point is from it, both in metres, and where it
    // is. Of places equally near, the first along the line.
    struct Place
    {
        double along = 0;
        double off = 0;
        Routes::Coordinate at {};
    };
    Place nearest(Routes::Coordinate point) const;

private:
    // The nearest place on the piece from coordinate i to i + 1.
    Place nearestOnPiece(qsizetype i, Routes::Coordinate point) const;

    QList<Routes::Coordinate> m_coordinates;
    QList<double> m_along;
};

// How much each coordinate of a line matters to its shape, in metres, for
// thinning it (Douglas–Peucker): keeping the coordinates whose weight is above
// a distance keeps a line that stays within that distance of the whole one.
// The ends weigh infinity; a coordinate the thinning never needs within
// floor metres weighs 0. tick is called now and then on a long line.
QList<float> weights(
    const QList<Routes::Coordinate> &line, double floor, const std::function<void()> &tick = {});

// Metres as the kilometres of a route point, to the ten-thousandth (0.1 m).
Decimal kilometres(double metres);

} // namespace Geodesy
