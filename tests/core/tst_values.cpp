// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "core/decimal.h"
#include "core/values.h"
#include "errortext.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

// The message of the AppError that call throws, or a marker when it throws none.
Decimal units(qint64 value)
{
    return Decimal::fromUnits(value);
}

// A catalogue that answers with the question it was asked, so that a test
// sees which texts are looked up, in which context.
class EchoTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        return QStringLiteral("%1|%2|%3")
            .arg(QLatin1String(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toInteger_data();
    void toInteger();
    void toIntegerRefused_data();
    void toIntegerRefused();
    void toDecimal_data();
    void toDecimal();
    void toDecimalRefused_data();
    void toDecimalRefused();
    void toDate_data();
    void toDate();
    void toDateRefused_data();
    void toDateRefused();
    void toDateTime_data();
    void toDateTime();
    void toDateTimeRefused_data();
    void toDateTimeRefused();
    void fromRatio_data();
    void fromRatio();
    void fromRatioRefused_data();
    void fromRatioRefused();
    void rounded_data();
    void rounded();
    void arithmeticOverflow();
    void integerText();
    void decimalText_data();
    void decimalText();
    void percentText_data();
    void percentText();
    void tenthsText_data();
    void tenthsText();
    void groupedText_data();
    void groupedText();
    void textsReadBack_data();
    void textsReadBack();
    void dateText();
    void weekdayText_data();
    void weekdayText();
    void weekdayShown_data();
    void weekdayShown();
    void dateTimeText_data();
    void dateTimeText();
};

void TestValues::toInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "10000" << 10000;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("plus") << "+65" << 65;
    QTest::newRow("minus") << "-1234" << -1234;
    QTest::newRow("leading blanks") << "  42" << 42;
    QTest::newRow("leading tab") << "\t42" << 42;
    QTest::newRow("blanks then sign") << " -5" << -5;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
}

void TestValues::toInteger()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(Values::toInteger(text), expected);
}

void TestValues::toIntegerRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank only") << "  ";
    QTest::newRow("sign only") << "-";
    QTest::newRow("trailing blank") << "12 ";
    QTest::newRow("blank after sign") << "- 5";
    QTest::newRow("decimal point") << "12.0";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("letters") << "abc";
    QTest::newRow("date piece") << "7/";
    QTest::newRow("separator") << "1,000";
    QTest::newRow("full-width digits") << "１２";
    QTest::newRow("above 32 bits") << "2147483648";
    QTest::newRow("below 32 bits") << "-2147483649";
    QTest::newRow("far too long") << "99999999999999999999999";
}

void TestValues::toIntegerRefused()
{
    QFETCH(QString, text);
    QCOMPARE(
        errorOf([&] { Values::toInteger(text); }), QStringLiteral("'%1' は整数ではありません").arg(text));
}

void TestValues::toDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expectedUnits");
    QTest::newRow("whole") << "65" << qint64(650000);
    QTest::newRow("one decimal") << "170.5" << qint64(1705000);
    QTest::newRow("four decimals") << "8.6415" << qint64(86415);
    QTest::newRow("half down to even") << "170.12345" << qint64(1701234);
    QTest::newRow("half up to even") << "170.12355" << qint64(1701236);
    QTest::newRow("above half") << "170.123451" << qint64(1701235);
    QTest::newRow("below half") << "170.12344999" << qint64(1701234);
    QTest::newRow("negative half to even") << "-0.00005" << qint64(0);
    QTest::newRow("negative half up") << "-0.00015" << qint64(-2);
    QTest::newRow("tiny") << "0.00004" << qint64(0);
    QTest::newRow("far below") << "1e-30" << qint64(0);
    QTest::newRow("trailing point") << "5." << qint64(50000);
    QTest::newRow("leading point") << ".5" << qint64(5000);
    QTest::newRow("sign") << "+1.5" << qint64(15000);
    QTest::newRow("minus") << "-0.0001" << qint64(-1);
    QTest::newRow("blanks around") << "  65.5 \t" << qint64(655000);
    QTest::newRow("exponent") << "1.5e3" << qint64(15000000);
    QTest::newRow("exponent capital signed") << "15E+2" << qint64(15000000);
    QTest::newRow("negative exponent") << "123456E-4" << qint64(123456);
    QTest::newRow("exponent rounds") << "25E-5" << qint64(2);
    QTest::newRow("zero with huge exponent") << "0e999999999" << qint64(0);
    QTest::newRow("leading zeros") << "0000000000000000000000012.5" << qint64(125000);
    QTest::newRow("largest") << "922337203685477.5807" << qint64(9223372036854775807LL);
    QTest::newRow("smallest") << "-922337203685477.5808" << qint64(-9223372036854775807LL - 1);
}

void TestValues::toDecimal()
{
    QFETCH(QString, text);
    QFETCH(qint64, expectedUnits);
    QCOMPARE(Values::toDecimal(text).units(), expectedUnits);
}

void TestValues::toDecimalRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank only") << " ";
    QTest::newRow("point only") << ".";
    QTest::newRow("sign only") << "-";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("comma") << "1,5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent sign only") << "1e+";
    QTest::newRow("exponent alone") << "e5";
    QTest::newRow("blank inside") << "1 2";
    QTest::newRow("above range") << "922337203685477.5808";
    QTest::newRow("below range") << "-922337203685477.5809";
    QTest::newRow("rounds beyond range") << "922337203685477.58075";
    QTest::newRow("huge exponent") << "1e999999999";
}

void TestValues::toDecimalRefused()
{
    QFETCH(QString, text);
    QCOMPARE(errorOf([&] { Values::toDecimal(text); }),
        QStringLiteral("'%1' は浮動小数点数ではありません").arg(text));
}

void TestValues::toDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("two digits") << "2009/07/26" << QDate(2009, 7, 26);
    QTest::newRow("one digit") << "1970/5/5" << QDate(1970, 5, 5);
    QTest::newRow("blanks before numbers") << " 1970/ 5/ 5" << QDate(1970, 5, 5);
    QTest::newRow("leap day") << "1972/02/29" << QDate(1972, 2, 29);
    QTest::newRow("first year") << "0001/01/01" << QDate(1, 1, 1);
}

void TestValues::toDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QCOMPARE(Values::toDate(text), expected);
}

void TestValues::toDateRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("no leap day") << "2009/02/29";
    QTest::newRow("month 13") << "2009/13/01";
    QTest::newRow("day 0") << "2009/07/00";
    QTest::newRow("year 0") << "0000/01/01";
    QTest::newRow("two-digit year") << "09/07/26";
    QTest::newRow("three-digit day") << "2009/07/026";
    QTest::newRow("no day") << "2009/07";
    QTest::newRow("other separator") << "2009-07-26";
    QTest::newRow("trailing text") << "2009/07/26x";
    QTest::newRow("blank before separator") << "2009 /07/26";
    QTest::newRow("sign") << "2009/+7/26";
}

void TestValues::toDateRefused()
{
    QFETCH(QString, text);
    QCOMPARE(errorOf([&] { Values::toDate(text); }), QStringLiteral("'%1' は日付ではありません").arg(text));
}

void TestValues::toDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("evening") << "2009/07/26 21:05:09" << QDateTime(QDate(2009, 7, 26), QTime(21, 5, 9));
    QTest::newRow("hour of one digit")
        << "2009/07/26 9:05:09" << QDateTime(QDate(2009, 7, 26), QTime(9, 5, 9));
    QTest::newRow("midnight as the date alone") << "2009/07/26" << QDateTime(QDate(2009, 7, 26), QTime(0, 0));
}

void TestValues::toDateTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    QCOMPARE(Values::toDateTime(text), expected);
    QCOMPARE(Values::dateTimeText(Values::toDateTime(text)), text);
}

void TestValues::toDateTimeRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("bad date") << "2009/02/29 10:00:00";
    QTest::newRow("no seconds") << "2009/07/26 21:05";
    QTest::newRow("hour 24") << "2009/07/26 24:00:00";
    QTest::newRow("two blanks") << "2009/07/26  1:00:00";
    QTest::newRow("minute of one digit") << "2009/07/26 21:5:09";
    QTest::newRow("trailing blank") << "2009/07/26 ";
}

void TestValues::toDateTimeRefused()
{
    QFETCH(QString, text);
    QCOMPARE(errorOf([&] { Values::toDateTime(text); }),
        QStringLiteral("'%1' は日付時刻ではありません").arg(text));
}

void TestValues::fromRatio_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("expectedUnits");
    QTest::newRow("exact") << qint64(650000) << qint64(100000) << qint64(65000);
    QTest::newRow("repeating") << qint64(2) << qint64(3) << qint64(6667);
    QTest::newRow("half down to even") << qint64(749925) << qint64(100000) << qint64(74992);
    QTest::newRow("half up to even") << qint64(749935) << qint64(100000) << qint64(74994);
    QTest::newRow("negative half to even") << qint64(-749925) << qint64(100000) << qint64(-74992);
    QTest::newRow("negative denominator") << qint64(2) << qint64(-3) << qint64(-6667);
    QTest::newRow("both negative") << qint64(-2) << qint64(-3) << qint64(6667);
    QTest::newRow("zero") << qint64(0) << qint64(7) << qint64(0);
}

void TestValues::fromRatio()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, expectedUnits);
    QCOMPARE(Decimal::fromRatio(numerator, denominator).units(), expectedUnits);
}

void TestValues::fromRatioRefused_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("x by zero") << qint64(1) << "0 による浮動小数点数除算";
    QTest::newRow("negative by zero") << qint64(-1) << "0 による浮動小数点数除算";
    QTest::newRow("zero by zero") << qint64(0) << "不正な浮動小数点数演算命令";
}

void TestValues::fromRatioRefused()
{
    QFETCH(qint64, numerator);
    QFETCH(QString, expected);
    QCOMPARE(errorOf([&] { Decimal::fromRatio(numerator, 0); }), expected);
}

void TestValues::rounded_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<qint64>("hundredths");
    QTest::newRow("route at stride 96") << qint64(6140625000) << qint64(614062) << qint64(61406250);
    QTest::newRow("remaining worked example") << qint64(7186868571) << qint64(718687) << qint64(71868686);
    QTest::newRow("odd half up") << qint64(15000) << qint64(2) << qint64(150);
    QTest::newRow("small negative") << qint64(-1429) << qint64(0) << qint64(-14);
    QTest::newRow("negative half") << qint64(-25000) << qint64(-2) << qint64(-250);
    QTest::newRow("hundredth half to even") << qint64(146650) << qint64(15) << qint64(1466);
    QTest::newRow("hundredth half up") << qint64(146750) << qint64(15) << qint64(1468);
    QTest::newRow("progress") << qint64(146597) << qint64(15) << qint64(1466);
}

void TestValues::rounded()
{
    QFETCH(qint64, units);
    QFETCH(qint64, whole);
    QFETCH(qint64, hundredths);
    QCOMPARE(Decimal::fromUnits(units).roundedWhole(), whole);
    QCOMPARE(Decimal::fromUnits(units).roundedHundredths(), hundredths);
}

void TestValues::arithmeticOverflow()
{
    const Decimal largest = Decimal::fromUnits(std::numeric_limits<qint64>::max());
    const Decimal smallest = Decimal::fromUnits(std::numeric_limits<qint64>::min());
    const QString overflow = Values::overflowError();
    QVERIFY(!overflow.isEmpty());
    QCOMPARE(errorOf([&] { (void)(largest + units(1)); }), overflow);
    QCOMPARE(errorOf([&] { (void)(smallest - units(1)); }), overflow);
    QCOMPARE(errorOf([&] { (void)(-smallest); }), overflow);
    QCOMPARE(errorOf([&] { Decimal::fromWhole(std::numeric_limits<qint64>::max() / 1000); }), overflow);
    QCOMPARE(errorOf([&] { Decimal::fromRatio(std::numeric_limits<qint64>::max(), 1); }), overflow);
    QCOMPARE(errorOf([&] { Decimal::fromRatio(__int128(1) << 120, 3); }), overflow);
    QCOMPARE((largest - units(1) + units(1)).units(), largest.units());
}

void TestValues::integerText()
{
    QCOMPARE(Values::integerText(0), QStringLiteral("0"));
    QCOMPARE(Values::integerText(-1234), QStringLiteral("-1234"));
    QCOMPARE(Values::integerText(2147483648LL), QStringLiteral("2147483648"));
}

void TestValues::decimalText_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("whole") << qint64(650000) << "65";
    QTest::newRow("one decimal") << qint64(5895000) << "589.5";
    QTest::newRow("four decimals") << qint64(86415) << "8.6415";
    QTest::newRow("inner zeros") << qint64(10001) << "1.0001";
    QTest::newRow("smallest step") << qint64(-1) << "-0.0001";
    QTest::newRow("negative") << qint64(-8638) << "-0.8638";
    QTest::newRow("negative whole") << qint64(-12340000) << "-1234";
    QTest::newRow("large, no grouping") << qint64(9069230769) << "906923.0769";
    QTest::newRow("smallest qint64") << qint64(-9223372036854775807LL - 1) << "-922337203685477.5808";
}

void TestValues::decimalText()
{
    QFETCH(qint64, units);
    QFETCH(QString, expected);
    QCOMPARE(Values::decimalText(Decimal::fromUnits(units)), expected);
}

void TestValues::percentText_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "0.00";
    QTest::newRow("hundred") << qint64(1000000) << "100.00";
    QTest::newRow("progress") << qint64(146597) << "14.66";
    QTest::newRow("half to even") << qint64(146650) << "14.66";
    QTest::newRow("grouped") << qint64(12345678) << "1,234.57";
    QTest::newRow("two groups") << qint64(12345678900) << "1,234,567.89";
    QTest::newRow("three digits ungrouped") << qint64(9999999) << "1,000.00";
    QTest::newRow("negative") << qint64(-100) << "-0.01";
    QTest::newRow("negative grouped") << qint64(-12345678) << "-1,234.57";
    QTest::newRow("negative rounds to zero") << qint64(-49) << "0.00";
}

void TestValues::percentText()
{
    QFETCH(qint64, units);
    QFETCH(QString, expected);
    QCOMPARE(Values::percentText(Decimal::fromUnits(units)), expected);
}

void TestValues::tenthsText_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole keeps its decimal") << qint64(60000) << "6.0";
    QTest::newRow("rounded down") << qint64(4028123) << "402.8";
    QTest::newRow("rounded up") << qint64(64499) << "6.4";
    QTest::newRow("half to even, down") << qint64(4500) << "0.4";
    QTest::newRow("half to even, up") << qint64(3500) << "0.4";
    QTest::newRow("negative") << qint64(-15100) << "-1.5";
}

void TestValues::tenthsText()
{
    QFETCH(qint64, units);
    QFETCH(QString, expected);
    QCOMPARE(Values::tenthsText(Decimal::fromUnits(units)), expected);
}

void TestValues::groupedText_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("steps") << qint64(97300000) << 0 << "9,730";
    QTest::newRow("monthly steps") << qint64(2512345670000) << 0 << "251,234,567";
    QTest::newRow("one decimal") << qint64(682347) << 1 << "68.2";
    QTest::newRow("trailing zero kept") << qint64(680000) << 1 << "68.0";
    QTest::newRow("half to even, down") << qint64(682500) << 1 << "68.2";
    QTest::newRow("half to even, up") << qint64(683500) << 1 << "68.4";
    QTest::newRow("whole half to even") << qint64(25000) << 0 << "2";
    QTest::newRow("negative") << qint64(-12345000) << 1 << "-1,234.5";
    QTest::newRow("four decimals") << qint64(12345678) << 4 << "1,234.5678";
    QTest::newRow("smallest qint64") << std::numeric_limits<qint64>::min() << 4
                                     << "-922,337,203,685,477.5808";
}

void TestValues::groupedText()
{
    QFETCH(qint64, units);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(Values::groupedText(Decimal::fromUnits(units), decimals), expected);
}

void TestValues::textsReadBack_data()
{
    QTest::addColumn<qint64>("units");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("fraction") << qint64(-1);
    QTest::newRow("whole") << qint64(5895000);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
}

// What a box shows must convert back to the same value.
void TestValues::textsReadBack()
{
    QFETCH(qint64, units);
    QCOMPARE(Values::toDecimal(Values::decimalText(Decimal::fromUnits(units))).units(), units);
}

void TestValues::dateText()
{
    QCOMPARE(Values::dateText(QDate(2009, 7, 26)), QStringLiteral("2009/07/26"));
    QCOMPARE(Values::dateText(QDate(999, 1, 2)), QStringLiteral("0999/01/02"));
    QCOMPARE(Values::dateText(QDate(10000, 1, 2)), QStringLiteral("10000/01/02"));
    QCOMPARE(Values::dateText(QDate()), QString());
    QCOMPARE(Values::toDate(Values::dateText(QDate(1970, 5, 5))), QDate(1970, 5, 5));
}

void TestValues::weekdayText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sunday") << QDate(2009, 7, 26) << "日";
    QTest::newRow("monday") << QDate(2009, 7, 27) << "月";
    QTest::newRow("tuesday") << QDate(2009, 7, 28) << "火";
    QTest::newRow("wednesday") << QDate(2009, 7, 29) << "水";
    QTest::newRow("thursday") << QDate(2009, 7, 30) << "木";
    QTest::newRow("friday") << QDate(2009, 7, 31) << "金";
    QTest::newRow("saturday") << QDate(2009, 8, 1) << "土";
    QTest::newRow("no date") << QDate() << "";
}

void TestValues::weekdayText()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(Values::weekdayText(date), expected);
}

void TestValues::weekdayShown_data()
{
    QTest::addColumn<QString>("stored");
    // What the catalogue is asked for; empty when nothing.
    QTest::addColumn<QString>("asked");
    const char *const names[] { "月", "火", "水", "木", "金", "土", "日" };
    for (const char *name : names)
        QTest::newRow(name) << QString::fromUtf8(name) << QStringLiteral("Values|%1|weekday").arg(name);
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("longer name") << "月曜"
                                 << "";
    QTest::newRow("already English") << "Tue"
                                     << "";
    QTest::newRow("another text of Values") << "0 による浮動小数点数除算"
                                            << "";
}

void TestValues::weekdayShown()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    // Japanese needs no catalogue: the stored text itself.
    QCOMPARE(Values::weekdayShown(stored), stored);
    // With one, a weekday is looked up as a weekday (not as 月 the month);
    // any other text is left as it is.
    EchoTranslator echo;
    QVERIFY(QCoreApplication::installTranslator(&echo));
    const QString shown = Values::weekdayShown(stored);
    QCoreApplication::removeTranslator(&echo);
    QCOMPARE(shown, asked.isEmpty() ? stored : asked);
}

void TestValues::dateTimeText_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("expected");
    QTest::newRow("evening") << QDateTime(QDate(2009, 7, 26), QTime(21, 5, 9)) << "2009/07/26 21:05:09";
    QTest::newRow("one-digit hour") << QDateTime(QDate(2009, 7, 26), QTime(9, 0, 0)) << "2009/07/26 9:00:00";
    QTest::newRow("midnight") << QDateTime(QDate(2009, 7, 26), QTime(0, 0)) << "2009/07/26";
    QTest::newRow("just after midnight")
        << QDateTime(QDate(2009, 7, 26), QTime(0, 0, 1)) << "2009/07/26 0:00:01";
    QTest::newRow("milliseconds not shown")
        << QDateTime(QDate(2009, 7, 26), QTime(0, 0, 0, 500)) << "2009/07/26 0:00:00";
    QTest::newRow("invalid") << QDateTime() << "";
}

void TestValues::dateTimeText()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, expected);
    QCOMPARE(Values::dateTimeText(dateTime), expected);
}

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
