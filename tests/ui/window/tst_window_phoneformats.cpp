// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

// After the Qt headers, which the fixtures use without including them.
#include "files.h"
#include "healthconnectdb.h"
#include "importpreview.h"
#include "phoneexports.h"
#include "walklogsteps.h"

using namespace PhoneExports;

namespace {

constexpr int Tokyo = 9 * 3600;

// The phone's app and a watch's app on the 20th and the 21st, weighed in
// grams on the 21st.
HealthConnectDb::Database walkedDatabase()
{
    HealthConnectDb::Database data;
    data.apps = { { 1, "com.google.android.apps.fitness", "Fit" }, { 2, "com.example.watch", "腕時計" } };
    data.steps = {
        { 1, "2009-07-19T23:10:00Z", "2009-07-19T23:40:00Z", Tokyo, Tokyo, 4000 },
        { 2, "2009-07-19T23:05:00Z", "2009-07-19T23:45:00Z", Tokyo, Tokyo, 4500 },
        { 1, "2009-07-20T10:00:00Z", "2009-07-20T10:20:00Z", Tokyo, Tokyo, 2000 },
        { 1, "2009-07-20T22:00:00Z", "2009-07-20T22:30:00Z", Tokyo, Tokyo, 3000 },
    };
    data.weights = { { "2009-07-20T21:30:00Z", Tokyo, 65544.1 } };
    return data;
}

// Where the test's database is put: the zip the phone writes, the folder it
// was unpacked to, or the database file alone.
QString placed(WindowFixture &fixture, const QString &where)
{
    const QDir folder(fixture.folder());
    const QString db = folder.filePath(QStringLiteral("made.db"));
    HealthConnectDb::write(db, walkedDatabase());
    if (where == u"zip") {
        const QString zip = folder.filePath(QStringLiteral("health_connect_export.zip"));
        writeZip(zip, { { QStringLiteral("health_connect_export.db"), bytesOf(db) } });
        return zip;
    }
    if (where == u"folder") {
        const QString unpacked = folder.filePath(QStringLiteral("Health Connect"));
        QDir().mkpath(unpacked);
        QFile::copy(db, QDir(unpacked).filePath(QStringLiteral("health_connect_export.db")));
        return unpacked;
    }
    return db;
}

// Google's Takeout of a Fitbit account: the minutes of the 20th in UTC, one
// of them handed in from Health Connect, and the first minute of the 21st
// in Tokyo; Garmin's weighing of the 21st in grams.
QString placedTakeout(WindowFixture &fixture, const QString &where)
{
    const QDir folder(fixture.folder());
    const QString inside = QStringLiteral("Takeout/Fitbit/Physical Activity_GoogleData/steps_2009-07-01.csv");
    const QByteArray steps = "timestamp,steps,data source\n"
                             "2009-07-19T23:00:00Z,100,Charge 6\n"
                             "2009-07-19T23:01:00Z,70,Health Connect\n"
                             "2009-07-20T15:00:00Z,50,Charge 6\n";
    const QString biometrics = QStringLiteral("DI_CONNECT/DI-Connect-User/1_userBioMetrics.json");
    const QByteArray weighing = R"([{"weight":{"weight":65544.1,"timestampGMT":"2009-07-20T21:30:00.0"}}])";
    if (where == u"zip") {
        const QString zip = folder.filePath(QStringLiteral("takeout-20090722.zip"));
        writeZip(zip,
            { { inside, steps }, { QStringLiteral("Takeout/archive_browser.html"), "<html></html>" },
                { biometrics, weighing } });
        return zip;
    }
    if (where == u"folder") {
        const QString unpacked = folder.filePath(QStringLiteral("takeout"));
        for (const auto &[name, bytes] :
            { std::pair { inside, steps }, std::pair { biometrics, weighing } }) {
            const QString file = QDir(unpacked).filePath(name);
            QDir().mkpath(QFileInfo(file).path());
            writeFile(file, bytes);
        }
        return unpacked;
    }
    const QString file = folder.filePath(QStringLiteral("steps_2009-07-01.csv"));
    writeFile(file, steps);
    return file;
}

} // namespace

// The exports of Android's Health Connect and the health app's export cut
// off by the phone, through the menu, the reading's progress and the preview.
class TestPhoneFormatsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void healthConnectPreviewedAndApplied_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("zip") << QStringLiteral("zip");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("bare database") << QStringLiteral("file");
    }
    void healthConnectPreviewedAndApplied()
    {
        QFETCH(QString, where);
        WindowFixture fixture;
        fixture.writeProfile();
        fixture.writeDay(QDate(2009, 7, 20));
        QVERIFY(fixture.openShown());
        const QStringList backupsBefore = backups(fixture);
        const QString path = placed(fixture, where);

        QString format;
        QStringList sourceItems;
        const Seen seen = importPhone(fixture, path, [&](ImportDialog &dialog) {
            format = dialog.findChild<QLabel *>(QStringLiteral("lblImportFormat"))->text();
            const auto *sources = dialog.findChild<QComboBox *>(QStringLiteral("cmbImportSource"));
            for (int i = 0; i < sources->count(); ++i)
                sourceItems.append(sources->itemText(i));
            click(dialog, QStringLiteral("chkImportReplaceAll"));
            applyAsShown(dialog);
        });

        QVERIFY(seen.shown);
        QVERIFY2(format.startsWith(QStringLiteral("Health Connect の書き出し")), qPrintable(format));
        QCOMPARE(sourceItems,
            QStringList({ "記録元の優先順に1分ごとに合わせる", "Fit だけ (合計 9,000 歩)",
                "腕時計 だけ (合計 4,500 歩)" }));
        QCOMPARE(seen.counts, QStringLiteral("新規 1　同一 0　相違 1　ロック 0　エラー 0"));
        QCOMPARE(seen.lines.size(), 2);
        QVERIFY2(seen.lines.at(0).startsWith(QStringLiteral("o|2009/07/20|相違|7125|")),
            qPrintable(seen.lines.at(0)));
        QVERIFY2(seen.lines.at(1).startsWith(QStringLiteral("x|2009/07/21|新規|3000|65.5441|")),
            qPrintable(seen.lines.at(1)));
        QCOMPARE(
            shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、1 日を置き換えました。" });
        QCOMPARE(backups(fixture).size(), backupsBefore.size() + 1);
        QCOMPARE(Walk::days(fixture, 20090720).first().value("rcd_footstep"), QStringLiteral("7125"));
        const QHash<QString, QString> added = Walk::days(fixture, 20090721).first();
        QCOMPARE(added.value("rcd_footstep"), QStringLiteral("3000"));
        QCOMPARE(added.value("rcd_weight"), QStringLiteral("65.5441"));
    }

    // The Takeout's tables and Garmin's weighings: the minutes on Tokyo's
    // days, the rows from Health Connect listed but left out, the weighing
    // on the 21st where Garmin's file is there.
    void takeoutPreviewedAndApplied_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("zip") << QStringLiteral("zip");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("bare table") << QStringLiteral("file");
    }
    void takeoutPreviewedAndApplied()
    {
        QFETCH(QString, where);
        WindowFixture fixture;
        fixture.writeProfile();
        fixture.writeDay(QDate(2009, 7, 20));
        QVERIFY(fixture.openShown());
        const QStringList backupsBefore = backups(fixture);
        const QString path = placedTakeout(fixture, where);

        QStringList sources;
        const Seen seen = importPhone(fixture, path, [&](ImportDialog &dialog) {
            const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstImportSources"));
            for (int row = 0; row < list->count(); ++row)
                sources.append(list->item(row)->text()
                    + (list->item(row)->checkState() == Qt::Checked ? QStringLiteral(" x")
                                                                    : QStringLiteral(" o")));
            click(dialog, QStringLiteral("chkImportReplaceAll"));
            applyAsShown(dialog);
        });

        QCOMPARE(sources, QStringList({ "Charge 6 (合計 150 歩) x", "Health Connect (合計 70 歩) o" }));
        QCOMPARE(seen.lines.size(), 2);
        QVERIFY2(seen.lines.at(0).startsWith(QStringLiteral("o|2009/07/20|相違|100|")),
            qPrintable(seen.lines.at(0)));
        const QString weight = where == u"file" ? QString() : QStringLiteral("65.5441");
        QVERIFY2(seen.lines.at(1).startsWith(QStringLiteral("x|2009/07/21|新規|50|%1|").arg(weight)),
            qPrintable(seen.lines.at(1)));
        QCOMPARE(
            shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、1 日を置き換えました。" });
        QCOMPARE(backups(fixture).size(), backupsBefore.size() + 1);
        QCOMPARE(Walk::days(fixture, 20090720).first().value("rcd_footstep"), QStringLiteral("100"));
        QCOMPARE(Walk::days(fixture, 20090721).first().value("rcd_footstep"), QStringLiteral("50"));
    }

    // The preview closed with キャンセル writes nothing and makes no backup.
    void healthConnectPreviewCancelled()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QStringList backupsBefore = backups(fixture);
        const Seen seen = importPhone(fixture, placed(fixture, QStringLiteral("zip")),
            [](ImportDialog &dialog) { click(dialog, QStringLiteral("btnImportCancel")); });
        QVERIFY(seen.shown);
        QVERIFY(MessageBox::takeCaptured().isEmpty());
        QVERIFY(Walk::rows(fixture, Schema::DailyTable).isEmpty());
        QCOMPARE(backups(fixture), backupsBefore);
    }

    // キャンセル while the export is read: no preview, nothing written.
    void cancelledWhileReading_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("Health Connect's zip") << QStringLiteral("health connect");
        QTest::newRow("Takeout's zip") << QStringLiteral("takeout");
    }
    void cancelledWhileReading()
    {
        QFETCH(QString, format);
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QStringList backupsBefore = backups(fixture);
        const QString path = format == u"takeout" ? placedTakeout(fixture, QStringLiteral("zip"))
                                                  : placed(fixture, QStringLiteral("zip"));
        QVERIFY(importPhoneStopped(fixture, path));
        QVERIFY(!fixture.window->findChild<ImportDialog *>());
        QVERIFY(MessageBox::takeCaptured().isEmpty());
        QVERIFY(Walk::rows(fixture, Schema::DailyTable).isEmpty());
        QCOMPARE(backups(fixture), backupsBefore);
    }

    // The health app's export cut off by the phone: the preview says where
    // it breaks off and offers the days before; the cut day is not among
    // them, in a zip or alone.
    void appleExportCutOff_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("zip") << QStringLiteral("zip");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("bare XML") << QStringLiteral("file");
    }
    void appleExportCutOff()
    {
        QFETCH(QString, where);
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QStringList backupsBefore = backups(fixture);
        const QString phone = QStringLiteral("山田のiPhone");
        QByteArray xml = appleXml({ steps(phone, "2009-07-20 08:00:00 +0900", 4000),
            steps(phone, "2009-07-21 08:00:00 +0900", 3000), steps(phone, "2009-07-22 08:00:00 +0900", 100),
            steps(phone, "2009-07-22 09:00:00 +0900", 200) });
        // Cut in the last record's start, on the 22nd.
        xml.truncate(xml.lastIndexOf("startDate=") + 14);
        const QDir folder(fixture.folder());
        QString path = folder.filePath(QStringLiteral("export.xml"));
        if (where == u"zip") {
            path = folder.filePath(QStringLiteral("export.zip"));
            writeZip(path, { { QStringLiteral("apple_health_export/export.xml"), xml } });
        } else if (where == u"folder") {
            path = folder.filePath(QStringLiteral("apple_health_export"));
            QVERIFY(QDir().mkpath(path));
            writeFile(QDir(path).filePath(QStringLiteral("export.xml")), xml);
        } else {
            writeFile(path, xml);
        }

        QString format;
        const Seen seen = importPhone(fixture, path, [&](ImportDialog &dialog) {
            format = dialog.findChild<QLabel *>(QStringLiteral("lblImportFormat"))->text();
            applyAsShown(dialog);
        });
        QVERIFY2(format.endsWith(QStringLiteral(
                     "\n書き出しが 2009/07/22 の途中で切れています。その前の日までを取り込めます")),
            qPrintable(format));
        QCOMPARE(
            seen.lines, QStringList({ "x|2009/07/20|新規|4000||||||||", "x|2009/07/21|新規|3000||||||||" }));
        QCOMPARE(
            shownTexts(MessageBox::takeCaptured()), QStringList { "2 日を追加し、0 日を置き換えました。" });
        QCOMPARE(backups(fixture).size(), backupsBefore.size() + 1);
        QVERIFY(Walk::days(fixture, 20090722).isEmpty());
    }
};

QTEST_MAIN(TestPhoneFormatsWindow)
#include "tst_window_phoneformats.moc"
