// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/goalpace.h"

#include <QTest>

namespace {

// A walk with that much left, or one that reached the goal on the day given.
ChallengeWalk::Walk walkOf(const QString &left, const QDate &reachedOn)
{
    ChallengeWalk::Walk walk;
    walk.left = Values::toDecimal(left);
    walk.reached = reachedOn.isValid();
    for (qsizetype quarter = 0; quarter < 4; ++quarter)
        walk.quarters.append(std::nullopt);
    if (walk.reached)
        walk.quarters.last() = ChallengeWalk::Arrival { reachedOn, 1 };
    return walk;
}

} // namespace

class TestGoalPace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void needed();
};

void TestGoalPace::text_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QDate>("goal");
    QTest::addColumn<QDate>("reachedOn");
    QTest::addColumn<QString>("expected");
    // 589.5 km in 159 days: 3.70755 km, 5703.9 steps of 65 cm a day.
    QTest::newRow("months ahead")
        << "589.5" << QDate(2009, 12, 31) << QDate()
        << "目標日 2009/12/31 までの 159 日で、1日 3.71 km (5704 歩) ずつ歩けばゴールに着きます";
    QTest::newRow("the goal date is today")
        << "1.3" << QDate(2009, 7, 26) << QDate()
        << "目標日 2009/07/26 までの 1 日で、1日 1.3 km (2000 歩) ずつ歩けばゴールに着きます";
    QTest::newRow("tomorrow, the steps rounded up")
        << "1.3001" << QDate(2009, 7, 27) << QDate()
        << "目標日 2009/07/27 までの 2 日で、1日 0.66 km (1001 歩) ずつ歩けばゴールに着きます";
    QTest::newRow("a date already past")
        << "12.5" << QDate(2009, 7, 25) << QDate() << "目標日 2009/07/25 は過ぎました。あと 12.5 km です";
    QTest::newRow("the goal reached before the date") << "0" << QDate(2009, 7, 25) << QDate(2009, 7, 20)
                                                      << "目標日 2009/07/25 より前にゴールに到着しました";
    QTest::newRow("the goal reached on the date") << "0" << QDate(2009, 7, 25) << QDate(2009, 7, 25)
                                                  << "目標日 2009/07/25 より前にゴールに到着しました";
    // Judged by the day it was reached, not by today.
    QTest::newRow("the goal reached after the date")
        << "0" << QDate(2009, 7, 25) << QDate(2009, 7, 26) << "目標日 2009/07/25 より後に到着しました";
}

void TestGoalPace::text()
{
    QFETCH(QString, left);
    QFETCH(QDate, goal);
    QFETCH(QDate, reachedOn);
    QFETCH(QString, expected);
    QCOMPARE(GoalPace::text(walkOf(left, reachedOn), QDate(2009, 7, 26), goal, 65), expected);
}

void TestGoalPace::needed()
{
    const auto pace
        = GoalPace::needed(Values::toDecimal("589.5"), QDate(2009, 7, 26), QDate(2009, 12, 31), 65);
    QVERIFY(pace);
    QCOMPARE(pace->days, 159);
    QCOMPARE(Values::decimalText(pace->kmPerDay), QStringLiteral("3.7076"));
    QCOMPARE(pace->stepsPerDay, qint64(5704));
    QVERIFY(!GoalPace::needed(Values::toDecimal("1"), QDate(2009, 7, 26), QDate(2009, 7, 25), 65));
    // Without a stride, the distance alone.
    QCOMPARE(
        GoalPace::needed(Values::toDecimal("1"), QDate(2009, 7, 26), QDate(2009, 7, 26), 0)->stepsPerDay, 0);
}

QTEST_APPLESS_MAIN(TestGoalPace)
#include "tst_goalpace.moc"
