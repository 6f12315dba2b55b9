// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "formats/phone/phonereader.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include "files.h"
#include "phoneexports.h"

using namespace PhoneExports;

namespace {

const QString Folder = QStringLiteral("Takeout/Fitbit/Physical Activity_GoogleData/");

QByteArray stepsTable(const QList<QByteArray> &rows)
{
    QByteArray table = "timestamp,steps,data source\n";
    for (const QByteArray &row : rows)
        table += row + '\n';
    return table;
}

} // namespace

// Google's Takeout of a Fitbit account as tables, and Garmin's weighings.
// The tests run in Tokyo's zone, nine hours east of UTC.
class TestTakeout : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // The minutes are written in UTC: those of 15:00 UTC and later count on
    // the next local day.
    void minutesAcrossALocalMidnight()
    {
        writeZip(path("takeout.zip"),
            { { Folder + "steps_2024-03-01.csv",
                  stepsTable({ "2024-03-01T14:58:00Z,40,Charge 6", "2024-03-01T14:59:00Z,35,Charge 6",
                      "2024-03-01T15:00:00Z,20,Charge 6", "2024-03-01T15:01:00.000Z,10,Charge 6",
                      // A time to the microsecond, as some rows carry.
                      "2024-03-01T15:02:00.000000Z,5,Charge 6" }) },
                { QStringLiteral("Takeout/archive_browser.html"),
                    QByteArray("<html>") + QByteArray(200000, ' ') } });
        const Phone::History history = Phone::read(path("takeout.zip"));
        QCOMPARE(history.format, QStringLiteral("Fitbit"));
        QCOMPARE(history.dataSources(), QStringList { "Charge 6" });
        QCOMPARE(daysOf(history), QStringList({ "2024/03/01 75 - -", "2024/03/02 35 - -" }));
    }

    // Rows that came in from Health Connect are a source of their own, and a
    // file that says only that it has no data is passed over.
    void rowsFromHealthConnectAndNoData()
    {
        const QString folder = path("unpacked/" + Folder);
        QVERIFY(QDir().mkpath(folder));
        writeFile(folder + "steps_2024-03-01.csv",
            stepsTable({ "2024-03-01T00:00:00Z,50,Charge 6", "2024-03-01T00:00:00Z,70,Health Connect",
                "2024-03-01T00:01:00Z,30,Health Connect" }));
        writeFile(folder + "steps_2024-04-01.csv", "No data available for this period.\n");
        writeFile(
            folder + "weight.csv", "timestamp,weight grams,data source\n2024-03-01T22:00:00Z,65432.1,Aria\n");
        const Phone::History history = Phone::read(path("unpacked"));
        QCOMPARE(history.dataSources(), QStringList({ "Charge 6", "Health Connect" }));
        QCOMPARE(history.dataSourceSteps(0), 50);
        QCOMPARE(history.dataSourceSteps(1), 100);
        // Left out by default; ticked in, they fill the minute the watch has none.
        QCOMPARE(history.defaultOrder(), QList<int> { 0 });
        QCOMPARE(daysOf(history), QStringList({ "2024/03/01 50 - -", "2024/03/02 - 65.4321 -" }));
        QCOMPARE(daysOf(history, QList<int> { 0, 1 }),
            QStringList({ "2024/03/01 80 - -", "2024/03/02 - 65.4321 -" }));
    }

    // A weighing in UTC falls on a day of the account's zone like the
    // minutes: the zone of a profile read after it, and another zone chosen
    // in the preview.
    void weighingsFollowTheZone()
    {
        const QString folder = path("zoned/Takeout/Fitbit/");
        QVERIFY(QDir().mkpath(folder + "Physical Activity_GoogleData"));
        QVERIFY(QDir().mkpath(folder + "Your Profile"));
        writeFile(folder + "Physical Activity_GoogleData/steps_2024-03-01.csv",
            stepsTable({ "2024-03-01T22:00:00Z,50,Charge 6" }));
        writeFile(folder + "Physical Activity_GoogleData/weight.csv",
            "timestamp,weight grams,data source\n2024-03-01T22:00:00Z,65432.1,Aria\n");
        writeFile(folder + "Your Profile/Profile.csv", "id,timezone\n1,America/Los_Angeles\n");
        Phone::History history = Phone::read(path("zoned"));
        QCOMPARE(history.zone().id(), QByteArray("America/Los_Angeles"));
        QCOMPARE(daysOf(history), QStringList { "2024/03/01 50 65.4321 -" });
        QCOMPARE(history.lastDay(), QDate(2024, 3, 1));
        history.setZone(QTimeZone("Asia/Tokyo"), false);
        QCOMPARE(daysOf(history), QStringList { "2024/03/02 50 65.4321 -" });
        QCOMPARE(history.lastDay(), QDate(2024, 3, 2));
    }

    // A row that does not read is passed over; the rest of the file reads.
    void badRowPassedOver()
    {
        writeFile(path("steps_2024-05-01.csv"),
            stepsTable({ "2024-05-01T00:00:00Z,12,Charge 6", "yesterday,40,Charge 6",
                "2024-05-01T00:02:00Z,many,Charge 6", "2024-05-01T00:03:00Z,8,Charge 6" }));
        const Phone::History history = Phone::read(path("steps_2024-05-01.csv"));
        QCOMPARE(daysOf(history), QStringList { "2024/05/01 20 - -" });
        const QString file = QDir::toNativeSeparators(path("steps_2024-05-01.csv"));
        QCOMPARE(history.firstSkipped(),
            QStringList({ QStringLiteral("'%1' の 3 行目: 日時 'yesterday' を読めません").arg(file),
                QStringLiteral("'%1' の 4 行目: 値 'many' を読めません").arg(file) }));
    }

    // Garmin's weighings in grams at their UTC time join the daily
    // summaries' steps; an entry without a weight is passed over.
    void garminWeighings()
    {
        const QString folder = path("garmin/DI_CONNECT/");
        QVERIFY(QDir().mkpath(folder + "DI-Connect-User"));
        QVERIFY(QDir().mkpath(folder + "DI-Connect-Aggregator"));
        writeFile(folder + "DI-Connect-User/12345_userBioMetrics.json",
            R"([{"metaData":{"calendarDate":"2021-05-02T00:00:00.0"},"weight":{"weight":70500.0,"timestampGMT":"2021-05-01T21:30:00.0"}},
               {"metaData":{"calendarDate":"2021-05-03T00:00:00.0"},"height":175.0},
               {"weight":{"weight":70123.4,"timestampGMT":"2021-05-03T12:00:00.0"}},
               {"weight":{"weight":71000.0,"timestampGMT":"yesterday"}},
               {"weight":{"weight":"heavy","timestampGMT":"2021-05-04T12:00:00.0"}}])");
        writeFile(folder + "DI-Connect-Aggregator/UDSFile_1.json",
            R"([{"calendarDate":"2021-05-02","totalSteps":8100}])");
        const Phone::History history = Phone::read(path("garmin"));
        QCOMPARE(history.format, QStringLiteral("Garmin"));
        QCOMPARE(daysOf(history), QStringList({ "2021/05/02 8100 70.5 -", "2021/05/03 - 70.1234 -" }));
        // A weighing that does not read is counted and named.
        const QString file = QDir::toNativeSeparators("DI_CONNECT/DI-Connect-User/12345_userBioMetrics.json");
        QCOMPARE(history.firstSkipped(),
            QStringList({ QStringLiteral("'%1' の 4 番目の項目: 日時 'yesterday' を読めません").arg(file),
                QStringLiteral("'%1' の 5 番目の項目: 値 'heavy' を読めません").arg(file) }));
    }
};

QTEST_GUILESS_MAIN(TestTakeout)
#include "tst_takeout.moc"
