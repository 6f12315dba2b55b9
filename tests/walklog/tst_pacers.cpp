// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/pacers.h"

#include <QTest>

using Pacers::Kind;

namespace {

// A route of 100 km from 起点 to 終点.
Routes::Route route()
{
    Routes::Route route;
    route.id = 7;
    route.points = { { QStringLiteral("起点"), {}, Decimal() },
        { QStringLiteral("終点"), {}, Decimal::fromWhole(100) } };
    return route;
}

// "challenge yyyy/MM/dd km" each.
QList<Pacers::Day> days(const QStringList &lines)
{
    QList<Pacers::Day> result;
    for (const QString &line : lines) {
        const QStringList parts = line.split(u' ');
        result.append({ parts.at(0).toInt(), Values::toDate(parts.at(1)), Values::toDecimal(parts.at(2)) });
    }
    return result;
}

// The current challenge's walk on the route, from its days among all.
ChallengeWalk::Walk walkOf(const QList<Pacers::Day> &all, int challenge)
{
    QList<ChallengeWalk::Day> own;
    for (const Pacers::Day &day : all) {
        if (day.challenge == challenge)
            own.append({ day.date, 0, day.km });
    }
    std::sort(own.begin(), own.end(), [](const auto &a, const auto &b) { return a.date < b.date; });
    return ChallengeWalk::walk(own, route(), 0);
}

// Ten days of 1 km from 2009/07/01 for the current challenge: day 10 is
// 2009/07/10.
QStringList current(int challenge = 2)
{
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines.append(
            QStringLiteral("%1 %2 1").arg(challenge).arg(Values::dateText(QDate(2009, 7, 1).addDays(i))));
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Pacers::Kind)

class TestPacers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void place_data();
    void place();
    void orderAndChoice();
    void noFirstDay();
    void leadText_data();
    void leadText();
};

void TestPacers::place_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("challenge");
    QTest::addColumn<QDate>("goal");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("km"); // "" for no walker
    QTest::addColumn<QString>("lead");

    const QDate none;
    // 100 km from 2009/07/01 to 2009/07/25 are 4 km a day: 40 km by day 10.
    QTest::newRow("goal pace on a known date")
        << current() << 2 << QDate(2009, 7, 25) << QDate(2009, 7, 10) << Kind::GoalPace << "40"
        << "-30";
    // The goal date past: at the goal.
    QTest::newRow("goal pace after the goal date")
        << current() << 2 << QDate(2009, 7, 3) << QDate(2009, 7, 10) << Kind::GoalPace << "100"
        << "-90";
    QTest::newRow("goal pace, the goal date on the first day")
        << current() << 2 << QDate(2009, 7, 1) << QDate(2009, 7, 1) << Kind::GoalPace << "100"
        << "-90";
    QTest::newRow("goal pace, a goal date before the first day")
        << current() << 2 << QDate(2009, 6, 30) << QDate(2009, 7, 10) << Kind::GoalPace << ""
        << "";
    QTest::newRow("goal pace without a goal date")
        << current() << 2 << none << QDate(2009, 7, 10) << Kind::GoalPace << ""
        << "";
    // 100 km over 3 days: 33.3333 by the first.
    QTest::newRow("goal pace, rounded to the ten-thousandth")
        << current() << 2 << QDate(2009, 7, 3) << QDate(2009, 7, 1) << Kind::GoalPace << "33.3333"
        << "-23.3333";

    // A year before 2010/01/03 is 2009/01/03: the challenge begun on
    // 2008/12/30 had walked five of its days by then.
    const QStringList acrossTheYear { "1 2008/12/30 5", "1 2008/12/31 5", "1 2009/01/01 5", "1 2009/01/02 5",
        "1 2009/01/03 5", "1 2009/01/04 5", "2 2010/01/01 10", "2 2010/01/03 10" };
    QTest::newRow("last year across the year's end")
        << acrossTheYear << 2 << none << QDate(2010, 1, 3) << Kind::LastYear << "25"
        << "-5";
    // The last challenge begun by that day, not the one before it, nor the
    // current one begun since.
    const QStringList severalThen { "1 2008/11/01 50", "2 2008/12/01 3", "2 2008/12/02 4", "2 2009/01/04 6",
        "3 2010/01/03 1" };
    QTest::newRow("last year, the challenge running then")
        << severalThen << 3 << none << QDate(2010, 1, 3) << Kind::LastYear << "7"
        << "-6";
    // The current challenge itself when it began over a year ago.
    QTest::newRow("last year within this challenge")
        << QStringList { "1 2009/01/01 2", "1 2009/06/01 3", "1 2010/01/02 4" } << 1 << none
        << QDate(2010, 1, 2) << Kind::LastYear << "2"
        << "7";
    QTest::newRow("last year before any challenge")
        << current() << 2 << none << QDate(2009, 7, 10) << Kind::LastYear << ""
        << "";
    // A year before 29 February is 28 February; a year after it, 1 March
    // counts the 29th.
    const QStringList leap { "1 2011/02/27 3", "1 2011/02/28 4", "1 2011/03/01 5", "1 2012/02/28 1",
        "1 2012/02/29 2", "1 2012/03/01 3", "2 2013/02/28 1", "2 2013/03/01 1" };
    QTest::newRow("last year from 29 February")
        << leap << 1 << none << QDate(2012, 2, 29) << Kind::LastYear << "7"
        << "11";
    QTest::newRow("last year to 1 March after 29 February")
        << leap << 2 << none << QDate(2013, 3, 1) << Kind::LastYear << "18"
        << "-16";
    QTest::newRow("last year to 28 February of a leap year")
        << leap << 2 << none << QDate(2013, 2, 28) << Kind::LastYear << "13"
        << "-11";
    // A walker beyond this route's goal stands at the goal.
    QTest::newRow("last year beyond the goal") << QStringList { "1 2009/01/01 150", "2 2010/01/01 1" } << 2
                                               << none << QDate(2010, 1, 1) << Kind::LastYear << "100"
                                               << "-99";

    // Day 10 of the current challenge against the previous one's day 10,
    // counted in calendar days from its first: the days on 1, 2, 5 and 10.
    const QStringList previous = QStringList {
        "1 2009/01/01 4", "1 2009/01/02 4", "1 2009/01/05 4", "1 2009/01/10 4", "1 2009/01/11 4"
    } + current();
    QTest::newRow("previous challenge at the same day number")
        << previous << 2 << none << QDate(2009, 7, 10) << Kind::PreviousChallenge << "16"
        << "-6";
    QTest::newRow("previous challenge with fewer days")
        << previous << 2 << none << QDate(2009, 8, 30) << Kind::PreviousChallenge << "20"
        << "-10";
    // The highest number below the current one with days: a challenge of no
    // days between them is passed over.
    QTest::newRow("previous challenge past one without days")
        << (QStringList { "1 2009/01/01 4", "5 2009/09/01 50" } + current(3)) << 3 << none
        << QDate(2009, 7, 10) << Kind::PreviousChallenge << "4"
        << "6";
    QTest::newRow("no previous challenge")
        << current() << 2 << none << QDate(2009, 7, 10) << Kind::PreviousChallenge << ""
        << "";
}

void TestPacers::place()
{
    QFETCH(QStringList, lines);
    QFETCH(int, challenge);
    QFETCH(QDate, goal);
    QFETCH(QDate, today);
    QFETCH(Kind, kind);
    QFETCH(QString, km);
    QFETCH(QString, lead);

    const QList<Pacers::Day> all = days(lines);
    const QList<Pacers::Pacer> placed = Pacers::places({ kind }, all, challenge, walkOf(all, challenge),
        goal.isValid() ? std::optional(goal) : std::nullopt, today);
    if (km.isEmpty()) {
        QCOMPARE(placed.size(), 0);
        return;
    }
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed.first().kind, kind);
    QCOMPARE(Values::decimalText(placed.first().km), km);
    QCOMPARE(Values::decimalText(placed.first().lead), lead);
}

void TestPacers::orderAndChoice()
{
    // Only the kinds asked for, always in the menu's order.
    const QList<Pacers::Day> all = days(QStringList { "1 2008/07/01 3" } + current());
    const ChallengeWalk::Walk walk = walkOf(all, 2);
    const QList<Pacers::Pacer> placed
        = Pacers::places({ Kind::PreviousChallenge, Kind::LastYear, Kind::GoalPace }, all, 2, walk,
            QDate(2009, 7, 25), QDate(2009, 7, 10));
    QCOMPARE(placed.size(), 3);
    QCOMPARE(placed.at(0).kind, Kind::GoalPace);
    QCOMPARE(placed.at(1).kind, Kind::LastYear);
    QCOMPARE(placed.at(2).kind, Kind::PreviousChallenge);
    QCOMPARE(
        Pacers::places({ Kind::LastYear }, all, 2, walk, QDate(2009, 7, 25), QDate(2009, 7, 10)).size(), 1);
}

void TestPacers::noFirstDay()
{
    // A challenge just begun has no day to count from: nobody walks beside it.
    const QList<Pacers::Day> all = days({ "1 2008/07/01 3", "1 2008/07/02 3" });
    QVERIFY(Pacers::places(QList<Kind>(std::cbegin(Pacers::Kinds), std::cend(Pacers::Kinds)), all, 2,
        walkOf(all, 2), QDate(2009, 7, 25), QDate(2009, 7, 10))
                .isEmpty());
}

void TestPacers::leadText_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ahead") << Kind::GoalPace << "2.3"
                           << "目標ペースより 2.3 km 先";
    QTest::newRow("behind") << Kind::GoalPace << "-2.3"
                            << "目標ペースより 2.3 km 後";
    // Tenths, halves to even.
    QTest::newRow("behind by a half") << Kind::LastYear << "-2.25"
                                      << "1年前の自分より 2.2 km 後";
    QTest::newRow("a whole km") << Kind::PreviousChallenge << "12"
                                << "前回の挑戦より 12.0 km 先";
    QTest::newRow("level") << Kind::PreviousChallenge << "0"
                           << "前回の挑戦と並んでいます";
    QTest::newRow("level within a twentieth") << Kind::LastYear << "-0.05"
                                              << "1年前の自分と並んでいます";
    QTest::newRow("just ahead") << Kind::GoalPace << "0.0501"
                                << "目標ペースより 0.1 km 先";
}

void TestPacers::leadText()
{
    QFETCH(Kind, kind);
    QFETCH(QString, lead);
    QFETCH(QString, expected);
    QCOMPARE(Pacers::leadText({ kind, Decimal(), Values::toDecimal(lead) }), expected);
}

QTEST_GUILESS_MAIN(TestPacers)
#include "tst_pacers.moc"
