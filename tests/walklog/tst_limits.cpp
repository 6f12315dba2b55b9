// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "errortext.h"
#include "walklog/limits.h"

#include <QTest>

#include <functional>

using Convert = std::function<Decimal(const QString &)>;
Q_DECLARE_METATYPE(Convert)

class TestLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversions_data();
    void conversions();
    void storedOutOfRange_data();
    void storedOutOfRange();
    void longListIsCut();
    void profileOutOfRange_data();
    void profileOutOfRange();
};

void TestLimits::conversions_data()
{
    QTest::addColumn<Convert>("convert");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result"); // the value's text, or the message

    const Convert weight = Limits::weight;
    const Convert bodyFat = Limits::bodyFat;
    const Convert height = Limits::height;
    const auto refused
        = [](const QString &text, const char16_t *what, const char *maximum, const char16_t *unit) {
              return Values::rangeError(text, QString::fromUtf16(what), Decimal(), Values::toDecimal(maximum),
                  QString::fromUtf16(unit));
          };
    QTest::newRow("largest weight") << weight << "1000"
                                    << "1000";
    QTest::newRow("rounded down to the largest weight") << weight << "1000.00005"
                                                        << "1000";
    QTest::newRow("just above the weight limit")
        << weight << "1000.0001" << refused("1000.0001", u"体重", "1000", u"kg");
    QTest::newRow("weight typed without its point")
        << weight << "92233720369" << refused("92233720369", u"体重", "1000", u"kg");
    QTest::newRow("no weight") << weight << "0"
                               << "0";
    QTest::newRow("negative weight") << weight << "-0.0001" << refused("-0.0001", u"体重", "1000", u"kg");
    QTest::newRow("weight not a number") << weight << "6５" << Values::decimalError("6５");
    QTest::newRow("largest body fat") << bodyFat << "100"
                                      << "100";
    QTest::newRow("just above the body fat limit")
        << bodyFat << "100.0001" << refused("100.0001", u"体脂肪率", "100", u"%");
    QTest::newRow("largest height") << height << "300"
                                    << "300";
    QTest::newRow("just above the height limit")
        << height << "300.0001" << refused("300.0001", u"身長", "300", u"cm");
}

void TestLimits::conversions()
{
    QFETCH(Convert, convert);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QString found;
    const QString error = errorOf([&] { found = Values::decimalText(convert(text)); });
    QCOMPARE(error == QStringLiteral("(no error)") ? found : error, result);
}

void TestLimits::storedOutOfRange_data()
{
    QTest::addColumn<QList<Limits::StoredDay>>("days");
    QTest::addColumn<QString>("lines"); // the message after its first line; "" for no message

    const QDate first(2009, 7, 20);
    const QDate second(2009, 7, 21);
    const auto units = [](qint64 units) { return Decimal::fromUnits(units); };
    const Limits::StoredDay within { first, 21474836, Decimal::fromWhole(300), Decimal::fromWhole(1000),
        Decimal::fromWhole(100) };
    QTest::newRow("every value at its limit") << QList { within } << "";
    QTest::newRow("days without values") << QList { Limits::StoredDay { first, {}, {}, {}, {} } } << "";
    QTest::newRow("a huge weight") << QList { within,
        Limits::StoredDay { second, 8000, {}, units(922337203690000), {} } }
                                   << "2009/07/21: 体重 92233720369 kg";
    QTest::newRow("every kind of value, in the order of the columns")
        << QList { Limits::StoredDay { first, -21474837, units(-1), units(10000001), units(1000001) } }
        << "2009/07/20: 歩数 -21474837、身長 -0.0001 cm、体重 1000.0001 kg、体脂肪率 100.0001 %";
}

void TestLimits::storedOutOfRange()
{
    QFETCH(QList<Limits::StoredDay>, days);
    QFETCH(QString, lines);
    const QString message = Limits::storedOutOfRangeMessage(days);
    if (lines.isEmpty()) {
        QCOMPARE(message, QString());
        return;
    }
    QCOMPARE(message.section(u'\n', 1), lines);
    QVERIFY2(message.section(u'\n', 0, 0).contains(QStringLiteral("範囲外")), qPrintable(message));
}

void TestLimits::longListIsCut()
{
    QList<Limits::StoredDay> days;
    for (int day = 0; day < 12; ++day)
        days.append({ QDate(2009, 7, 1).addDays(day), {}, {}, {}, Decimal::fromWhole(101) });
    const QStringList lines = Limits::storedOutOfRangeMessage(days).split(u'\n');
    QCOMPARE(lines.size(), 1 + 10 + 1);
    QCOMPARE(lines.at(10), QStringLiteral("2009/07/10: 体脂肪率 101 %"));
    QCOMPARE(lines.last(), QStringLiteral("ほか 2 日"));
}

void TestLimits::profileOutOfRange_data()
{
    QTest::addColumn<Limits::StoredProfile>("profile");
    QTest::addColumn<QList<Limits::StoredDay>>("days");
    QTest::addColumn<QString>("message");

    const auto units = [](qint64 units) { return Decimal::fromUnits(units); };
    const QString header = QStringLiteral(
        "プロフィールに範囲外の値があります。「修正」を押して正しい値で登録し直してください。\n");
    QTest::newRow("at the limits") << Limits::StoredProfile { Decimal::fromWhole(300),
        Decimal::fromWhole(1000) } << QList<Limits::StoredDay> {}
                                   << QString();
    QTest::newRow("no profile row") << Limits::StoredProfile {} << QList<Limits::StoredDay> {} << QString();
    QTest::newRow("height and weight")
        << Limits::StoredProfile { units(3000001), units(-1) } << QList<Limits::StoredDay> {}
        << header + QStringLiteral("プロフィール: 身長 300.0001 cm、体重 -0.0001 kg");
    QTest::newRow("the profile before the days")
        << Limits::StoredProfile { {}, Decimal::fromWhole(1200) }
        << QList { Limits::StoredDay { QDate(2009, 7, 20), {}, {}, {}, Decimal::fromWhole(101) } }
        << header
            + QStringLiteral(
                "プロフィール: 体重 1200 kg\n"
                "次の日の記録に範囲外の値があります。その日を選んで正しい値で登録し直してください。"
                "ほかの記録はそのまま表示します。\n2009/07/20: 体脂肪率 101 %");
}

void TestLimits::profileOutOfRange()
{
    QFETCH(Limits::StoredProfile, profile);
    QFETCH(QList<Limits::StoredDay>, days);
    QFETCH(QString, message);
    QCOMPARE(Limits::storedOutOfRangeMessage(days, profile), message);
}

QTEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
