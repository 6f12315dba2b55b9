// SPDX-License-Identifier: GPL-3.0-or-later
// The map's geometry: the walker's place on the line, the line split there,
// the projection against the ellipsoid's own distances, the scale bar, where
// the names go, a route across the 180th meridian and one with its own line.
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
    void acrossTheMeridian();
    void alongTheRoutesOwnLine_data();
    void alongTheRoutesOwnLine();
    void placeLabels_data();
    void placeLabels();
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

void TestRouteMap::acrossTheMeridian()
{
    // Two points on Vanua Levu either side of the 180th meridian, 0.2° (about
    // 21 km) apart: the map's box, its centre and the walker stay there
    // instead of spanning the globe.
    Routes::Route fiji;
    fiji.name = QStringLiteral("Fiji");
    fiji.points = { point("West", "0", -16.6, 179.9), point("East", "21.3", -16.6, -179.9) };
    fiji.line = { { -16.6, 179.9 }, { -16.65, 179.95 }, { -16.6, -179.9 } };
    const Routes::Route placed = RouteMap::located(fiji);
    const QRectF box = RouteMap::bounds(placed);
    QVERIFY2(box.width() < 0.21, qPrintable(QString::number(box.width())));
    const RouteMap::Projection projection = RouteMap::Projection::fitting(placed);
    QVERIFY2(std::abs(std::remainder(projection.centre().longitude - 180, 360)) < 1e-9,
        qPrintable(QString::number(projection.centre().longitude)));
    const QPointF west = projection.toPlane(placed.points[0].position.value());
    const QPointF east = projection.toPlane(placed.points[1].position.value());
    QVERIFY2(std::abs(east.x() - west.x() - 21300) < 300, qPrintable(QString::number(east.x() - west.x())));
    // Half way, the walker is on the line near the meridian, not in the Atlantic.
    const RouteMap::Place place = RouteMap::placeAt(placed, Values::toDecimal(QStringLiteral("10.65")));
    QVERIFY2(std::abs(std::remainder(place.position.longitude - 180, 360)) < 0.06,
        qPrintable(QString::number(place.position.longitude)));
    // And back from the plane to degrees on the same side.
    const Routes::Coordinate back = projection.toCoordinate(east);
    QVERIFY2(std::abs(back.longitude - placed.points[1].position->longitude) < 1e-6,
        qPrintable(QString::number(back.longitude)));
}

void TestRouteMap::alongTheRoutesOwnLine_data()
{
    QTest::addColumn<QString>("walked");
    QTest::addColumn<Routes::Coordinate>("position");
    QTest::addColumn<int>("walkedPoints");

    // The line bends out east between 起点 and 北: its two legs are equally
    // long, so half the km is at the bend, not on the straight between.
    QTest::newRow("at the start") << "0" << Routes::Coordinate { 35.0, 137.0 } << 2;
    QTest::newRow("half way, at the bend") << "10" << Routes::Coordinate { 35.1, 137.1 } << 2;
    QTest::newRow("beyond the bend") << "15" << Routes::Coordinate { 35.15, 137.05 } << 3;
    QTest::newRow("at the goal") << "25" << Routes::Coordinate { 35.3, 137.0 } << 5;
}

void TestRouteMap::alongTheRoutesOwnLine()
{
    QFETCH(QString, walked);
    QFETCH(Routes::Coordinate, position);
    QFETCH(int, walkedPoints);

    Routes::Route route;
    route.points = { point("起点", "0", 35.0, 137.0), point("北", "20", 35.2, 137.0),
        point("終点", "25", 35.3, 137.0) };
    route.line = { { 35.0, 137.0 }, { 35.1, 137.1 }, { 35.2, 137.0 }, { 35.25, 137.0 }, { 35.3, 137.0 } };
    const RouteMap::Place place = RouteMap::placeAt(route, Values::toDecimal(walked));
    QVERIFY2(std::abs(place.position.latitude - position.latitude) < 1e-3
            && std::abs(place.position.longitude - position.longitude) < 1e-3,
        qPrintable(QStringLiteral("%1, %2").arg(place.position.latitude).arg(place.position.longitude)));
    const RouteMap::Split parts = RouteMap::split(route, Values::toDecimal(walked));
    QCOMPARE(parts.walked.size(), walkedPoints);
    QVERIFY(near(parts.walked.constLast(), place.position));
    QVERIFY(near(parts.remaining.constFirst(), place.position));
    QVERIFY(near(parts.remaining.constLast(), route.line.constLast()));
    QCOMPARE(RouteMap::anchors(route), QList<int>({ 0, 2, 4 }));
}

void TestRouteMap::placeLabels_data()
{
    QTest::addColumn<QList<QPointF>>("anchors");
    QTest::addColumn<QList<QRectF>>("expected");

    // A frame of 200 × 100 with the scale bar's box at its bottom left and
    // the north arrow's at its top right; names
    // of 40 × 10, each tried beside its point, right above first.
    QTest::newRow("right above its point")
        << QList<QPointF> { { 50, 50 } } << QList<QRectF> { QRectF(56, 38, 40, 10) };
    QTest::newRow("at the right edge: on the left")
        << QList<QPointF> { { 190, 60 } } << QList<QRectF> { QRectF(144, 48, 40, 10) };
    QTest::newRow("at the top: below")
        << QList<QPointF> { { 50, 3 } } << QList<QRectF> { QRectF(56, 5, 40, 10) };
    QTest::newRow("beside the north arrow: away from it")
        << QList<QPointF> { { 150, 5 } } << QList<QRectF> { QRectF(104, 7, 40, 10) };
    QTest::newRow("on the scale bar: left out")
        << QList<QPointF> { { 10, 88 } } << QList<QRectF> { QRectF() };
    QTest::newRow("outside the frame: left out")
        << QList<QPointF> { { 250, 50 } } << QList<QRectF> { QRectF() };
    // The second point's first place is the first's name: it moves below.
    QTest::newRow("the second beside the first") << QList<QPointF> { { 50, 50 },
        { 52, 50 } } << QList<QRectF> { QRectF(56, 38, 40, 10), QRectF(58, 52, 40, 10) };
}

void TestRouteMap::placeLabels()
{
    QFETCH(QList<QPointF>, anchors);
    QFETCH(QList<QRectF>, expected);

    const QRectF frame(0, 0, 200, 100);
    const QRectF scaleBar(0, 70, 80, 30);
    const QRectF north(170, 0, 30, 40);
    const QList<QSizeF> sizes(anchors.size(), QSizeF(40, 10));
    QCOMPARE(RouteMap::placeLabels(sizes, anchors, frame, { scaleBar, north }), expected);
}

QTEST_APPLESS_MAIN(TestRouteMap)
#include "tst_routemap.moc"
