// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/geodesy.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/PolygonArea.hpp>

#include <QTest>

#include <cmath>

using Routes::Coordinate;

Q_DECLARE_METATYPE(Coordinate)
Q_DECLARE_METATYPE(QList<Coordinate>)

namespace {

// The length of a polyline as GeographicLib's own polygon code measures it,
// apart from the program's way of adding up its pieces.
double referenceLength(const QList<Coordinate> &line)
{
    GeographicLib::PolygonArea polyline(GeographicLib::Geodesic::WGS84(), true);
    for (const Coordinate &point : line)
        polyline.AddPoint(point.latitude, point.longitude);
    double perimeter = 0;
    double area = 0;
    polyline.Compute(false, true, perimeter, area);
    return perimeter;
}

// The nearest place to point on the piece from a to b by walking it in steps
// of a metre: how far along the piece, how far from the point.
std::pair<double, double> nearestBySteps(Coordinate a, Coordinate b, Coordinate point)
{
    const GeographicLib::Geodesic &earth = GeographicLib::Geodesic::WGS84();
    const GeographicLib::GeodesicLine piece
        = earth.InverseLine(a.latitude, a.longitude, b.latitude, b.longitude);
    std::pair<double, double> best { 0, INFINITY };
    for (double s = 0; s <= piece.Distance(); s += 1) {
        double latitude = 0;
        double longitude = 0;
        piece.Position(s, latitude, longitude);
        double off = 0;
        earth.Inverse(point.latitude, point.longitude, latitude, longitude, off);
        if (off < best.second)
            best = { s, off };
    }
    return best;
}

} // namespace

class TestGeodesy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lengthOnTheEllipsoid_data()
    {
        QTest::addColumn<QList<Coordinate>>("line");
        QTest::addColumn<double>("known"); // metres, where a published figure exists; else 0

        // From the equator to the pole along a meridian: the quarter meridian
        // of WGS84, 10,001,965.729 m (a sphere of the mean radius gives
        // 10,007,543 m).
        QTest::newRow("quarter meridian")
            << QList<Coordinate> { { 0, 0 }, { 45, 0 }, { 90, 0 } } << 10001965.729;
        QTest::newRow("東京 to 大阪 by way of 名古屋")
            << QList<Coordinate> { { 35.6812, 139.7671 }, { 35.1709, 136.8815 }, { 34.7025, 135.4959 } }
            << 0.0;
        QTest::newRow("over the date line")
            << QList<Coordinate> { { -17.7, 177.4 }, { -16.5, -179.9 }, { -13.8, -171.8 } } << 0.0;
        QTest::newRow("near the pole")
            << QList<Coordinate> { { 89.5, 0 }, { 89.5, 90 }, { 89.5, 180 } } << 0.0;
        QTest::newRow("a walk of many short steps") << [] {
            QList<Coordinate> line;
            for (int i = 0; i <= 2000; ++i)
                line.append({ 35.0 + i * 0.0005, 139.0 + std::sin(i / 50.0) * 0.01 });
            return line;
        }() << 0.0;
    }
    void lengthOnTheEllipsoid()
    {
        QFETCH(QList<Coordinate>, line);
        QFETCH(double, known);
        const double reference = referenceLength(line);
        const Geodesy::Line measured(line);
        // Within 1 m per 100 km, and never worse than a centimetre.
        const double allowed = std::max(reference / 100000, 0.01);
        QVERIFY2(std::abs(measured.length() - reference) <= allowed,
            qPrintable(QStringLiteral("%1 m against %2 m")
                           .arg(measured.length(), 0, 'f', 3)
                           .arg(reference, 0, 'f', 3)));
        if (known > 0)
            QVERIFY2(std::abs(measured.length() - known) <= 0.001,
                qPrintable(QString::number(measured.length(), 'f', 3)));
        // As a route's km, to a tenth of a metre.
        QVERIFY(
            std::abs(Geodesy::kilometres(measured.length()).toDouble() * 1000 - reference) <= allowed + 0.05);
        QCOMPARE(measured.metresAlong().constFirst(), 0.0);
    }

    void nearestPlace_data()
    {
        QTest::addColumn<QList<Coordinate>>("line");
        QTest::addColumn<Coordinate>("point");
        QTest::addColumn<int>("piece"); // the piece the place lies on

        const QList<Coordinate> bend { { 35.0, 139.0 }, { 35.9, 139.0 }, { 35.9, 140.2 } };
        QTest::newRow("beside the first piece") << bend << Coordinate { 35.4, 139.05 } << 0;
        QTest::newRow("beside a long second piece") << bend << Coordinate { 35.7, 139.6 } << 1;
        QTest::newRow("before the start") << bend << Coordinate { 34.9, 138.95 } << 0;
        QTest::newRow("past the end") << bend << Coordinate { 36.0, 140.5 } << 1;
        // A line out and back passes the place twice: the first time counts.
        QTest::newRow("passed twice")
            << QList<Coordinate> { { 35.0, 139.0 }, { 35.2, 139.0 }, { 35.0, 139.0 } }
            << Coordinate { 35.1, 139.01 } << 0;
    }
    void nearestPlace()
    {
        QFETCH(QList<Coordinate>, line);
        QFETCH(Coordinate, point);
        QFETCH(int, piece);
        const Geodesy::Line measured(line);
        const auto [along, off] = nearestBySteps(line.at(piece), line.at(piece + 1), point);
        const Geodesy::Line::Place place = measured.nearest(point);
        QVERIFY2(std::abs(place.along - (measured.metresAlong().at(piece) + along)) <= 1,
            qPrintable(QStringLiteral("%1 m along, by steps %2 m")
                           .arg(place.along)
                           .arg(measured.metresAlong().at(piece) + along)));
        QVERIFY2(std::abs(place.off - off) <= 0.5,
            qPrintable(QStringLiteral("%1 m off, by steps %2 m").arg(place.off).arg(off)));
    }
};

QTEST_GUILESS_MAIN(TestGeodesy)
#include "tst_geodesy.moc"
