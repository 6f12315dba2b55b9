// SPDX-License-Identifier: GPL-3.0-or-later
// Every view of the walk counts it the same way: the banner, the status bar,
// the milestones, the journey window and the map agree on the goal reached
// and on the day number of an arrival; a long milestone text is never cut.
#include "walklogsteps.h"

#include "ui/map/mapdialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

namespace {

const QDate Today(2009, 7, 26);

QString label(WindowFixture &f, const char *name)
{
    auto *found = f.find<QLabel>(QString::fromLatin1(name));
    return found ? found->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

QStatusBar *statusBar(WindowFixture &f)
{
    return f.find<QStatusBar>("statusBar");
}

// The journey grid's line of a station: number, station, km, date, day, state.
QString journeyLine(WindowFixture &f, const QString &station)
{
    auto *grid = f.find<QTableWidget>("tblJourney");
    for (int row = 0; grid && row < grid->rowCount(); ++row) {
        if (grid->item(row, 1)->text() != station)
            continue;
        QStringList texts;
        for (int column = 0; column < grid->columnCount(); ++column)
            texts.append(grid->item(row, column)->text());
        return texts.join(u'|');
    }
    return QStringLiteral("<no line for %1>").arg(station);
}

// Sets the goal date through the menu's dialog.
void chooseGoalDate(WindowFixture &f, const QDate &date)
{
    QTimer::singleShot(0, f.window.get(), [&f, date] {
        auto *dialog = f.window->findChild<QDialog *>("GoalDateDialog");
        QVERIFY(dialog);
        dialog->findChild<QDateEdit *>("dteGoalDate")->setDate(date);
        dialog->findChild<QCheckBox *>("chkNoGoalDate")->setChecked(false);
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox *>("btnGoalDateBox")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    });
    f.window->findChild<QAction *>("actGoalDate")->trigger();
}

} // namespace

class TestWindowWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goalReachedInEveryView();
    void arrivalDayNumber();
    void longMilestoneTextIsWhole();
    void goalPaceOnceReached_data();
    void goalPaceOnceReached();
};

void TestWindowWalk::goalReachedInEveryView()
{
    // A stride of 73 cm: the 589.5 km are 807534.2466 steps, so the banner
    // asks for 807534, whose own km (589.4998) fall just short of 神戸.
    WindowFixture f(Today);
    f.writeProfile(
        { { "bsc_pace", qint64(73) }, { "tgt_km", qint64(73000) }, { "cha_footstep", qint64(8075342466) } });
    QVERIFY(f.openShown());
    QCOMPARE(f.text("edtRestFootstep"), QStringLiteral("807534"));

    Walk::recordDay(f, QStringLiteral("807534"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(f.text("edtRestFootstep"), QStringLiteral("0"));
    QCOMPARE(f.text("edtProgressRate"), QStringLiteral("100.00"));
    QVERIFY(f.find("btnNextChallenge")->isEnabled());

    QCOMPARE(label(f, "lblNextPoint"), QStringLiteral("神戸 に到着済み"));
    QCOMPARE(statusBar(f)->currentMessage(),
        QStringLiteral("神戸に到着しました (ほか 165 駅を通過)　全行程の 100% を通過しました (1日目)"));

    f.window->findChild<QAction *>("actJourney")->trigger();
    QCOMPARE(journeyLine(f, QStringLiteral("神戸")), QStringLiteral("167|神戸|589.5|2009/07/26|1|通過"));
    QCOMPARE(label(f, "lblForecast"), QStringLiteral("2009/07/26 に神戸に到着しました。1 日かかりました"));
    QVERIFY2(
        label(f, "lblJourneyMilestones").endsWith(QStringLiteral("全行程の 100% を通過しました (1日目)")),
        qPrintable(label(f, "lblJourneyMilestones")));

    f.window->findChild<QAction *>("actMap")->trigger();
    QVERIFY(f.window->findChild<MapDialog *>("MapDialog")->showsMap());
    const QString map = label(f, "lblMapStatus").section(u'\n', 0, 0);
    QVERIFY2(map.endsWith(QStringLiteral("589.5 / 589.5 km")), qPrintable(map));

    // A start on the next day, without the banner's adjustment after an
    // entry, still has the goal reached in every view.
    f.window.reset();
    f.clock.set(QDateTime(Today.addDays(1), QTime(9, 0)));
    QVERIFY(f.openShown());
    QVERIFY(f.find("btnNextChallenge")->isEnabled());
    QCOMPARE(label(f, "lblNextPoint"), QStringLiteral("神戸 に到着済み"));
    f.window->findChild<QAction *>("actJourney")->trigger();
    QCOMPARE(label(f, "lblForecast"), QStringLiteral("2009/07/26 に神戸に到着しました。1 日かかりました"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowWalk::arrivalDayNumber()
{
    // Two days recorded on 07/01 and 07/10 (97.5 km), then 3000 steps today
    // pass 湯河原 (99.1 km): the third recorded day, the 26th of the calendar.
    WindowFixture f(Today);
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 1), 100000, "65");
    Walk::writeWalk(f, QDate(2009, 7, 10), 50000, "32.5");
    QVERIFY(f.openShown());

    Walk::recordDay(f, QStringLiteral("3000"));
    QCOMPARE(statusBar(f)->currentMessage(), QStringLiteral("湯河原に到着しました (26日目)"));
    f.window->findChild<QAction *>("actJourney")->trigger();
    QCOMPARE(journeyLine(f, QStringLiteral("湯河原")).section(u'|', 3), QStringLiteral("2009/07/26|26|通過"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowWalk::longMilestoneTextIsWhole()
{
    // One entry past a hundred stations: the message is said whole, the
    // labels make room for it, and the tooltip holds it too.
    WindowFixture f(Today);
    f.writeProfile();
    QVERIFY(f.openShown());
    f.window->resize(640, f.window->height());
    Walk::recordDay(f, QStringLiteral("600000")); // 390 km, past 浜松 and short of 名古屋

    QStatusBar *bar = statusBar(f);
    const QString message = bar->currentMessage();
    QVERIFY2(message.contains(QStringLiteral("駅を通過)")), qPrintable(message));
    // One point named, the others counted.
    QCOMPARE(message.count(QStringLiteral("に到着しました")), 1);
    QCOMPARE(bar->toolTip(), message);
    for (const char *name : { "lblStreak", "lblWeek", "lblNextPoint" })
        QVERIFY2(!f.find<QLabel>(QLatin1String(name))->isVisible(), name);
    // The whole text fits the bar's width once the labels gave way.
    QVERIFY2(bar->fontMetrics().horizontalAdvance(message) < bar->width(), qPrintable(message));

    // Once it is gone the labels are back.
    bar->clearMessage();
    for (const char *name : { "lblStreak", "lblWeek", "lblNextPoint" })
        QVERIFY2(f.find<QLabel>(QLatin1String(name))->isVisible(), name);
    QCOMPARE(bar->toolTip(), QString());
}

void TestWindowWalk::goalPaceOnceReached_data()
{
    QTest::addColumn<QDate>("goal");
    QTest::addColumn<QString>("line");
    // Reached on 07/25, judged by that day and not by today (07/26).
    QTest::newRow("after the date") << QDate(2009, 7, 24) << "目標日 2009/07/24 より後に到着しました";
    QTest::newRow("on the date") << QDate(2009, 7, 25) << "目標日 2009/07/25 より前にゴールに到着しました";
    QTest::newRow("before the date") << QDate(2009, 8, 31)
                                     << "目標日 2009/08/31 より前にゴールに到着しました";
}

void TestWindowWalk::goalPaceOnceReached()
{
    QFETCH(QDate, goal);
    QFETCH(QString, line);
    WindowFixture f(Today);
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 20), 450000, "292.5");
    Walk::writeWalk(f, QDate(2009, 7, 25), 457000, "297.05");
    QVERIFY(f.openShown());
    f.window->findChild<QAction *>("actJourney")->trigger();
    chooseGoalDate(f, goal);
    QCOMPARE(label(f, "lblGoalPace"), line);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

QTEST_MAIN(TestWindowWalk)
#include "tst_window_walk.moc"
