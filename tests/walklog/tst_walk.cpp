// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/walk.h"

#include <QTest>

namespace {

const QDate Start(2009, 7, 1);

// The station table's route cut short: 東京 0, 品川 6.8, 湯河原 99.3, 神戸
// 589.5, counted at the table's 589.5 km.
Routes::Route stationRoute()
{
    Routes::Route route;
    route.id = Routes::StationTableRouteId;
    for (const auto &[name, km] : { std::pair { "東京", "0" }, std::pair { "品川", "6.8" },
             std::pair { "湯河原", "99.3" }, std::pair { "神戸", "589.5" } })
        route.points.append({ QString::fromUtf8(name), {}, Values::toDecimal(QString::fromLatin1(km)) });
    return route;
}

// Days from Start on, a day apart unless an entry leaves a gap: "steps km"
// each, "" for a day not walked.
QList<ChallengeWalk::Day> days(const QStringList &walked)
{
    QList<ChallengeWalk::Day> result;
    for (qsizetype i = 0; i < walked.size(); ++i) {
        if (walked.at(i).isEmpty())
            continue;
        const QStringList parts = walked.at(i).split(u' ');
        result.append({ Start.addDays(i), parts.at(0).toLongLong(), Values::toDecimal(parts.at(1)) });
    }
    return result;
}

// "湯河原 5" for a point reached on day 5, "湯河原" for one not reached.
QStringList arrivals(const ChallengeWalk::Walk &walk, const Routes::Route &route)
{
    QStringList result;
    for (qsizetype i = 0; i < route.points.size(); ++i) {
        const auto &arrival = walk.points.at(i);
        result.append(arrival ? QStringLiteral("%1 %2").arg(route.points.at(i).name).arg(arrival->dayNumber)
                              : route.points.at(i).name);
    }
    return result;
}

} // namespace

class TestWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walk_data();
    void walk();
    void lengthFromTheRoute();
};

void TestWalk::walk_data()
{
    QTest::addColumn<QStringList>("walked");
    QTest::addColumn<qint64>("stride");
    QTest::addColumn<QString>("km");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("reached");
    QTest::addColumn<QStringList>("expected");

    const QStringList none { "東京", "品川", "湯河原", "神戸" };
    QTest::newRow("no days") << QStringList {} << qint64(73) << "0"
                             << "589.5" << false << none;
    // Day numbers count the calendar from the first recorded day.
    QTest::newRow("a gap counts") << QStringList { "5000 3.65", "", "", "", "150000 109.5" } << qint64(73)
                                  << "113.15"
                                  << "476.35" << false
                                  << QStringList { "東京 1", "品川 5", "湯河原 5", "神戸" };
    // 58950000 cm ÷ 73 cm is 807534.2466 steps: 807534 leave none once
    // rounded, although their 589.4998 km fall short of the goal.
    QTest::newRow("the steps left round to none")
        << QStringList { "807534 589.4998" } << qint64(73) << "589.5"
        << "0" << true << QStringList { "東京 1", "品川 1", "湯河原 1", "神戸 1" };
    QTest::newRow("one step more to go")
        << QStringList { "807533 589.4991" } << qint64(73) << "589.4991"
        << "0.0009" << false << QStringList { "東京 1", "品川 1", "湯河原 1", "神戸" };
    // The days' km at the goal while the steps at today's stride fall short
    // (a stride made shorter during the challenge): the km get there.
    QTest::newRow("km there, steps short")
        << QStringList { "700000 589.5" } << qint64(73) << "589.5"
        << "0" << true << QStringList { "東京 1", "品川 1", "湯河原 1", "神戸 1" };
    QTest::newRow("beyond the goal") << QStringList { "400000 292", "500000 365" } << qint64(73) << "657"
                                     << "0" << true
                                     << QStringList { "東京 1", "品川 1", "湯河原 1", "神戸 2" };
    // Without a stride the km alone.
    QTest::newRow("no stride") << QStringList { "0 589.5" } << qint64(0) << "589.5"
                               << "0" << true << QStringList { "東京 1", "品川 1", "湯河原 1", "神戸 1" };
}

void TestWalk::walk()
{
    QFETCH(QStringList, walked);
    QFETCH(qint64, stride);
    QFETCH(QString, km);
    QFETCH(QString, left);
    QFETCH(bool, reached);
    QFETCH(QStringList, expected);
    const Routes::Route route = stationRoute();
    const ChallengeWalk::Walk walk = ChallengeWalk::walk(days(walked), route, stride);
    QCOMPARE(Values::decimalText(walk.km), km);
    QCOMPARE(Values::decimalText(walk.left), left);
    QCOMPARE(walk.reached, reached);
    QCOMPARE(arrivals(walk, route), expected);
    QCOMPARE(walk.goal().has_value(), reached);
    // The next point is the first one ahead past the start.
    QCOMPARE(walk.next.has_value(), !reached);
    if (walk.next)
        QCOMPARE(route.points.at(*walk.next).name, expected.at(std::max(walk.passed(), 1)));
}

void TestWalk::lengthFromTheRoute()
{
    // The station table counts its 589.5 km; another route its last point.
    Routes::Route route = stationRoute();
    route.points.last().km = Values::toDecimal(QStringLiteral("600"));
    QCOMPARE(Values::decimalText(ChallengeWalk::countedLength(route)), QStringLiteral("589.5"));
    route.id = 7;
    QCOMPARE(Values::decimalText(ChallengeWalk::countedLength(route)), QStringLiteral("600"));
    QCOMPARE(ChallengeWalk::walk({}, route, 73).quarters.size(), 4);
}

QTEST_APPLESS_MAIN(TestWalk)
#include "tst_walk.moc"
