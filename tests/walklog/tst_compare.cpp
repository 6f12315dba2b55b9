// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/compare.h"

#include <QTest>

using Compare::Range;
using Compare::Span;

namespace {

Decimal units(qint64 value)
{
    return Decimal::fromUnits(value);
}

// A small history around the turn of July 2009: Wednesday 2009/07/01 is today.
QList<Compare::Day> history()
{
    return {
        { QDate(2009, 6, 22), 8000, 10000, units(52000), units(655000), units(220000) }, // last week
        { QDate(2009, 6, 24), 12000, 10000, units(78000), std::nullopt, std::nullopt },
        { QDate(2009, 6, 28), 0, 10000, Decimal(), units(650000), std::nullopt },
        { QDate(2009, 6, 29), 10000, 10000, units(65000), units(648000), units(215000) }, // this week
        { QDate(2009, 6, 30), 9999, 10000, units(64999), std::nullopt, units(216000) },
        { QDate(2009, 7, 1), 3001, 10000, units(19507), units(647000), std::nullopt },
    };
}

} // namespace

Q_DECLARE_METATYPE(Compare::Range)
Q_DECLARE_METATYPE(Compare::Span)

class TestCompare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ranges_data();
    void ranges();
    void freeRangeBefore();
    void figures();
    void emptyRange();
    void bars();
};

void TestCompare::ranges_data()
{
    QTest::addColumn<Span>("span");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Range>("current");
    QTest::addColumn<Range>("previous");

    QTest::newRow("a week across the month's end")
        << Span::Week << QDate(2009, 7, 1) << Range { QDate(2009, 6, 29), QDate(2009, 7, 5) }
        << Range { QDate(2009, 6, 22), QDate(2009, 6, 28) };
    QTest::newRow("a Sunday ends its week")
        << Span::Week << QDate(2009, 7, 5) << Range { QDate(2009, 6, 29), QDate(2009, 7, 5) }
        << Range { QDate(2009, 6, 22), QDate(2009, 6, 28) };
    QTest::newRow("March after a leap February")
        << Span::Month << QDate(2008, 3, 31) << Range { QDate(2008, 3, 1), QDate(2008, 3, 31) }
        << Range { QDate(2008, 2, 1), QDate(2008, 2, 29) };
    QTest::newRow("January's month before is December")
        << Span::Month << QDate(2009, 1, 15) << Range { QDate(2009, 1, 1), QDate(2009, 1, 31) }
        << Range { QDate(2008, 12, 1), QDate(2008, 12, 31) };
    QTest::newRow("a year") << Span::Year << QDate(2009, 7, 1)
                            << Range { QDate(2009, 1, 1), QDate(2009, 12, 31) }
                            << Range { QDate(2008, 1, 1), QDate(2008, 12, 31) };
}

void TestCompare::ranges()
{
    QFETCH(Span, span);
    QFETCH(QDate, today);
    QFETCH(Range, current);
    QFETCH(Range, previous);
    QCOMPARE(Compare::current(span, today), current);
    QCOMPARE(Compare::previous(span, today), previous);
}

void TestCompare::freeRangeBefore()
{
    // Ten days from 2009/03/01 are compared with the ten days up to February's end.
    const Range range { QDate(2009, 3, 1), QDate(2009, 3, 10) };
    QCOMPARE(Compare::before(range), (Range { QDate(2009, 2, 19), QDate(2009, 2, 28) }));
}

void TestCompare::figures()
{
    const QList<Compare::Day> days = history();
    const Compare::Figures week = Compare::figures(days, Compare::current(Span::Week, QDate(2009, 7, 1)));
    QCOMPARE(week.steps, qint64(23000));
    QCOMPARE(week.km, units(149506));
    QCOMPARE(week.walked, 3);
    QCOMPARE(week.met, 1);
    // 23000 / 3 = 7666.666… rounded once.
    QCOMPARE(week.stepsPerWalkedDay, std::optional(units(76666667)));
    // (64.8 + 64.7) / 2 and (21.5 + 21.6) / 2.
    QCOMPARE(week.weight, std::optional(units(647500)));
    QCOMPARE(week.fat, std::optional(units(215500)));

    const Compare::Figures before = Compare::figures(days, Compare::previous(Span::Week, QDate(2009, 7, 1)));
    QCOMPARE(before.steps, qint64(20000));
    // A day of no steps is not a walked day, and its weighing still counts.
    QCOMPARE(before.walked, 2);
    QCOMPARE(before.met, 1);
    QCOMPARE(before.stepsPerWalkedDay, std::optional(units(100000000)));
    QCOMPARE(before.weight, std::optional(units(652500)));
    QCOMPARE(before.fat, std::optional(units(220000)));

    // The month of June holds the week before and two days of this one.
    const Compare::Figures june = Compare::figures(days, Compare::previous(Span::Month, QDate(2009, 7, 1)));
    QCOMPARE(june.steps, qint64(39999));
    QCOMPARE(june.walked, 4);
}

void TestCompare::emptyRange()
{
    const Compare::Figures none = Compare::figures(history(), { QDate(2010, 1, 1), QDate(2010, 1, 31) });
    QCOMPARE(none.steps, qint64(0));
    QCOMPARE(none.walked, 0);
    QVERIFY(!none.stepsPerWalkedDay);
    QVERIFY(!none.weight);
    QVERIFY(!none.fat);
}

void TestCompare::bars()
{
    const QList<Compare::Day> days = history();
    const QList<Compare::Bar> weeks = Compare::bars(days, Span::Week, QDate(2009, 7, 1));
    QCOMPARE(weeks.size(), 53);
    // The current week so far: Monday to today, three days.
    QCOMPARE(weeks.constLast().range, (Range { QDate(2009, 6, 29), QDate(2009, 7, 1) }));
    QCOMPARE(weeks.constLast().stepsPerDay, Decimal::fromRatio(23000, 3));
    QCOMPARE(weeks.at(51).stepsPerDay, Decimal::fromRatio(20000, 7));
    QCOMPARE(weeks.at(50).stepsPerDay, Decimal());

    const QList<Compare::Bar> months = Compare::bars(days, Span::Month, QDate(2009, 7, 1));
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.constFirst().range.from, QDate(2008, 8, 1));
    QCOMPARE(months.constLast().range, (Range { QDate(2009, 7, 1), QDate(2009, 7, 1) }));
    QCOMPARE(months.constLast().stepsPerDay, Decimal::fromWhole(3001));
    QCOMPARE(months.at(10).stepsPerDay, Decimal::fromRatio(39999, 30));
}

QTEST_APPLESS_MAIN(TestCompare)
#include "tst_compare.moc"
