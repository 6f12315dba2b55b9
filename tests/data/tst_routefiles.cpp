// SPDX-License-Identifier: GPL-3.0-or-later
// The delivered route files: each reads as the program reads it, can be
// walked, and names its source and licence; its ends, its number of points and
// its length agree with what its head says, the length with a second source's
// within 2 %, and no two neighbouring places lie further apart than the way
// between them; the 東海道本線's file lists the station table's stations.
#include "core/csvrecords.h"
#include "core/values.h"
#include "formats/deliveredroutes.h"
#include "store/routetables.h"
#include "walklog/geodesy.h"
#include "walklog/route.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// What each delivered file must hold. The second total is another source's
// length of the same way, as the file's head names it. The allowance is how far
// the straight line between neighbours may exceed the way: coordinates and
// kilometres are rounded (0.2 km), the 東海道本線's 尾頭橋→名古屋 is shorter by
// operating kilometres than in a straight line (0.41 km), the 宿 stand where
// Wikipedia places the town rather than where the distance was measured to
// (二川→吉田 2.3 km), and the Portuguese stages are whole kilometres.
struct Expected
{
    const char *file;
    const char *start;
    const char *goal;
    int points;
    double km;
    double secondKm;
    double allowanceKm;
};

constexpr Expected Routes[] {
    { "01-tokaido-honsen.csv", "東京", "神戸", 167, 589.5, 589.5, 0.5 },
    { "02-tokaido-53tsugi.csv", "日本橋", "三条大橋", 55, 492.1, 495.5, 2.5 },
    { "05-camino-frances.csv", "Saint-Jean-Pied-de-Port", "Santiago de Compostela", 34, 763.7, 775, 0.2 },
    { "06-camino-norte.csv", "Irún", "Arzúa", 35, 781.6, 780, 0.2 },
    { "07-camino-portugues.csv", "Porto", "Santiago de Compostela", 12, 243, 240, 0.5 },
    { "08-camino-primitivo.csv", "Oviedo", "Melide", 12, 262.9, 266, 0.2 },
    { "09-via-de-la-plata.csv", "Sevilla", "Santiago de Compostela", 38, 970.4, 963, 0.2 },
    { "10-via-francigena.csv", "Canterbury", "Roma", 106, 2240.7, 2200, 0.2 },
    { "11-south-downs-way.csv", "Winchester", "Eastbourne", 10, 159.3, 160, 0.2 },
    { "12-cotswold-way.csv", "Chipping Campden", "Bath", 16, 164.7, 164, 0.2 },
};

const Expected *expected(const QString &file)
{
    for (const Expected &route : Routes)
        if (file == QLatin1String(route.file))
            return &route;
    return nullptr;
}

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
    const DeliveredRoutes::File delivered = DeliveredRoutes::parse(name, content);
    const Routes::Route &route = delivered.route;
    QVERIFY(!route.name.isEmpty());
    QVERIFY(!route.attribution.isEmpty());
    QVERIFY(!delivered.licence.isEmpty());
    // The English name; the 東海道本線's file stays as it was, and its name is
    // the station table's.
    QVERIFY(delivered.key == RouteTables::StationTableKey || !route.nameEn.isEmpty());
    // Facts only with their source, and a source only with facts.
    const bool anyFacts = std::any_of(route.points.cbegin(), route.points.cend(),
        [](const Routes::Point &point) { return !point.facts.isEmpty(); });
    QCOMPARE(anyFacts, !route.factsAttribution.isEmpty());

    // At most four decimals, as the store keeps them.
    for (const Routes::Point &point : route.points)
        QVERIFY(Values::decimalText(point.km).section(u'.', 1).size() <= 4);
    Routes::check(route);

    const Expected *want = expected(name);
    QVERIFY2(want, "a delivered file the table of expected routes lacks");
    QCOMPARE(route.start(), QString::fromUtf8(want->start));
    QCOMPARE(route.goal(), QString::fromUtf8(want->goal));
    QCOMPARE(route.points.size(), want->points);
    QCOMPARE(Values::decimalText(route.length()),
        Values::decimalText(Values::toDecimal(QString::number(want->km))));
    QVERIFY2(std::abs(want->km - want->secondKm) <= 0.02 * want->secondKm,
        "the length differs from the second source's");
    for (qsizetype i = 1; i < route.points.size(); ++i) {
        const Routes::Point &from = route.points.at(i - 1);
        const Routes::Point &to = route.points.at(i);
        QVERIFY2(from.name != to.name, qPrintable(to.name));
        if (!from.position || !to.position)
            continue;
        const double straightKm = Geodesy::metres(*from.position, *to.position) / 1000;
        const double wayKm = to.km.toDouble() - from.km.toDouble();
        QVERIFY2(straightKm <= wayKm + want->allowanceKm,
            qPrintable(QStringLiteral("%1→%2: %3 km straight, %4 km by the way")
                           .arg(from.name, to.name)
                           .arg(straightKm, 0, 'f', 2)
                           .arg(wayKm, 0, 'f', 1)));
    }
    // Readings in hiragana where there are any.
    static const QRegularExpression Hiragana(QStringLiteral("^[\\x{3041}-\\x{309F}ー]*$"));
    for (const Routes::Point &point : std::as_const(route.points))
        QVERIFY2(Hiragana.match(point.reading).hasMatch(), qPrintable(point.reading));
}

void TestRouteFiles::stationTableRoute()
{
    const DeliveredRoutes::File delivered = DeliveredRoutes::parse(QStringLiteral("01-tokaido-honsen.csv"),
        read(QDir(QStringLiteral(ORVESSA_ROUTES_DIR)).filePath(QStringLiteral("01-tokaido-honsen.csv"))));
    QCOMPARE(delivered.key, RouteTables::StationTableKey);
    const QList<QStringList> stations = CsvRecords::split(read(QStringLiteral(ORVESSA_STATIONS_CSV)), u',');
    QStringList fromStations;
    for (qsizetype i = 1; i < stations.size(); ++i) {
        const QStringList &row = stations.at(i);
        if (row.size() < 6)
            continue;
        fromStations.append(
            QStringList { row.at(1), row.at(2), Values::decimalText(Values::toDecimal(row.at(3))), row.at(5) }
                .join(u','));
    }
    QStringList fromRoute;
    for (const Routes::Point &point : delivered.route.points)
        fromRoute.append(
            QStringList { point.name, point.reading, Values::decimalText(point.km), point.region }.join(
                u','));
    QCOMPARE(fromRoute, fromStations);
}

QTEST_GUILESS_MAIN(TestRouteFiles)
#include "tst_routefiles.moc"
