// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/geodesy.h"
#include "walklog/gpxroute.h"

#include <QBuffer>
#include <QTest>

#include "errortext.h"

namespace {

QByteArray gpx(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        + body + "</gpx>\n";
}

Routes::Route readBytes(const QByteArray &bytes, const QString &fileName = QStringLiteral("歩いた道.gpx"))
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::optional<Routes::Route> route = GpxRoute::read(buffer, fileName);
    if (!route)
        qFatal("read without progress stopped");
    return *route;
}

// "name km" for each point, with its note when it has one.
QStringList points(const Routes::Route &route)
{
    QStringList lines;
    for (const Routes::Point &point : route.points)
        lines.append(point.name + u' ' + Values::decimalText(point.km)
            + (point.note.isEmpty() ? QString() : u' ' + point.note));
    return lines;
}

QString kmOf(const QList<Routes::Coordinate> &line)
{
    return Values::decimalText(Geodesy::kilometres(Geodesy::Line(line).length()));
}

QString kmOf(Routes::Coordinate a, Routes::Coordinate b)
{
    return kmOf(QList<Routes::Coordinate> { a, b });
}

// Points some 90 m apart along a parallel, as "<trkpt .../>".
QByteArray trackPoints(int count)
{
    QByteArray points;
    for (int i = 0; i < count; ++i)
        points += "<trkpt lat=\"35.0\" lon=\"" + QByteArray::number(139.0 + i * 0.001, 'f', 6)
            + "\"><ele>10.5</ele><time>2026-12-01T09:00:00Z</time></trkpt>\n";
    return points;
}

} // namespace

class TestGpxRoute : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A track of two segments is one line; without named places its ends are
    // the route's points.
    void trackOfSegments()
    {
        const Routes::Route route = readBytes(gpx(
            "<metadata><name>朝の散歩</name></metadata>\n"
            "<trk><name>散歩</name>\n"
            "<trkseg><trkpt lat=\"35.0\" lon=\"139.0\"/><trkpt lat=\"35.01\" lon=\"139.0\"/></trkseg>\n"
            "<trkseg><trkpt lat=\"35.01\" lon=\"139.01\"/><trkpt lat=\"35.02\" lon=\"139.01\"/></trkseg>\n"
            "</trk>\n"));
        QCOMPARE(route.name, QStringLiteral("朝の散歩"));
        QCOMPARE(route.source, QStringLiteral("歩いた道.gpx"));
        QCOMPARE(points(route),
            QStringList({ QStringLiteral("始点 0"),
                QStringLiteral("終点 ")
                    + kmOf({ { 35.0, 139.0 }, { 35.01, 139.0 }, { 35.01, 139.01 }, { 35.02, 139.01 } }) }));
        QCOMPARE(route.points.constFirst().position, (Routes::Coordinate { 35.0, 139.0 }));
        QCOMPARE(route.points.constLast().position, (Routes::Coordinate { 35.02, 139.01 }));
    }

    // Named waypoints become the points, in the order of their place on the
    // line whatever their order in the file; one near an end is that end.
    void routeWithWaypoints()
    {
        const Routes::Route route
            = readBytes(gpx("<wpt lat=\"35.0\" lon=\"139.2\"><name>中間</name></wpt>\n"
                            "<wpt lat=\"35.0005\" lon=\"139.0\"><name>出発地</name></wpt>\n"
                            "<wpt lat=\"35.0\" lon=\"139.1\"><name>一休み</name></wpt>\n"
                            "<wpt lat=\"36.0\" lon=\"139.1\"/>\n"
                            "<rte><name>ぐるり</name>\n"
                            "<rtept lat=\"35.0\" lon=\"139.0\"/><rtept lat=\"35.0\" lon=\"139.3\"/>\n"
                            "</rte>\n"));
        QCOMPARE(route.name, QStringLiteral("ぐるり"));
        // Waypoints on the parallel lie within metres of the line between its
        // ends, each at its own longitude's distance; the unnamed one is no
        // point.
        QCOMPARE(points(route),
            QStringList({ QStringLiteral("出発地 0"),
                QStringLiteral("一休み ") + kmOf({ 35.0, 139.0 }, { 35.0, 139.1 }),
                QStringLiteral("中間 ") + kmOf({ 35.0, 139.0 }, { 35.0, 139.2 }),
                QStringLiteral("終点 ") + kmOf({ 35.0, 139.0 }, { 35.0, 139.3 }) }));
        // The waypoint's own position, not the place on the line.
        QCOMPARE(route.points.constFirst().position, (Routes::Coordinate { 35.0005, 139.0 }));
    }

    // The named points of the line itself count, and a waypoint far from the
    // line says how far.
    void namedRoutePoints()
    {
        const Routes::Route route
            = readBytes(gpx("<wpt lat=\"35.1\" lon=\"139.15\"><name>遠くの寺</name></wpt>\n"
                            "<rte>\n"
                            "<rtept lat=\"35.0\" lon=\"139.0\"><name>駅</name></rtept>\n"
                            "<rtept lat=\"35.0\" lon=\"139.1\"><name>橋</name></rtept>\n"
                            "<rtept lat=\"35.0\" lon=\"139.2\"><name>峠</name></rtept>\n"
                            "</rte>\n"));
        QCOMPARE(route.name, QStringLiteral("歩いた道"));
        const QStringList seen = points(route);
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen.at(0), QStringLiteral("駅 0"));
        QCOMPARE(seen.at(1), QStringLiteral("橋 ") + kmOf({ 35.0, 139.0 }, { 35.0, 139.1 }));
        QVERIFY2(seen.at(2).startsWith(QStringLiteral("遠くの寺 "))
                && seen.at(2).endsWith(QStringLiteral(" 線から 11.1 km")),
            qPrintable(seen.at(2)));
        QCOMPARE(seen.at(3), QStringLiteral("峠 ") + kmOf({ 35.0, 139.0 }, { 35.0, 139.2 }));
    }

    // Where the names of the route and of its ends come from.
    void names_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ends");

        const QByteArray line
            = "<trkseg><trkpt lat=\"35.0\" lon=\"139.0\"/><trkpt lat=\"35.0\" lon=\"139.1\"/></trkseg>";
        QTest::newRow("track's name with an arrow") << "<trk><name>品川→川崎</name>" + line + "</trk>"
                                                    << "品川→川崎"
                                                    << "品川 川崎";
        QTest::newRow("metadata first")
            << "<metadata><name>A - B</name></metadata><trk><name>C→D</name>" + line + "</trk>"
            << "A - B"
            << "A B";
        QTest::newRow("file's name") << "<trk>" + line + "</trk>"
                                     << "歩いた道"
                                     << "始点 終点";
        // A track beside a route: the track is what was walked.
        QTest::newRow("track before route") << "<rte><name>予定</name><rtept lat=\"1\" lon=\"1\"/><rtept "
                                               "lat=\"2\" lon=\"2\"/></rte><trk><name>実際</name>"
                + line + "</trk>"
                                            << "実際"
                                            << "始点 終点";
        // A document type that declares nothing and points elsewhere is not
        // fetched: the file reads as it stands.
        QTest::newRow("external document type never fetched") << "<trk><name>x</name>" + line + "</trk>"
                                                              << "x"
                                                              << "始点 終点";
    }
    void names()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        QFETCH(QString, ends);
        QByteArray bytes = gpx(body);
        if (QByteArray(QTest::currentDataTag()).startsWith("external"))
            bytes.replace("<gpx ", "<!DOCTYPE gpx SYSTEM \"http://192.0.2.1/gpx.dtd\">\n<gpx ");
        const Routes::Route route = readBytes(bytes);
        QCOMPARE(route.name, name);
        QCOMPARE(route.start() + u' ' + route.goal(), ends);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        QTest::newRow("not XML")
            << QByteArray("名前,km\n東京,0\n")
            << "GPXファイルとして読めません: 1 行目 1 文字目に XML の誤りがあります (Start tag expected.)";
        QTest::newRow("another root")
            << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>")
            << "GPXファイルではありません (最初の要素が <gpx> ではなく <html> です)";
        QTest::newRow("cut short") << gpx("<trk><trkseg><trkpt lat=\"35\" lon=\"139\"/>").chopped(7)
                                   << "GPXファイルとして読めません: 3 行目 40 文字目に XML の誤りがあります "
                                      "(Premature end of document.)";
        QTest::newRow("no line")
            << gpx("<wpt lat=\"35\" lon=\"139\"><name>家</name></wpt>\n")
            << "GPXファイルに経路の線 (<trk> の <trkpt> または <rte> の <rtept>) がありません";
        QTest::newRow("one point") << gpx("<rte><rtept lat=\"35\" lon=\"139\"/></rte>\n")
                                   << "GPXファイルの経路の線に点が1つしかありません";
        QTest::newRow("latitude out of range")
            << gpx("<trk><trkseg>\n<trkpt lat=\"35\" lon=\"139\"/>\n<trkpt lat=\"95.5\" "
                   "lon=\"139\"/></trkseg></trk>\n")
            << "GPXファイルの 5 行目: <trkpt> の緯度 95.5 が範囲外です (-90 から 90 まで)";
        QTest::newRow("longitude out of range")
            << gpx("<rte><rtept lat=\"35\" lon=\"180.5\"/></rte>\n")
            << "GPXファイルの 3 行目: <rtept> の経度 180.5 が範囲外です (-180 から 180 まで)";
        QTest::newRow("latitude not a number")
            << gpx("<wpt lat=\"北緯35度\" lon=\"139\"/>\n")
            << "GPXファイルの 3 行目: <wpt> の緯度 '北緯35度' が数ではありません";
        QTest::newRow("no longitude") << gpx("<rte><rtept lat=\"35\"/></rte>\n")
                                      << "GPXファイルの 3 行目: <rtept> に経度 (lon) がありません";
        QTest::newRow("no length") << gpx(
            "<rte><rtept lat=\"35\" lon=\"139\"/><rtept lat=\"35\" lon=\"139\"/></rte>\n")
                                   << "経路の長さが 0 km です";
        // Round the equator and a sixth more, in steps of 10 degrees.
        QTest::newRow("longer than the equator") << [] {
            QByteArray points;
            for (int i = 0; i <= 43; ++i)
                points += "<rtept lat=\"0\" lon=\"" + QByteArray::number(std::remainder(i * 10.0, 360.0))
                    + "\"/>";
            return gpx("<rte>" + points + "</rte>\n");
        }() << "経路の長さ 47867.381 km は長すぎます (40000 km まで)";
        // Entities that expand a thousandfold at each step.
        QTest::newRow("billion laughs")
            << QByteArray("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE gpx [\n"
                          "<!ENTITY lol \"lol\">\n"
                          "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
                          "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
                          "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
                          "<!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
                          "<!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
                          "<!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
                          "<!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
                          "<!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
                          "<!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n"
                          "]>\n"
                          "<gpx version=\"1.1\"><metadata><name>&lol9;</name></metadata>"
                          "<rte><rtept lat=\"35\" lon=\"139\"/><rtept lat=\"36\" lon=\"139\"/></rte></gpx>\n")
            << "GPXファイルの 13 行目: 文書型宣言 (<!DOCTYPE>) "
               "で実体が宣言されています。安全のため取り込みません";
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE gpx [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
                          "<gpx version=\"1.1\"><metadata><name>&secret;</name></metadata>"
                          "<rte><rtept lat=\"35\" lon=\"139\"/><rtept lat=\"36\" lon=\"139\"/></rte></gpx>\n")
            << "GPXファイルの 2 行目: 文書型宣言 (<!DOCTYPE>) "
               "で実体が宣言されています。安全のため取り込みません";
        QTest::newRow("parameter entity")
            << QByteArray("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE gpx [<!ENTITY % p \"<!ATTLIST gpx x CDATA 'y'>\"> %p;]>\n"
                          "<gpx version=\"1.1\"><rte><rtept lat=\"35\" lon=\"139\"/><rtept lat=\"36\" "
                          "lon=\"139\"/></rte></gpx>\n")
            << "GPXファイルの 2 行目: 文書型宣言 (<!DOCTYPE>) "
               "で実体が宣言されています。安全のため取り込みません";
        // Without a declaration an entity is simply not well formed.
        QTest::newRow("undeclared entity")
            << gpx("<metadata><name>&secret;</name></metadata><rte><rtept lat=\"35\" lon=\"139\"/></rte>\n")
            << "GPXファイルとして読めません: 3 行目 24 文字目に XML の誤りがあります (Entity 'secret' not "
               "declared.)";
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QCOMPARE(errorOf([&] { readBytes(bytes); }), error);
    }

    // The reader tells how far it is as it goes, and stops when told to.
    void progressAndStop()
    {
        const QByteArray bytes = gpx("<trk><trkseg>\n" + trackPoints(20000) + "</trkseg></trk>\n");
        QVERIFY(bytes.size() > 1024 * 1024);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QList<qint64> told;
        std::optional<Routes::Route> route
            = GpxRoute::read(buffer, QStringLiteral("長い.gpx"), [&](qint64 bytesRead) {
                  told.append(bytesRead);
                  return true;
              });
        QVERIFY(route);
        QCOMPARE(route->points.size(), 2);
        QVERIFY(told.size() >= 4);
        QVERIFY(std::is_sorted(told.cbegin(), told.cend()));
        QVERIFY(told.constLast() <= bytes.size());

        buffer.seek(0);
        int calls = 0;
        route = GpxRoute::read(buffer, QStringLiteral("長い.gpx"), [&](qint64) { return ++calls < 2; });
        QVERIFY(!route);
        QCOMPARE(calls, 2);
    }
};

QTEST_GUILESS_MAIN(TestGpxRoute)
#include "tst_gpxroute.moc"
