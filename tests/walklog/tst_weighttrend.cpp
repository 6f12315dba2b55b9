// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/weighttrend.h"

#include <QTest>

using WeightTrend::Heading;
using WeightTrend::Weighing;

namespace {

const QDate Today(2009, 7, 1);

// A weighing every other day back from today, starting at first kg and
// changing by step kg (in ten-thousandths) each time: count of them.
QList<Weighing> everyOtherDay(int count, qint64 first, qint64 step)
{
    QList<Weighing> weighings;
    for (int i = 0; i < count; ++i)
        weighings.append({ Today.addDays(2 * (i - count + 1)), Decimal::fromUnits(first + step * i) });
    return weighings;
}

} // namespace

Q_DECLARE_METATYPE(WeightTrend::Heading::Kind)

class TestWeightTrend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tooFewWeighings();
    void oldWeighingsLeftOut();
    void heading_data();
    void heading();
    void ahead_data();
    void ahead();
    void band();
};

void TestWeightTrend::tooFewWeighings()
{
    QVERIFY(!WeightTrend::fit(everyOtherDay(7, 650000, -1000), Today));
    QVERIFY(WeightTrend::fit(everyOtherDay(8, 650000, -1000), Today));
}

void TestWeightTrend::oldWeighingsLeftOut()
{
    // Fourteen weighings, but only those of the last 28 days count: 14 of
    // them every other day reach back 26 days; moved back by 4 days, 12 remain.
    QList<Weighing> weighings = everyOtherDay(14, 650000, -1000);
    QVERIFY(WeightTrend::fit(weighings, Today));
    for (Weighing &weighing : weighings)
        weighing.date = weighing.date.addDays(-4);
    const auto line = WeightTrend::fit(weighings, Today);
    QVERIFY(line);
    QCOMPARE(line->start, Today.addDays(-26));
    for (int i = 0; i < 11; ++i)
        weighings.removeLast();
    QVERIFY(!WeightTrend::fit(weighings, Today));
}

void TestWeightTrend::heading_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<qint64>("goal");
    QTest::addColumn<Heading::Kind>("kind");
    QTest::addColumn<QDate>("date");

    // 0.1 kg less every other day: 0.05 kg a day. Ten weighings end today at
    // 65.0 − 0.9 = 64.1 kg; 60.0 kg is 4.1 kg, 82 days, ahead.
    QTest::newRow("losing towards the goal")
        << qint64(650000) << qint64(-1000) << qint64(600000) << Heading::Kind::Towards << Today.addDays(82);
    QTest::newRow("gaining towards a higher goal")
        << qint64(500000) << qint64(1000) << qint64(510000) << Heading::Kind::Towards << Today.addDays(2);
    QTest::newRow("gaining away from the goal")
        << qint64(650000) << qint64(1000) << qint64(600000) << Heading::Kind::Away << QDate();
    QTest::newRow("flat") << qint64(650000) << qint64(0) << qint64(600000) << Heading::Kind::Away << QDate();
    QTest::newRow("at the goal today")
        << qint64(650000) << qint64(-1000) << qint64(641000) << Heading::Kind::Reached << Today;
}

void TestWeightTrend::heading()
{
    QFETCH(qint64, first);
    QFETCH(qint64, step);
    QFETCH(qint64, goal);
    QFETCH(Heading::Kind, kind);
    QFETCH(QDate, date);

    const auto line = WeightTrend::fit(everyOtherDay(10, first, step), Today);
    QVERIFY(line);
    const Heading heading = WeightTrend::heading(*line, Decimal::fromUnits(goal), Today);
    QCOMPARE(heading.kind, kind);
    QCOMPARE(heading.date, date);
}

void TestWeightTrend::ahead_data()
{
    QTest::addColumn<int>("later"); // days from the last weighing to today
    QTest::addColumn<qint64>("goal");
    QTest::addColumn<int>("days"); // 0: nothing ahead
    QTest::addColumn<QString>("toKg");

    // Ten weighings, 0.1 kg less every other day, the last at 64.1 kg.
    QTest::newRow("weighed today") << 0 << qint64(600000) << 82 << "60.00";
    // The line meets the goal on the same day; the rows count from the
    // last weighing, not from today.
    QTest::newRow("last weighed three days ago") << 3 << qint64(600000) << 82 << "60.00";
    QTest::newRow("at the bound") << 0 << qint64(458500) << 365 << "45.85";
    QTest::newRow("a day past the bound") << 0 << qint64(458000) << 365 << "45.85";
    QTest::newRow("far past the bound") << 0 << qint64(400000) << 365 << "45.85";
    QTest::newRow("away from the goal") << 0 << qint64(700000) << 0 << "";
    QTest::newRow("at the goal on the last weighing") << 0 << qint64(641000) << 0 << "";
    // At the goal today, two days after the last weighing.
    QTest::newRow("at the goal since the last weighing") << 2 << qint64(640000) << 2 << "64.00";
}

void TestWeightTrend::ahead()
{
    QFETCH(int, later);
    QFETCH(qint64, goal);
    QFETCH(int, days);
    QFETCH(QString, toKg);

    const QDate today = Today.addDays(later);
    const auto line = WeightTrend::fit(everyOtherDay(10, 650000, -1000), today);
    QVERIFY(line);
    const std::optional<WeightTrend::Ahead> ahead
        = WeightTrend::ahead(*line, Decimal::fromUnits(goal), Today, today);
    QCOMPARE(ahead ? ahead->days : 0, days);
    if (ahead) {
        QCOMPARE(QString::number(ahead->fromKg, 'f', 2), QStringLiteral("64.10"));
        QCOMPARE(QString::number(ahead->toKg, 'f', 2), toKg);
    }
}

void TestWeightTrend::band()
{
    const Decimal goal = Decimal::fromWhole(60);
    const Decimal margin = Decimal::fromUnits(5000);
    QList<Weighing> weighings {
        { QDate(2009, 6, 1), Decimal::fromUnits(610000) }, // before the goal: never counted
        { QDate(2009, 6, 2), Decimal::fromUnits(600000) }, // reached
        { QDate(2009, 6, 3), Decimal::fromUnits(605000) }, // on the band's edge: inside
        { QDate(2009, 6, 4), Decimal::fromUnits(605001) }, // outside
        { QDate(2009, 6, 5), Decimal::fromUnits(594000) }, // outside below
    };
    QCOMPARE(WeightTrend::reached(weighings, goal), std::optional(QDate(2009, 6, 2)));
    QCOMPARE(WeightTrend::outsideBand(weighings, goal, margin), 2);
    weighings.remove(1, 4);
    QVERIFY(!WeightTrend::reached(weighings, goal));
    QCOMPARE(WeightTrend::outsideBand(weighings, goal, margin), 0);
}

QTEST_APPLESS_MAIN(TestWeightTrend)
#include "tst_weighttrend.moc"
