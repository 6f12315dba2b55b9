// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ownexport.h"
#include "output/csvexport.h"
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

// After the Qt headers, which the fixtures use without including them.
#include "importpreview.h"
#include "walklogsteps.h"

namespace {

// Chooses the file in the open dialog, lets answer act on the preview once it
// is shown, and returns what the preview showed just before.
Seen importFile(
    WindowFixture &fixture, const QString &path, const std::function<void(ImportDialog &)> &answer)
{
    Seen seen;
    FileDialog::setNextFileName(path);
    QTimer::singleShot(0, fixture.window.get(), [&] {
        auto *dialog = fixture.window->findChild<ImportDialog *>();
        if (!dialog)
            return;
        see(*dialog, seen);
        answer(*dialog);
    });
    fixture.window->findChild<QAction *>(QStringLiteral("actImportCsv"))->trigger();
    return seen;
}

// The fixture's days as the day entry makes them: the BMI of 65.5 kg at
// 170.5 cm.
const QString EnteredBmi = QStringLiteral("update \"velmoro:zkrecord\" set bmi=225316 where bmi is not null");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QByteArray exportHistory(WindowFixture &fixture, const QString &name)
{
    const QString path = QDir(fixture.folder()).filePath(name);
    FileDialog::setNextFileName(path);
    QTest::mouseClick(fixture.find<QPushButton>(QStringLiteral("Button11")), Qt::LeftButton);
    return readFile(path);
}

QList<QStringList> dayRows(WindowFixture &fixture)
{
    QList<QStringList> rows = Walk::rows(fixture, Schema::DailyTable);
    std::sort(
        rows.begin(), rows.end(), [](const QStringList &a, const QStringList &b) { return a[2] < b[2]; });
    return rows;
}

int historyRows(WindowFixture &fixture)
{
    return fixture.find<QTableView>(QStringLiteral("dbgWalkRecord"))->model()->rowCount();
}

} // namespace

// Importing days through the menu, the open dialog and the real preview.
class TestImportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuCommandBeforeQuit();
    void ownExportRoundTrip();
    void daysOfALaterChallengeStoredAlreadyMoveTheProfile();
    void derivedValueBeyondTheDayEntryIsAnError();
    void dayFirstDatesAfterTheOrderIsChosen();
    void brokenQuotingRefusesTheFile();
    void phoneExportWithByteOrderMarkAndTimes();
    void semicolonsWithDecimalCommaAndChosenColumns();
    void everyErrorReasonIsShownAndSkipped();
    void storedDayThatDoesNotReadIsAnError_data();
    void storedDayThatDoesNotReadIsAnError();
    void lockedDaysCannotBeTicked();
    void conflictKeptAndReplaced();
    void comparesWithTheDayAsLastEntered();
    void failureWhileApplyingChangesNothing();
    void cancelChangesNothing();
    void unreadableFileShowsTheError();
};

void TestImportWindow::menuCommandBeforeQuit()
{
    WindowFixture fixture;
    QVERIFY(fixture.openShown());
    auto *menu = fixture.find<QMenu>(QStringLiteral("menuFile"));
    QVERIFY(menu);
    QStringList actions;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            actions.append(action->objectName());
    }
    // After the backup commands, before the charts' and the report's files.
    QCOMPARE(
        actions.indexOf(QStringLiteral("actImportCsv")), actions.indexOf(QStringLiteral("actRestore")) + 1);
    QCOMPARE(actions.last(), QStringLiteral("actQuit"));
    QCOMPARE(fixture.window->findChild<QAction *>(QStringLiteral("actImportCsv"))->text(),
        QStringLiteral("CSVを取り込む(&I)..."));
}

void TestImportWindow::ownExportRoundTrip()
{
    // Two challenges; notes with a comma, quotes, a line break and Japanese;
    // days without weight and body fat.
    WindowFixture source;
    source.writeProfile({ { "cha_count", qint64(2) } });
    for (int day = 18; day <= 22; ++day) {
        source.writeDay(QDate(2009, 7, day));
        source.execute(QStringLiteral("update \"velmoro:zkrecord\" set rcd_youbi='%1' where rcd_dateInt=%2")
                           .arg(Values::weekdayText(QDate(2009, 7, day)))
                           .arg(20090700 + day));
    }
    source.execute(
        QStringLiteral("update \"velmoro:zkrecord\" set diary='カンマ, \"引用\" と' || char(13) || "
                       "char(10) || '改行', rcd_weight=NULL, bmi=NULL, bfp=NULL where rcd_dateInt=20090718"));
    source.execute(QStringLiteral("update \"velmoro:zkrecord\" set bfp=NULL, diary='全角　空白' "
                                  "where rcd_dateInt=20090719"));
    source.execute(QStringLiteral(
        "update \"velmoro:zkrecord\" set cha_count=2, rcd_footstep=12345, footstep_rate=1234500, "
        "rcd_km=80242, diary='', rcd_date_time='2009-07-21T00:00:00.000' "
        "where rcd_dateInt>=20090721"));
    source.execute(EnteredBmi);
    QVERIFY(source.openShown());
    const QByteArray exported = exportHistory(source, QStringLiteral("history.txt"));
    QVERIFY(exported.startsWith(CsvExport::encode(OwnExport::headerLine())));

    WindowFixture target;
    QVERIFY(target.openShown());
    const QString path = writeFile(target, QStringLiteral("history.txt"), exported);
    const Seen seen = importFile(target, path, applyAsShown);

    QVERIFY(seen.shown);
    QCOMPARE(seen.counts, QStringLiteral("新規 5　同一 0　相違 0　ロック 0　エラー 0"));
    QCOMPARE(seen.lines.first(), QStringLiteral("x|2009/07/18|新規|8000|||カンマ, \"引用\" と\r\n改行|||||"));
    // The new database's profile is at challenge 1; the file's days reach 2.
    QCOMPARE(seen.challenge,
        QStringLiteral("ファイルの日は挑戦 2 回目まであります。取り込むと挑戦回数を 1 から 2 にします。"));
    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("CSVファイル (*.csv *.txt)"));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()),
        QStringList { "5 日を追加し、0 日を置き換えました。挑戦回数を 2 にしました。" });
    QCOMPARE(dayRows(target), dayRows(source));
    QCOMPARE(historyRows(target), 5);
    QCOMPARE(target.text(QStringLiteral("dbeChacount")), QStringLiteral("2"));

    QCOMPARE(exportHistory(target, QStringLiteral("again.txt")), exported);

    // The same file again: every day is already there; the days of challenge
    // 1 lie before the profile's challenge, so the window would not change them.
    const Seen again = importFile(target, path, [](ImportDialog &dialog) { dialog.reject(); });
    QCOMPARE(again.counts, QStringLiteral("新規 0　同一 2　相違 0　ロック 3　エラー 0"));
    QVERIFY(again.challenge.isEmpty());
    QVERIFY(!again.applyEnabled);
}

void TestImportWindow::daysOfALaterChallengeStoredAlreadyMoveTheProfile()
{
    // Days of challenge 2 stored while the profile stayed at 1: nothing is
    // locked, and applying moves the profile on with no day to write.
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 20));
    fixture.execute(QStringLiteral("update \"velmoro:zkrecord\" set cha_count=2, rcd_youbi='月'"));
    fixture.execute(EnteredBmi);
    QVERIFY(fixture.openShown());
    const QByteArray exported = exportHistory(fixture, QStringLiteral("history.txt"));
    const QString path = writeFile(fixture, QStringLiteral("again.txt"), exported);

    const Seen seen = importFile(fixture, path, applyAsShown);

    QCOMPARE(seen.counts, QStringLiteral("新規 0　同一 1　相違 0　ロック 0　エラー 0"));
    QVERIFY(seen.applyEnabled);
    QVERIFY(!seen.challenge.isEmpty());
    QCOMPARE(shownTexts(MessageBox::takeCaptured()),
        QStringList { "0 日を追加し、0 日を置き換えました。挑戦回数を 2 にしました。" });
    QCOMPARE(fixture.text(QStringLiteral("dbeChacount")), QStringLiteral("2"));
}

void TestImportWindow::derivedValueBeyondTheDayEntryIsAnError()
{
    WindowFixture source;
    source.writeProfile();
    source.writeDay(QDate(2009, 7, 20));
    source.execute(QStringLiteral("update \"velmoro:zkrecord\" set rcd_youbi='月'"));
    source.execute(EnteredBmi);
    QVERIFY(source.openShown());
    QByteArray exported = exportHistory(source, QStringLiteral("history.txt"));
    QVERIFY(exported.contains(",5.2,"));
    exported.replace(",5.2,", ",900000000000000,");

    WindowFixture target;
    target.writeProfile();
    QVERIFY(target.openShown());
    const QString path = writeFile(target, QStringLiteral("changed.txt"), exported);
    const Seen seen = importFile(target, path, [](ImportDialog &dialog) { dialog.reject(); });

    QCOMPARE(seen.counts, QStringLiteral("新規 0　同一 0　相違 0　ロック 0　エラー 1"));
    QCOMPARE(seen.lines,
        QStringList { errorLine("2009/07/20", "歩行距離 '900000000000000' が計算した値 5.2 と合いません") });
}

void TestImportWindow::dayFirstDatesAfterTheOrderIsChosen()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    // Steps as some phones write them, with a zero fraction.
    const QString path = writeFile(fixture, QStringLiteral("steps.csv"), "Date,Steps\n12/07/2009,5000.0\n");

    Seen before;
    Seen after;
    QString tabbedTo;
    importFile(fixture, path, [&](ImportDialog &dialog) {
        see(dialog, before);
        // The order is reached by the keys right after the columns: the next
        // in the focus chain that Tab would stop at.
        QWidget *next = dialog.findChild<QComboBox *>(QStringLiteral("cmbImportDiary"))->nextInFocusChain();
        while (next
            && !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(&dialog) && next->isEnabled()))
            next = next->nextInFocusChain();
        tabbedTo = next ? next->objectName() : QString();
        dialog.findChild<QComboBox *>(QStringLiteral("cmbImportDateOrder"))->setCurrentIndex(1);
        see(dialog, after);
        applyAsShown(dialog);
    });

    QCOMPARE(
        before.counts, QStringLiteral("日付が日/月/年か月/日/年か分かりません。日付の順を選んでください"));
    QVERIFY(!before.applyEnabled);
    QCOMPARE(tabbedTo, QStringLiteral("cmbImportDateOrder"));
    QCOMPARE(after.lines, QStringList { "x|2009/07/12|新規|5000||||||||" });
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、0 日を置き換えました。" });
    QCOMPARE(Walk::days(fixture, 20090712).first().value("rcd_footstep"), QStringLiteral("5000"));
}

void TestImportWindow::brokenQuotingRefusesTheFile()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    const QString path = writeFile(fixture, QStringLiteral("notes.csv"),
        "Date,Steps,Note\n2009-07-20,5000,\"rain\n2009-07-21,5000,sun\n2009-07-22,5000,sun\n");

    FileDialog::setNextFileName(path);
    fixture.window->findChild<QAction *>(QStringLiteral("actImportCsv"))->trigger();

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text,
        QStringLiteral("'%1' を読めません: 2 行目で始まる引用符 (\") が閉じられていません.")
            .arg(QDir::toNativeSeparators(path)));
    QVERIFY(Walk::rows(fixture, Schema::DailyTable).isEmpty());
}

void TestImportWindow::phoneExportWithByteOrderMarkAndTimes()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    const QString path = writeFile(fixture, QStringLiteral("steps.csv"),
        QByteArray("\xEF\xBB\xBF"
                   "Date,Step count,Distance (km),Weight (kg),Body fat (%),Notes\r\n"
                   "2009-07-24 07:10:00,3000,2.1,,,\r\n"
                   "2009-07-24 18:45:00,\"4,500\",3.2,64.8,20.1,夕方の散歩\r\n"
                   "2009-07-25 09:00:00,8000,5.6,,,\"朝, 公園\"\r\n"));

    const Seen seen = importFile(fixture, path, applyAsShown);

    QCOMPARE(seen.counts, QStringLiteral("新規 2　同一 0　相違 0　ロック 0　エラー 0"));
    QCOMPARE(seen.lines,
        (QStringList {
            "x|2009/07/24|新規|7500|64.8|20.1|夕方の散歩|||||", "x|2009/07/25|新規|8000|||朝, 公園|||||" }));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "2 日を追加し、0 日を置き換えました。" });
    const QList<QHash<QString, QString>> first = Walk::days(fixture, 20090724);
    QCOMPARE(first.size(), 1);
    const QHash<QString, QString> expected {
        { "cha_count", "1" },
        { "rcd_date", "2009/07/24" },
        { "rcd_dateInt", "20090724" },
        { "rcd_youbi", "金" },
        { "rcd_ym", "2009/07" },
        { "rcd_footstep", "7500" },
        { "tgt_footstep", "10000" },
        { "footstep_rate", "75" },
        { "rcd_pace", "65" },
        { "rcd_km", "4.875" },
        { "rcd_heigh", "170.5" },
        { "rcd_weight", "64.8" },
        { "bmi", "22.2908" },
        { "bfp", "20.1" },
        { "rcd_age", "39" },
        { "diary", "夕方の散歩" },
        { "rcd_date_time", "2009/07/26 9:30:00" },
    };
    QCOMPARE(first.first(), expected);
    const QList<QHash<QString, QString>> second = Walk::days(fixture, 20090725);
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.first().value("rcd_weight"), QString());
    QCOMPARE(second.first().value("diary"), QStringLiteral("朝, 公園"));
    // The walk follows at once.
    QCOMPARE(historyRows(fixture), 2);
    QCOMPARE(fixture.text(QStringLiteral("edtNowKMSum")), QStringLiteral("10.075"));
}

void TestImportWindow::semicolonsWithDecimalCommaAndChosenColumns()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    const QString path = writeFile(fixture, QStringLiteral("export.csv"),
        QByteArray("Datum;Schritte;Gewicht;Fett\n2009.07.25;6500;65,5;21,3\n"));

    Seen before;
    importFile(fixture, path, [&before](ImportDialog &dialog) {
        // No name is known: the preview asks for the date column first.
        see(dialog, before);
        dialog.findChild<QComboBox *>(QStringLiteral("cmbImportDate"))->setCurrentIndex(1);
        dialog.findChild<QComboBox *>(QStringLiteral("cmbImportSteps"))->setCurrentIndex(2);
        dialog.findChild<QComboBox *>(QStringLiteral("cmbImportWeight"))->setCurrentIndex(3);
        dialog.findChild<QComboBox *>(QStringLiteral("cmbImportBfp"))->setCurrentIndex(4);
        Seen after;
        see(dialog, after);
        if (after.lines == QStringList { "x|2009/07/25|新規|6500|65.5|21.3||||||" })
            applyAsShown(dialog);
        else
            dialog.reject();
    });

    QCOMPARE(before.counts, QStringLiteral("日付の列を選んでください"));
    QVERIFY(before.lines.isEmpty());
    QVERIFY(!before.applyEnabled);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、0 日を置き換えました。" });
    const QList<QHash<QString, QString>> days = Walk::days(fixture, 20090725);
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.first().value("rcd_weight"), QStringLiteral("65.5"));
    QCOMPARE(days.first().value("bfp"), QStringLiteral("21.3"));
}

void TestImportWindow::everyErrorReasonIsShownAndSkipped()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    const QString path = writeFile(fixture, QStringLiteral("errors.csv"),
        QStringLiteral("日付,歩数,体重\r\n"
                       "2009/07/20,5000,65\r\n"
                       "2009/02/30,5000,65\r\n"
                       "2009/07/21,abc,65\r\n"
                       "2009/07/22,30000000,65\r\n"
                       "2009/07/23,7100,58,3\r\n"
                       "2009/07/27,5000,65\r\n")
            .toUtf8());

    const Seen seen = importFile(fixture, path, applyAsShown);

    QCOMPARE(seen.counts, QStringLiteral("新規 1　同一 0　相違 0　ロック 0　エラー 5"));
    QCOMPARE(seen.lines,
        (QStringList {
            "x|2009/07/20|新規|5000|65|||||||",
            errorLine("2009/07/21", "'abc' は整数ではありません"),
            errorLine("2009/07/22", "歩数が大きすぎます"),
            errorLine("2009/07/23", "列の数が見出しと違います (見出しは 3 列、この行は 4 列)"),
            errorLine("2009/07/27", "未来の日付です"),
            errorLine("2009/02/30", "'2009/02/30' は日付ではありません"),
        }));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、0 日を置き換えました。" });
    QCOMPARE(Walk::rows(fixture, Schema::DailyTable).size(), 1);
}

void TestImportWindow::storedDayThatDoesNotReadIsAnError_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no steps") << "rcd_footstep=NULL"
                              << "登録済みの行を読めません: '' は整数ではありません";
    QTest::newRow("a stride beyond 32 bits") << "rcd_pace=5000000000"
                                             << "登録済みの行を読めません: '5000000000' は整数ではありません";
    QTest::newRow("no distance") << "rcd_km=NULL"
                                 << "登録済みの行を読めません: '' は浮動小数点数ではありません";
}

void TestImportWindow::storedDayThatDoesNotReadIsAnError()
{
    // Left so by another program: the day is not compared or replaced, and
    // the other days come in.
    QFETCH(QString, change);
    QFETCH(QString, reason);
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 20));
    fixture.execute(QStringLiteral("update \"velmoro:zkrecord\" set %1").arg(change));
    QVERIFY(fixture.openShown());
    MessageBox::takeCaptured();
    const QList<QStringList> before = dayRows(fixture);
    const QString path
        = writeFile(fixture, QStringLiteral("steps.csv"), "Date,Steps\n2009-07-20,5000\n2009-07-21,6000\n");

    const Seen seen = importFile(fixture, path, applyAsShown);

    // The day shows what the file brings; nothing stored stands beside it.
    QCOMPARE(seen.lines,
        (QStringList { "-|2009/07/20|エラー|5000||||||||" + reason, "x|2009/07/21|新規|6000||||||||" }));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、0 日を置き換えました。" });
    const QList<QStringList> after = dayRows(fixture);
    QCOMPARE(after.size(), 2);
    QCOMPARE(after.first(), before.first());
}

void TestImportWindow::lockedDaysCannotBeTicked()
{
    WindowFixture fixture;
    fixture.writeProfile({ { "cha_count", qint64(2) } });
    fixture.writeDay(QDate(2009, 7, 20));
    QVERIFY(fixture.openShown());
    const QList<QStringList> before = dayRows(fixture);
    const QString path
        = writeFile(fixture, QStringLiteral("steps.csv"), "Date,Steps\n2009-07-20,9000\n2009-07-21,5000\n");

    const Seen seen = importFile(fixture, path, [](ImportDialog &dialog) {
        // The switch ticks differing days only.
        QTest::mouseClick(
            dialog.findChild<QCheckBox *>(QStringLiteral("chkImportReplaceAll")), Qt::LeftButton);
        applyAsShown(dialog);
    });

    QCOMPARE(seen.lines,
        (QStringList { "-|2009/07/20|ロック|9000|65.5|21.3|雨の中を歩いた|8000|65.5|21.3|雨の中を歩いた|",
            "x|2009/07/21|新規|5000||||||||" }));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、0 日を置き換えました。" });
    const QList<QStringList> after = dayRows(fixture);
    QCOMPARE(after.size(), 2);
    QCOMPARE(after.first(), before.first());
    QCOMPARE(Walk::days(fixture, 20090721).first().value("cha_count"), QStringLiteral("2"));
}

void TestImportWindow::conflictKeptAndReplaced()
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 20));
    fixture.writeDay(QDate(2009, 7, 21));
    QVERIFY(fixture.openShown());
    const QHash<QString, QString> kept = Walk::days(fixture, 20090721).first();
    const QString path
        = writeFile(fixture, QStringLiteral("steps.csv"), "Date,Steps\n2009-07-20,9000\n2009-07-21,9100\n");

    Seen ticked;
    const Seen seen = importFile(fixture, path, [&ticked](ImportDialog &dialog) {
        QTest::mouseClick(
            dialog.findChild<QCheckBox *>(QStringLiteral("chkImportReplaceAll")), Qt::LeftButton);
        see(dialog, ticked);
        // The user keeps the second day as it is stored.
        dialog.findChild<QTableWidget *>(QStringLiteral("tblImportPreview"))
            ->item(1, 0)
            ->setCheckState(Qt::Unchecked);
        applyAsShown(dialog);
    });

    QCOMPARE(seen.counts, QStringLiteral("新規 0　同一 0　相違 2　ロック 0　エラー 0"));
    QCOMPARE(seen.lines.first(),
        QStringLiteral("o|2009/07/20|相違|9000|65.5|21.3|雨の中を歩いた|8000|65.5|21.3|雨の中を歩いた|"
                       "歩数 8000 → 9000、目標達成率 80 → 90、歩行距離 5.2 → 5.85"));
    QVERIFY(!seen.applyEnabled);
    QVERIFY(ticked.lines.at(0).startsWith(u'x') && ticked.lines.at(1).startsWith(u'x'));
    QCOMPARE(seen.marked, (QList<int> { 3, 7 }));
    QVERIFY(ticked.applyEnabled);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "0 日を追加し、1 日を置き換えました。" });

    // Replaced as a day entry replaces it: today's profile, weight and note kept.
    const QHash<QString, QString> replaced = Walk::days(fixture, 20090720).first();
    QCOMPARE(replaced.value("rcd_footstep"), QStringLiteral("9000"));
    QCOMPARE(replaced.value("rcd_km"), QStringLiteral("5.85"));
    QCOMPARE(replaced.value("footstep_rate"), QStringLiteral("90"));
    QCOMPARE(replaced.value("rcd_weight"), QStringLiteral("65.5"));
    QCOMPARE(replaced.value("diary"), QStringLiteral("雨の中を歩いた"));
    QCOMPARE(replaced.value("rcd_date_time"), QStringLiteral("2009/07/26 9:30:00"));
    QCOMPARE(Walk::days(fixture, 20090721).first(), kept);
}

void TestImportWindow::comparesWithTheDayAsLastEntered()
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 20));
    QVERIFY(fixture.openShown());
    // The day's 8000 steps corrected through the day entry.
    Walk::clickDate(fixture, QDate(2009, 7, 20));
    Walk::type(fixture, "edtRFootstep", "9000");
    Walk::type(fixture, "edtRWeight", "65.5");
    Walk::type(fixture, "edtRBFP", "21.3");
    Walk::click(fixture, "btnWalkRecord");
    QCOMPARE(Walk::days(fixture, 20090720).first().value("rcd_footstep"), QStringLiteral("9000"));

    const QString path = writeFile(fixture, QStringLiteral("steps.csv"), "Date,Steps\n2009-07-20,9000\n");
    const Seen seen = importFile(fixture, path, [](ImportDialog &dialog) { dialog.reject(); });
    QCOMPARE(seen.counts, QStringLiteral("新規 0　同一 1　相違 0　ロック 0　エラー 0"));
}

void TestImportWindow::failureWhileApplyingChangesNothing()
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 20));
    fixture.execute(
        QStringLiteral("create trigger refuse before insert on \"velmoro:zkrecord\" "
                       "when new.rcd_dateInt = 20090722 begin select raise(abort, 'refused'); end"));
    QVERIFY(fixture.openShown());
    const QList<QStringList> before = dayRows(fixture);
    const QString path = writeFile(fixture, QStringLiteral("steps.csv"),
        "Date,Steps\n2009-07-20,9000\n2009-07-21,5000\n2009-07-22,5000\n2009-07-23,5000\n");

    importFile(fixture, path, [](ImportDialog &dialog) {
        QTest::mouseClick(
            dialog.findChild<QCheckBox *>(QStringLiteral("chkImportReplaceAll")), Qt::LeftButton);
        applyAsShown(dialog);
    });

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QVERIFY2(shown.first().text.contains(QStringLiteral("refused")), qPrintable(shown.first().text));
    QCOMPARE(dayRows(fixture), before);
    QCOMPARE(historyRows(fixture), 1);

    // Nothing of the failed import lingers to be written with the next one.
    const QString one = writeFile(fixture, QStringLiteral("one.csv"), "Date,Steps\n2009-07-23,5000\n");
    importFile(fixture, one, applyAsShown);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、0 日を置き換えました。" });
    const QList<QStringList> after = dayRows(fixture);
    QCOMPARE(after.size(), 2);
    QCOMPARE(after.first(), before.first());
    QCOMPARE(after.last().at(2), QStringLiteral("20090723"));
}

void TestImportWindow::cancelChangesNothing()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    const QString path = writeFile(fixture, QStringLiteral("steps.csv"), "Date,Steps\n2009-07-21,5000\n");

    const Seen seen = importFile(
        fixture, path, [](ImportDialog &dialog) { click(dialog, QStringLiteral("btnImportCancel")); });
    QVERIFY(seen.shown);
    QVERIFY(seen.applyEnabled);

    FileDialog::setNextFileName(QString());
    fixture.window->findChild<QAction *>(QStringLiteral("actImportCsv"))->trigger();

    QVERIFY(MessageBox::takeCaptured().isEmpty());
    QVERIFY(Walk::rows(fixture, Schema::DailyTable).isEmpty());
    QVERIFY(!fixture.window->findChild<ImportDialog *>());
}

void TestImportWindow::unreadableFileShowsTheError()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    const QString missing = QDir(fixture.folder()).filePath(QStringLiteral("none.csv"));

    FileDialog::setNextFileName(missing);
    fixture.window->findChild<QAction *>(QStringLiteral("actImportCsv"))->trigger();

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QCOMPARE(shown.first().text,
        QStringLiteral("'%1' を読めません: ファイルが見つかりません.")
            .arg(QDir::toNativeSeparators(missing)));
}

QTEST_MAIN(TestImportWindow)
#include "tst_window_import.moc"
