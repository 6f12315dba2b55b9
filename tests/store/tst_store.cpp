// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "errortext.h"
#include "files.h"
#include "logbook/routecatalogue.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "storefixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Builds an SQLite file of someone else's making.
void writeDatabase(const QString &path, const QStringList &statements)
{
    const QString name = QStringLiteral("foreign");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartBuildsTheDatabase();
    void firstProfileRow_data();
    void firstProfileRow();
    void laterStartLeavesTheFileUntouched();
    void olderFileGetsTheOrderIndexesOnce();
    void refusesAFileThatIsNotOurs_data();
    void refusesAFileThatIsNotOurs();
    void failedCreationLeavesNothing_data();
    void failedCreationLeavesNothing();
    void transaction();
    void reopenAfter_data();
    void reopenAfter();
    void kinds_data();
    void kinds();
};

void TestStore::firstStartBuildsTheDatabase()
{
    QTemporaryDir dir;
    const auto store = Store::open(dir.path(), RouteCatalogue::delivered);
    QCOMPARE(store->filePath(), dir.filePath(Store::fileName()));
    QCOMPARE(filesIn(dir.path()), QStringList { Store::fileName() });

    // Every delivered station, in route order from the start to the goal.
    QFile delivered(Store::deliveredStations());
    QVERIFY(delivered.open(QIODevice::ReadOnly));
    const int stations = int(QString::fromUtf8(delivered.readAll()).trimmed().split(u'\n').size()) - 1;
    Table route(*store, Schema::StationTable);
    route.open();
    QCOMPARE(route.rowCount(), stations);
    QCOMPARE(route.fieldText(QStringLiteral("stn_name")), QStringLiteral("東京"));
    QCOMPARE(route.fieldText(QStringLiteral("distance")), QStringLiteral("0"));
    route.last();
    QCOMPARE(route.fieldText(QStringLiteral("stn_name")), QStringLiteral("神戸"));
    QCOMPARE(route.fieldText(QStringLiteral("distance")), QStringLiteral("589.5"));

    Table days(*store, Schema::DailyTable);
    days.open();
    QCOMPARE(days.rowCount(), 0);
}

void TestStore::firstProfileRow_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("name") << "bsc_name"
                          << "";
    QTest::newRow("birthday") << "bsc_birthday"
                              << "1970/05/05";
    QTest::newRow("height") << "bsc_heigh"
                            << "170";
    QTest::newRow("weight") << "bsc_weight"
                            << "65";
    QTest::newRow("stride") << "bsc_pace"
                            << "70";
    QTest::newRow("target") << "tgt_footstep"
                            << "8000";
    QTest::newRow("saved at") << "bsc_date_time"
                              << "";
    QTest::newRow("target km") << "tgt_km"
                               << "5.6";
    QTest::newRow("route steps") << "cha_footstep"
                                 << "842142.8571";
    QTest::newRow("weight recorded") << "use_weight"
                                     << "1";
    QTest::newRow("body fat recorded") << "use_bfp"
                                       << "1";
    QTest::newRow("challenge") << "cha_count"
                               << "1";
}

void TestStore::firstProfileRow()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    StoreFixture fixture;
    Table profile(fixture.store(), Schema::ProfileTable);
    profile.open();
    QCOMPARE(profile.rowCount(), 1);
    QCOMPARE(profile.fieldText(column), text);
}

void TestStore::laterStartLeavesTheFileUntouched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(Store::fileName());
    Store::open(dir.path(), RouteCatalogue::delivered);
    const QByteArray bytes = bytesOf(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    QVERIFY(!bytes.isEmpty());
    {
        const auto store
            = Store::open(dir.path(), QStringLiteral("/nowhere/route.csv"), RouteCatalogue::delivered);
        Table profile(*store, Schema::ProfileTable);
        profile.open();
        Query history(*store, Statement::zkrecordSort);
        history.open();
    }
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QCOMPARE(filesIn(dir.path()), QStringList { Store::fileName() });
}

// A file made before the order indexes gets them once; its rows and its
// other indexes stay as they were.
void TestStore::olderFileGetsTheOrderIndexesOnce()
{
    QTemporaryDir dir;
    const auto store = Store::open(dir.path(), RouteCatalogue::delivered);
    const auto indexNames = [&store] {
        QSqlQuery query(store->database());
        query.exec(Catalogue::indexNames());
        QStringList names;
        while (query.next())
            names.append(query.value(0).toString());
        names.sort();
        return names;
    };
    const QStringList made = indexNames();
    // The route catalogue's key and its points' and notes' primary keys come with it.
    QCOMPARE(made,
        QStringList({ "sqlite_autoindex_velmoro:pointnote_1", "sqlite_autoindex_velmoro:routepoint_1",
            "velmoro:route_key", "velmoro:zkrecord_best", "velmoro:zkrecord_challenge",
            "velmoro:zkrecord_rcd_dateInt", "velmoro:zkrecord_worst" }));
    QVERIFY(!store->addMissingIndexes());

    QSqlQuery query(store->database());
    for (const Catalogue::Index &index : Catalogue::orderIndexes())
        QVERIFY(query.exec(QStringLiteral("DROP INDEX \"%1\"").arg(index.name)));
    QCOMPARE(indexNames(),
        QStringList({ "sqlite_autoindex_velmoro:pointnote_1", "sqlite_autoindex_velmoro:routepoint_1",
            "velmoro:route_key", "velmoro:zkrecord_rcd_dateInt" }));
    Table stations(*store, Schema::StationTable);
    stations.open();
    const QStringList rows = rowTexts(stations);

    QVERIFY(store->addMissingIndexes());
    QCOMPARE(indexNames(), made);
    QVERIFY(!store->addMissingIndexes());
    stations.open();
    QCOMPARE(rowTexts(stations), rows);
}

void TestStore::refusesAFileThatIsNotOurs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("detail");
    QTest::newRow("random bytes") << "random"
                                  << "file is not a database";
    QTest::newRow("empty file") << "empty"
                                << "テーブル \"velmoro\" がありません";
    QTest::newRow("foreign database") << "foreign"
                                      << "テーブル \"velmoro\" がありません";
    QTest::newRow("a column missing") << "short"
                                      << "テーブル \"velmoro:gbasic\" の列が違います";
    QTest::newRow("a folder in its place") << "folder"
                                           << "ファイルではありません";
}

void TestStore::refusesAFileThatIsNotOurs()
{
    QFETCH(QString, kind);
    QFETCH(QString, detail);
    QTemporaryDir dir;
    const QString path = dir.filePath(Store::fileName());
    if (kind == u"random") {
        QByteArray bytes(8192, Qt::Uninitialized);
        QRandomGenerator generator(5083);
        for (char &byte : bytes)
            byte = char(generator.generate());
        writeFile(path, bytes);
    } else if (kind == u"empty") {
        writeFile(path, QByteArray());
    } else if (kind == u"foreign") {
        writeDatabase(path,
            { QStringLiteral("CREATE TABLE people (name TEXT)"),
                QStringLiteral("INSERT INTO people VALUES ('someone')") });
    } else if (kind == u"short") {
        // Ours, but the profile table lacks cha_count.
        QStringList statements = Catalogue::createSchema();
        for (QString &statement : statements)
            statement.replace(QStringLiteral(", \"cha_count\" INTEGER) STRICT"), QStringLiteral(") STRICT"));
        writeDatabase(path, statements);
    } else {
        QVERIFY(QDir(dir.path()).mkdir(Store::fileName()));
    }
    const QByteArray bytes = bytesOf(path);
    const QStringList files = filesIn(dir.path());

    QCOMPARE(errorOf([&] { Store::open(dir.path(), RouteCatalogue::delivered); }),
        QStringLiteral("'%1' は Orvessa のデータベースではないか、壊れています (%2)").arg(path, detail));
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(filesIn(dir.path()), files);
}

void TestStore::failedCreationLeavesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("detail");
    QTest::newRow("a station row that does not convert")
        << "badRow"
        << "駅データ 3 行目: '6.8km' は浮動小数点数ではありません";
    QTest::newRow("a quote never closed") << "badQuote"
                                          << "駅データ: 3 行目で始まる引用符 (\") が閉じられていません";
    QTest::newRow("a route without the distance column") << "badHeader"
                                                         << "駅データに列 'distance' がありません";
    QTest::newRow("a folder that does not exist") << "missingFolder"
                                                  << "";
    QTest::newRow("a folder that cannot be written") << "readOnly"
                                                     << "";
}

void TestStore::failedCreationLeavesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, detail);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("db"));
    QDir().mkpath(folder);
    const QString csv = dir.filePath(QStringLiteral("route.csv"));
    QByteArray route(FixtureRoute);
    if (kind == u"badRow")
        route.replace(",6.8,", ",6.8km,");
    else if (kind == u"badHeader")
        route.replace(",distance,", ",kilometres,");
    else if (kind == u"badQuote")
        route.replace(",港区,", ",\"港区,");
    writeFile(csv, route);
    if (kind == u"missingFolder") {
        folder = dir.filePath(QStringLiteral("nowhere"));
    } else if (kind == u"readOnly") {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(folder).isWritable())
            QSKIP("this user may write into any folder");
    }

    const QString error = errorOf([&] { Store::open(folder, csv, RouteCatalogue::delivered); });
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString start = QStringLiteral("データベース '%1' を作成できません: ")
                              .arg(QDir(folder).filePath(Store::fileName()));
    QVERIFY2(error.startsWith(start), qPrintable(error));
    if (!detail.isEmpty())
        QCOMPARE(error.mid(start.size()), detail);
    QCOMPARE(filesIn(folder), QStringList());
}

void TestStore::transaction()
{
    StoreFixture fixture;
    Store &store = fixture.store();
    QCOMPARE(errorOf([&] {
        store.transaction([&] {
            addDays(store, { { .date = "2009/07/01", .steps = 1000 } });
            throw AppError(QStringLiteral("途中で失敗"));
        });
    }),
        QStringLiteral("途中で失敗"));
    Query history(store, Statement::zkrecordSort);
    history.open();
    QCOMPARE(history.rowCount(), 0);

    store.transaction([&] { addDays(store, { { .date = "2009/07/01" }, { .date = "2009/07/02" } }); });
    history.open();
    QCOMPARE(history.rowCount(), 2);
}

void TestStore::reopenAfter_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("days"); // -1: the store stays closed
    QTest::newRow("another of ours") << "ours"
                                     << "(no error)" << 1;
    QTest::newRow("replacing fails") << "none"
                                     << "置き換えに失敗" << 0;
    QTest::newRow("not ours") << "foreign"
                              << "は Orvessa のデータベースではないか、壊れています" << -1;
}

void TestStore::reopenAfter()
{
    QFETCH(QString, replacement);
    QFETCH(QString, error);
    QFETCH(int, days);
    StoreFixture fixture;
    StoreFixture other;
    addDays(other.store(), { { .date = "2009/07/01" } });
    const QString path = fixture.store().filePath();

    const QString failure = errorOf([&] {
        fixture.store().reopenAfter([&] {
            if (replacement == u"none")
                throw AppError(QStringLiteral("置き換えに失敗"));
            QFile::remove(path);
            if (replacement == u"ours")
                QVERIFY(QFile::copy(other.store().filePath(), path));
            else
                writeFile(path, "not ours");
        });
    });

    QVERIFY2(failure.contains(error), qPrintable(failure));
    Query history(fixture.store(), Statement::zkrecordSort);
    if (days < 0) {
        QVERIFY(errorOf([&] { history.open(); }) != QStringLiteral("(no error)"));
    } else {
        history.open();
        QCOMPARE(history.rowCount(), days);
    }
}

void TestStore::kinds_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("name");
    QTest::addColumn<FieldKind>("kind");
    using K = FieldKind;
    QTest::newRow("table column, other case") << "RCD_DATEINT"
                                              << "RCD_DATEINT" << K::Integer;
    QTest::newRow("date-time column") << "bsc_date_time"
                                      << "bsc_date_time" << K::DateTime;
    QTest::newRow("sum of integers") << "sum(rcd_footstep)"
                                     << "SUM(rcd_footstep)" << K::Integer;
    QTest::newRow("sum of decimals") << "sum(rcd_km)"
                                     << "SUM(rcd_km)" << K::Decimal;
    QTest::newRow("average of integers") << "avg(rcd_pace)"
                                         << "AVG(rcd_pace)" << K::Decimal;
    QTest::newRow("average after a blank") << " avg(bmi)"
                                           << "AVG(bmi)" << K::Decimal;
    QTest::newRow("minimum of dates") << "min(rcd_date)"
                                      << "MIN(rcd_date)" << K::Date;
    QTest::newRow("computed rate") << "stepr"
                                   << "stepr" << K::Integer;
    QTest::newRow("computed flag") << "pass"
                                   << "pass" << K::Integer;
    QTest::newRow("unknown") << "remarks"
                             << "remarks" << K::Text;
}

void TestStore::kinds()
{
    QFETCH(QString, reported);
    QFETCH(QString, name);
    QFETCH(FieldKind, kind);
    QCOMPARE(Schema::resultColumnName(reported), name);
    QCOMPARE(Schema::kindOf(name), kind);
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
