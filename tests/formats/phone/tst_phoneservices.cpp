// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "core/values.h"
#include "formats/phone/phonereader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include "files.h"
#include "phoneexports.h"

using PhoneExports::daysOf;

namespace {

using Files = QList<QPair<QString, QByteArray>>;

} // namespace

Q_DECLARE_METATYPE(Files)

// The other services' exports: each recognised by its content, read from a
// folder unpacked from the archive or from the archive itself.
class TestPhoneServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void services_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("days");
        // Each source with its step total, as the preview lists them.
        QTest::addColumn<QString>("totals");

        QTest::newRow("Google Fit, daily table")
            << Files { { "Takeout/Fit/Daily activity metrics/Daily activity metrics.csv",
                           "Date,Move Minutes count,Calories (kcal),Step count,Average weight (kg)\n"
                           "2009-07-20,30,1800.5,8123,65.4\n2009-07-21,12,1700,,\n" },
                   { "Takeout/Fit/Daily activity metrics/readme.txt", "notes" } }
            << "Google Fit" << QStringList { "2009/07/20 8123 65.4 -" } << "Google Fit 8123";
        QTest::newRow("Google Fit, Japanese names")
            << Files { { "Takeout/Fit/日別のアクティビティ指標/日別のアクティビティ指標.csv",
                   "\xEF\xBB\xBF日付,消費カロリー（kcal）,歩数,平均体重（kg）\n2009-07-20,1800,7000,\n" } }
            << "Google Fit" << QStringList { "2009/07/20 7000 - -" } << "Google Fit 7000";
        // A file a day, a line each 15 minutes; the day's table beside it
        // counts the same steps, so the day has them once.
        QTest::newRow("Google Fit, files of a day")
            << Files { { "Fit/Daily activity metrics/2009-07-20.csv",
                           "Start time,End time,Step count\n08:00:00.000+09:00,08:15:00.000+09:00,500\n"
                           "08:15:00.000+09:00,08:30:00.000+09:00,300\n23:45:00.000+09:00,00:00:00.000+09:00,"
                           "\n" },
                   { "Fit/Daily activity metrics/Daily activity metrics.csv",
                       "Date,Step count\n2009-07-20,800\n" } }
            << "Google Fit" << QStringList { "2009/07/20 800 - -" } << "Google Fit 800";
        QTest::newRow("Fitbit") << Files { { "Takeout/Fitbit/Global Export Data/steps-2009-07-20.json",
                                               "[{\"dateTime\":\"07/20/09 08:01:00\",\"value\":\"40\"},"
                                               "{\"dateTime\":\"07/20/09 23:59:00\",\"value\":\"2\"},"
                                               "{\"dateTime\":\"07/21/09 00:00:00\",\"value\":\"7\"}]" },
            { "Takeout/Fitbit/Global Export Data/calories-2009-07-20.json",
                "[{\"dateTime\":\"07/20/09 08:01:00\",\"value\":\"1.2\"}]" },
            { "Takeout/Fitbit/Global Export Data/weight-2009-07-20.json",
                "[{\"logId\":1,\"weight\":150.0,\"bmi\":22.1,\"fat\":21.5,\"date\":\"07/20/09\","
                "\"time\":\"23:00:00\",\"source\":\"Aria\"},"
                "{\"logId\":2,\"weight\":151.0,\"date\":\"07/20/09\",\"time\":\"07:00:00\"}]" } }
                                << "Fitbit"
                                // UTC minutes on Tokyo's days (this computer's zone
                                // in the tests); the weight log's date as written.
                                << QStringList { "2009/07/20 40 68.0389 21.5", "2009/07/21 9 - -" }
                                << "Fitbit 49";
        // Pounds to kilograms rounded once, from the number as written.
        QTest::newRow("Fitbit, pounds exactly")
            << Files { { "Fitbit/Global Export Data/weight-2009-07-20.json",
                   "[{\"logId\":1,\"weight\":151.23456,\"date\":\"07/20/09\",\"time\":\"07:00:00\"},"
                   "{\"logId\":2,\"weight\":149.99995,\"date\":\"07/21/09\",\"time\":\"07:00:00\"}]" } }
            << "Fitbit" << QStringList { "2009/07/20 - 68.5988 -", "2009/07/21 - 68.0388 -" } << "";
        // The first line names the table; each device has its rows and -2
        // is all of them together.
        QTest::newRow("Samsung Health")
            << Files { { "Samsung Health/com.samsung.shealth.step_daily_trend.20090726.csv",
                           "com.samsung.shealth.step_daily_trend,6305006,3\n"
                           "binning_data,update_time,create_time,source_pkg_name,count,speed,distance,"
                           "calorie,"
                           "deviceuuid,pkg_name,day_time,datauuid,source_type,\n"
                           ",,,,5000,1.2,3500,200,phone,,1248048000000,a,0,\n"
                           ",,,,4000,1.2,2800,160,watch,,1248048000000,b,1,\n"
                           ",,,,6200,1.2,4300,240,all,,1248048000000,c,-2,\n" },
                   { "Samsung Health/com.samsung.health.weight.20090726.csv",
                       "com.samsung.health.weight,6305005,3\n"
                       "start_time,height,weight,body_fat,time_offset,deviceuuid\n"
                       "2009-07-20 22:30:00.000,170,65.2,20.1,UTC+0900,x\n"
                       "2009-07-20 23:10:00.000,170,65.0,,UTC+0900,x\n" } }
            << "Samsung Health" << QStringList { "2009/07/20 6200 - -", "2009/07/21 - 65 20.1" }
            << "Samsung Health 6200";
        QTest::newRow("Garmin")
            << Files { { "DI_CONNECT/DI-Connect-Aggregator/UDSFile_2009-07-01_2009-10-09.json",
                   "[{\"userProfilePK\":1,\"calendarDate\":\"2009-07-20\",\"totalSteps\":9100,"
                   "\"totalDistanceMeters\":7000},"
                   "{\"calendarDate\":\"2009-07-21\"},"
                   "{\"calendarDate\":\"2009-07-22\",\"totalSteps\":300}]" } }
            << "Garmin" << QStringList { "2009/07/20 9100 - -", "2009/07/22 300 - -" } << "Garmin 9400";
        // Two files whose ranges share a day give that day's count twice.
        QTest::newRow("Garmin, files sharing a day")
            << Files { { "DI_CONNECT/DI-Connect-Aggregator/UDSFile_2009-04-12_2009-07-20.json",
                           "[{\"calendarDate\":\"2009-07-19\",\"totalSteps\":5000},"
                           "{\"calendarDate\":\"2009-07-20\",\"totalSteps\":4000}]" },
                   { "DI_CONNECT/DI-Connect-Aggregator/UDSFile_2009-07-20_2009-10-28.json",
                       "[{\"calendarDate\":\"2009-07-20\",\"totalSteps\":9100}]" } }
            << "Garmin" << QStringList { "2009/07/19 5000 - -", "2009/07/20 9100 - -" } << "Garmin 14100";
    }
    void services()
    {
        QFETCH(Files, files);
        QFETCH(QString, format);
        QFETCH(QStringList, days);
        QFETCH(QString, totals);
        const auto totalsOf = [](const Phone::History &history) {
            QStringList shown;
            for (int source = 0; source < history.dataSources().size(); ++source)
                shown.append(QStringLiteral("%1 %2")
                                 .arg(history.dataSources().at(source))
                                 .arg(history.dataSourceSteps(source)));
            return shown.join(u", ");
        };
        QTemporaryDir dir;
        for (const auto &[name, bytes] : files) {
            const QString path = dir.filePath("folder/" + name);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            writeFile(path, bytes);
        }
        const Phone::History fromFolder = Phone::read(dir.filePath("folder"));
        QCOMPARE(fromFolder.format, format);
        QCOMPARE(daysOf(fromFolder), days);
        QCOMPARE(totalsOf(fromFolder), totals);
        PhoneExports::writeZip(dir.filePath("takeout.zip"), files);
        const Phone::History fromZip = Phone::read(dir.filePath("takeout.zip"));
        QCOMPARE(daysOf(fromZip), days);
        QCOMPARE(totalsOf(fromZip), totals);
    }

    // A service's file that does not read names the file and the place.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("Fit, a day's file without a date in its name")
            << "activity.csv" << QByteArray("Start time,Step count\n08:00:00.000+09:00,12\n")
            << ": ファイル名から日付が分かりません";
        QTest::newRow("Fitbit, broken JSON")
            << "steps-2009-07-20.json" << QByteArray("[{\"dateTime\":\"07/20/09 08:01:00\",\"value\":\"4\"},")
            << "JSON として読めません";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        writeFile(dir.filePath(name), bytes);
        QString message;
        try {
            Phone::read(dir.filePath(name));
        } catch (const AppError &e) {
            message = e.message();
        }
        QVERIFY2(message.startsWith(QStringLiteral("'%1'").arg(dir.filePath(name))), qPrintable(message));
        QVERIFY2(message.contains(error), qPrintable(message));
    }

    // A row or an object that does not read is skipped, counted and named
    // with its line or entry; the others are read.
    void skipped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("Fit, a step count that is no number")
            << "daily.csv" << QByteArray("Date,Step count\n2009-07-20,12\n2009-07-21,many\n")
            << "の 3 行目: 値 'many' を読めません" << QStringList { "2009/07/20 12 - -" };
        QTest::newRow("Fit, a date that does not read")
            << "daily.csv" << QByteArray("Date,Step count\n20/07/2009,12\n2009-07-21,5\n")
            << "の 2 行目: 日付 '20/07/2009' を読めません" << QStringList { "2009/07/21 5 - -" };
        QTest::newRow("Fit, an hour before the day")
            << "2009-07-20.csv"
            << QByteArray("Start time,Step count\n-1:45:00.000+09:00,12\n08:00:00.000+09:00,5\n")
            << "の 2 行目: 開始時間 '-1:45:00.000+09:00' を読めません" << QStringList { "2009/07/20 5 - -" };
        QTest::newRow("Fit, hour 24")
            << "2009-07-20.csv"
            << QByteArray("Start time,Step count\n08:00:00.000+09:00,5\n24:00:00.000+09:00,12\n")
            << "の 3 行目: 開始時間 '24:00:00.000+09:00' を読めません" << QStringList { "2009/07/20 5 - -" };
        QTest::newRow("Fit, an offset no clock has")
            << "2009-07-20.csv"
            << QByteArray("Start time,Step count\n08:00:00.000+19:00,12\n08:00:00.000+09:00,5\n")
            << "の 2 行目: "
               "記録の日時か期間か歩数を数えられません (1970 年から 2105 年までの、0 から 48 時間で 1 日に数えられる歩数までの記録を数えます)"
            << QStringList { "2009/07/20 5 - -" };
        QTest::newRow("Fit, more steps than a day holds")
            << "2009-07-20.csv"
            << QByteArray("Start time,Step count\n08:00:00.000+09:00,21474837\n09:00:00.000+09:00,5\n")
            << "の 2 行目: "
               "記録の日時か期間か歩数を数えられません (1970 年から 2105 年までの、0 から 48 時間で 1 日に数えられる歩数までの記録を数えます)"
            << QStringList { "2009/07/20 5 - -" };
        QTest::newRow("Fitbit, a time that does not read")
            << "steps-2009-07-20.json"
            << QByteArray("[{\"dateTime\":\"07/20/09 "
                          "08:01:00\",\"value\":\"4\"},{\"dateTime\":\"later\",\"value\":\"1\"}]")
            << "の 2 番目の項目: 日時 'later' を読めません" << QStringList { "2009/07/20 4 - -" };
        QTest::newRow("Samsung, a weighing without its offset")
            << "com.samsung.health.weight.20090726.csv"
            << QByteArray("com.samsung.health.weight,6305005,3\nstart_time,weight,time_offset\n"
                          "2009-07-20 12:30:00.000,65.2,UTC+0900\n2009-07-20 13:10:00.000,65.0,\n")
            << "の 4 行目: 時差 (time_offset) '' を読めません" << QStringList { "2009/07/20 - 65.2 -" };
        QTest::newRow("Garmin, a date that does not read")
            << "UDSFile.json"
            << QByteArray("[{\"calendarDate\":\"someday\",\"totalSteps\":1},{\"calendarDate\":\"2009-07-20\","
                          "\"totalSteps\":3}]")
            << "の 1 番目の項目: calendarDate 'someday' を読めません" << QStringList { "2009/07/20 3 - -" };
    }
    void skipped()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, skipped);
        QFETCH(QStringList, days);
        QTemporaryDir dir;
        writeFile(dir.filePath(name), bytes);
        const Phone::History history = Phone::read(dir.filePath(name));
        QCOMPARE(daysOf(history), days);
        QCOMPARE(history.skippedCount(), 1);
        QCOMPARE(history.firstSkipped(),
            QStringList { QStringLiteral("'%1' %2").arg(dir.filePath(name), skipped) });
    }

    // Fitbit's minutes are UTC, put on the local days of the account's zone
    // (its profile's), with summer time: Melbourne is ten hours ahead in
    // June, eleven in February. The zone can be changed and the days follow.
    void fitbitZone()
    {
        QTemporaryDir dir;
        const Files files {
            { "Fitbit/Your Profile/Profile.csv",
                "id,full_name,first_name,date_of_birth,timezone,stride_length_walking\n"
                "ABC123,Taro Yamada,Taro,1980-01-01,Australia/Melbourne,75.2\n" },
            { "Fitbit/Global Export Data/steps-2016-02-10.json",
                "[{\"dateTime\":\"02/10/16 12:59:00\",\"value\":\"1\"},"
                "{\"dateTime\":\"02/10/16 13:00:00\",\"value\":\"2\"},"
                "{\"dateTime\":\"06/10/16 13:59:00\",\"value\":\"4\"},"
                "{\"dateTime\":\"06/10/16 14:00:00\",\"value\":\"8\"}]" },
            { "Fitbit/Global Export Data/weight-2016-02-10.json",
                "[{\"logId\":1,\"weight\":150.0,\"date\":\"02/11/16\",\"time\":\"23:59:59\"}]" },
        };
        PhoneExports::writeZip(dir.filePath("fitbit.zip"), files);
        Phone::History history = Phone::read(dir.filePath("fitbit.zip"));
        QCOMPARE(history.zone().id(), QByteArray("Australia/Melbourne"));
        QVERIFY(history.zoneFromFile());
        QVERIFY(history.usesZone());
        QCOMPARE(daysOf(history),
            QStringList(
                { "2016/02/10 1 - -", "2016/02/11 2 68.0389 -", "2016/06/10 4 - -", "2016/06/11 8 - -" }));
        history.setZone(QTimeZone("Asia/Tokyo"), false);
        QCOMPARE(daysOf(history),
            QStringList({ "2016/02/10 3 - -", "2016/02/11 - 68.0389 -", "2016/06/10 12 - -" }));
    }

    // A service's file is read whole, so one that inflates far beyond any
    // real day's or month's file, or that splits into far more pieces, is
    // refused before it is held, with the entry named; the archive's size
    // says nothing of it.
    void oversizedEntryRefused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("past the size")
            << "Takeout/Fitbit/Global Export Data/steps-2009-07-20.json"
            << "[{\"dateTime\":\"07/20/09 08:01:00\",\"value\":\"4\"}" + QByteArray(9 << 20, ' ') + "]"
            << "は大きすぎます (8 MB まで読めます)";
        QTest::newRow("a table of separators")
            << "Takeout/Fit/Daily activity metrics/Daily activity metrics.csv"
            << "Date,Step count\n" + QByteArray(",\n").repeated(600000) << "は項目が多すぎて";
        QTest::newRow("a list of empty objects") << "Takeout/Fitbit/Global Export Data/steps-2009-07-20.json"
                                                 << "[{\"dateTime\":\"07/20/09 08:01:00\",\"value\":\"4\"}"
                + QByteArray(",{}").repeated(150000) + "]"
                                                 << "は項目が多すぎて";
    }
    void oversizedEntryRefused()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("takeout.zip"));
        PhoneExports::writeZip(zip, { { entry, bytes } });
        QVERIFY(QFileInfo(zip).size() < (1 << 20));
        QString message;
        try {
            Phone::read(zip);
        } catch (const AppError &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(QStringLiteral("'%1'").arg(entry)), qPrintable(message));
        QVERIFY2(message.contains(error), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestPhoneServices)
#include "tst_phoneservices.moc"
