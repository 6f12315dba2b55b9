// SPDX-License-Identifier: GPL-3.0-or-later
// The route catalogue: made at the first start, given to an older file at
// open without touching its rows, the delivered files read strictly, the
// user's routes stored with their points and each challenge's route.
#include "errortext.h"
#include "formats/deliveredroutes.h"
#include "logbook/routecatalogue.h"
#include "store/catalogue.h"
#include "store/routetables.h"
#include "store/schema.h"
#include "storefixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// Every row of the three tables every file has, as text.
QStringList dump(Store &store)
{
    QStringList rows;
    QSqlQuery query(store.database());
    for (const QString &table : Schema::tables()) {
        if (!query.exec(Catalogue::selectTable(table)))
            qFatal("cannot read %s", qPrintable(table));
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells.append(query.value(i).isNull() ? QStringLiteral("<null>") : query.value(i).toString());
            rows.append(table + u':' + cells.join(u'|'));
        }
    }
    return rows;
}

const QString Header
    = QStringLiteral("# route: 試しの道\n# reading: ためしのみち\n# source: 試しの出典\n"
                     "# licence: 事実\n# 覚え書き\nname,reading,km,region,note,latitude,longitude\n");

} // namespace

class TestRouteTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStart();
    void olderFileGivenTheCatalogue();
    void userRoute();
    void lineOfARoute();
    void olderFileGivenTheLines();
    void challengeRoute();
    void delivered();
    void namesAndFacts();
    void olderCatalogueGivenItsColumns();
    void correctedByKey();
    void ownRouteRenamedAndDeleted();
    void pointNotes();
    void refused_data();
    void refused();
};

void TestRouteTables::firstStart()
{
    StoreFixture f;
    QVERIFY(RouteTables::present(f.store().database()));
    const QList<RouteTables::RouteRow> routes = RouteTables::list(f.store().database());
    QVERIFY(!routes.isEmpty());
    // The station table's route first, its summary from the station rows.
    const RouteTables::RouteRow &first = routes.constFirst();
    QCOMPARE(first.id, RouteTables::StationTableRouteId);
    QCOMPARE(first.key, RouteTables::StationTableKey);
    QCOMPARE(first.name, QStringLiteral("東海道本線"));
    QCOMPARE(first.pointCount, 5);
    QCOMPARE(first.length, Decimal::fromUnits(5895000));
    QCOMPARE(first.start, QStringLiteral("東京"));
    QCOMPARE(first.goal, QStringLiteral("神戸"));
    QVERIFY(RouteTables::points(f.store().database(), first.id).isEmpty());
    // Every delivered file is there once, in its order.
    const QList<RouteTables::Delivered> delivered = RouteCatalogue::delivered();
    QCOMPARE(routes.size(), delivered.size());
    for (qsizetype i = 1; i < routes.size(); ++i) {
        QCOMPARE(routes.at(i).key, delivered.at(i).route.key);
        QCOMPARE(routes.at(i).pointCount, delivered.at(i).points.size());
        QCOMPARE(
            RouteTables::points(f.store().database(), routes.at(i).id).size(), delivered.at(i).points.size());
    }
}

void TestRouteTables::olderFileGivenTheCatalogue()
{
    StoreFixture f;
    f.store().transaction([&] {
        QSqlQuery query(f.store().database());
        for (const QString &table : Schema::routeTables())
            QVERIFY(query.exec(QStringLiteral("DROP TABLE \"%1\"").arg(table)));
    });
    QVERIFY(!RouteTables::present(f.store().database()));
    QCOMPARE(RouteTables::routeOf(f.store().database(), 1), RouteTables::StationTableRouteId);
    QVERIFY(RouteTables::list(f.store().database()).isEmpty());
    const QStringList before = dump(f.store());

    // Opened again, as a new version opens a file of an older one.
    const QString folder = f.folder();
    std::unique_ptr<Store> reopened = Store::open(folder, f.routeCsv(), RouteCatalogue::delivered);
    QVERIFY(reopened->routeCatalogueProblem().isEmpty());
    QVERIFY(RouteTables::present(reopened->database()));
    QCOMPARE(dump(*reopened), before);
    QCOMPARE(RouteTables::list(reopened->database()).constFirst().id, RouteTables::StationTableRouteId);
    QCOMPARE(RouteTables::routeOf(reopened->database(), 1), RouteTables::StationTableRouteId);
    // Nothing is added twice at a later open.
    const int routes = int(RouteTables::list(reopened->database()).size());
    reopened.reset();
    reopened = Store::open(folder, f.routeCsv(), RouteCatalogue::delivered);
    QCOMPARE(RouteTables::list(reopened->database()).size(), routes);
}

void TestRouteTables::userRoute()
{
    StoreFixture f;
    RouteTables::RouteRow row;
    row.key = QStringLiteral("ignored"); // a user's route has no key
    row.name = QStringLiteral("いつもの散歩道");
    row.attribution = QStringLiteral("walk.gpx");
    const QList<Routes::Point> points {
        { QStringLiteral("家"), {}, Decimal(), {}, {}, Routes::Coordinate { 35.6812362, 139.7671248 } },
        { QStringLiteral("公園"), QStringLiteral("こうえん"), Decimal::fromUnits(12345),
            QStringLiteral("東京都"), QStringLiteral("池の周り"), std::nullopt },
        { QStringLiteral("駅"), {}, Decimal::fromUnits(25001), {}, {},
            Routes::Coordinate { -33.8568, -151.2153 } },
    };
    qint64 id = 0;
    f.store().transaction([&] { id = RouteTables::insert(f.store().database(), row, points); });
    QVERIFY(id > RouteTables::StationTableRouteId);
    QCOMPARE(RouteTables::points(f.store().database(), id), points);
    // The user's routes come after the delivered ones.
    const RouteTables::RouteRow listed = RouteTables::list(f.store().database()).constLast();
    QCOMPARE(listed.id, id);
    QVERIFY(listed.key.isEmpty());
    QCOMPARE(listed.name, row.name);
    QCOMPARE(listed.pointCount, 3);
    QCOMPARE(listed.length, Decimal::fromUnits(25001));
    QCOMPARE(listed.start + listed.goal, QStringLiteral("家駅"));
}

// A route read from a track keeps its line beside its points; the same
// points and line are found again, as the store keeps them, and a route
// differing in one coordinate or one name is another.
void TestRouteTables::lineOfARoute()
{
    StoreFixture f;
    RouteTables::RouteRow row;
    row.name = QStringLiteral("川沿い");
    const QList<Routes::Point> points {
        { QString(), {}, Decimal(), {}, {}, Routes::Coordinate { 35.0, 139.0 } },
        { QStringLiteral("橋"), {}, Decimal::fromUnits(9129), {}, {},
            Routes::Coordinate { 35.00000412, 139.01 } },
        { QString(), {}, Decimal::fromUnits(18259), {}, {}, Routes::Coordinate { 35.0, 139.02 } },
    };
    const QList<Routes::Coordinate> line { { 35.0, 139.0 }, { 35.000000049, 139.01 }, { 35.0, 139.02 } };
    qint64 id = 0;
    f.store().transaction([&] { id = RouteTables::insert(f.store().database(), row, points, line); });
    QCOMPARE(RouteTables::line(f.store().database(), id),
        (QList<Routes::Coordinate> { { 35.0, 139.0 }, { 35.0, 139.01 }, { 35.0, 139.02 } }));
    // The unnamed ends come back without a name.
    QCOMPARE(RouteTables::points(f.store().database(), id).constFirst().name, QString());

    const std::optional<RouteTables::RouteRow> same = RouteTables::sameAs(f.store().database(), points, line);
    QVERIFY(same);
    QCOMPARE(same->id, id);
    QCOMPARE(same->name, QStringLiteral("川沿い"));
    QList<Routes::Coordinate> moved = line;
    moved[1].latitude += 0.00001;
    QVERIFY(!RouteTables::sameAs(f.store().database(), points, moved));
    QList<Routes::Point> renamed = points;
    renamed[1].name = QStringLiteral("大橋");
    QVERIFY(!RouteTables::sameAs(f.store().database(), renamed, line));
    QVERIFY(!RouteTables::sameAs(f.store().database(), points, {}));
}

// A file of the version before the lines is given their table at open, its
// routes as they were; one that takes no writes reads its routes without
// lines.
void TestRouteTables::olderFileGivenTheLines()
{
    StoreFixture f;
    RouteTables::RouteRow row;
    row.name = QStringLiteral("古い道");
    const QList<Routes::Point> points { { QStringLiteral("家"), {}, Decimal(), {}, {}, std::nullopt },
        { QStringLiteral("駅"), {}, Decimal::fromUnits(25001), {}, {}, std::nullopt } };
    qint64 id = 0;
    f.store().transaction([&] {
        id = RouteTables::insert(f.store().database(), row, points);
        QSqlQuery query(f.store().database());
        QVERIFY(query.exec(QStringLiteral("DROP TABLE \"%1\"").arg(Schema::RouteLineTable)));
    });
    QVERIFY(!RouteTables::hasLines(f.store().database()));
    QVERIFY(RouteTables::line(f.store().database(), id).isEmpty());
    QCOMPARE(RouteTables::list(f.store().database()).constLast().name, row.name);

    std::unique_ptr<Store> reopened = Store::open(f.folder(), f.routeCsv(), RouteCatalogue::delivered);
    QVERIFY(reopened->routeCatalogueProblem().isEmpty());
    QVERIFY(RouteTables::hasLines(reopened->database()));
    QCOMPARE(RouteTables::points(reopened->database(), id), points);
    QVERIFY(RouteTables::line(reopened->database(), id).isEmpty());
}

void TestRouteTables::challengeRoute()
{
    StoreFixture f;
    QSqlDatabase db = f.store().database();
    const qint64 other = RouteTables::list(db).constLast().id;
    QCOMPARE(RouteTables::routeOf(db, 2), RouteTables::StationTableRouteId);
    f.store().transaction([&] { RouteTables::setRouteOf(db, 2, other); });
    QCOMPARE(RouteTables::routeOf(db, 2), other);
    QCOMPARE(RouteTables::routeOf(db, 1), RouteTables::StationTableRouteId);
    // A refused transaction leaves the route as it was.
    try {
        f.store().transaction([&] {
            RouteTables::setRouteOf(db, 2, RouteTables::StationTableRouteId);
            throw AppError(QStringLiteral("stop"));
        });
    } catch (const AppError &) {
    }
    QCOMPARE(RouteTables::routeOf(db, 2), other);
}

void TestRouteTables::delivered()
{
    const DeliveredRoutes::File route = DeliveredRoutes::parse(QStringLiteral("07-test-way.csv"),
        Header
            + QStringLiteral(
                "起点,きてん,0,東京都,,35.5,139.5\n中間,,1.25,,寄り道,,\n終点,しゅうてん,3.5,神奈川県,,,\n"));
    QCOMPARE(route.key, QStringLiteral("test-way"));
    QCOMPARE(route.order, 7);
    QCOMPARE(route.route.name, QStringLiteral("試しの道"));
    QCOMPARE(route.route.reading, QStringLiteral("ためしのみち"));
    QCOMPARE(route.route.attribution, QStringLiteral("試しの出典"));
    QCOMPARE(route.licence, QStringLiteral("事実"));
    QCOMPARE(route.route.points.size(), 3);
    QCOMPARE(route.route.points.at(0).position, std::optional(Routes::Coordinate { 35.5, 139.5 }));
    QCOMPARE(route.route.points.at(1).note, QStringLiteral("寄り道"));
    QCOMPARE(route.route.points.at(1).km, Decimal::fromUnits(12500));
    QCOMPARE(route.route.length(), Decimal::fromUnits(35000));
}

void TestRouteTables::namesAndFacts()
{
    const QString content = QString(Header)
                                .replace(QStringLiteral("# 覚え書き\n"),
                                    QStringLiteral("# name-en: Trial Way\n# facts-source: 試しの表\n"))
                                .replace(QStringLiteral("longitude\n"), QStringLiteral("longitude,facts\n"))
        + QStringLiteral("起点,,0,,,,,opened=1872-10-14\n"
                         "宿,,1.5,,,,,hatago=30; population=1000 ;towns=甲/乙\n終点,,3,,,,,\n");
    const DeliveredRoutes::File route = DeliveredRoutes::parse(QStringLiteral("07-test-way.csv"), content);
    QCOMPARE(route.route.name, QStringLiteral("試しの道"));
    QCOMPARE(route.route.nameEn, QStringLiteral("Trial Way"));
    QCOMPARE(route.route.factsAttribution, QStringLiteral("試しの表"));
    QCOMPARE(route.route.points.at(0).facts, (PointFacts::List { { "opened", "1872-10-14" } }));
    // In the card's order, whatever the file's.
    QCOMPARE(route.route.points.at(1).facts,
        (PointFacts::List { { "population", "1000" }, { "hatago", "30" }, { "towns", "甲/乙" } }));
    QVERIFY(route.route.points.at(2).facts.isEmpty());

    // Stored and read back with the route.
    StoreFixture f;
    QSqlDatabase db = f.store().database();
    qint64 id = 0;
    RouteTables::RouteRow row;
    row.name = route.route.name;
    f.store().transaction([&] { id = RouteTables::insert(db, row, route.route.points); });
    QCOMPARE(RouteTables::points(db, id), route.route.points);
}

// A file of the catalogue's first version: its routes without the English
// name and facts, no notes' table. It reads as it is, and the next open gives
// it what it lacks without touching its points.
void TestRouteTables::olderCatalogueGivenItsColumns()
{
    StoreFixture f;
    const qint64 routeId = RouteTables::list(f.store().database()).constLast().id;
    const QList<Routes::Point> points = RouteTables::points(f.store().database(), routeId);
    f.store().transaction([&] {
        QSqlQuery query(f.store().database());
        QVERIFY(query.exec(QStringLiteral("DROP TABLE \"velmoro:pointnote\"")));
        for (const char *drop : { "\"velmoro:route\" DROP COLUMN route_name_en",
                 "\"velmoro:route\" DROP COLUMN route_facts_source",
                 "\"velmoro:routepoint\" DROP COLUMN pt_facts" })
            QVERIFY2(query.exec(QStringLiteral("ALTER TABLE ") + QLatin1String(drop)), drop);
    });
    QCOMPARE(RouteTables::list(f.store().database()).constLast().id, routeId);
    QVERIFY(RouteTables::list(f.store().database()).constLast().nameEn.isEmpty());
    QCOMPARE(RouteTables::points(f.store().database(), routeId).size(), points.size());
    QVERIFY(RouteTables::note(f.store().database(), routeId, points.constFirst().name).isEmpty());
    const QStringList before = dump(f.store());

    std::unique_ptr<Store> reopened = Store::open(f.folder(), f.routeCsv(), RouteCatalogue::delivered);
    QVERIFY(reopened->routeCatalogueProblem().isEmpty());
    QCOMPARE(dump(*reopened), before);
    QSqlQuery query(reopened->database());
    QVERIFY(query.exec(Catalogue::tableColumns(Schema::RouteTable)));
    QStringList columns;
    while (query.next())
        columns.append(query.value(0).toString());
    QCOMPARE(columns, Schema::columns(Schema::RouteTable));
    // The points stay as they were; a later version's corrections wait for
    // the day's backup.
    QCOMPARE(RouteTables::points(reopened->database(), routeId).size(), points.size());
    reopened->transaction(
        [&] { RouteTables::setNote(reopened->database(), routeId, points.constFirst().name, "x"); });
    QCOMPARE(RouteTables::note(reopened->database(), routeId, points.constFirst().name), QStringLiteral("x"));
}

void TestRouteTables::correctedByKey()
{
    StoreFixture f;
    QSqlDatabase db = f.store().database();
    const QList<RouteTables::Delivered> delivered = RouteCatalogue::delivered();
    QVERIFY(RouteTables::corrected(db, delivered).isEmpty());
    const RouteTables::Delivered &file = delivered.constLast();
    const qint64 id = RouteTables::list(db).constLast().id;
    const QString last = file.points.constLast().name;
    // The older version: its last point missing, the route on challenge 2,
    // and a note on its start.
    f.store().transaction([&] {
        QSqlQuery query(db);
        QVERIFY(
            query.exec(QStringLiteral("DELETE FROM \"velmoro:routepoint\" WHERE route_id=%1 AND pt_number=%2")
                           .arg(id)
                           .arg(file.points.size())));
        RouteTables::setRouteOf(db, 2, id);
        RouteTables::setNote(db, id, file.points.constFirst().name, QStringLiteral("出発の日は晴れ"));
    });
    QCOMPARE(RouteTables::corrected(db, delivered), QStringList { file.route.key });

    f.store().transaction([&] { RouteTables::update(db, delivered, RouteTables::corrected(db, delivered)); });
    QVERIFY(RouteTables::corrected(db, delivered).isEmpty());
    QCOMPARE(RouteTables::points(db, id), file.points);
    QCOMPARE(RouteTables::list(db).constLast().goal, last);
    QCOMPARE(RouteTables::routeOf(db, 2), id);
    QCOMPARE(RouteTables::note(db, id, file.points.constFirst().name), QStringLiteral("出発の日は晴れ"));

    // The station table's route by its row alone: its points are the table's.
    f.store().transaction([&] {
        QSqlQuery query(db);
        QVERIFY(
            query.exec(QStringLiteral("UPDATE \"velmoro:route\" SET route_source='old' WHERE route_id=1")));
    });
    QCOMPARE(RouteTables::corrected(db, delivered), QStringList { RouteTables::StationTableKey });
    f.store().transaction([&] { RouteTables::update(db, delivered, { RouteTables::StationTableKey }); });
    QCOMPARE(RouteTables::list(db).constFirst().attribution, delivered.constFirst().route.attribution);
    QVERIFY(RouteTables::points(db, RouteTables::StationTableRouteId).isEmpty());
}

void TestRouteTables::ownRouteRenamedAndDeleted()
{
    StoreFixture f;
    QSqlDatabase db = f.store().database();
    RouteTables::RouteRow row;
    row.name = QStringLiteral("散歩道");
    const QList<Routes::Point> points { { QStringLiteral("家"), {}, Decimal(), {}, {}, std::nullopt },
        { QStringLiteral("駅"), {}, Decimal::fromWhole(2), {}, {}, std::nullopt } };
    qint64 id = 0;
    f.store().transaction([&] {
        id = RouteTables::insert(db, row, points, { { 35.0, 139.0 }, { 35.01, 139.0 } });
        RouteTables::setNote(db, id, QStringLiteral("駅"), QStringLiteral("パン屋"));
    });
    QCOMPARE(RouteTables::walkers(db, id), 0);
    f.store().transaction([&] { RouteTables::rename(db, id, QStringLiteral("朝の道")); });
    QCOMPARE(RouteTables::list(db).constLast().name, QStringLiteral("朝の道"));
    // A delivered route keeps its name.
    const qint64 delivered = RouteTables::list(db).at(1).id;
    const QString deliveredName = RouteTables::list(db).at(1).name;
    f.store().transaction([&] {
        RouteTables::rename(db, delivered, QStringLiteral("別名"));
        RouteTables::remove(db, delivered);
    });
    QCOMPARE(RouteTables::list(db).at(1).name, deliveredName);

    f.store().transaction([&] { RouteTables::setRouteOf(db, 3, id); });
    QCOMPARE(RouteTables::walkers(db, id), 1);
    const qsizetype routes = RouteTables::list(db).size();
    f.store().transaction([&] { RouteTables::remove(db, id); });
    QCOMPARE(RouteTables::list(db).size(), routes - 1);
    QVERIFY(RouteTables::points(db, id).isEmpty());
    QVERIFY(RouteTables::line(db, id).isEmpty());
    QVERIFY(RouteTables::note(db, id, QStringLiteral("駅")).isEmpty());
}

void TestRouteTables::pointNotes()
{
    StoreFixture f;
    QSqlDatabase db = f.store().database();
    QVERIFY(RouteTables::note(db, 1, QStringLiteral("品川")).isEmpty());
    f.store().transaction(
        [&] { RouteTables::setNote(db, 1, QStringLiteral("品川"), QStringLiteral("一行目\n二行目")); });
    QCOMPARE(RouteTables::note(db, 1, QStringLiteral("品川")), QStringLiteral("一行目\n二行目"));
    QVERIFY(RouteTables::note(db, 2, QStringLiteral("品川")).isEmpty());
    // A refused save leaves the note as it was; an empty one removes it.
    try {
        f.store().transaction([&] {
            RouteTables::setNote(db, 1, QStringLiteral("品川"), QStringLiteral("消える"));
            throw AppError(QStringLiteral("stop"));
        });
    } catch (const AppError &) {
    }
    QCOMPARE(RouteTables::note(db, 1, QStringLiteral("品川")), QStringLiteral("一行目\n二行目"));
    f.store().transaction([&] { RouteTables::setNote(db, 1, QStringLiteral("品川"), QString()); });
    QVERIFY(RouteTables::note(db, 1, QStringLiteral("品川")).isEmpty());
}

void TestRouteTables::refused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");
    const QString name = QStringLiteral("07-test-way.csv");
    const QString start = QStringLiteral("起点,,0,,,,\n");
    QTest::newRow("file name") << "test.csv" << Header + start
                               << "経路データのファイル名 'test.csv' は「番号-キー.csv」ではありません";
    QTest::newRow("no route line") << name << QString(Header).remove(0, Header.indexOf(u'\n') + 1)
                                   << "経路データ '07-test-way.csv' 1 行目: 「# route:」の行がありません";
    QTest::newRow("header") << name << QString(Header).replace("latitude,longitude", "lat,lon") + start
                            << "経路データ '07-test-way.csv' 6 行目: 見出しが「name,reading,km,region,note,"
                               "latitude,longitude」ではありません";
    QTest::newRow("fields") << name << Header + start + "終点,,1,,\n"
                            << "経路データ '07-test-way.csv' 8 行目: 列の数が見出しと違います";
    QTest::newRow("not at 0") << name << Header + "起点,,0.5,,,,\n終点,,1,,,,\n"
                              << "経路データ '07-test-way.csv' 7 行目: 距離 0.5 km が前の地点より短いか、"
                                 "最初の地点が 0 km ではありません";
    QTest::newRow("backwards") << name << Header + start + "中間,,2,,,,\n終点,,1.9,,,,\n"
                               << "経路データ '07-test-way.csv' 9 行目: 距離 1.9 km が前の地点より短いか、"
                                  "最初の地点が 0 km ではありません";
    QTest::newRow("latitude") << name << Header + start + "終点,,1,,,91,0\n"
                              << "経路データ '07-test-way.csv' 8 行目: 緯度・経度が読めないか範囲外です";
    QTest::newRow("one coordinate")
        << name << Header + start + "終点,,1,,,35,\n"
        << "経路データ '07-test-way.csv' 8 行目: 緯度・経度が読めないか範囲外です";
    QTest::newRow("no name") << name << Header + start + ",,1,,,,\n"
                             << "経路データ '07-test-way.csv' 8 行目: 地点の名前がありません";
    const QString facts
        = QString(Header).replace(QStringLiteral("longitude\n"), QStringLiteral("longitude,facts\n"));
    QTest::newRow("unknown fact") << name << facts + "起点,,0,,,,,height=3\n終点,,1,,,,,\n"
                                  << "経路データ '07-test-way.csv' 7 行目: 事実「height=3」が読めません";
    QTest::newRow("fact without value") << name << facts + "起点,,0,,,,,sect\n終点,,1,,,,,\n"
                                        << "経路データ '07-test-way.csv' 7 行目: 事実「sect」が読めません";
    QTest::newRow("fact twice") << name << facts + "起点,,0,,,,,sect=a;sect=b\n終点,,1,,,,,\n"
                                << "経路データ '07-test-way.csv' 7 行目: 事実「sect」が二度あります";
    QTest::newRow("facts column missing") << name << facts + "起点,,0,,,,\n終点,,1,,,,,\n"
                                          << "経路データ '07-test-way.csv' 7 行目: 列の数が見出しと違います";
    QTest::newRow("one point") << name << Header + start
                               << "経路データ '07-test-way.csv' 6 行目: 地点が2つ以上ありません";
}

void TestRouteTables::refused()
{
    QFETCH(QString, fileName);
    QFETCH(QString, content);
    QFETCH(QString, expected);
    QCOMPARE(errorOf([&] { DeliveredRoutes::parse(fileName, content); }), expected);
}

QTEST_GUILESS_MAIN(TestRouteTables)
#include "tst_routetables.moc"
