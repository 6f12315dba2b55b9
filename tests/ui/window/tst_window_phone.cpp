// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

// After the Qt headers, which the fixtures use without including them.
#include "files.h"
#include "importpreview.h"
#include "phoneexports.h"
#include "walklogsteps.h"

using namespace PhoneExports;

namespace {

const QString Phone1 = QStringLiteral("山田のiPhone");
const QString Watch = QStringLiteral("山田のApple Watch");

// Each line of the preview as its date and steps.
QStringList stepsShown(ImportDialog &dialog)
{
    Seen seen;
    see(dialog, seen);
    QStringList shown;
    for (const QString &line : std::as_const(seen.lines))
        shown.append(line.section(u'|', 1, 1) + u' ' + line.section(u'|', 3, 3));
    return shown;
}

QStringList itemsOf(const QListWidget &list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items.append(
            (list.item(row)->checkState() == Qt::Checked ? QStringLiteral("x ") : QStringLiteral("- "))
            + list.item(row)->text());
    return items;
}

// The export of the tests: the 20th walked with the phone and the watch
// together (the watch counts more in the morning, the phone alone in the
// evening), the 21st with the watch, weighed in pounds on the 21st.
QByteArray walkedExport()
{
    return appleXml({ steps(Phone1, "2009-07-20 08:10:00 +0900", 4000, "2009-07-20 08:30:00 +0900"),
        steps(Watch, "2009-07-20 08:05:00 +0900", 4500, "2009-07-20 08:30:00 +0900"),
        steps(Phone1, "2009-07-20 19:00:00 +0900", 2000), steps(Watch, "2009-07-21 07:00:00 +0900", 3000),
        weight("2009-07-21 06:30:00 +0900", "144.5", "lb"), bodyFat("2009-07-21 06:30:00 +0900", "0.215") });
}

} // namespace

// Bringing a phone's history in through the menu, the reading's progress and
// the import's preview.
class TestPhoneWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuCommandAfterTheCsvImport()
    {
        WindowFixture fixture;
        QVERIFY(fixture.openShown());
        QStringList actions;
        for (const QAction *action : fixture.find<QMenu>(QStringLiteral("menuFile"))->actions())
            actions.append(action->objectName());
        QCOMPARE(actions.indexOf(QStringLiteral("actImportPhone")),
            actions.indexOf(QStringLiteral("actImportCsv")) + 1);
        QCOMPARE(fixture.window->findChild<QAction *>(QStringLiteral("actImportPhone"))->text(),
            QStringLiteral("スマートフォンのデータを取り込む(&M)..."));
    }

    // The zip as the phone hands it out: the preview lists the sources and
    // counts each hour once; applying stores the days after a backup.
    void appleExportPreviewedAndApplied()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        fixture.writeDay(QDate(2009, 7, 20));
        QVERIFY(fixture.openShown());
        const QStringList backupsBefore = backups(fixture);
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("export.zip"));
        writeZip(path, { { QStringLiteral("apple_health_export/書き出したデータ.xml"), walkedExport() } });

        QStringList sourceItems;
        QString format;
        bool sourcesShown = false;
        const Seen seen = importPhone(fixture, path, [&](ImportDialog &dialog) {
            format = dialog.findChild<QLabel *>(QStringLiteral("lblImportFormat"))->text();
            sourcesShown
                = dialog.findChild<QGroupBox *>(QStringLiteral("grpImportSources"))->isVisibleTo(&dialog);
            const auto *sources = dialog.findChild<QComboBox *>(QStringLiteral("cmbImportSource"));
            for (int i = 0; i < sources->count(); ++i)
                sourceItems.append(sources->itemText(i));
            click(dialog, QStringLiteral("chkImportReplaceAll"));
            applyAsShown(dialog);
        });

        QVERIFY(seen.shown);
        QVERIFY(format.startsWith(QStringLiteral("Apple ヘルスケア の書き出し")));
        QVERIFY(sourcesShown);
        QCOMPARE(sourceItems,
            QStringList({ "記録元の優先順に1分ごとに合わせる", "山田のiPhone だけ (合計 6,000 歩)",
                "山田のApple Watch だけ (合計 7,500 歩)" }));
        QCOMPARE(seen.counts, QStringLiteral("新規 1　同一 0　相違 1　ロック 0　エラー 0"));
        QCOMPARE(seen.lines,
            QStringList({ "o|2009/07/20|相違|6500|65.5|21.3|雨の中を歩いた|8000|65.5|21.3|雨の中を歩いた|"
                          "歩数 8000 → 6500、目標達成率 80 → 65、歩行距離 5.2 → 4.225",
                "x|2009/07/21|新規|3000|65.5441|21.5||||||" }));
        QCOMPARE(
            shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、1 日を置き換えました。" });
        QCOMPARE(backups(fixture).size(), backupsBefore.size() + 1);
        QCOMPARE(Walk::days(fixture, 20090720).first().value("rcd_footstep"), QStringLiteral("6500"));
        const QHash<QString, QString> added = Walk::days(fixture, 20090721).first();
        QCOMPARE(added.value("rcd_footstep"), QStringLiteral("3000"));
        QCOMPARE(added.value("rcd_weight"), QStringLiteral("65.5441"));
        QCOMPARE(added.value("bfp"), QStringLiteral("21.5"));
    }

    // One source leaves nothing to choose, but the preview still says what
    // was found and how many steps it counted.
    void oneSourceShownWithItsTotal()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("export.xml"));
        writeFile(path,
            appleXml({ steps(Phone1, "2009-07-20 08:10:00 +0900", 1200),
                steps(Phone1, "2009-07-21 08:10:00 +0900", 1800) }));
        bool shown = false;
        QStringList items;
        bool choosable = true;
        importPhone(fixture, path, [&](ImportDialog &dialog) {
            shown = dialog.findChild<QGroupBox *>(QStringLiteral("grpImportSources"))->isVisibleTo(&dialog);
            const auto *sources = dialog.findChild<QComboBox *>(QStringLiteral("cmbImportSource"));
            for (int i = 0; i < sources->count(); ++i)
                items.append(sources->itemText(i));
            choosable = sources->isEnabled();
            dialog.reject();
        });
        QVERIFY(shown);
        QCOMPARE(items, QStringList { "山田のiPhone (合計 3,000 歩)" });
        QVERIFY(!choosable);
    }

    // A weighing on a day the export counted no steps for: a stored day
    // keeps its steps and takes the weight; a new day cannot be recorded.
    void weighingWithoutSteps()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        fixture.writeDay(QDate(2009, 7, 20));
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("export.xml"));
        writeFile(path,
            appleXml({ weight("2009-07-20 07:00:00 +0900", "63.2"),
                weight("2009-07-22 07:00:00 +0900", "63.4") }));

        const Seen seen = importPhone(fixture, path, [&](ImportDialog &dialog) {
            click(dialog, QStringLiteral("chkImportReplaceAll"));
            applyAsShown(dialog);
        });

        QCOMPARE(seen.counts, QStringLiteral("新規 0　同一 0　相違 1　ロック 0　エラー 1"));
        QCOMPARE(seen.lines.size(), 2);
        QVERIFY2(seen.lines.at(0).startsWith(
                     QStringLiteral("o|2009/07/20|相違|8000|63.2|21.3|雨の中を歩いた|8000|65.5|21.3|")),
            qPrintable(seen.lines.at(0)));
        QCOMPARE(seen.lines.at(1),
            QStringLiteral("-|2009/07/22|エラー|||||||||この日の歩数がありません。"
                           "体重と体脂肪率だけの日は、歩数を記録した日にだけ取り込めます"));
        QCOMPARE(
            shownTexts(MessageBox::takeCaptured()), QStringList { "0 日を追加し、1 日を置き換えました。" });
        const QHash<QString, QString> day = Walk::days(fixture, 20090720).first();
        QCOMPARE(day.value("rcd_footstep"), QStringLiteral("8000"));
        QCOMPARE(day.value("rcd_weight"), QStringLiteral("63.2"));
        QVERIFY(Walk::days(fixture, 20090722).isEmpty());
    }

    // One source chosen instead of the highest of each hour.
    void chosenSource_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("done");
        // The phone has no steps on the day of the weighing.
        QTest::newRow("the phone") << 1 << "6000"
                                   << "1 日を追加し、0 日を置き換えました。";
        QTest::newRow("the watch") << 2 << "4500"
                                   << "2 日を追加し、0 日を置き換えました。";
    }
    void chosenSource()
    {
        QFETCH(int, choice);
        QFETCH(QString, steps);
        QFETCH(QString, done);
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("export.xml"));
        writeFile(path, walkedExport());

        importPhone(fixture, path, [&](ImportDialog &dialog) {
            dialog.findChild<QComboBox *>(QStringLiteral("cmbImportSource"))->setCurrentIndex(choice);
            applyAsShown(dialog);
        });

        QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { done });
        QCOMPARE(Walk::days(fixture, 20090720).first().value("rcd_footstep"), steps);
    }

    // The export's last day (here its date of export, this computer's
    // today) was not over: its count is marked, and one lower than the
    // stored day is not ticked, not even with every differing day.
    void todayIsPartial_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("line");
        QTest::newRow("not stored") << -1 << "x|2009/07/26|新規|3000||||||||途中の値";
        QTest::newRow("stored higher")
            << 8000
            << "o|2009/07/26|相違|3000|65.5|21.3|雨の中を歩いた|8000|65.5|21.3|雨の中を歩いた|"
               "途中の値。歩数 8000 → 3000、目標達成率 80 → 30、歩行距離 5.2 → 1.95";
        QTest::newRow("stored lower")
            << 2000
            << "x|2009/07/26|相違|3000|65.5|21.3|雨の中を歩いた|2000|65.5|21.3|雨の中を歩いた|"
               "途中の値。歩数 2000 → 3000、目標達成率 20 → 30、歩行距離 1.3 → 1.95";
    }
    void todayIsPartial()
    {
        QFETCH(int, stored);
        QFETCH(QString, line);
        WindowFixture fixture;
        fixture.writeProfile();
        if (stored >= 0) {
            fixture.writeDay(fixture.clock.now().date());
            fixture.execute(
                QStringLiteral("update \"velmoro:zkrecord\" set rcd_footstep=%1, footstep_rate=%2, "
                               "rcd_km=%3")
                    .arg(stored)
                    .arg(stored * 100)
                    .arg(stored * 65 / 10));
        }
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("today.xml"));
        writeFile(path, appleXml({ steps(Phone1, "2009-07-26 08:00:00 +0900", 3000) }));

        Seen ticked;
        importPhone(fixture, path, [&](ImportDialog &dialog) {
            click(dialog, QStringLiteral("chkImportReplaceAll"));
            see(dialog, ticked);
            dialog.reject();
        });
        QCOMPARE(ticked.lines, QStringList { line });
    }

    // The sources in their order, watch first: moved, left out, or one
    // chosen alone; the days and the merged total follow each change.
    void sourcesOrdered()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("export.xml"));
        writeFile(path, walkedExport());

        QStringList items;
        QStringList merged;
        QList<QStringList> days;
        bool listEnabledAlone = true;
        importPhone(fixture, path, [&](ImportDialog &dialog) {
            auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstImportSources"));
            const auto *total = dialog.findChild<QLabel *>(QStringLiteral("lblImportMerged"));
            items = itemsOf(*list);
            merged.append(total->text());
            days.append(stepsShown(dialog));
            // The phone first: its minutes count, the watch fills the five
            // minutes before it (4500 over 25 minutes, 900).
            list->setCurrentRow(1);
            click(dialog, QStringLiteral("btnImportSourceUp"));
            items += itemsOf(*list);
            merged.append(total->text());
            days.append(stepsShown(dialog));
            // The watch left out.
            list->item(1)->setCheckState(Qt::Unchecked);
            merged.append(total->text());
            days.append(stepsShown(dialog));
            dialog.findChild<QComboBox *>(QStringLiteral("cmbImportSource"))->setCurrentIndex(2);
            listEnabledAlone = list->isEnabled();
            days.append(stepsShown(dialog));
            dialog.reject();
        });

        QCOMPARE(items,
            QStringList({ "x 山田のApple Watch (合計 7,500 歩)", "x 山田のiPhone (合計 6,000 歩)",
                "x 山田のiPhone (合計 6,000 歩)", "x 山田のApple Watch (合計 7,500 歩)" }));
        QCOMPARE(merged,
            QStringList(
                { "数える歩数の合計 9,500 歩", "数える歩数の合計 9,900 歩", "数える歩数の合計 6,000 歩" }));
        QCOMPARE(days,
            QList<QStringList>(
                { { "2009/07/20 6500", "2009/07/21 3000" }, { "2009/07/20 6900", "2009/07/21 3000" },
                    { "2009/07/20 6000", "2009/07/21 " }, { "2009/07/20 4500", "2009/07/21 3000" } }));
        QVERIFY(!listEnabledAlone);
    }

    // Fitbit's UTC minutes on the days of the profile's zone; another zone
    // chosen in the preview puts them on its days.
    void fitbitZoneChosen()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("fitbit.zip"));
        writeZip(path,
            { { QStringLiteral("Fitbit/Your Profile/Profile.csv"),
                  "id,full_name,timezone\nABC123,Taro Yamada,Australia/Melbourne\n" },
                { QStringLiteral("Fitbit/Global Export Data/steps-2009-07-20.json"),
                    "[{\"dateTime\":\"07/20/09 13:59:00\",\"value\":\"10\"},"
                    "{\"dateTime\":\"07/20/09 14:00:00\",\"value\":\"20\"}]" } });

        QStringList zones;
        QString used;
        QList<QStringList> days;
        importPhone(fixture, path, [&](ImportDialog &dialog) {
            const auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblImportZone"));
            auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cmbImportZone"));
            QVERIFY(label->isVisibleTo(&dialog));
            zones.append(label->text());
            used = box->currentText();
            QCOMPARE(box->itemText(0), used);
            QVERIFY(box->findText(QStringLiteral("Europe/London")) >= 0);
            days.append(stepsShown(dialog));
            box->setCurrentIndex(box->findText(QStringLiteral("Asia/Tokyo")));
            zones.append(label->text());
            days.append(stepsShown(dialog));
            dialog.reject();
        });

        QCOMPARE(used, QStringLiteral("Australia/Melbourne"));
        QCOMPARE(zones,
            QStringList(
                { "UTC の時刻を書き出しのプロフィールの時間帯 Australia/Melbourne の日付に分けています(&Z)",
                    "UTC の時刻を時間帯 Asia/Tokyo の日付に分けています(&Z)" }));
        // 13:59 UTC is 23:59 in Melbourne's winter, 22:59 in Tokyo.
        QCOMPARE(days, QList<QStringList>({ { "2009/07/20 10", "2009/07/21 20" }, { "2009/07/20 30" } }));
    }

    // The export's last day, whose count may be partial, is that of the
    // zone chosen: in Melbourne the 21st, in Tokyo the 20th.
    void partialDayFollowsTheZone()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("fitbit.zip"));
        writeZip(path,
            { { QStringLiteral("Fitbit/Your Profile/Profile.csv"),
                  "id,full_name,timezone\nABC123,Taro Yamada,Australia/Melbourne\n" },
                { QStringLiteral("Fitbit/Global Export Data/steps-2009-07-20.json"),
                    "[{\"dateTime\":\"07/20/09 13:59:00\",\"value\":\"10\"},"
                    "{\"dateTime\":\"07/20/09 14:00:00\",\"value\":\"20\"}]" } });

        QList<QStringList> lines;
        importPhone(fixture, path, [&](ImportDialog &dialog) {
            Seen seen;
            see(dialog, seen);
            lines.append(seen.lines);
            auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cmbImportZone"));
            box->setCurrentIndex(box->findText(QStringLiteral("Asia/Tokyo")));
            see(dialog, seen);
            lines.append(seen.lines);
            dialog.reject();
        });
        QCOMPARE(lines,
            QList<QStringList>({ { "x|2009/07/20|新規|10||||||||", "x|2009/07/21|新規|20||||||||途中の値" },
                { "x|2009/07/20|新規|30||||||||途中の値" } }));
    }

    // Records that do not read are counted and the first few named with
    // their lines; records that came twice are said too. An Apple export
    // says nothing of a zone.
    void skippedShown()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("export.xml"));
        QStringList records { steps(Phone1, "2009-07-20 08:00:00 +0900", 100),
            steps(Phone1, "2009-07-20 08:00:00 +0900", 100) };
        for (int i = 0; i < 7; ++i)
            records.append(steps(Phone1, QStringLiteral("2009-07-2%1").arg(i), 10));
        writeFile(path, appleXml(records));

        QString skipped;
        bool zoneShown = true;
        importPhone(fixture, path, [&](ImportDialog &dialog) {
            const auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblImportSkipped"));
            skipped = label->isVisibleTo(&dialog) ? label->text() : QString();
            zoneShown = dialog.findChild<QLabel *>(QStringLiteral("lblImportZone"))->isVisibleTo(&dialog);
            dialog.reject();
        });

        QStringList expected { "読めない記録 7 件を飛ばし、残りを読みました:" };
        for (int i = 0; i < 5; ++i)
            expected.append(QStringLiteral("'%1' の %2 行目: 開始日時 '2009-07-2%3' を読めません")
                                .arg(QDir::toNativeSeparators(path))
                                .arg(19 + i)
                                .arg(i));
        expected += QStringList { "ほか 2 件", "同じ記録が重複していました (1 件)" };
        QCOMPARE(skipped.split(u'\n'), expected);
        QVERIFY(!zoneShown);
    }

    // The export's last day is its latest record's when it gives no date of
    // export, also before this computer's today: marked, and not ticked
    // when it would lower the stored day.
    void lastDayOfTheExportIsPartial()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        fixture.writeDay(QDate(2009, 7, 24));
        QVERIFY(fixture.openShown());
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("export.xml"));
        writeFile(path,
            "<HealthData>\n" + steps(Phone1, "2009-07-23 08:00:00 +0900", 5000).toUtf8()
                + steps(Phone1, "2009-07-24 08:00:00 +0900", 3000).toUtf8() + "</HealthData>\n");

        Seen seen;
        importPhone(fixture, path, [&](ImportDialog &dialog) {
            click(dialog, QStringLiteral("chkImportReplaceAll"));
            see(dialog, seen);
            dialog.reject();
        });
        QCOMPARE(seen.lines.size(), 2);
        QVERIFY2(seen.lines.at(0).startsWith(QStringLiteral("x|2009/07/23|新規|5000|")),
            qPrintable(seen.lines.at(0)));
        QVERIFY2(seen.lines.at(1).startsWith(QStringLiteral("o|2009/07/24|相違|3000|")),
            qPrintable(seen.lines.at(1)));
        QVERIFY2(seen.lines.at(1).contains(QStringLiteral("|途中の値。")), qPrintable(seen.lines.at(1)));
    }

    // Cancelled while the archive is read: no preview, nothing written, no
    // backup.
    void cancelWhileReading()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QStringList backupsBefore = backups(fixture);
        const QString path = QDir(fixture.folder()).filePath(QStringLiteral("export.zip"));
        writeZip(path, { { QStringLiteral("export.xml"), walkedExport() } });

        QVERIFY(importPhoneStopped(fixture, path));
        QVERIFY(!fixture.window->findChild<ImportDialog *>());
        QVERIFY(MessageBox::takeCaptured().isEmpty());
        QVERIFY(Walk::rows(fixture, Schema::DailyTable).isEmpty());
        QCOMPARE(backups(fixture), backupsBefore);
    }

    // A folder unpacked from an archive; a file that is no export is
    // refused with its name, and nothing is written.
    void folderAndRefusal()
    {
        WindowFixture fixture;
        fixture.writeProfile();
        QVERIFY(fixture.openShown());
        const QString folder = QDir(fixture.folder()).filePath(QStringLiteral("DI_CONNECT"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(QDir(folder).filePath(QStringLiteral("UDSFile_1.json")),
            "[{\"calendarDate\":\"2009-07-22\",\"totalSteps\":7100}]");
        const Seen seen = importPhone(fixture, folder, applyAsShown);
        // The export's only day is its last, and may be partial.
        QCOMPARE(seen.lines, QStringList { "x|2009/07/22|新規|7100||||||||途中の値" });
        QCOMPARE(
            shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、0 日を置き換えました。" });

        const QStringList backupsBefore = backups(fixture);
        const QString notes = QDir(fixture.folder()).filePath(QStringLiteral("notes.txt"));
        writeFile(notes, "買い物\n");
        FileDialog::setNextFileName(notes);
        fixture.window->findChild<QAction *>(QStringLiteral("actImportPhone"))->trigger();
        const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, QMessageBox::Critical);
        QVERIFY2(
            shown.first().text.startsWith(QStringLiteral("'%1' はスマートフォンの書き出しとして読めません")
                                              .arg(QDir::toNativeSeparators(notes))),
            qPrintable(shown.first().text));
        QCOMPARE(Walk::rows(fixture, Schema::DailyTable).size(), 1);
        QCOMPARE(backups(fixture), backupsBefore);
    }
};

QTEST_MAIN(TestPhoneWindow)
#include "tst_window_phone.moc"
