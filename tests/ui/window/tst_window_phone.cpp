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

// Chooses the path (a file or a folder), lets answer act on the preview once
// it is shown, and returns what the preview showed just before. The preview
// comes after the reading's progress, so it is looked for until it is there.
Seen importPhone(
    WindowFixture &fixture, const QString &path, const std::function<void(ImportDialog &)> &answer)
{
    Seen seen;
    FileDialog::setNextFileName(path);
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, fixture.window.get(), [&] {
        auto *dialog = fixture.window->findChild<ImportDialog *>();
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        see(*dialog, seen);
        answer(*dialog);
    });
    poll.start();
    fixture.window->findChild<QAction *>(QStringLiteral("actImportPhone"))->trigger();
    return seen;
}

QStringList backups(WindowFixture &fixture)
{
    return filesIn(QDir(fixture.folder()).filePath(QStringLiteral("backups")));
}

// The export of the tests: the 20th walked with the phone and the watch
// together (the watch counts more in the morning, the phone alone in the
// evening), the 21st with the watch, weighed in pounds on the 21st.
QByteArray walkedExport()
{
    return appleXml({ steps(Phone1, "2009-07-20 08:10:00 +0900", 4000, "2009-07-20 08:30:00 +0900"),
        steps(Watch, "2009-07-20 08:05:00 +0900", 4500, "2009-07-20 08:30:00 +0900"),
        steps(Phone1, "2009-07-20 19:00:00 +0900", 2000),
        steps(Watch, "2009-07-21 07:00:00 +0900", 3000), weight("2009-07-21 06:30:00 +0900", "144.5", "lb"),
        bodyFat("2009-07-21 06:30:00 +0900", "0.215") });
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

        bool cancelled = false;
        QTimer::singleShot(0, fixture.window.get(), [&] {
            if (auto *progress
                = fixture.window->findChild<QProgressDialog *>(QStringLiteral("dlgPhoneProgress"))) {
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
                cancelled = true;
            }
        });
        FileDialog::setNextFileName(path);
        fixture.window->findChild<QAction *>(QStringLiteral("actImportPhone"))->trigger();

        QVERIFY(cancelled);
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
