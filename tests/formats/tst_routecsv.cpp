// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "formats/routecsv.h"
#include "walklog/geodesy.h"

#include <QTest>

#include "errortext.h"

namespace {

// A table as the CSV reader gives it: the first line the header, each
// further line a record on the next line of the file.
Routes::Route readTable(const QStringList &lines)
{
    QList<QStringList> records;
    QList<int> numbers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        records.append(lines.at(i).split(u','));
        numbers.append(int(i + 1));
    }
    return RouteCsv::read(
        lines.constFirst().split(u','), records, numbers, QStringLiteral("/tmp/私の道.csv"));
}

QStringList points(const Routes::Route &route)
{
    QStringList lines;
    for (const Routes::Point &point : route.points)
        lines.append(point.name + u' ' + Values::decimalText(point.km));
    return lines;
}

} // namespace

class TestRouteCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kilometres_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("points");

        const QStringList expected { "家 0", "公園 1.25", "神社 1.25", "駅 3.8" };
        QTest::newRow("Japanese") << QStringList { "名前,距離", "家,0", "公園,1.25", "神社,1.25", "駅,3.8" }
                                  << expected;
        QTest::newRow("English, other columns")
            << QStringList { "Note,Name,KM", "x,家,0", ",公園,1.25", ",神社,1.250", "y,駅,3.8" } << expected;
        QTest::newRow("unit in brackets, blanks")
            << QStringList { " 地点 ,距離(km)", "家, 0 ", "公園,1.25", "神社,1.25", "駅,3.80" } << expected;
    }
    void kilometres()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, points);
        const Routes::Route route = readTable(lines);
        QCOMPARE(::points(route), points);
        QCOMPARE(route.name, QStringLiteral("私の道"));
        QCOMPARE(route.attribution, QStringLiteral("私の道.csv"));
        QVERIFY(!route.hasPositions());
    }

    // Distances from the coordinates, on the ellipsoid from point to point.
    void coordinates_data()
    {
        QTest::addColumn<QString>("header");
        QTest::newRow("Japanese") << "名前,緯度,経度";
        QTest::newRow("English") << "name,latitude,longitude";
        QTest::newRow("short") << "Name,Lat,Lng";
        // Units in brackets of either kind, as the import's columns take them.
        QTest::newRow("units") << "名前,緯度 (度),経度［度］";
        QTest::newRow("abbreviated") << "NAME,lat.,lon.";
    }
    void coordinates()
    {
        QFETCH(QString, header);
        const Routes::Route route = readTable(
            { header, "東京,35.6812,139.7671", "品川,35.6285,139.7388", "川崎,35.5313,139.6969" });
        const Geodesy::Line line({ { 35.6812, 139.7671 }, { 35.6285, 139.7388 }, { 35.5313, 139.6969 } });
        QCOMPARE(points(route),
            QStringList(
                { "東京 0", "品川 " + Values::decimalText(Geodesy::kilometres(line.metresAlong().at(1))),
                    "川崎 " + Values::decimalText(Geodesy::kilometres(line.length())) }));
        QVERIFY(route.hasPositions());
        QCOMPARE(route.points.at(1).position, (Routes::Coordinate { 35.6285, 139.7388 }));
        // 東京 to 品川 is some 6.4 km as the crow flies.
        QCOMPARE(Values::tenthsText(route.points.at(1).km), QStringLiteral("6.4"));
    }

    // With both, the km column decides and the coordinates are kept where given.
    void kilometresBesideCoordinates()
    {
        const Routes::Route route = readTable(
            { "名前,km,緯度,経度", "東京,0,35.6812,139.7671", "品川,6.8,,", "川崎,18.2,35.5313,139.6969" });
        QCOMPARE(points(route), QStringList({ "東京 0", "品川 6.8", "川崎 18.2" }));
        QCOMPARE(route.points.at(0).position, (Routes::Coordinate { 35.6812, 139.7671 }));
        QVERIFY(!route.points.at(1).position);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");

        QTest::newRow("no name column") << QStringList { "駅,km", "東京,0",
            "品川,6.8" } << "経路の表に地点の名前の列 (名前 / 地点 / name) がありません (見出し: 駅, km)";
        QTest::newRow("not a route table") << QStringList { "名前,体重", "東京,0", "品川,6.8" }
                                           << "経路の表に距離の列 (km / 距離) も、緯度と経度の列 (緯度 / "
                                              "latitude / lat と 経度 / longitude / lon / lng) "
                                              "もありません (見出し: 名前, 体重)";
        QTest::newRow("latitude without longitude")
            << QStringList { "名前,緯度", "東京,35" }
            << "経路の表に距離の列 (km / 距離) も、緯度と経度の列 (緯度 / latitude / lat と 経度 / longitude "
               "/ lon / lng) "
               "もありません (見出し: 名前, 緯度)";
        QTest::newRow("no points") << QStringList { "名前,km" } << "経路には地点が2つ以上必要です (地点数 0)";
        QTest::newRow("one point") << QStringList { "名前,km", "東京,0" }
                                   << "経路には地点が2つ以上必要です (地点数 1)";
        QTest::newRow("backwards") << QStringList { "名前,km", "東京,0", "品川,6.8",
            "川崎,5" } << "4 行目: 地点「川崎」の距離 5 km が前の地点「品川」の 6.8 km より短くなっています";
        QTest::newRow("not starting at 0") << QStringList { "名前,km", "品川,6.8", "川崎,18.2" }
                                           << "最初の地点「品川」の距離が 0 km ではありません";
        QTest::newRow("km not a number") << QStringList { "名前,km", "東京,0", "品川,六" }
                                         << "3 行目: 地点「品川」の距離: '六' は浮動小数点数ではありません";
        QTest::newRow("no name") << QStringList { "名前,km", "東京,0", " ,6.8" }
                                 << "3 行目: 地点の名前がありません";
        QTest::newRow("field missing") << QStringList { "名前,km", "東京,0", "品川" }
                                       << "3 行目: 列の数が見出しと違います (見出しは 2 列、この行は 1 列)";
        QTest::newRow("latitude out of range") << QStringList { "名前,緯度,経度", "東京,35.6,139.7",
            "北,90.01,139.7" } << "3 行目: 緯度 90.01 が範囲外です (-90 から 90 まで)";
        QTest::newRow("longitude out of range") << QStringList { "名前,緯度,経度", "東京,35.6,-180.5" }
                                                << "2 行目: 経度 -180.5 が範囲外です (-180 から 180 まで)";
        QTest::newRow("coordinate missing") << QStringList { "名前,緯度,経度", "東京,35.6,139.7",
            "品川,,139.7" } << "3 行目: 緯度 '' が数ではありません";
        QTest::newRow("no length") << QStringList { "名前,km", "東京,0", "東京駅,0" }
                                   << "経路の長さが 0 km です";
        QTest::newRow("too long") << QStringList { "名前,km", "東京,0", "どこか,40000.0001" }
                                  << "経路の長さ 40000.0001 km は長すぎます (40000 km まで)";
    }
    void refusals()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        QCOMPARE(errorOf([&] { readTable(lines); }), error);
    }
};

QTEST_GUILESS_MAIN(TestRouteCsv)
#include "tst_routecsv.moc"
