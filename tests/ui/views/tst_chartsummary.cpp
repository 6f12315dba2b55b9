// SPDX-License-Identifier: GPL-3.0-or-later
// The one line a screen reader says for a chart: its period, the highest and
// the latest value.
#include "ui/views/chartsummary.h"

#include <QTest>
#include <QTranslator>

namespace {

using Points = QList<ChartSummary::Point>;

// A point at the label with a value in ten-thousandths; a negative value is
// none.
ChartSummary::Point at(const char *label, qint64 units)
{
    return { QString::fromLatin1(label),
        units < 0 ? std::nullopt : std::optional(Decimal::fromUnits(units)) };
}

// A catalogue that joins a value and its unit with a space, as the English
// one does, and leaves every other text as it is.
class SpacedUnits : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "ChartSummary") == 0 && qstrcmp(source, "%1%2") == 0)
            return QStringLiteral("%1 %2");
        return QString();
    }
};

} // namespace

class TestChartSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void unitInAnotherLanguage_data();
    void unitInAnotherLanguage();
    void routeText_data();
    void routeText();
};

void TestChartSummary::text_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no rows") << Points {} << 0 << QStringLiteral("歩") << QStringLiteral("記録はありません");
    QTest::newRow("rows without values")
        << Points { at("2009/07/01", -1), at("2009/07/02", -1) } << 0 << QStringLiteral("歩")
        << QStringLiteral("期間 2009/07/01～2009/07/02、記録はありません");
    QTest::newRow("one day")
        << Points { at("2009/07/26", 80000000) } << 0 << QStringLiteral("歩")
        << QStringLiteral(
               "期間 2009/07/26～2009/07/26、最高 8,000歩 (2009/07/26)、最新 8,000歩 (2009/07/26)");
    QTest::newRow("highest before the latest")
        << Points { at("2009/07/01", 50000000), at("2009/07/02", 120000000), at("2009/07/03", 90000000) } << 0
        << QStringLiteral("歩")
        << QStringLiteral(
               "期間 2009/07/01～2009/07/03、最高 12,000歩 (2009/07/02)、最新 9,000歩 (2009/07/03)");
    // The period runs to the last row shown, though it has no value.
    QTest::newRow("latest value before an empty last row")
        << Points { at("2009/06", 225347), at("2009/07", 226000), at("2009/08", -1) } << 1 << QString()
        << QStringLiteral("期間 2009/06～2009/08、最高 22.6 (2009/07)、最新 22.6 (2009/07)");
    QTest::newRow("equal highs name the first")
        << Points { at("2009/07/01", 1000000), at("2009/07/02", 1000000), at("2009/07/03", 995000) } << 1
        << QStringLiteral("%")
        << QStringLiteral("期間 2009/07/01～2009/07/03、最高 100.0% (2009/07/01)、最新 99.5% (2009/07/03)");
    // Japanese writes the unit straight after the number, kg too.
    QTest::newRow("a weight")
        << Points { at("2009/07/26", 645000) } << 1 << QStringLiteral("kg")
        << QStringLiteral("期間 2009/07/26～2009/07/26、最高 64.5kg (2009/07/26)、最新 64.5kg (2009/07/26)");
    QTest::newRow("zero is a value")
        << Points { at("2009/07/01", 0), at("2009/07/02", -1) } << 0 << QStringLiteral("歩")
        << QStringLiteral("期間 2009/07/01～2009/07/02、最高 0歩 (2009/07/01)、最新 0歩 (2009/07/01)");
}

void TestChartSummary::text()
{
    QFETCH(Points, points);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(ChartSummary::text(points, decimals, unit), expected);
}

void TestChartSummary::unitInAnotherLanguage_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::newRow("steps") << qint64(80000000) << 0 << QStringLiteral("steps")
                           << QStringLiteral("8,000 steps");
    QTest::newRow("kilograms") << qint64(645000) << 1 << QStringLiteral("kg") << QStringLiteral("64.5 kg");
    // A share keeps its sign on the number, and a value without a unit
    // gains no space.
    QTest::newRow("percent") << qint64(1000000) << 1 << QStringLiteral("%") << QStringLiteral("100.0%");
    QTest::newRow("no unit") << qint64(225347) << 1 << QString() << QStringLiteral("22.5");
}

void TestChartSummary::unitInAnotherLanguage()
{
    QFETCH(qint64, units);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(QString, value);
    SpacedUnits catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    const QString said = ChartSummary::text({ at("2009/07/26", units) }, decimals, unit);
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(said,
        QStringLiteral("期間 2009/07/26～2009/07/26、最高 %1 (2009/07/26)、最新 %1 (2009/07/26)").arg(value));
}

void TestChartSummary::routeText_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("passed");
    QTest::addColumn<QString>("expected");
    const QStringList line { "東京", "有楽町", "新橋" };
    QTest::newRow("no points") << QStringList() << 0 << QStringLiteral("地点はありません");
    QTest::newRow("at the start") << line << 0 << QStringLiteral("東京～新橋の3地点、まだ通過していません");
    QTest::newRow("on the way") << line << 2
                                << QStringLiteral("東京～新橋の3地点、2地点を通過、最後は有楽町");
    QTest::newRow("at the goal") << line << 3 << QStringLiteral("東京～新橋の3地点、3地点を通過、最後は新橋");
}

void TestChartSummary::routeText()
{
    QFETCH(QStringList, names);
    QFETCH(int, passed);
    QFETCH(QString, expected);
    QCOMPARE(ChartSummary::routeText(names, passed), expected);
}

QTEST_MAIN(TestChartSummary)
#include "tst_chartsummary.moc"
