// SPDX-License-Identifier: GPL-3.0-or-later
// The delivered route files: each reads as the program reads it, can be
// walked, and names its source and licence; the 東海道本線's file lists the
// station table's stations.
#include "core/csvrecords.h"
#include "core/values.h"
#include "store/routetables.h"
#include "walklog/route.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QString read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestRouteFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachFile_data();
    void eachFile();
    void stationTableRoute();
};

void TestRouteFiles::eachFile_data()
{
    QTest::addColumn<QString>("name");
    const QDir dir(QStringLiteral(ORVESSA_ROUTES_DIR));
    const QStringList names = dir.entryList({ QStringLiteral("*.csv") }, QDir::Files, QDir::Name);
    QVERIFY(names.contains(QStringLiteral("01-tokaido-honsen.csv")));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestRouteFiles::eachFile()
{
    QFETCH(QString, name);
    const QString content = read(QDir(QStringLiteral(ORVESSA_ROUTES_DIR)).filePath(name));
    QVERIFY2(!content.startsWith(QChar(0xFEFF)), "a byte order mark");
    QVERIFY2(!content.contains(u'\r'), "CR line ends");
    QVERIFY2(!content.contains(u'"'), "a double quote");
    const RouteTables::Delivered delivered = RouteTables::parseDelivered(name, content);
    QVERIFY(!delivered.route.name.isEmpty());
    QVERIFY(!delivered.route.source.isEmpty());
    QVERIFY(!delivered.route.licence.isEmpty());

    Routes::Route route;
    route.name = delivered.route.name;
    for (const RouteTables::PointRow &row : delivered.points) {
        Routes::Point point { row.name, row.reading, row.km, row.region, row.note, std::nullopt };
        if (row.position)
            point.position = Routes::Coordinate { row.position->first, row.position->second };
        route.points.append(point);
        // At most four decimals, as the store keeps them.
        QVERIFY(Values::decimalText(row.km).section(u'.', 1).size() <= 4);
    }
    Routes::check(route);
    // Readings in hiragana where there are any.
    static const QRegularExpression Hiragana(QStringLiteral("^[\\x{3041}-\\x{309F}ー]*$"));
    for (const Routes::Point &point : std::as_const(route.points))
        QVERIFY2(Hiragana.match(point.reading).hasMatch(), qPrintable(point.reading));
}

void TestRouteFiles::stationTableRoute()
{
    const RouteTables::Delivered delivered = RouteTables::parseDelivered(QStringLiteral("01-tokaido-honsen.csv"),
        read(QDir(QStringLiteral(ORVESSA_ROUTES_DIR)).filePath(QStringLiteral("01-tokaido-honsen.csv"))));
    QCOMPARE(delivered.route.key, RouteTables::StationTableKey);
    const QList<QStringList> stations = CsvRecords::split(read(QStringLiteral(ORVESSA_STATIONS_CSV)), u',');
    QStringList fromStations;
    for (qsizetype i = 1; i < stations.size(); ++i) {
        const QStringList &row = stations.at(i);
        if (row.size() < 6)
            continue;
        fromStations.append(QStringList { row.at(1), row.at(2), Values::decimalText(Values::toDecimal(row.at(3))), row.at(5) }.join(u','));
    }
    QStringList fromRoute;
    for (const RouteTables::PointRow &point : delivered.points)
        fromRoute.append(QStringList { point.name, point.reading, Values::decimalText(point.km), point.region }.join(u','));
    QCOMPARE(fromRoute, fromStations);
}

QTEST_GUILESS_MAIN(TestRouteFiles)
#include "tst_routefiles.moc"
