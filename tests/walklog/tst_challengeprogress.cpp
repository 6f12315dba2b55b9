// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/challengeprogress.h"

#include <QTest>

namespace {

// A short route of nine stations; the goal lies at the challenge length.
QList<Routes::Point> route()
{
    return {
        { .name = QStringLiteral("東京"), .km = Values::toDecimal(QStringLiteral("0")) },
        { .name = QStringLiteral("品川"), .km = Values::toDecimal(QStringLiteral("6.8")) },
        { .name = QStringLiteral("横浜"), .km = Values::toDecimal(QStringLiteral("28.8")) },
        { .name = QStringLiteral("小田原"), .km = Values::toDecimal(QStringLiteral("83.9")) },
        { .name = QStringLiteral("静岡"), .km = Values::toDecimal(QStringLiteral("180.2")) },
        { .name = QStringLiteral("名古屋"), .km = Values::toDecimal(QStringLiteral("366")) },
        { .name = QStringLiteral("京都"), .km = Values::toDecimal(QStringLiteral("513.6")) },
        { .name = QStringLiteral("大阪"), .km = Values::toDecimal(QStringLiteral("556.4")) },
        { .name = QStringLiteral("神戸"), .km = Values::toDecimal(QStringLiteral("589.5")) },
    };
}

ChallengeProgress::Inputs inputs(
    const QString &stride, const QString &stepsSum, const QString &kmSum, bool adjustment)
{
    ChallengeProgress::Inputs in;
    in.stride = Profile::Read<int>::of([&] { return Values::toInteger(stride); });
    in.stepsSum = stepsSum;
    in.kmSum = kmSum;
    in.challengeKm = QStringLiteral("589.5");
    in.goalName = QStringLiteral("神戸");
    in.points = route();
    in.exactGoalAdjustment = adjustment;
    return in;
}

} // namespace

class TestChallengeProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void run_data();
    void run();
    void failure_data();
    void failure();
};

void TestChallengeProgress::run_data()
{
    QTest::addColumn<QString>("stride");
    QTest::addColumn<QString>("stepsSum");
    QTest::addColumn<QString>("kmSum");
    QTest::addColumn<bool>("adjustment");
    // edtNowFootstepSum, edtNowKMSum, edtRestFootstep, edtRestKM, edtProgressRate, edtNextStn, edtNextStnKM
    QTest::addColumn<QStringList>("banner");
    QTest::addColumn<bool>("goal");
    QTest::addColumn<int>("stationRow");

    QTest::newRow("worked example") << "70"
                                    << "123456"
                                    << "86.4192" << false
                                    << QStringList { "123456", "86.4192", "718687", "503.0808", "14.66",
                                           "静岡", "93.7808" }
                                    << false << 4;
    QTest::newRow("worked example after an entry")
        << "70"
        << "123456"
        << "86.4192" << true
        << QStringList { "123456", "86.4192", "718687", "503.0808", "14.66", "静岡", "93.7808" } << false
        << 4;
    QTest::newRow("goal after an entry")
        << "70"
        << "842143"
        << "589.5001" << true << QStringList { "842143", "589.5", "0", "0", "100.00", "神戸", "0" } << true
        << 8;
    QTest::newRow("goal at start-up")
        << "70"
        << "842143"
        << "589.5001" << false
        << QStringList { "842143", "589.5001", "0", "-0.0001", "100.00", "神戸", "-0.0001" } << true << 8;
    QTest::newRow("0.4 steps to go count as the goal")
        << "147"
        << "401020"
        << "589.4999" << false
        << QStringList { "401020", "589.4999", "0", "0.0001", "100.00", "神戸", "0.0001" } << true << 8;
    QTest::newRow("0.6 steps to go do not")
        << "243"
        << "242592"
        << "589.4986" << false
        << QStringList { "242592", "589.4986", "1", "0.0014", "100.00", "神戸", "0.0014" } << false << 8;
    QTest::newRow("nothing walked, half a step to even")
        << "96"
        << ""
        << "" << false << QStringList { "0", "0", "614062", "589.5", "0.00", "東京", "0" } << false << 0;
    QTest::newRow("empty challenge after an entry")
        << "70"
        << ""
        << "" << true << QStringList { "0", "0", "842143", "589.5", "0.00", "東京", "0" } << false << 0;
    QTest::newRow("at a station's distance")
        << "70"
        << "41143"
        << "28.8" << false << QStringList { "41143", "28.8", "801000", "560.7", "4.89", "横浜", "0" } << false
        << 2;
    QTest::newRow("past the goal") << "70"
                                   << "843376"
                                   << "590.3638" << true
                                   << QStringList { "843376", "590.3638", "-1233", "-0.8638", "100.15",
                                          "神戸", "-0.8638" }
                                   << true << 8;
    QTest::newRow("far past the goal, grouped percent")
        << "70"
        << "10000000"
        << "7000" << false
        << QStringList { "10000000", "7000", "-9157857", "-6410.5", "1,187.45", "神戸", "-6410.5" } << true
        << 8;
}

void TestChallengeProgress::run()
{
    QFETCH(QString, stride);
    QFETCH(QString, stepsSum);
    QFETCH(QString, kmSum);
    QFETCH(bool, adjustment);
    const ChallengeProgress::Result r = ChallengeProgress::run(inputs(stride, stepsSum, kmSum, adjustment));
    QCOMPARE(r.error, QString());
    const QStringList banner { *r.nowFootstepSum, *r.nowKmSum, *r.restFootstep, *r.restKm, *r.progressRate,
        *r.nextStn, *r.nextStnKm };
    QTEST(banner, "banner");
    QTEST(*r.goalReached, "goal");
    QTEST(*r.stationRow, "stationRow");
    QCOMPARE(*r.nowKm, Values::toDecimal(*r.nowKmSum));
}

void TestChallengeProgress::failure_data()
{
    QTest::addColumn<QString>("stride");
    QTest::addColumn<bool>("stations");
    QTest::addColumn<QString>("error");
    // How many of edtNowFootstepSum .. edtNextStnKM the run still wrote.
    QTest::addColumn<int>("written");

    QTest::newRow("stride 0") << "0" << true << Values::divisionByZeroError() << 2;
    QTest::newRow("no stride") << "" << true << Values::integerError("") << 2;
    QTest::newRow("empty station table") << "70" << false << Values::decimalError("") << 5;
}

void TestChallengeProgress::failure()
{
    QFETCH(QString, stride);
    QFETCH(bool, stations);
    QFETCH(int, written);
    ChallengeProgress::Inputs in = inputs(stride, QStringLiteral("123456"), QStringLiteral("86.4192"), true);
    if (!stations)
        in.points.clear();
    const ChallengeProgress::Result r = ChallengeProgress::run(in);
    QTEST(r.error, "error");
    const QList<bool> set { r.nowFootstepSum.has_value(), r.nowKmSum.has_value(), r.restFootstep.has_value(),
        r.restKm.has_value(), r.progressRate.has_value(), r.nextStn.has_value(), r.nextStnKm.has_value() };
    QCOMPARE(set.count(true), written);
    QCOMPARE(set.indexOf(false), written);
    // The goal is decided before the station search; qryStnNavi waits for both.
    QCOMPARE(r.goalReached.has_value(), written == 5);
    QVERIFY(!r.stationRow && !r.nowKm);
}

QTEST_GUILESS_MAIN(TestChallengeProgress)
#include "tst_challengeprogress.moc"
