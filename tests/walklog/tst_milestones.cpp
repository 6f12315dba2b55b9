// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/milestones.h"

#include <QTest>

namespace {

// A short route of 20 km: 東京 0, 新橋 1.9, 品川 6.8, 川崎 18.2, 横浜 20.
Routes::Route route()
{
    Routes::Route route;
    for (const auto &[name, km] : { std::pair { "東京", "0" }, std::pair { "新橋", "1.9" },
             std::pair { "品川", "6.8" }, std::pair { "川崎", "18.2" }, std::pair { "横浜", "20" } }) {
        Routes::Point point;
        point.name = QString::fromUtf8(name);
        point.km = Values::toDecimal(QString::fromLatin1(km));
        route.points.append(point);
    }
    return route;
}

// One day a kilometre figure, from 07/01 on, walked by km alone.
ChallengeWalk::Walk walkOf(const QStringList &kms)
{
    QList<ChallengeWalk::Day> days;
    for (qsizetype i = 0; i < kms.size(); ++i)
        days.append({ QDate(2009, 7, 1).addDays(i), 0, Values::toDecimal(kms.at(i)) });
    return ChallengeWalk::walk(days, route(), 0);
}

// A route of n + 1 stations a kilometre apart.
Routes::Route stations(int n)
{
    Routes::Route route;
    for (int i = 0; i <= n; ++i)
        route.points.append({ QStringLiteral("駅%1").arg(i), {}, Decimal::fromWhole(i) });
    return route;
}

} // namespace

class TestMilestones : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passed_data();
    void passed();
    void manyAtOnceStayShort();
};

void TestMilestones::passed_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing passed") << QStringList {} << QStringList { "1.5" } << "";
    QTest::newRow("the start is never one") << QStringList {} << QStringList { "1" } << "";
    QTest::newRow("one point") << QStringList { "1.5" } << QStringList { "1.5", "1" }
                               << "新橋に到着しました (2日目)";
    QTest::newRow("reached exactly") << QStringList { "5" } << QStringList { "5", "1.8" }
                                     << "品川に到着しました (2日目)";
    // 5 km is the first quarter of 20 km.
    QTest::newRow("a point and a quarter in one day")
        << QStringList { "1" } << QStringList { "1", "4.5" }
        << "新橋に到着しました (2日目)　全行程の 25% を通過しました (2日目)";
    // Brought in together: the last point and how many others, the last quarter.
    QTest::newRow("several days at once")
        << QStringList {} << QStringList { "2", "3", "2", "4" }
        << "品川に到着しました (ほか 1 駅を通過)　全行程の 50% を通過しました (4日目)";
    QTest::newRow("the goal and the whole route")
        << QStringList { "19" } << QStringList { "19", "1" }
        << "横浜に到着しました (2日目)　全行程の 100% を通過しました (2日目)";
    QTest::newRow("a total that went down") << QStringList { "8" } << QStringList { "7" } << "";
}

void TestMilestones::passed()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, expected);
    QCOMPARE(Milestones::message(Milestones::passed(route(), walkOf(before), walkOf(after))), expected);
}

void TestMilestones::manyAtOnceStayShort()
{
    // 166 stations in one day: the last one named, the others counted.
    const Routes::Route line = stations(166);
    const ChallengeWalk::Walk walk
        = ChallengeWalk::walk({ { QDate(2009, 7, 1), 0, Decimal::fromWhole(166) } }, line, 0);
    QCOMPARE(Milestones::message(Milestones::passed(line, {}, walk)),
        QStringLiteral("駅166に到着しました (ほか 165 駅を通過)　全行程の 100% を通過しました (1日目)"));
}

QTEST_APPLESS_MAIN(TestMilestones)
#include "tst_milestones.moc"
