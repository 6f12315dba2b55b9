// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/movingaverage.h"

#include <QTest>

namespace {

using Days = QList<MovingAverage::Day>;
using Means = QList<std::optional<Decimal>>;

// "07/01 8000" is a day with a value, "07/02 -" a day whose row has none.
Days days(const QStringList &entries)
{
    Days result;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        MovingAverage::Day day;
        day.date = QDate::fromString(QStringLiteral("2026/") + parts.at(0), QStringLiteral("yyyy/MM/dd"));
        if (parts.at(1) != u"-")
            day.value = Values::toDecimal(parts.at(1));
        result.append(day);
    }
    return result;
}

Means means(const QStringList &texts)
{
    Means result;
    for (const QString &text : texts)
        result.append(text == u"-" ? std::nullopt : std::optional(Values::toDecimal(text)));
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Days)

class TestMovingAverage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sevenDays_data();
    void sevenDays();
};

void TestMovingAverage::sevenDays_data()
{
    QTest::addColumn<Days>("input");
    QTest::addColumn<Means>("expected");

    QTest::newRow("no days") << Days {} << Means {};
    QTest::newRow("the first days average what there is")
        << days({ "07/01 8000", "07/02 9000", "07/03 7000" }) << means({ "8000", "8500", "8000" });
    QTest::newRow("the eighth day drops the first") << days(
        { "07/01 1000", "07/02 2000", "07/03 3000", "07/04 4000", "07/05 5000", "07/06 6000", "07/07 7000",
            "07/08 8000" }) << means({ "1000", "1500", "2000", "2500", "3000", "3500", "4000", "5000" });
    // 07/03 to 07/05 were not walked: the week to 07/07 holds 07/01, 07/02,
    // 07/06 and 07/07, and the week to 07/09 only 07/06 to 07/09.
    QTest::newRow("missing dates are left out, not zero")
        << days({ "07/01 4000", "07/02 6000", "07/06 8000", "07/07 10000", "07/08 12000", "07/09 2000" })
        << means({ "4000", "5000", "6000", "7000", "9000", "8000" });
    QTest::newRow("a row without a value gets no mean and counts for none")
        << days({ "07/01 6000", "07/02 -", "07/03 9000" }) << means({ "6000", "-", "7500" });
    QTest::newRow("a gap longer than the week starts afresh")
        << days({ "07/01 3000", "07/20 9000", "07/21 6000" }) << means({ "3000", "9000", "7500" });
    QTest::newRow("rounded once to ten-thousandths")
        << days({ "07/01 1", "07/02 2", "07/03 2" }) << means({ "1", "1.5", "1.6667" });
    QTest::newRow("decimals, as the rates are")
        << days({ "07/29 80.5", "07/30 99.25", "07/31 -", "08/01 100" })
        << means({ "80.5", "89.875", "-", "93.25" });
}

void TestMovingAverage::sevenDays()
{
    QFETCH(Days, input);
    QFETCH(Means, expected);
    const Means actual = MovingAverage::sevenDays(input);
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QVERIFY2(actual.at(i) == expected.at(i),
            qPrintable(QStringLiteral("day %1: %2")
                           .arg(i)
                           .arg(actual.at(i) ? Values::decimalText(*actual.at(i)) : QStringLiteral("none"))));
    }
}

QTEST_MAIN(TestMovingAverage)
#include "tst_movingaverage.moc"
