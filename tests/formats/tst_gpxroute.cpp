// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "core/values.h"
#include "formats/gpxroute.h"
#include "walklog/geodesy.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

#include <cmath>

#include "errortext.h"

namespace {

QByteArray gpx(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        + body + "</gpx>\n";
}

GpxRoute::File readFile(const QByteArray &bytes, const QString &fileName = QStringLiteral("歩いた道.gpx"))
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::optional<GpxRoute::File> file = GpxRoute::read(buffer, fileName);
    if (!file)
        qFatal("read without progress stopped");
    return *file;
}

// The route the preview offers first.
Routes::Route readBytes(const QByteArray &bytes, const QString &fileName = QStringLiteral("歩いた道.gpx"))
{
    const GpxRoute::File file = readFile(bytes, fileName);
    return GpxRoute::make(file, GpxRoute::firstChoice(file)).route;
}

// "name km" for each point as it is shown, with its note when it has one.
QStringList points(const Routes::Route &route)
{
    QStringList lines;
    for (qsizetype i = 0; i < route.points.size(); ++i) {
        const Routes::Point &point = route.points.at(i);
        lines.append(Routes::shownName(route, i) + u' ' + Values::decimalText(point.km)
            + (point.note.isEmpty() ? QString() : u' ' + point.note));
    }
    return lines;
}

// A track segment along the parallel of 35 degrees from one longitude to
// another in steps of 0.001 degree (some 90 m).
QByteArray segment(double from, double to, double latitude = 35.0)
{
    QByteArray points = "<trkseg>";
    const int steps = int(std::lround(std::abs(to - from) / 0.001));
    for (int i = 0; i <= steps; ++i)
        points += "<trkpt lat=\"" + QByteArray::number(latitude, 'f', 6) + "\" lon=\""
            + QByteArray::number(from + (to - from) * i / steps, 'f', 6) + "\"/>";
    return points + "</trkseg>\n";
}

// The largest distance of any of the coordinates from the line, in metres.
double farthestFrom(const QList<Routes::Coordinate> &line, const QList<Routes::Coordinate> &coordinates)
{
    const Geodesy::Line kept(line);
    double farthest = 0;
    for (const Routes::Coordinate &coordinate : coordinates)
        farthest = std::max(farthest, kept.nearest(coordinate).off);
    return farthest;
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
        QCOMPARE(route.attribution, QStringLiteral("歩いた道.gpx"));
        QCOMPARE(points(route),
            QStringList({ QStringLiteral("出発地 0"),
                QStringLiteral("到着地 ")
                    + kmOf({ { 35.0, 139.0 }, { 35.01, 139.0 }, { 35.01, 139.01 }, { 35.02, 139.01 } }) }));
        // The unnamed ends are stored without a name, in every language.
        QCOMPARE(route.start(), QString());
        QCOMPARE(route.goal(), QString());
        QCOMPARE(route.points.constFirst().position, (Routes::Coordinate { 35.0, 139.0 }));
        QCOMPARE(route.points.constLast().position, (Routes::Coordinate { 35.02, 139.01 }));
        // The line kept: the segments' four points, the gap of 0.9 km between
        // them walked straight.
        QCOMPARE(route.line,
            (QList<Routes::Coordinate> {
                { 35.0, 139.0 }, { 35.01, 139.0 }, { 35.01, 139.01 }, { 35.02, 139.01 } }));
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
                QStringLiteral("到着地 ") + kmOf({ 35.0, 139.0 }, { 35.0, 139.3 }) }));
        // The end of the line, and each point at its place on the line.
        QCOMPARE(route.points.constFirst().position, (Routes::Coordinate { 35.0, 139.0 }));
        QVERIFY(Geodesy::metres(*route.points.at(1).position, { 35.0, 139.1 }) < 20);
        QVERIFY(Geodesy::metres(*route.points.at(1).position, { 35.0, 139.1 }) > 1);
    }

    // The named points of the line itself count; a waypoint far from the
    // line is left out with its distance, and comes in when ticked, at its
    // place on the line and without a note of ours.
    void namedRoutePointsAndAFarWaypoint()
    {
        const GpxRoute::File file
            = readFile(gpx("<wpt lat=\"35.1\" lon=\"139.15\"><name>遠くの寺</name></wpt>\n"
                           "<rte>\n"
                           "<rtept lat=\"35.0\" lon=\"139.0\"><name>駅</name></rtept>\n"
                           "<rtept lat=\"35.0\" lon=\"139.1\"><name>橋</name></rtept>\n"
                           "<rtept lat=\"35.0\" lon=\"139.2\"><name>峠</name></rtept>\n"
                           "</rte>\n"));
        GpxRoute::Choice choice = GpxRoute::firstChoice(file);
        GpxRoute::Made made = GpxRoute::make(file, choice);
        QCOMPARE(made.route.name, QStringLiteral("歩いた道"));
        QCOMPARE(points(made.route),
            QStringList(
                { QStringLiteral("駅 0"), QStringLiteral("橋 ") + kmOf({ 35.0, 139.0 }, { 35.0, 139.1 }),
                    QStringLiteral("峠 ") + kmOf({ 35.0, 139.0 }, { 35.0, 139.2 }) }));
        QCOMPARE(made.waypoints.size(), 1);
        QVERIFY(!made.waypoints.at(0).in);
        QCOMPARE(QString::number(made.waypoints.at(0).off / 1000, 'f', 1), QStringLiteral("11.1"));

        choice.farWaypointsIn = { 0 };
        made = GpxRoute::make(file, choice);
        QVERIFY(made.waypoints.at(0).in);
        const QStringList seen = points(made.route);
        QCOMPARE(seen.size(), 4);
        QVERIFY2(seen.at(2).startsWith(QStringLiteral("遠くの寺 ")), qPrintable(seen.at(2)));
        QVERIFY(made.route.points.at(2).note.isEmpty());
        QVERIFY(std::abs(made.route.points.at(2).position->latitude - 35.0) < 0.001);
    }

    // A waypoint names an end only right at it: a shrine 0.9 km off the
    // start is left out, the station a metre from it is the start, and a
    // device's stored waypoint thousands of kilometres away is neither.
    void waypointsAtTheEnds_data()
    {
        QTest::addColumn<QByteArray>("waypoints");
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<int>("leftOut");

        const QString total = kmOf({ 35.0, 139.0 }, { 35.0, 139.05 });
        QTest::newRow("shrine off the start, station at it")
            << QByteArray("<wpt lat=\"35.0081\" lon=\"139.0\"><name>神社</name></wpt>"
                          "<wpt lat=\"35.0\" lon=\"139.00001\"><name>駅</name></wpt>")
            << QStringList { "駅 0", "到着地 " + total } << 1;
        QTest::newRow("stored waypoint far away")
            << QByteArray("<wpt lat=\"-33.86\" lon=\"151.21\"><name>シドニー</name></wpt>")
            << QStringList { "出発地 0", "到着地 " + total } << 1;
        QTest::newRow("80 m from the goal")
            << QByteArray("<wpt lat=\"35.0007\" lon=\"139.05\"><name>ゴールの公園</name></wpt>")
            << QStringList { "出発地 0", "ゴールの公園 " + total } << 0;
        // Near the line but 150 m short of its end: a point on the way.
        QTest::newRow("near the line, short of the goal")
            << QByteArray("<wpt lat=\"35.0001\" lon=\"139.04836\"><name>橋</name></wpt>")
            << QStringList { "出発地 0", "橋 " + kmOf({ 35.0, 139.0 }, { 35.0, 139.04836 }),
                   "到着地 " + total }
            << 0;
    }
    void waypointsAtTheEnds()
    {
        QFETCH(QByteArray, waypoints);
        QFETCH(QStringList, points);
        QFETCH(int, leftOut);
        const GpxRoute::File file = readFile(gpx(waypoints + "<trk>" + segment(139.0, 139.05) + "</trk>"));
        const GpxRoute::Made made = GpxRoute::make(file, GpxRoute::firstChoice(file));
        QCOMPARE(::points(made.route), points);
        QCOMPARE(std::count_if(made.waypoints.cbegin(), made.waypoints.cend(),
                     [](const GpxRoute::Placed &placed) { return !placed.in; }),
            leftOut);
    }

    // Two tracks 2 km apart are two pieces: the longer is offered, the gap
    // is never walked unless it is joined by choice; a gap within a
    // kilometre is walked straight.
    void piecesAndGaps()
    {
        const GpxRoute::File file = readFile(
            gpx("<trk><name>午前</name>" + segment(139.0, 139.02) + "</trk>\n<trk><name>午後</name>"
                + segment(139.042, 139.1) + segment(139.109, 139.12) + "</trk>\n"));
        QCOMPARE(file.pieces.size(), 3);
        QCOMPARE(file.pieces.at(0).name, QStringLiteral("午前"));
        QCOMPARE(file.pieces.at(2).name, QStringLiteral("午後"));
        QCOMPARE(QString::number(file.gapBefore(1) / 1000, 'f', 1), QStringLiteral("2.0"));
        QCOMPARE(QString::number(file.gapBefore(2) / 1000, 'f', 1), QStringLiteral("0.8"));

        // The afternoon's two pieces with their gap of 0.8 km.
        const GpxRoute::Choice offered = GpxRoute::firstChoice(file);
        QCOMPARE(offered.first, 1);
        QCOMPARE(offered.last, 2);
        QCOMPARE(Values::decimalText(GpxRoute::make(file, offered).route.length()),
            kmOf({ 35.0, 139.042 }, { 35.0, 139.12 }));

        GpxRoute::Choice all { 0, 2, false, {} };
        QVERIFY(!GpxRoute::joinable(file, all));
        QCOMPARE(errorOf([&] { GpxRoute::make(file, all); }),
            QStringLiteral("選んだ区間の間が 2.0 km 離れています。「間を直線でつなぐ」を選ぶか、"
                           "続いている区間だけを選んでください"));
        all.joinGaps = true;
        QCOMPARE(Values::decimalText(GpxRoute::make(file, all).route.length()),
            kmOf({ 35.0, 139.0 }, { 35.0, 139.12 }));
    }

    // A segment of one point is no piece; the times of a piece are its
    // first and last as written.
    void piecesKeepTheirTimes()
    {
        const GpxRoute::File file
            = readFile(gpx("<trk><trkseg><trkpt lat=\"35\" lon=\"139\"/></trkseg>\n"
                           "<trkseg><trkpt lat=\"35\" lon=\"139\"><time>2026-12-01T09:00:00Z</time></trkpt>"
                           "<trkpt lat=\"35\" lon=\"139.01\"/>"
                           "<trkpt lat=\"35\" lon=\"139.02\"><time>2026-12-02T01:00:00Z</time></trkpt>"
                           "</trkseg></trk>\n"));
        QCOMPARE(file.pieces.size(), 1);
        QCOMPARE(file.pieces.at(0).firstTime, QStringLiteral("2026-12-01T09:00:00Z"));
        QCOMPARE(file.pieces.at(0).lastTime, QStringLiteral("2026-12-02T01:00:00Z"));
    }

    void automaticNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("automatic");
        for (const char *name : { "TP000001", "RPT001", "T-0002", "WPT 12", "0042", "trkpt_7", "#001" })
            QTest::newRow(name) << QString::fromUtf8(name) << true;
        for (const char *name : { "品川", "Shrine", "Turn left", "箱根湯本駅", "A1 bridge", "7-Eleven" })
            QTest::newRow(name) << QString::fromUtf8(name) << false;
    }
    void automaticNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, automatic);
        QCOMPARE(GpxRoute::automaticName(name), automatic);
    }

    // A logger numbers every point and a planner its route points: those
    // names are no points, the planner's real names are; a line with more
    // than 500 names of its own gives none.
    void namesOfTheLine_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("lineNames");

        QByteArray logger = "<trk><trkseg>";
        for (int i = 0; i < 50; ++i)
            logger += "<trkpt lat=\"35\" lon=\"" + QByteArray::number(139 + i * 0.001, 'f', 3) + "\"><name>TP"
                + QByteArray::number(i + 1).rightJustified(6, '0') + "</name></trkpt>";
        QTest::newRow("logger") << logger + "</trkseg></trk>" << QStringList { "出発地", "到着地" } << 0;
        QTest::newRow("planner") << QByteArray(
            "<rte><rtept lat=\"35\" lon=\"139\"><name>RPT001</name></rtept>"
            "<rtept lat=\"35\" lon=\"139.01\"><name>T-0002</name></rtept>"
            "<rtept lat=\"35\" lon=\"139.02\"><name>Shrine</name></rtept>"
            "<rtept lat=\"35\" lon=\"139.03\"><name>RPT004</name></rtept></rte>")
                                 << QStringList { "出発地", "Shrine", "到着地" } << 1;
        QByteArray many = "<trk><trkseg>";
        for (int i = 0; i < 501; ++i)
            many += "<trkpt lat=\"35\" lon=\"" + QByteArray::number(139 + i * 0.001, 'f', 3) + "\"><name>辻 "
                + QByteArray::number(i + 1) + "番</name></trkpt>";
        QTest::newRow("501 names") << many + "</trkseg></trk>" << QStringList { "出発地", "到着地" } << 501;
    }
    void namesOfTheLine()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, names);
        QFETCH(int, lineNames);
        const GpxRoute::File file = readFile(gpx(body));
        const GpxRoute::Made made = GpxRoute::make(file, GpxRoute::firstChoice(file));
        QStringList seen;
        for (qsizetype i = 0; i < made.route.points.size(); ++i)
            seen.append(Routes::shownName(made.route, i));
        QCOMPARE(seen, names);
        QCOMPARE(made.lineNames, lineNames);
    }

    // The line kept stays within 5 m of the file's, with as few points as
    // the thinning finds: a track wavering by a metre is its ends; one
    // wavering by 30 m keeps its turns; a walk there and back along one road
    // keeps its turn and so its length.
    void thinning_data()
    {
        QTest::addColumn<double>("waver");
        QTest::addColumn<bool>("thereAndBack");
        QTest::addColumn<int>("mostKept");
        QTest::newRow("a metre") << 1.0 << false << 2;
        QTest::newRow("30 m") << 30.0 << false << 400;
        QTest::newRow("there and back") << 0.0 << true << 3;
    }
    void thinning()
    {
        QFETCH(double, waver);
        QFETCH(bool, thereAndBack);
        QFETCH(int, mostKept);
        QList<Routes::Coordinate> walked;
        QByteArray body = "<trk><trkseg>";
        for (int i = 0; i <= 1000; ++i) {
            const int step = thereAndBack && i > 500 ? 1000 - i : i;
            const Routes::Coordinate at { 35.0 + waver / 111000 * std::sin(i / 3.0), 139.0 + step * 0.0001 };
            walked.append(at);
            body += "<trkpt lat=\"" + QByteArray::number(at.latitude, 'f', 9) + "\" lon=\""
                + QByteArray::number(at.longitude, 'f', 9) + "\"/>";
        }
        const Routes::Route route = readBytes(gpx(body + "</trkseg></trk>"));
        QVERIFY2(route.line.size() <= mostKept, qPrintable(QString::number(route.line.size())));
        QVERIFY(Geodesy::metres(route.line.constFirst(), walked.constFirst()) < 0.001);
        QVERIFY(Geodesy::metres(route.line.constLast(), walked.constLast()) < 0.001);
        QVERIFY(farthestFrom(route.line, walked) <= GpxRoute::KeptWithinMetres);
        const double length = Geodesy::Line(walked).length();
        // Measured along the line kept, within the waver of the file's.
        QVERIFY(route.length().units() <= Geodesy::kilometres(length).units());
        // There and back: 2 × 5 km, not the 0 km between its ends.
        if (thereAndBack)
            QVERIFY(std::abs(double(route.length().units()) / 10 - length) < 1);
    }

    // Waypoints beyond what a device stores are passed over and counted.
    void mostWaypoints()
    {
        QByteArray body;
        for (int i = 0; i < GpxRoute::MostWaypoints + 3; ++i)
            body += "<wpt lat=\"-33.86\" lon=\"151.21\"><name>W" + QByteArray::number(i) + " 番</name></wpt>";
        const GpxRoute::File file = readFile(gpx(body + "<trk>" + segment(139.0, 139.01) + "</trk>"));
        QCOMPARE(file.waypoints.size(), GpxRoute::MostWaypoints);
        QCOMPARE(file.waypointsPassedOver, 3);
    }

    // A line of more points than the route keeps is kept by its weightiest
    // 20,000.
    void mostPointsKept()
    {
        QByteArray body = "<trk><trkseg>";
        for (int i = 0; i < 30000; ++i)
            body += "<trkpt lat=\"" + QByteArray(i % 2 ? "35.0003" : "35.0") + "\" lon=\""
                + QByteArray::number(139.0 + i * 0.0002, 'f', 4) + "\"/>";
        const Routes::Route route = readBytes(gpx(body + "</trkseg></trk>"));
        QCOMPARE(route.line.size(), GpxRoute::MostLinePoints);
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
                                     << " ";
        // A track beside a route: the track is what was walked.
        QTest::newRow("track before route") << "<rte><name>予定</name><rtept lat=\"1\" lon=\"1\"/><rtept "
                                               "lat=\"2\" lon=\"2\"/></rte><trk><name>実際</name>"
                + line + "</trk>"
                                            << "実際"
                                            << " ";
        // A document type that declares nothing and points elsewhere is not
        // fetched: the file reads as it stands.
        QTest::newRow("external document type never fetched") << "<trk><name>x</name>" + line + "</trk>"
                                                              << "x"
                                                              << " ";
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

    // Files other programs wrote, from the test data of an open-source GPX
    // library (samples/README.md): what each gives as the preview offers it,
    // "pieces|points|km|first → last|line kept of the file's".
    void publicSamples_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("summary");
        const auto sample = [](const char *name) {
            return QStringLiteral(ORVESSA_GPX_SAMPLES "/gpxpy-%1.gpx").arg(QLatin1String(name));
        };
        // a planner's route, its points numbered #001 …
        QTest::newRow("route") << sample("route") << QStringLiteral("1|2|6.6909|出発地 → 到着地|54 of 55");
        // tracks of single points: the routes, 157 km apart
        QTest::newRow("gpx1.1_with_all_fields") << sample(
            "gpx1.1_with_all_fields") << QStringLiteral("2|2|310.9867|example name r → 到着地|3 of 5");
        QTest::newRow("gpx1.0_with_all_fields") << sample(
            "gpx1.0_with_all_fields") << QStringLiteral("2|2|310.9867|example name r → 到着地|3 of 5");
        // a waypoint alone
        QTest::newRow("unicode_with_bom")
            << sample("unicode_with_bom")
            << QStringLiteral(
                   "GPXファイルに経路の線 (<trk> の <trkpt> または <rte> の <rtept>) がありません");
        QTest::newRow("track-with-empty-segment")
            << sample("track-with-empty-segment") << QStringLiteral("1|2|0.085|出発地 → 到着地|3 of 9");
        QTest::newRow("Mojstrovka") << sample("Mojstrovka")
                                    << QStringLiteral("1|2|2.6622|出発地 → 到着地|65 of 184");
        // a device's waypoints named 001 …
        QTest::newRow("cerknicko-jezero")
            << sample("cerknicko-jezero") << QStringLiteral("7|3|2.7872|001 → 到着地|33 of 296");
        // a walk back to where it started
        QTest::newRow("korita-zbevnica")
            << sample("korita-zbevnica") << QStringLiteral("3|2|8.5815|001 → 001|155 of 871");
        QTest::newRow("around-visnjan-with-car")
            << sample("around-visnjan-with-car") << QStringLiteral("1|2|2.7194|出発地 → 到着地|32 of 104");
    }
    void publicSamples()
    {
        QFETCH(QString, file);
        QFETCH(QString, summary);
        QFile input(file);
        QVERIFY(input.open(QIODevice::ReadOnly));
        QString seen;
        try {
            const std::optional<GpxRoute::File> read = GpxRoute::read(input, file);
            QVERIFY(read);
            qsizetype coordinates = 0;
            for (const GpxRoute::Piece &piece : read->pieces)
                coordinates += piece.coordinates.size();
            const GpxRoute::Made made = GpxRoute::make(*read, GpxRoute::firstChoice(*read));
            seen = QStringLiteral("%1|%2|%3|%4 → %5|%6 of %7")
                       .arg(read->pieces.size())
                       .arg(made.route.points.size())
                       .arg(Values::decimalText(made.route.length()))
                       .arg(Routes::shownName(made.route, 0),
                           Routes::shownName(made.route, made.route.points.size() - 1))
                       .arg(made.route.line.size())
                       .arg(coordinates);
        } catch (const AppError &error) {
            seen = error.message();
        }
        QCOMPARE(seen, summary);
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
        std::optional<GpxRoute::File> route
            = GpxRoute::read(buffer, QStringLiteral("長い.gpx"), [&](qint64 bytesRead, qint64) {
                  told.append(bytesRead);
                  return true;
              });
        QVERIFY(route);
        QCOMPARE(route->pieces.size(), 1);
        QVERIFY(told.size() >= 4);
        QVERIFY(std::is_sorted(told.cbegin(), told.cend()));
        QVERIFY(told.constLast() <= bytes.size());

        buffer.seek(0);
        int calls = 0;
        route
            = GpxRoute::read(buffer, QStringLiteral("長い.gpx"), [&](qint64, qint64) { return ++calls < 2; });
        QVERIFY(!route);
        QCOMPARE(calls, 2);
    }
};

QTEST_GUILESS_MAIN(TestGpxRoute)
#include "tst_gpxroute.moc"
