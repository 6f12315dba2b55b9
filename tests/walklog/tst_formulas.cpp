// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "core/values.h"
#include "errortext.h"
#include "walklog/formulas.h"

#include <QTest>

#include <functional>

namespace {

Decimal decimal(const char *text)
{
    return Values::toDecimal(QString::fromLatin1(text));
}

const QString DivisionByZero = QStringLiteral("0 による浮動小数点数除算");
const QString InvalidOperation = QStringLiteral("不正な浮動小数点数演算命令");

// The station table's route: 589.5 km from 東京 to 神戸.
constexpr Decimal StationTableKm = Decimal::fromUnits(5895000);

} // namespace

class TestFormulas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void profileValues_data();
    void profileValues();
    void achievementRate_data();
    void achievementRate();
    void distanceKm_data();
    void distanceKm();
    void bmi_data();
    void bmi();
    void remainingSteps_data();
    void remainingSteps();
    void progressPercent_data();
    void progressPercent();
    void refused_data();
    void refused();
    void challengeLength();
};

void TestFormulas::profileValues_data()
{
    QTest::addColumn<qint64>("stride");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<QString>("targetKm");
    QTest::addColumn<QString>("routeSteps");
    QTest::newRow("65 cm, 10000") << qint64(65) << qint64(10000) << "6.5"
                                  << "906923.0769";
    QTest::newRow("70 cm, 8000") << qint64(70) << qint64(8000) << "5.6"
                                 << "842142.8571";
    QTest::newRow("75 cm, 9999: half to even") << qint64(75) << qint64(9999) << "7.4992"
                                               << "786000";
    QTest::newRow("65 cm, 10001: half to even") << qint64(65) << qint64(10001) << "6.5006"
                                                << "906923.0769";
    QTest::newRow("96 cm: exact half of a step") << qint64(96) << qint64(0) << "0"
                                                 << "614062.5";
    QTest::newRow("largest product") << qint64(1) << qint64(2147483647) << "21474.8365"
                                     << "58950000";
}

void TestFormulas::profileValues()
{
    QFETCH(qint64, stride);
    QFETCH(qint64, target);
    QFETCH(QString, targetKm);
    QFETCH(QString, routeSteps);
    QCOMPARE(Values::decimalText(Formulas::targetKm(stride, target)), targetKm);
    QCOMPARE(Values::decimalText(Formulas::routeStepCount(stride, StationTableKm)), routeSteps);
}

void TestFormulas::achievementRate_data()
{
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three quarters") << qint64(7500) << qint64(10000) << "75";
    QTest::newRow("two thirds") << qint64(2) << qint64(3) << "66.6667";
    QTest::newRow("above 100") << qint64(12345) << qint64(8000) << "154.3125";
    QTest::newRow("no steps") << qint64(0) << qint64(8000) << "0";
    QTest::newRow("largest steps") << qint64(21474836) << qint64(1) << "2147483600";
}

void TestFormulas::achievementRate()
{
    QFETCH(qint64, steps);
    QFETCH(qint64, target);
    QFETCH(QString, expected);
    QCOMPARE(Values::decimalText(Formulas::achievementRate(steps, target)), expected);
}

void TestFormulas::distanceKm_data()
{
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("stride");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12345 of 70 cm") << qint64(12345) << qint64(70) << "8.6415";
    QTest::newRow("1 of 5 cm: half to even down") << qint64(1) << qint64(5) << "0";
    QTest::newRow("3 of 5 cm: half to even up") << qint64(3) << qint64(5) << "0.0002";
    QTest::newRow("5 of 5 cm: half to even down") << qint64(5) << qint64(5) << "0.0002";
    QTest::newRow("no steps") << qint64(0) << qint64(70) << "0";
}

void TestFormulas::distanceKm()
{
    QFETCH(qint64, steps);
    QFETCH(qint64, stride);
    QFETCH(QString, expected);
    QCOMPARE(Values::decimalText(Formulas::distanceKm(steps, stride)), expected);
}

void TestFormulas::bmi_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("expected");
    QTest::newRow("65.5 kg at 170") << "65.5"
                                    << "170.0"
                                    << "22.6644";
    QTest::newRow("70.0 kg at 175.5") << "70.0"
                                      << "175.5"
                                      << "22.7271";
    QTest::newRow("no weight") << "0"
                               << "170"
                               << "0";
    QTest::newRow("largest weight") << "922337203685.4775"
                                    << "100000"
                                    << "922337.2037";
}

void TestFormulas::bmi()
{
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QString, expected);
    QCOMPARE(
        Values::decimalText(Formulas::bmi(Values::toDecimal(weight), Values::toDecimal(height))), expected);
}

void TestFormulas::remainingSteps_data()
{
    QTest::addColumn<qint64>("stride");
    QTest::addColumn<QString>("walked");
    QTest::addColumn<QString>("routeKm");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<qint64>("shown");
    QTest::newRow("worked example") << qint64(70) << "123456"
                                    << "589.5"
                                    << "718686.8571" << qint64(718687);
    QTest::newRow("nothing walked, half to even") << qint64(96) << "0"
                                                  << "589.5"
                                                  << "614062.5" << qint64(614062);
    QTest::newRow("just past the goal") << qint64(70) << "842143"
                                        << "589.5"
                                        << "-0.1429" << qint64(0);
    QTest::newRow("beyond the goal") << qint64(70) << "843376"
                                     << "589.5"
                                     << "-1233.1429" << qint64(-1233);
    // Ten-thousandths of a kilometre are whole decimetres: no rounding before the division.
    QTest::newRow("another route, to the last decimetre") << qint64(65) << "1000"
                                                          << "492.0543"
                                                          << "756006.6154" << qint64(756007);
    QTest::newRow("a short route walked exactly") << qint64(50) << "2000"
                                                  << "1"
                                                  << "0" << qint64(0);
}

void TestFormulas::remainingSteps()
{
    QFETCH(qint64, stride);
    QFETCH(QString, walked);
    QFETCH(QString, remaining);
    QFETCH(QString, routeKm);
    QFETCH(qint64, shown);
    const Decimal rest = Formulas::remainingSteps(stride, Values::toDecimal(walked), Values::toDecimal(routeKm));
    QCOMPARE(Values::decimalText(rest), remaining);
    QCOMPARE(rest.roundedWhole(), shown);
}

void TestFormulas::progressPercent_data()
{
    QTest::addColumn<QString>("walkedKm");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("shown");
    QTest::newRow("worked example") << "86.4192"
                                    << "14.6597"
                                    << "14.66";
    QTest::newRow("nothing walked") << "0"
                                    << "0"
                                    << "0.00";
    QTest::newRow("at the goal") << "589.5"
                                 << "100"
                                 << "100.00";
    QTest::newRow("just beyond the goal") << "589.5001"
                                          << "100"
                                          << "100.00";
    QTest::newRow("far beyond") << "7000"
                                << "1187.4470"
                                << "1,187.45";
}

void TestFormulas::progressPercent()
{
    QFETCH(QString, walkedKm);
    QFETCH(QString, units);
    QFETCH(QString, shown);
    const Decimal percent = Formulas::progressPercent(Values::toDecimal(walkedKm), StationTableKm);
    QCOMPARE(percent, Values::toDecimal(units));
    QCOMPARE(Values::percentText(percent), shown);
}

void TestFormulas::refused_data()
{
    QTest::addColumn<std::function<void()>>("call");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rate, zero target")
        << std::function<void()>([] { Formulas::achievementRate(1, 0); }) << DivisionByZero;
    QTest::newRow("rate, zero target and steps")
        << std::function<void()>([] { Formulas::achievementRate(0, 0); }) << InvalidOperation;
    QTest::newRow("route, zero stride")
        << std::function<void()>([] { Formulas::routeStepCount(0, StationTableKm); }) << DivisionByZero;
    QTest::newRow("remaining, zero stride")
        << std::function<void()>([] { Formulas::remainingSteps(0, Decimal(), StationTableKm); }) << DivisionByZero;
    QTest::newRow("bmi, zero height")
        << std::function<void()>([] { Formulas::bmi(decimal("65.5"), Decimal()); }) << DivisionByZero;
    QTest::newRow("bmi, zero height and weight")
        << std::function<void()>([] { Formulas::bmi(Decimal(), Decimal()); }) << InvalidOperation;
    QTest::newRow("bmi beyond the decimal range")
        << std::function<void()>([] { Formulas::bmi(decimal("1000"), decimal("0.0001")); })
        << Values::overflowError();
    QTest::newRow("progress, zero route")
        << std::function<void()>([] { Formulas::progressPercent(decimal("1"), Decimal()); })
        << DivisionByZero;
    QTest::newRow("stride × target beyond 32 bits") << std::function<void()>(
        [] { Formulas::targetKm(65, 33038211); }) << Formulas::strideTargetTooLargeError();
    QTest::newRow("stride × target below 32 bits") << std::function<void()>(
        [] { Formulas::targetKm(-65, 33038211); }) << Formulas::strideTargetTooLargeError();
    QTest::newRow("steps × 100 beyond 32 bits")
        << std::function<void()>([] { Formulas::achievementRate(21474837, 10000); })
        << Formulas::stepsTooLargeError();
    QTest::newRow("steps × 100 below 32 bits")
        << std::function<void()>([] { Formulas::achievementRate(-21474837, 10000); })
        << Formulas::stepsTooLargeError();
    QTest::newRow("steps × stride beyond 32 bits") << std::function<void()>(
        [] { Formulas::distanceKm(30678338, 70); }) << Formulas::stepsStrideTooLargeError();
}

void TestFormulas::refused()
{
    QFETCH(std::function<void()>, call);
    QFETCH(QString, expected);
    QCOMPARE(errorOf(call), expected);
}

void TestFormulas::challengeLength()
{
    QCOMPARE(Formulas::routeStepCount(1, StationTableKm), Decimal::fromWhole(58950000));
    QVERIFY(!Formulas::strideTargetTooLargeError().isEmpty());
    QVERIFY(Formulas::stepsTooLargeError() != Formulas::stepsStrideTooLargeError());
}

QTEST_GUILESS_MAIN(TestFormulas)
#include "tst_formulas.moc"
