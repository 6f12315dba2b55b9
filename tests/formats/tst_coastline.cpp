// SPDX-License-Identifier: GPL-3.0-or-later
// The map's background read from the coast, river and border files the
// gmt-gshhg-low package installs: lines where there is land, none in the open
// sea, land and lakes filled where they are, the resolution for a scale, a
// bin's shores closed along its sides, a file that cannot be read named in
// the error and one whose counts do not fit its variables refused.
#include "core/apperror.h"
#include "formats/coastline.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <cmath>

#include <netcdf.h>

namespace {

// How many of the lines' points lie inside box.
int pointsInside(const QList<QPolygonF> &lines, const QRectF &box)
{
    int inside = 0;
    for (const QPolygonF &line : lines) {
        for (const QPointF &p : line)
            inside += box.contains(p) ? 1 : 0;
    }
    return inside;
}

// The nearest of the lines' points to a place, in km (degrees scaled to km at
// the place's latitude: close enough over a few km).
double nearestKm(const QList<QPolygonF> &lines, QPointF place)
{
    const double kmPerDegree = 40007.863 / 360; // the meridian's length, GRS80
    const double across = std::cos(qDegreesToRadians(place.y()));
    double nearest = 1e9;
    for (const QPolygonF &line : lines) {
        for (const QPointF &p : line)
            nearest = std::min(
                nearest, std::hypot((p.x() - place.x()) * across, p.y() - place.y()) * kmPerDegree);
    }
    return nearest;
}

// The level the areas give a place: the highest level whose areas hold it,
// as the map paints them one over the other.
int levelAt(const QList<Coastline::Area> &areas, QPointF place)
{
    int level = 0;
    for (const Coastline::Area &area : areas) {
        if (area.level > level && area.ring.containsPoint(place, Qt::OddEvenFill))
            level = area.level;
    }
    return level;
}

// A coast file of one bin of 180° by 360° with one shore piece of three
// points, its counts as given: N_points_in_file and N_segments_in_file may
// say other than the variables hold, and the bin's first segment may lie
// beyond them.
void writeCoastFile(const QString &fileName, int pointsSaid, int segmentsSaid, int firstSegment)
{
    int file = 0;
    QCOMPARE(nc_create(QFile::encodeName(fileName).constData(), NC_CLOBBER, &file), NC_NOERR);
    int bins = 0, segments = 0, points = 0;
    nc_def_dim(file, "Dimension_of_bin_arrays", 1, &bins);
    nc_def_dim(file, "Dimension_of_segment_arrays", 1, &segments);
    nc_def_dim(file, "Dimension_of_point_arrays", 3, &points);
    const auto define = [&](const char *name, nc_type type, int dimension) {
        int id = 0;
        nc_def_var(file, name, type, dimension < 0 ? 0 : 1, &dimension, &id);
        return id;
    };
    const int size = define("Bin_size_in_minutes", NC_INT, -1);
    const int columns = define("N_bins_in_360_longitude_range", NC_INT, -1);
    const int binCount = define("N_bins_in_file", NC_INT, -1);
    const int segmentCount = define("N_segments_in_file", NC_INT, -1);
    const int pointCount = define("N_points_in_file", NC_INT, -1);
    const int firstSegments = define("Id_of_first_segment_in_a_bin", NC_INT, bins);
    const int nodeLevels = define("Embedded_node_levels_in_a_bin", NC_SHORT, bins);
    const int binSegments = define("N_segments_in_a_bin", NC_SHORT, bins);
    const int info = define("Embedded_npts_levels_exit_entry_for_a_segment", NC_INT, segments);
    const int firstPoint = define("Id_of_first_point_in_a_segment", NC_INT, segments);
    const int longitudes = define("Relative_longitude_from_SW_corner_of_bin", NC_SHORT, points);
    const int latitudes = define("Relative_latitude_from_SW_corner_of_bin", NC_SHORT, points);
    nc_enddef(file);
    const int values[] = { 360 * 60, 1, 1, segmentsSaid, pointsSaid, firstSegment, 0 };
    nc_put_var_int(file, size, &values[0]);
    nc_put_var_int(file, columns, &values[1]);
    nc_put_var_int(file, binCount, &values[2]);
    nc_put_var_int(file, segmentCount, &values[3]);
    nc_put_var_int(file, pointCount, &values[4]);
    nc_put_var_int(file, firstSegments, &values[5]);
    const short zero = 0;
    const short one = 1;
    nc_put_var_short(file, nodeLevels, &zero);
    nc_put_var_short(file, binSegments, &one);
    // Three points, level 1, wholly inside the bin.
    const int packed = (3 << 9) | (1 << 6) | (4 << 3) | 4;
    nc_put_var_int(file, info, &packed);
    nc_put_var_int(file, firstPoint, &values[6]);
    const short x[] = { 100, 200, 150 };
    const short y[] = { 100, 100, 200 };
    nc_put_var_short(file, longitudes, x);
    nc_put_var_short(file, latitudes, y);
    QCOMPARE(nc_close(file), NC_NOERR);
}

} // namespace

Q_DECLARE_METATYPE(Coastline::Piece)
Q_DECLARE_METATYPE(Coastline::Resolution)

class TestCoastline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regions_data();
    void regions();
    void openSea();
    void unreadableFile();
    void landAndWater_data();
    void landAndWater();
    void acrossTheMeridian();
    void closeAreas_data();
    void closeAreas();
    void forScale_data();
    void forScale();
    void countsThatDoNotFit_data();
    void countsThatDoNotFit();
};

void TestCoastline::regions_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QPointF>("coastal");
    QTest::addColumn<double>("coastKm");
    QTest::addColumn<QPointF>("nearBorder");

    // Longitude and latitude in degrees: Japan's main islands, and Spain,
    // which reaches west of Greenwich. The places are the delivered routes':
    // 品川 station by Tokyo Bay (国土数値情報 鉄道データ), and
    // Saint-Jean-Pied-de-Port, a few km from the border with Spain (its
    // encyclopaedia article); a line put into the wrong bin lies hundreds of
    // km away from them; the low resolution keeps a point every few km.
    QTest::newRow("Japan") << QRectF(QPointF(129, 31), QPointF(146, 46)) << QPointF(139.73900, 35.62856)
                           << 15.0 << QPointF();
    QTest::newRow("Spain") << QRectF(QPointF(-10, 36), QPointF(3.5, 44)) << QPointF(-1.23556, 43.16500)
                           << 60.0 << QPointF(-1.23556, 43.16500);
}

void TestCoastline::regions()
{
    QFETCH(QRectF, box);
    QFETCH(QPointF, coastal);
    QFETCH(double, coastKm);
    QFETCH(QPointF, nearBorder);

    const QList<QPolygonF> coasts = Coastline::read(Coastline::coastFile(), box);
    QVERIFY(pointsInside(coasts, box) > 100);
    for (const QPolygonF &line : coasts) {
        QVERIFY(line.size() >= 2);
        // Only the bins that meet the box: within one bin's side of it.
        QVERIFY(box.adjusted(-10, -10, 10, 10).contains(line.boundingRect()));
    }
    QVERIFY2(nearestKm(coasts, coastal) < coastKm, qPrintable(QString::number(nearestKm(coasts, coastal))));
    if (!nearBorder.isNull()) {
        const QList<QPolygonF> borders = Coastline::read(Coastline::borderFile(), box);
        QVERIFY2(
            nearestKm(borders, nearBorder) < 15, qPrintable(QString::number(nearestKm(borders, nearBorder))));
    }
}

void TestCoastline::openSea()
{
    // The South Pacific between French Polynesia and New Zealand: one bin
    // without land or border.
    const QRectF box(QPointF(-149, -39), QPointF(-141, -31));
    QCOMPARE(pointsInside(Coastline::read(Coastline::coastFile(), box), box), 0);
    QCOMPARE(pointsInside(Coastline::read(Coastline::borderFile(), box), box), 0);
}

void TestCoastline::unreadableFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("coast.nc"));
    try {
        Coastline::read(missing, QRectF(0, 0, 1, 1));
        QFAIL("no error");
    } catch (const AppError &error) {
        QVERIFY2(
            error.message().startsWith(QStringLiteral("地図の背景のファイル '%1' を読めません").arg(missing)),
            qPrintable(error.message()));
    }
    // A file that is not netCDF at all.
    QFile text(dir.filePath(QStringLiteral("text.nc")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a coast\n");
    text.close();
    QVERIFY_THROWS_EXCEPTION(AppError, Coastline::read(text.fileName(), QRectF(0, 0, 1, 1)));
}

void TestCoastline::landAndWater_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<int>("level");

    // 箱根 (the 東海道五十三次's 宿, its route file's coordinates) on land; the
    // middle of 相模湾 at sea; 琵琶湖 a lake, at the resolutions that keep it.
    for (const int r : { 1, 2 }) {
        const QByteArray at = r == 1 ? " (low)" : " (intermediate)";
        QTest::newRow(QByteArray("箱根" + at).constData()) << r << QPointF(139.026361, 35.190417) << 1;
        QTest::newRow(QByteArray("相模湾" + at).constData()) << r << QPointF(139.35, 35.12) << 0;
        QTest::newRow(QByteArray("琵琶湖" + at).constData()) << r << QPointF(136.08, 35.25) << 2;
    }
}

void TestCoastline::landAndWater()
{
    QFETCH(int, resolution);
    QFETCH(QPointF, place);
    QFETCH(int, level);

    const QRectF box(place - QPointF(0.5, 0.5), QSizeF(1, 1));
    const Coastline::Shores shores
        = Coastline::readShores(Coastline::coastFile(Coastline::Resolution(resolution)), box);
    QCOMPARE(levelAt(shores.areas, place), level);
    QVERIFY(!shores.lines.isEmpty());
}

void TestCoastline::acrossTheMeridian()
{
    // Vanua Levu and Taveuni lie across the 180th meridian: a box from 179°
    // to 181° gives the bins east of it at longitudes beyond 180, so that the
    // shores join up on the box's own side of the globe.
    const QRectF box(QPointF(179, -17.5), QPointF(181, -16));
    const QList<QPolygonF> lines = Coastline::read(Coastline::coastFile(), box);
    QVERIFY(pointsInside(lines, box) > 20);
    for (const QPolygonF &line : lines)
        QVERIFY(line.boundingRect().left() > 150 && line.boundingRect().right() < 200);
    QVERIFY(pointsInside(lines, QRectF(QPointF(180.001, -17.5), QPointF(181, -16))) > 0);
}

void TestCoastline::closeAreas_data()
{
    QTest::addColumn<QList<Coastline::Piece>>("pieces");
    QTest::addColumn<QList<int>>("corners");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<int>("level");

    // A coast across the bin from the west side to the east, land to the
    // north of it (on its left, as the shores run): the bin's north half land.
    const Coastline::Piece westToEast { 1, 3, 1, QPolygonF({ { 0, 0.5 }, { 0.5, 0.4 }, { 1, 0.5 } }) };
    QTest::newRow("north of a coast")
        << QList { westToEast } << QList { 0, 0, 1, 1 } << QPointF(0.5, 0.9) << 1;
    QTest::newRow("south of it") << QList { westToEast } << QList { 0, 0, 1, 1 } << QPointF(0.5, 0.1) << 0;
    // The same line run the other way has the land to its south.
    const Coastline::Piece eastToWest { 1, 1, 3, QPolygonF({ { 1, 0.5 }, { 0.5, 0.4 }, { 0, 0.5 } }) };
    QTest::newRow("run the other way")
        << QList { eastToWest } << QList { 1, 1, 0, 0 } << QPointF(0.5, 0.1) << 1;
    // A lake shore wholly inside a bin of land.
    const Coastline::Piece lake { 2, 4, 4, QPolygonF({ { 0.4, 0.4 }, { 0.6, 0.4 }, { 0.5, 0.6 } }) };
    QTest::newRow("in a lake") << QList { lake } << QList { 1, 1, 1, 1 } << QPointF(0.5, 0.45) << 2;
    QTest::newRow("beside it") << QList { lake } << QList { 1, 1, 1, 1 } << QPointF(0.2, 0.2) << 1;
    // No shore: the corners say.
    QTest::newRow("all land") << QList<Coastline::Piece>() << QList { 1, 1, 1, 1 } << QPointF(0.3, 0.3) << 1;
    QTest::newRow("all sea") << QList<Coastline::Piece>() << QList { 0, 0, 0, 0 } << QPointF(0.3, 0.3) << 0;
    // A pond this resolution leaves out reads at one corner only: the bin
    // is land, not a pond.
    QTest::newRow("a corner in a pond left out")
        << QList<Coastline::Piece>() << QList { 1, 4, 1, 1 } << QPointF(0.3, 0.3) << 1;
    // A coast cutting off the north-east corner: the corner's triangle land.
    const Coastline::Piece corner { 1, 2, 1, QPolygonF({ { 0.6, 1 }, { 1, 0.6 } }) };
    QTest::newRow("a corner cut off") << QList { corner } << QList { 0, 0, 1, 0 } << QPointF(0.9, 0.9) << 1;
    QTest::newRow("the rest of that bin")
        << QList { corner } << QList { 0, 0, 1, 0 } << QPointF(0.2, 0.2) << 0;
}

void TestCoastline::closeAreas()
{
    QFETCH(QList<Coastline::Piece>, pieces);
    QFETCH(QList<int>, corners);
    QFETCH(QPointF, place);
    QFETCH(int, level);

    const int levels[4] = { corners[0], corners[1], corners[2], corners[3] };
    QCOMPARE(levelAt(Coastline::closeAreas(pieces, levels), place), level);
}

void TestCoastline::forScale_data()
{
    using R = Coastline::Resolution;
    QTest::addColumn<double>("metresPerPixel");
    QTest::addColumn<QList<R>>("installed");
    QTest::addColumn<R>("resolution");

    const QList<R> low { R::Crude, R::Low, R::Intermediate };
    const QList<R> all { R::Crude, R::Low, R::Intermediate, R::High, R::Full };
    // A file whose tolerance is within 2.5 pixels is sharp enough.
    QTest::newRow("the world") << 20000.0 << low << R::Crude;
    QTest::newRow("Japan") << 4000.0 << low << R::Low;
    QTest::newRow("a route's whole extent") << 800.0 << low << R::Intermediate;
    QTest::newRow("a town, the low package only") << 20.0 << low << R::Intermediate;
    QTest::newRow("a region, every package") << 100.0 << all << R::High;
    QTest::newRow("a town, every package") << 20.0 << all << R::Full;
    QTest::newRow("nothing installed") << 20.0 << QList<R>() << R::Low;
}

void TestCoastline::forScale()
{
    QFETCH(double, metresPerPixel);
    QFETCH(QList<Coastline::Resolution>, installed);
    QFETCH(Coastline::Resolution, resolution);
    QCOMPARE(Coastline::forScale(metresPerPixel, installed), resolution);
}

void TestCoastline::countsThatDoNotFit_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("firstSegment");
    QTest::addColumn<int>("lines"); // -1: the file refused

    // The variables hold three points and one segment.
    QTest::newRow("as the variables hold") << 3 << 1 << 0 << 1;
    QTest::newRow("fewer points said") << 1 << 1 << 0 << -1;
    QTest::newRow("no points said") << 0 << 1 << 0 << -1;
    QTest::newRow("more points said") << 300000 << 1 << 0 << -1;
    QTest::newRow("no segments said") << 3 << 0 << 0 << -1;
    QTest::newRow("a negative count") << -5 << 1 << 0 << -1;
    // One bin pointing beyond the segments: that bin left out, the file read.
    QTest::newRow("a bin's segments beyond the file's") << 3 << 1 << 7 << 0;
    QTest::newRow("a bin's segments before the first") << 3 << 1 << -2 << 0;
}

void TestCoastline::countsThatDoNotFit()
{
    QFETCH(int, points);
    QFETCH(int, segments);
    QFETCH(int, firstSegment);
    QFETCH(int, lines);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("binned_GSHHS_t.nc"));
    writeCoastFile(fileName, points, segments, firstSegment);
    const QRectF world(QPointF(-180, -90), QPointF(180, 90));
    try {
        const Coastline::Shores shores = Coastline::readShores(fileName, world);
        QCOMPARE(shores.lines.size(), lines);
        if (lines > 0)
            QCOMPARE(shores.lines[0].size(), 3);
    } catch (const AppError &error) {
        QVERIFY2(lines < 0, qPrintable(error.message()));
        QCOMPARE(
            error.message(), QStringLiteral("地図の背景のファイル '%1' の区画が読めません").arg(fileName));
    }
}

QTEST_APPLESS_MAIN(TestCoastline)
#include "tst_coastline.moc"
