// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says back every day: the status bar's streaks, week and
// next point, the milestones of an entry and of an import, the calendar's
// marks, a day deleted, and typed values left behind.
#include "walklogsteps.h"

#include "store/backup.h"
#include "store/goals.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCharFormat>

namespace {

const QDate Today(2009, 7, 26); // a Sunday

QString label(WindowFixture &f, const char *name)
{
    auto *found = f.find<QLabel>(QString::fromLatin1(name));
    return found ? found->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

QString statusMessage(WindowFixture &f)
{
    auto *bar = f.find<QStatusBar>("statusBar");
    return bar ? bar->currentMessage() : QStringLiteral("<missing statusBar>");
}

// How the calendar marks a day: "" unmarked, "bold", "bold green".
QString mark(WindowFixture &f, QDate day)
{
    const QTextCharFormat format = f.find<QCalendarWidget>("MonthCalendar1")->dateTextFormat(day);
    QStringList marks;
    if (format.fontWeight() == QFont::Bold)
        marks.append(QStringLiteral("bold"));
    if (format.foreground().style() != Qt::NoBrush && format.foreground().color() == QColor(0, 128, 0))
        marks.append(QStringLiteral("green"));
    return marks.join(u' ');
}

QList<Backups::Reason> backupReasons(WindowFixture &f)
{
    QList<Backups::Reason> reasons;
    for (const Backups::Backup &backup : Backups::list(QDir(f.folder()).filePath(Store::fileName())))
        reasons.append(backup.reason);
    return reasons;
}

void deleteDay(WindowFixture &f)
{
    f.window->findChild<QAction *>("actDeleteDay")->trigger();
}

// Sets the goal date through the menu's dialog: a date, none, or cancelled.
void chooseGoalDate(WindowFixture &f, const std::optional<QDate> &date, bool cancel = false)
{
    QTimer::singleShot(0, f.window.get(), [&f, date, cancel] {
        auto *dialog = f.window->findChild<QDialog *>("GoalDateDialog");
        QVERIFY(dialog);
        if (date)
            dialog->findChild<QDateEdit *>("dteGoalDate")->setDate(*date);
        dialog->findChild<QCheckBox *>("chkNoGoalDate")->setChecked(!date);
        auto *buttons = dialog->findChild<QDialogButtonBox *>("btnGoalDateBox");
        QTest::mouseClick(
            buttons->button(cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok), Qt::LeftButton);
    });
    f.window->findChild<QAction *>("actGoalDate")->trigger();
}

std::optional<QDate> storedGoalDate(WindowFixture &f)
{
    std::optional<QDate> date;
    f.prepare([&](Store &store) { date = Goals::read(store).date; });
    return date;
}

QString goalPace(WindowFixture &f)
{
    f.window->findChild<QAction *>("actJourney")->trigger();
    auto *line = f.find<QLabel>("lblGoalPace");
    return !line ? QStringLiteral("<missing lblGoalPace>") : line->isVisible() ? line->text() : QString();
}

using Walked = QList<std::tuple<QDate, qint64, QString>>;

} // namespace

class TestWindowDaily : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void statusBar_data();
    void statusBar();
    void followsTheProfileTarget();
    void milestonesOfAnEntry();
    void milestonesOfAnImport();
    void milestonesInTheJourneyWindow();
    void calendarMarks();
    void deleteDay();
    void deleteRefused_data();
    void deleteRefused();
    void deleteCancelled();
    void typedAndNotRecorded();
    void goalDate_data();
    void goalDate();
    void goalDateCancelled();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowDaily::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestWindowDaily::cleanup()
{
    m_fixture.reset();
}

void TestWindowDaily::statusBar_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Walked>("walked");
    QTest::addColumn<QString>("streak");
    QTest::addColumn<QString>("week");
    QTest::addColumn<QString>("next");

    QTest::newRow("nothing walked") << Today << Walked {} << "連続達成 0日 (最長 0日)"
                                    << "今週 0 / 70000 歩"
                                    << "次の地点 有楽町 まで 0.8 km";
    // 07/24 is missed; today is not walked yet, so the run ends yesterday.
    QTest::newRow("across a missed day")
        << Today
        << Walked { { QDate(2009, 7, 21), 10000, "1" }, { QDate(2009, 7, 22), 11000, "1" },
               { QDate(2009, 7, 23), 12000, "1" }, { QDate(2009, 7, 25), 10000, "0.5" } }
        << "連続達成 1日 (最長 3日)"
        << "今週 43000 / 70000 歩"
        << "次の地点 田町 まで 1.1 km";
    QTest::newRow("a day below target")
        << Today
        << Walked { { QDate(2009, 7, 24), 10000, "1" }, { QDate(2009, 7, 25), 9999, "1" },
               { QDate(2009, 7, 26), 10000, "1" } }
        << "連続達成 1日 (最長 1日)"
        << "今週 29999 / 70000 歩"
        << "次の地点 浜松町 まで 0.1 km";
    // Thursday 07/02: the run and the week go on across the month's end.
    QTest::newRow("a new month") << QDate(2009, 7, 2)
                                 << Walked { { QDate(2009, 6, 28), 10000, "1" },
                                        { QDate(2009, 6, 29), 10000, "1" },
                                        { QDate(2009, 6, 30), 10000, "1" }, { QDate(2009, 7, 1), 10000, "1" },
                                        { QDate(2009, 7, 2), 10000, "1" } }
                                 << "連続達成 5日 (最長 5日)"
                                 << "今週 40000 / 70000 歩"
                                 << "次の地点 高輪ゲートウェイ まで 0.9 km";
    // Monday 07/27: the run goes on, the week starts again.
    QTest::newRow("a new week") << QDate(2009, 7, 27)
                                << Walked { { QDate(2009, 7, 25), 10000, "1" },
                                       { QDate(2009, 7, 26), 12000, "1" },
                                       { QDate(2009, 7, 27), 15000, "1" } }
                                << "連続達成 3日 (最長 3日)"
                                << "今週 15000 / 70000 歩"
                                << "次の地点 浜松町 まで 0.1 km";
    QTest::newRow("at the goal") << Today << Walked { { QDate(2009, 7, 26), 10000, "600" } }
                                 << "連続達成 1日 (最長 1日)"
                                 << "今週 10000 / 70000 歩"
                                 << "神戸 に到着済み";
}

void TestWindowDaily::statusBar()
{
    QFETCH(QDate, today);
    QFETCH(Walked, walked);
    QFETCH(QString, streak);
    QFETCH(QString, week);
    QFETCH(QString, next);
    m_fixture = std::make_unique<WindowFixture>(today);
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    for (const auto &[day, steps, km] : walked)
        Walk::writeWalk(f, day, steps, km);
    QVERIFY(f.openShown());

    QCOMPARE(label(f, "lblStreak"), streak);
    QCOMPARE(label(f, "lblWeek"), week);
    QCOMPARE(label(f, "lblNextPoint"), next);
    // On every page, below the pages.
    auto *bar = f.find<QStatusBar>("statusBar");
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->geometry().bottom(), f.window->rect().bottom());
}

void TestWindowDaily::followsTheProfileTarget()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 25), 9000, "1");
    QVERIFY(f.openShown());
    QCOMPARE(label(f, "lblWeek"), QStringLiteral("今週 9000 / 70000 歩"));

    Walk::click(f, "btnPinfoUpdate");
    Walk::type(f, "dbeTargetFootstep", "8000");
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(label(f, "lblWeek"), QStringLiteral("今週 9000 / 56000 歩"));
    // A day's target is the one it was entered with.
    QCOMPARE(label(f, "lblStreak"), QStringLiteral("連続達成 0日 (最長 0日)"));

    // Today's entry counts at once.
    Walk::recordDay(f, "8000");
    QCOMPARE(label(f, "lblWeek"), QStringLiteral("今週 17000 / 56000 歩"));
    QCOMPARE(label(f, "lblStreak"), QStringLiteral("連続達成 1日 (最長 1日)"));
}

void TestWindowDaily::milestonesOfAnEntry()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 25), 8000, "5.2");
    QVERIFY(f.openShown());
    QCOMPARE(statusMessage(f), QString());

    // 3000 steps at 65 cm: 1.95 km, 7.15 km in all, past two stations in a
    // day: the last named, the other counted.
    Walk::recordDay(f, "3000");
    QCOMPARE(statusMessage(f), QStringLiteral("品川に到着しました (ほか 1 駅を通過)"));
    QCOMPARE(label(f, "lblNextPoint"), QStringLiteral("次の地点 大井町 まで 2.05 km"));
    // Never a box in the entry's way.
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    // The same day entered again with fewer steps passes nothing.
    f.find<QStatusBar>("statusBar")->clearMessage();
    Walk::recordDay(f, "2000");
    QCOMPARE(statusMessage(f), QString());
}

void TestWindowDaily::milestonesInTheJourneyWindow()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    // 589.5 km: a quarter is 147.375 km. Day 1 passes it, day 3 (a calendar
    // day later than the second recorded one) the half and the three
    // quarters at once.
    Walk::writeWalk(f, QDate(2009, 7, 20), 1000, "150");
    Walk::writeWalk(f, QDate(2009, 7, 22), 1000, "300");
    QVERIFY(f.openShown());
    f.window->findChild<QAction *>("actJourney")->trigger();
    auto *line = f.find<QLabel>("lblJourneyMilestones");
    QVERIFY(line);
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(),
        QStringLiteral("2009/07/20 全行程の 25% を通過しました (1日目)\n"
                       "2009/07/22 全行程の 50% を通過しました (3日目)\n"
                       "2009/07/22 全行程の 75% を通過しました (3日目)"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowDaily::milestonesOfAnImport()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 20), 1000, "0.5");
    QVERIFY(f.openShown());

    // 0.65 km and 1.3 km: 有楽町 on 07/24, 新橋 on 07/25, said as the last
    // point and the other one.
    QVERIFY(
        Walk::importCsv(f, Walk::csvFile(f, "days.csv", "Date,Steps\n2009-07-24,1000\n2009-07-25,2000\n")));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "2 日を追加し、0 日を置き換えました。" });
    QCOMPARE(statusMessage(f), QStringLiteral("新橋に到着しました (ほか 1 駅を通過)"));
    QCOMPARE(label(f, "lblNextPoint"), QStringLiteral("次の地点 浜松町 まで 0.65 km"));
}

void TestWindowDaily::calendarMarks()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 24), 12000, "7.8");
    Walk::writeWalk(f, QDate(2009, 7, 25), 8000, "5.2");
    // Another month's day is marked when its month is shown.
    Walk::writeWalk(f, QDate(2009, 5, 10), 10000, "6.5");
    QVERIFY(f.openShown());
    QCOMPARE(mark(f, QDate(2009, 7, 24)), QStringLiteral("bold green"));
    QCOMPARE(mark(f, QDate(2009, 7, 25)), QStringLiteral("bold"));
    QCOMPARE(mark(f, Today), QString());

    Walk::recordDay(f, "10000");
    QCOMPARE(mark(f, Today), QStringLiteral("bold green"));

    MessageBox::setNextAnswer(true);
    ::deleteDay(f);
    QCOMPARE(mark(f, Today), QString());
    QCOMPARE(mark(f, QDate(2009, 7, 24)), QStringLiteral("bold green"));

    auto *calendar = f.find<QCalendarWidget>("MonthCalendar1");
    calendar->setCurrentPage(2009, 5);
    QCOMPARE(mark(f, QDate(2009, 5, 10)), QStringLiteral("bold green"));
    // Picking a day is as it was: a click shows the day.
    Walk::clickDate(f, QDate(2009, 5, 10));
    QCOMPARE(f.text("edtInputdate"), QStringLiteral("2009/05/10"));
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("10000"));
}

void TestWindowDaily::deleteDay()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 25), 8000, "5.2");
    Walk::writeWalk(f, Today, 12000, "7.8");
    QVERIFY(f.openShown());
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("20000"));
    auto *deleteAction = f.window->findChild<QAction *>("actDeleteDay");
    QVERIFY(f.find<QMenu>("menuFile")->actions().contains(deleteAction));
    // Also on the calendar's context menu.
    auto *calendar = f.find<QCalendarWidget>("MonthCalendar1");
    QCOMPARE(calendar->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(calendar->actions().contains(deleteAction));

    MessageBox::setNextAnswer(true);
    ::deleteDay(f);
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shownTexts(shown),
        QStringList { "2009/07/26 の記録を削除しますか?\n\n歩数: 12000 歩\n距離: 7.8 km\n体重: 65.5 kg\n"
                      "体脂肪率: 21.3 %\nメモ: 雨の中を歩いた\n\n削除の前にバックアップを作成します。" });
    QCOMPARE(shown.first().icon, QMessageBox::Question);

    // Gone from the database, with a backup made before.
    QVERIFY(Walk::days(f, 20090726).isEmpty());
    QCOMPARE(Walk::days(f, 20090725).size(), 1);
    QVERIFY(backupReasons(f).contains(Backups::Reason::BeforeDelete));
    // Every view follows: the day's boxes, the history, the progress, the status bar.
    QCOMPARE(f.text("edtRFootstep"), QString());
    QCOMPARE(f.text("dbeRFootstep"), QString());
    QCOMPARE(f.find<QTableView>("dbgWalkRecord")->model()->rowCount(), 1);
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("8000"));
    QCOMPARE(f.text("edtNowKMSum"), QStringLiteral("5.2"));
    QCOMPARE(label(f, "lblWeek"), QStringLiteral("今週 8000 / 70000 歩"));
    QCOMPARE(label(f, "lblNextPoint"), QStringLiteral("次の地点 高輪ゲートウェイ まで 0.7 km"));
    QCOMPARE(statusMessage(f), QStringLiteral("2009/07/26 の記録を削除しました"));
    // The day can be entered again.
    QVERIFY(f.find<QLineEdit>("edtRFootstep")->isEnabled());
}

void TestWindowDaily::deleteRefused_data()
{
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an earlier challenge's day") << QDate(
        2009, 7, 25) << "2009/07/25 は第1回の挑戦の記録です。削除できるのは今の挑戦 (第2回) の記録だけです";
    QTest::newRow("a day without a record")
        << QDate(2009, 7, 20) << "2009/07/20 には削除する記録がありません";
}

void TestWindowDaily::deleteRefused()
{
    QFETCH(QDate, picked);
    QFETCH(QString, reason);
    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "cha_count", qint64(2) } });
    Walk::writeWalk(f, QDate(2009, 7, 25), 8000, "5.2", 1);
    QVERIFY(f.openShown());
    Walk::clickDate(f, picked);
    const QList<Backups::Reason> before = backupReasons(f);

    ::deleteDay(f);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { reason });
    QCOMPARE(Walk::days(f, 20090725).size(), 1);
    QCOMPARE(backupReasons(f), before);
}

void TestWindowDaily::deleteCancelled()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, Today, 12000, "7.8");
    QVERIFY(f.openShown());
    const QList<Backups::Reason> before = backupReasons(f);

    MessageBox::setNextAnswer(false);
    ::deleteDay(f);
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    QCOMPARE(Walk::days(f, 20090726).size(), 1);
    QCOMPARE(backupReasons(f), before);
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("12000"));
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("12000"));
}

void TestWindowDaily::typedAndNotRecorded()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 20), 9000, "5.85");
    QVERIFY(f.openShown());

    // Picking a day with nothing typed says nothing.
    Walk::clickDate(f, QDate(2009, 7, 21));
    QCOMPARE(statusMessage(f), QString());

    Walk::type(f, "edtRFootstep", "5000");
    Walk::clickDate(f, QDate(2009, 7, 20));
    QCOMPARE(statusMessage(f), QStringLiteral("2009/07/21 に入力した値は登録されていません"));
    // The day picked loads as before, and nothing is asked.
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("9000"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowDaily::goalDate_data()
{
    QTest::addColumn<QDate>("goal");
    QTest::addColumn<QString>("line");
    // 584.3 km left in 159 days: 3.6749 km, 5653.6 steps of 65 cm a day.
    QTest::newRow("months ahead") << QDate(2009, 12,
        31) << "目標日 2009/12/31 までの 159 日で、1日 3.68 km (5654 歩) ずつ歩けばゴールに着きます";
    QTest::newRow("already past") << QDate(2009, 7, 20)
                                  << "目標日 2009/07/20 は過ぎました。あと 584.3 km です";
}

void TestWindowDaily::goalDate()
{
    QFETCH(QDate, goal);
    QFETCH(QString, line);
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 25), 8000, "5.2");
    QVERIFY(f.openShown());
    auto *action = f.window->findChild<QAction *>("actGoalDate");
    QVERIFY(f.find<QMenu>("menuView")->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("目標日を設定(&G)..."));
    // No goal date, no line.
    QCOMPARE(goalPace(f), QString());

    chooseGoalDate(f, goal);
    QCOMPARE(storedGoalDate(f), std::optional(goal));
    // The open journey window follows at once.
    QCOMPARE(f.find<QLabel>("lblGoalPace")->text(), line);
    QCOMPARE(goalPace(f), line);
    // The forecast at the user's pace stays beside it.
    QVERIFY(!f.find<QLabel>("lblForecast")->text().isEmpty());

    // Kept in the database: a new start reads it again.
    f.window.reset();
    QVERIFY(f.openShown());
    QCOMPARE(goalPace(f), line);
    // And it can be taken away.
    chooseGoalDate(f, std::nullopt);
    QCOMPARE(storedGoalDate(f), std::nullopt);
    QCOMPARE(goalPace(f), QString());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowDaily::goalDateCancelled()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());
    chooseGoalDate(f, QDate(2009, 12, 31));
    chooseGoalDate(f, QDate(2010, 3, 31), true);
    QCOMPARE(storedGoalDate(f), std::optional(QDate(2009, 12, 31)));
}

QTEST_MAIN(TestWindowDaily)
#include "tst_window_daily.moc"
