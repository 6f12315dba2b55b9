// SPDX-License-Identifier: GPL-3.0-or-later
// The map's background read from the coast and border files the gmt-gshhg-low
// package installs: lines where there is land, none in the open sea, and a
// file that cannot be read named in the error.
#include "core/apperror.h"
#include "output/coastline.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <cmath>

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

} // namespace

class TestCoastline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regions_data();
    void regions();
    void openSea();
    void unreadableFile();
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

QTEST_APPLESS_MAIN(TestCoastline)
#include "tst_coastline.moc"
