// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "formats/phone/phonereader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "files.h"
#include "healthconnectdb.h"
#include "phoneexports.h"

using namespace PhoneExports;
using namespace HealthConnectDb;

namespace {

const QString Fit = QStringLiteral("Fit");
const QString WatchApp = QStringLiteral("Galaxy Watch");

constexpr int Tokyo = 9 * 3600;
constexpr int LosAngeles = -7 * 3600;

// The phone's app and the watch's over one morning: both count the walk at
// eight, the watch ten minutes longer; the phone alone at noon, and the
// phone wrote more records.
Database twoApps()
{
    Database data;
    data.apps
        = { { 1, "com.google.android.apps.fitness", Fit }, { 2, "com.samsung.android.wear", WatchApp } };
    data.steps = {
        { 1, "2024-03-09T23:00:00Z", "2024-03-09T23:30:00Z", Tokyo, Tokyo, 3000 },
        { 2, "2024-03-09T23:00:00Z", "2024-03-09T23:40:00Z", Tokyo, Tokyo, 3300 },
        { 1, "2024-03-10T03:00:00Z", "2024-03-10T03:10:00Z", Tokyo, Tokyo, 800 },
        { 1, "2024-03-10T04:00:00Z", "2024-03-10T04:10:00Z", Tokyo, Tokyo, 200 },
    };
    return data;
}

QString errorOf(const QString &path)
{
    try {
        Phone::read(path);
    } catch (const AppError &error) {
        return error.message();
    }
    return QStringLiteral("(read)");
}

QByteArray digest(const QString &path)
{
    return QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);
}

} // namespace

// Health Connect's export: its database read through SQLite, never written.
class TestHealthConnect : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // The zip the phone writes, the database inside it, a copy under another
    // name and the folder it was unpacked to read alike.
    void whereTheDatabaseIs_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("zip") << QStringLiteral("health_connect_export.zip");
        QTest::newRow("bare database") << QStringLiteral("health_connect_export.db");
        QTest::newRow("another name") << QStringLiteral("歩数のコピー.sqlite");
        QTest::newRow("folder") << QStringLiteral("unpacked");
    }
    void whereTheDatabaseIs()
    {
        QFETCH(QString, chosen);
        const QString db = path(QStringLiteral("made.db"));
        write(db, twoApps());
        QString read = path(chosen);
        if (chosen.endsWith(u".zip")) {
            writeZip(read, { { QStringLiteral("health_connect_export.db"), bytesOf(db) } });
        } else if (chosen == u"unpacked") {
            QVERIFY(QDir(m_dir.path()).mkpath(chosen));
            QVERIFY(QFile::copy(db, read + QStringLiteral("/health_connect_export.db")));
        } else {
            QVERIFY(QFile::copy(db, read));
        }
        const Phone::History history = Phone::read(read);
        QCOMPARE(history.format, QStringLiteral("Health Connect"));
        // With no order of its own the app that wrote more records comes first.
        QCOMPARE(history.dataSources(), QStringList({ Fit, WatchApp }));
        QCOMPARE(history.dataSourceSteps(0), 4000);
        QCOMPARE(history.dataSourceSteps(1), 3300);
        // The phone's minutes first; the watch fills the ten it has alone
        // (3,300 steps over 40 minutes: 825).
        QCOMPARE(daysOf(history), QStringList({ "2024/03/10 4825 - -" }));
        QCOMPARE(daysOf(history, QList<int> { 0 }), QStringList({ "2024/03/10 4000 - -" }));
    }

    // An app is known by its package: Fitbit's app in Health Connect beside
    // Fitbit's own archive is another source of the same minutes, counted
    // once; the export copied twice into the folder is still one source.
    void appsKnownByTheirPackage()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("both/copy")));
        Database data;
        data.apps = { { 1, "com.fitbit.FitbitMobile", QStringLiteral("Fitbit") } };
        data.steps = { { 1, "2024-03-09T23:00:00Z", "2024-03-09T23:01:00Z", Tokyo, Tokyo, 500 } };
        write(path("both/health_connect_export.db"), data);
        QVERIFY(
            QFile::copy(path("both/health_connect_export.db"), path("both/copy/health_connect_export.db")));
        writeFile(path("both/steps-2024-03-09.json"),
            R"([{"dateTime":"03/09/24 23:00:00","value":"500"},{"dateTime":"03/09/24 23:10:00","value":"40"}])");
        const Phone::History history = Phone::read(path("both"));
        QCOMPARE(history.dataSources(), QStringList({ "Fitbit", "Fitbit (2)" }));
        QCOMPARE(daysOf(history), QStringList({ "2024/03/10 540 - -" }));
        QCOMPARE(history.duplicateCount(), 1);
    }

    // Health Connect's own order for activity, where the export holds it,
    // comes before the count of records.
    void priorityOfTheExport()
    {
        Database data = twoApps();
        data.priority = QStringLiteral("2,1");
        write(path("priority.db"), data);
        const Phone::History watchFirst = Phone::read(path("priority.db"));
        QCOMPARE(watchFirst.dataSources(), QStringList({ WatchApp, Fit }));
        // The watch's minutes first, the phone's noon fills where it has none.
        QCOMPARE(daysOf(watchFirst), QStringList({ "2024/03/10 4300 - -" }));
        // An app in the order that wrote no steps is no source.
        data.priority = QStringLiteral("7, 1");
        data.apps.push_back({ 7, "com.example.scale", QStringLiteral("体重計") });
        write(path("priority.db"), data);
        QCOMPARE(Phone::read(path("priority.db")).dataSources(), QStringList({ Fit, WatchApp }));
    }

    // A day of travel from Tokyo to Los Angeles: each record is on the local
    // day of its own offset, not of this computer's zone.
    void zoneOffsetsOfATravelDay()
    {
        Database data;
        data.apps = { { 1, "com.google.android.apps.fitness", Fit } };
        data.steps = {
            // 08:00 in Tokyo on the 10th.
            { 1, "2024-03-09T23:00:00Z", "2024-03-09T23:10:00Z", Tokyo, Tokyo, 1000 },
            // 13:00 in Los Angeles on the 10th, after the flight.
            { 1, "2024-03-10T20:00:00Z", "2024-03-10T20:10:00Z", LosAngeles, LosAngeles, 2000 },
            // 23:30 in Los Angeles, still the 10th there.
            { 1, "2024-03-11T06:30:00Z", "2024-03-11T06:40:00Z", LosAngeles, LosAngeles, 400 },
            // 01:00 on the 11th in Los Angeles.
            { 1, "2024-03-11T08:00:00Z", "2024-03-11T08:10:00Z", LosAngeles, LosAngeles, 50 },
        };
        write(path("travel.db"), data);
        QCOMPARE(daysOf(Phone::read(path("travel.db"))),
            QStringList({ "2024/03/10 3400 - -", "2024/03/11 50 - -" }));
    }

    // Weight is stored in grams and body fat in percent, both as doubles;
    // each is on the local day of its offset.
    void weightInGrams()
    {
        Database data;
        data.apps = { { 1, "com.example.scale", QStringLiteral("体重計") } };
        data.weights = {
            { "2024-03-10T22:30:00Z", Tokyo, 70500.0 }, // 07:30 on the 11th in Tokyo
            { "2024-03-12T10:00:00Z", Tokyo, 65432.1 },
            { "2024-03-12T11:00:00Z", Tokyo, 65400.0 }, // the day keeps its last
        };
        data.bodyFat = { { "2024-03-10T22:30:00Z", Tokyo, 21.5 } };
        write(path("weight.db"), data);
        const Phone::History history = Phone::read(path("weight.db"));
        QVERIFY(history.dataSources().isEmpty());
        QCOMPARE(daysOf(history), QStringList({ "2024/03/11 - 70.5 21.5", "2024/03/12 - 65.4 -" }));
    }

    // A needed table without a needed column is refused, naming both.
    void tableLackingAColumn_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::newRow("steps' end offset") << QStringLiteral("steps_record_table.end_zone_offset");
        QTest::newRow("steps' count") << QStringLiteral("steps_record_table.count");
        QTest::newRow("weight") << QStringLiteral("weight_record_table.weight");
        QTest::newRow("app's name") << QStringLiteral("application_info_table.app_name");
    }
    void tableLackingAColumn()
    {
        QFETCH(QString, drop);
        Database data;
        data.dropColumn = drop;
        write(path("lacking.db"), data);
        QCOMPARE(errorOf(path("lacking.db")),
            QStringLiteral("'%1' の表 '%2' に列 '%3' がありません。Health Connect の書き出しとして読めません")
                .arg(QDir::toNativeSeparators(path("lacking.db")), drop.section(u'.', 0, 0),
                    drop.section(u'.', 1)));
    }

    // A database whose pages are damaged is refused whole, naming the file.
    void damagedDatabase()
    {
        Database data = twoApps();
        for (int i = 0; i < 400; ++i)
            data.steps.push_back({ 1, "2024-03-11T00:00:00Z", "2024-03-11T00:01:00Z", Tokyo, Tokyo, i });
        write(path("damaged.db"), data);
        QByteArray bytes = bytesOf(path("damaged.db"));
        const qsizetype pageSize = 4096;
        QVERIFY(bytes.size() > 4 * pageSize);
        // The later pages' contents overwritten, the first page (the schema) kept.
        for (qsizetype i = 2 * pageSize + 8; i < bytes.size(); i += 7)
            bytes[i] = char(0xA5);
        writeFile(path("damaged.db"), bytes);
        const QString error = errorOf(path("damaged.db"));
        QVERIFY2(error.startsWith(QStringLiteral("'%1' ").arg(QDir::toNativeSeparators(path("damaged.db")))),
            qPrintable(error));
        QVERIFY2(
            error.contains(QStringLiteral("壊れています")) || error.contains(QStringLiteral("読めません")),
            qPrintable(error));
    }

    // A trigger or a view in the database is never run, and the file is not
    // changed by the reading: the same bytes, no journal beside it.
    void triggerOrViewNeverRun()
    {
        Database data = twoApps();
        data.extra = {
            "CREATE TABLE tripwire (hit INTEGER)",
            "CREATE TRIGGER on_read AFTER UPDATE ON application_info_table BEGIN INSERT INTO tripwire "
            "VALUES (1); END",
            "CREATE VIEW recent_steps AS SELECT * FROM steps_record_table WHERE count > 100",
        };
        write(path("trigger.db"), data);
        const QByteArray before = digest(path("trigger.db"));
        const Phone::History history = Phone::read(path("trigger.db"));
        QCOMPARE(history.dataSourceSteps(0), 4000);
        QCOMPARE(digest(path("trigger.db")), before);
        QVERIFY(!QFileInfo::exists(path("trigger.db-journal")));
        QVERIFY(!QFileInfo::exists(path("trigger.db-wal")));
    }

    // A view standing where a record table should be is not read as one.
    void viewInPlaceOfATable()
    {
        Database data;
        data.apps = { { 1, "com.example", QStringLiteral("例") } };
        data.extra = { "DROP TABLE steps_record_table", "DROP TABLE weight_record_table",
            "DROP TABLE body_fat_record_table",
            "CREATE VIEW steps_record_table AS SELECT 1 AS app_info_id, 0 AS start_time, 60000 AS end_time, "
            "0 AS start_zone_offset, 0 AS end_zone_offset, 99999 AS count" };
        write(path("view.db"), data);
        QVERIFY(
            errorOf(path("view.db")).contains(QStringLiteral("スマートフォンの書き出しとして読めません")));
    }

    // Another program's SQLite database is passed over like any file of no
    // known kind.
    void anotherProgramsDatabase()
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(path("other.db").toUtf8().constData(), &db), SQLITE_OK);
        QVERIFY(run(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('歩いた')"));
        sqlite3_close(db);
        QVERIFY(
            errorOf(path("other.db")).contains(QStringLiteral("スマートフォンの書き出しとして読めません")));
    }

    // A record that cannot be read is passed over; the rest reads.
    void badRecordPassedOver()
    {
        Database data = twoApps();
        data.extra = {
            "INSERT INTO steps_record_table (app_info_id, start_time, end_time, start_zone_offset, "
            "end_zone_offset, count) VALUES (1, 1710025200000, 1710025800000, 32400, 32400, NULL)",
            "INSERT INTO steps_record_table (app_info_id, start_time, end_time, start_zone_offset, "
            "end_zone_offset, count) VALUES (1, 1710025200000, 1710025100000, 32400, 32400, 500)",
            "INSERT INTO steps_record_table (app_info_id, start_time, end_time, start_zone_offset, "
            "end_zone_offset, count) VALUES (1, 1710025200000, 1710025800000, 999999, 32400, 500)",
            "INSERT INTO weight_record_table (time, zone_offset, weight) VALUES (1710025200000, 32400, "
            "'heavy')",
        };
        write(path("bad.db"), data);
        const Phone::History history = Phone::read(path("bad.db"));
        QCOMPARE(history.dataSourceSteps(0), 4000);
        QCOMPARE(daysOf(history), QStringList({ "2024/03/10 4825 - -" }));
        QCOMPARE(history.skippedCount(), 4);
        const QString db = QDir::toNativeSeparators(path("bad.db"));
        QCOMPARE(history.firstSkipped(),
            QStringList({ QStringLiteral("'%1' の steps_record_table の row_id 5: "
                                         "開始、終了、時差、歩数のどれかがないか、読めません")
                              .arg(db),
                QStringLiteral("'%1' の steps_record_table の row_id 6: %2")
                    .arg(db, Phone::History::spanError()),
                QStringLiteral("'%1' の steps_record_table の row_id 7: "
                               "開始、終了、時差、歩数のどれかがないか、読めません")
                    .arg(db),
                QStringLiteral(
                    "'%1' の weight_record_table の row_id 1: 時刻、時差、値のどれかがないか、読めません")
                    .arg(db) }));
    }

    // キャンセル during the reading keeps nothing.
    void cancel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bare database") << QStringLiteral("cancel.db");
        QTest::newRow("zip") << QStringLiteral("cancel.zip");
    }
    void cancel()
    {
        QFETCH(QString, name);
        write(path("cancel.db"), twoApps());
        if (name.endsWith(u".zip"))
            writeZip(
                path(name), { { QStringLiteral("health_connect_export.db"), bytesOf(path("cancel.db")) } });
        int asked = 0;
        QVERIFY_THROWS_EXCEPTION(Phone::Cancelled, Phone::read(path(name), [&](qint64, qint64) {
            ++asked;
            return false;
        }));
        QCOMPARE(asked, 1);
    }
};

QTEST_GUILESS_MAIN(TestHealthConnect)
#include "tst_healthconnect.moc"
