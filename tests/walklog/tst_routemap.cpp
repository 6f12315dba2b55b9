// SPDX-License-Identifier: GPL-3.0-or-later
// The map's geometry: the walker's place on the line, the line split there,
// the projection against the ellipsoid's own distances, the scale bar and the
// names that fit.
#include "core/values.h"
#include "walklog/routemap.h"

#include <GeographicLib/Geodesic.hpp>

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Routes::Coordinate)

namespace {

Routes::Point point(const char *name, const char *km, double latitude, double longitude)
{
    return { QString::fromUtf8(name), {}, Values::toDecimal(QString::fromLatin1(km)), {}, {},
        Routes::Coordinate { latitude, longitude } };
}

// A route that turns: east, then north, then east again, with two points at
// the same km (a station and its other platform, say).
Routes::Route turningRoute()
{
    Routes::Route route;
    route.name = QStringLiteral("曲がる道");
    route.points
        = { point("起点", "0", 35.0, 137.0), point("東", "10", 35.0, 137.2), point("北", "30", 35.4, 137.2),
              point("北の二", "30", 35.4, 137.2), point("終点", "50", 35.4, 137.6) };
    return route;
}

bool near(Routes::Coordinate a, Routes::Coordinate b)
{
    return std::abs(a.latitude - b.latitude) < 1e-9 && std::abs(a.longitude - b.longitude) < 1e-9;
}

} // namespace

class TestRouteMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placeAt_data();
    void placeAt();
    void split_data();
    void split();
    void projectionKeepsTheEllipsoidsDistances_data();
    void projectionKeepsTheEllipsoidsDistances();
    void projectionCentresTheRoute();
    void scaleBar_data();
    void scaleBar();
    void thinLabels();
};

void TestRouteMap::placeAt_data()
{
    QTest::addColumn<QString>("walked");
    QTest::addColumn<Routes::Coordinate>("position");
    QTest::addColumn<int>("segment");
    QTest::addColumn<double>("fraction");

    QTest::newRow("at the start") << "0" << Routes::Coordinate { 35.0, 137.0 } << 0 << 0.0;
    QTest::newRow("before the start") << "-1" << Routes::Coordinate { 35.0, 137.0 } << 0 << 0.0;
    // A quarter of the way from 東 (10 km) to 北 (30 km): along the segment,
    // not at either point.
    QTest::newRow("between two points") << "15" << Routes::Coordinate { 35.1, 137.2 } << 1 << 0.25;
    QTest::newRow("at a point") << "10" << Routes::Coordinate { 35.0, 137.2 } << 1 << 0.0;
    // Past the two points at 30 km, on the segment after them.
    QTest::newRow("at points of the same km") << "30" << Routes::Coordinate { 35.4, 137.2 } << 3 << 0.0;
    QTest::newRow("at the goal") << "50" << Routes::Coordinate { 35.4, 137.6 } << 3 << 1.0;
    QTest::newRow("beyond the goal") << "80.5" << Routes::Coordinate { 35.4, 137.6 } << 3 << 1.0;
}

void TestRouteMap::placeAt()
{
    QFETCH(QString, walked);
    QFETCH(Routes::Coordinate, position);
    QFETCH(int, segment);
    QFETCH(double, fraction);

    const RouteMap::Place place = RouteMap::placeAt(turningRoute(), Values::toDecimal(walked));
    QVERIFY2(near(place.position, position),
        qPrintable(QStringLiteral("%1, %2").arg(place.position.latitude).arg(place.position.longitude)));
    QCOMPARE(place.segment, segment);
    QCOMPARE(place.fraction, fraction);
}

void TestRouteMap::split_data()
{
    QTest::addColumn<QString>("walked");
    QTest::addColumn<int>("walkedPoints");
    QTest::addColumn<int>("remainingPoints");

    // The place ends the walked part and starts the remaining one.
    QTest::newRow("at the start") << "0" << 1 << 5;
    QTest::newRow("between two points") << "15" << 3 << 4;
    QTest::newRow("at a point") << "10" << 2 << 4;
    QTest::newRow("at the goal") << "50" << 5 << 1;
}

void TestRouteMap::split()
{
    QFETCH(QString, walked);
    QFETCH(int, walkedPoints);
    QFETCH(int, remainingPoints);

    const Routes::Route route = turningRoute();
    const RouteMap::Split parts = RouteMap::split(route, Values::toDecimal(walked));
    const RouteMap::Place place = RouteMap::placeAt(route, Values::toDecimal(walked));
    QCOMPARE(parts.walked.size(), walkedPoints);
    QCOMPARE(parts.remaining.size(), remainingPoints);
    QVERIFY(near(parts.walked.constFirst(), route.points.constFirst().position.value()));
    QVERIFY(near(parts.walked.constLast(), place.position));
    QVERIFY(near(parts.remaining.constFirst(), place.position));
    QVERIFY(near(parts.remaining.constLast(), route.points.constLast().position.value()));
}

void TestRouteMap::projectionKeepsTheEllipsoidsDistances_data()
{
    QTest::addColumn<Routes::Coordinate>("from");
    QTest::addColumn<Routes::Coordinate>("to");

    // Around a centre at 35° N 137° E: along the central meridian, across it
    // and far off it (the ends of a route 500 km long).
    QTest::newRow("along the meridian")
        << Routes::Coordinate { 34.0, 137.0 } << Routes::Coordinate { 36.0, 137.0 };
    QTest::newRow("across it") << Routes::Coordinate { 35.0, 136.5 } << Routes::Coordinate { 35.0, 137.5 };
    QTest::newRow("far off it") << Routes::Coordinate { 34.7, 134.5 } << Routes::Coordinate { 35.7, 139.8 };
    // Spain, west of Greenwich.
    QTest::newRow("west of Greenwich")
        << Routes::Coordinate { 43.2, -1.2 } << Routes::Coordinate { 42.9, -8.5 };
}

void TestRouteMap::projectionKeepsTheEllipsoidsDistances()
{
    QFETCH(Routes::Coordinate, from);
    QFETCH(Routes::Coordinate, to);

    const RouteMap::Projection projection(
        { (from.latitude + to.latitude) / 2, (from.longitude + to.longitude) / 2 });
    const QPointF a = projection.toPlane(from);
    const QPointF b = projection.toPlane(to);
    const double plane = std::hypot(a.x() - b.x(), a.y() - b.y());
    double ellipsoid = 0;
    GeographicLib::Geodesic::WGS84().Inverse(
        from.latitude, from.longitude, to.latitude, to.longitude, ellipsoid);
    // A transverse Mercator is true along its central meridian and grows by
    // (x / R)^2 / 2 off it: under 0.1 % at the 240 km of the widest case.
    QVERIFY2(std::abs(plane - ellipsoid) / ellipsoid < 0.001,
        qPrintable(QStringLiteral("%1 m on the map, %2 m on the ellipsoid").arg(plane).arg(ellipsoid)));
    // North is up and east to the right.
    if (to.latitude > from.latitude)
        QVERIFY(b.y() > a.y());
    if (to.longitude > from.longitude)
        QVERIFY(b.x() > a.x());
}

void TestRouteMap::projectionCentresTheRoute()
{
    const Routes::Route route = turningRoute();
    const RouteMap::Projection projection = RouteMap::Projection::fitting(route);
    QCOMPARE(projection.centre().latitude, 35.2);
    QCOMPARE(projection.centre().longitude, 137.3);
    const QPointF centre = projection.toPlane({ 35.2, 137.3 });
    QVERIFY(std::abs(centre.x()) < 1e-6 && std::abs(centre.y()) < 1e-6);
    // On the central meridian the distance north is the ellipsoid's.
    double north = 0;
    GeographicLib::Geodesic::WGS84().Inverse(35.2, 137.3, 35.4, 137.3, north);
    QVERIFY(std::abs(projection.toPlane({ 35.4, 137.3 }).y() - north) < 0.001);
    // A copy projects the same.
    RouteMap::Projection copy({ 0, 0 });
    copy = projection;
    QCOMPARE(copy.toPlane({ 35.0, 137.0 }), projection.toPlane({ 35.0, 137.0 }));
}

void TestRouteMap::scaleBar_data()
{
    QTest::addColumn<double>("metresPerPixel");
    QTest::addColumn<double>("km");

    // At most 120 pixels long.
    QTest::newRow("one km exactly") << 1000.0 / 120 << 1.0;
    QTest::newRow("just short of two") << 1990.0 / 120 << 1.0;
    QTest::newRow("two") << 2000.0 / 120 << 2.0;
    QTest::newRow("five") << 9000.0 / 120 << 5.0;
    QTest::newRow("a hundred") << 150000.0 / 120 << 100.0;
    QTest::newRow("under a km") << 300.0 / 120 << 0.2;
    QTest::newRow("no scale") << 0.0 << 0.0;
}

void TestRouteMap::scaleBar()
{
    QFETCH(double, metresPerPixel);
    QFETCH(double, km);
    QCOMPARE(RouteMap::scaleBarKm(metresPerPixel, 120), km);
}

void TestRouteMap::thinLabels()
{
    // The first is kept; the second overlaps it and goes; the third touches
    // neither; the fourth overlaps only the dropped second and stays.
    const QList<QRectF> boxes { QRectF(0, 0, 50, 10), QRectF(40, 5, 50, 10), QRectF(0, 20, 50, 10),
        QRectF(60, 12, 30, 5) };
    QCOMPARE(RouteMap::thinLabels(boxes), QList<int>({ 0, 2, 3 }));
    QCOMPARE(RouteMap::thinLabels({}), QList<int>());
}

QTEST_APPLESS_MAIN(TestRouteMap)
#include "tst_routemap.moc"
