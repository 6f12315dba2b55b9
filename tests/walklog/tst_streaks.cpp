// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/streaks.h"

#include <QTest>

namespace {

using Days = QList<Streaks::Day>;

// "06/30 12000" is a day of 12000 steps against a target of 10000.
Days days(const QStringList &entries)
{
    Days result;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        result.append(
            { QDate::fromString(QStringLiteral("2009/") + parts.at(0), QStringLiteral("yyyy/MM/dd")),
                parts.at(1).toLongLong(), 10000 });
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Days)

class TestStreaks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runs_data();
    void runs();
    void week_data();
    void week();
};

// Today is Wednesday 2009/07/01 in every case.
void TestStreaks::runs_data()
{
    QTest::addColumn<Days>("input");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("longest");

    QTest::newRow("no days") << Days {} << 0 << 0;
    QTest::newRow("across the month's end, today met")
        << days({ "06/29 10000", "06/30 12000", "07/01 15000" }) << 3 << 3;
    QTest::newRow("today not walked yet keeps the run")
        << days({ "06/28 10000", "06/29 11000", "06/30 12000" }) << 3 << 3;
    QTest::newRow("today below target keeps yesterday's run")
        << days({ "06/29 10000", "06/30 12000", "07/01 3000" }) << 2 << 2;
    QTest::newRow("a missed day breaks it")
        << days({ "06/25 10000", "06/26 10000", "06/27 10000", "06/29 10000", "06/30 10000" }) << 2 << 3;
    QTest::newRow("a day below target breaks it")
        << days({ "06/27 10000", "06/28 9999", "06/29 10000", "06/30 10000", "07/01 10000" }) << 3 << 3;
    QTest::newRow("the last met day before yesterday") << days({ "06/28 10000", "06/29 10000" }) << 0 << 2;
    QTest::newRow("in any order") << days({ "07/01 10000", "06/29 10000", "06/30 10000" }) << 3 << 3;
    QTest::newRow("across the year's end") << [] {
        Days year = days({ "07/01 10000" });
        year.append({ QDate(2008, 12, 31), 10000, 10000 });
        year.append({ QDate(2009, 1, 1), 10000, 10000 });
        return year;
    }() << 1 << 2;
}

void TestStreaks::runs()
{
    QFETCH(Days, input);
    QFETCH(int, current);
    QFETCH(int, longest);
    const Streaks::Runs runs = Streaks::runs(input, QDate(2009, 7, 1));
    QCOMPARE(runs.current, current);
    QCOMPARE(runs.longest, longest);
}

void TestStreaks::week_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("monday");
    QTest::addColumn<qint64>("steps");

    // Monday 06/29 to Sunday 07/05, across the month's end.
    QTest::newRow("Wednesday") << QDate(2009, 7, 1) << QDate(2009, 6, 29) << qint64(14000);
    QTest::newRow("Sunday ends the week") << QDate(2009, 7, 5) << QDate(2009, 6, 29) << qint64(30000);
    QTest::newRow("a new week starts on Monday") << QDate(2009, 7, 6) << QDate(2009, 7, 6) << qint64(32000);
    QTest::newRow("Monday itself") << QDate(2009, 6, 29) << QDate(2009, 6, 29) << qint64(2000);
}

void TestStreaks::week()
{
    QFETCH(QDate, today);
    QFETCH(QDate, monday);
    QFETCH(qint64, steps);
    const Days walked
        = days({ "06/28 1000", "06/29 2000", "06/30 4000", "07/01 8000", "07/05 16000", "07/06 32000" });
    const Streaks::Week week = Streaks::week(walked, today, 10000);
    QCOMPARE(week.monday, monday);
    QCOMPARE(week.steps, steps);
    QCOMPARE(week.target, qint64(70000));
}

QTEST_APPLESS_MAIN(TestStreaks)
#include "tst_streaks.moc"
