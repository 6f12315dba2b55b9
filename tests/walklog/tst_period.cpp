// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/period.h"

#include <QTest>

Q_DECLARE_METATYPE(Period::Span)

class TestPeriod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void start_data();
    void start();
};

void TestPeriod::start_data()
{
    QTest::addColumn<Period::Span>("span");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");
    QTest::newRow("all") << Period::Span::All << QDate(2009, 7, 26) << QDate();
    QTest::newRow("a year") << Period::Span::Year << QDate(2009, 7, 26) << QDate(2008, 7, 27);
    QTest::newRow("three months") << Period::Span::ThreeMonths << QDate(2009, 7, 26) << QDate(2009, 4, 27);
    QTest::newRow("a month") << Period::Span::Month << QDate(2009, 7, 26) << QDate(2009, 6, 27);
    // A month back from the 31st is the last day of the shorter month.
    QTest::newRow("a month from the 31st") << Period::Span::Month << QDate(2009, 3, 31) << QDate(2009, 3, 1);
    QTest::newRow("a year from a leap day") << Period::Span::Year << QDate(2008, 2, 29) << QDate(2007, 3, 1);
}

void TestPeriod::start()
{
    QFETCH(Period::Span, span);
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    QCOMPARE(Period::start(span, today), first);
}

QTEST_APPLESS_MAIN(TestPeriod)
#include "tst_period.moc"
