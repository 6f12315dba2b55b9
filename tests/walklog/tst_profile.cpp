// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "errortext.h"
#include "walklog/formulas.h"
#include "walklog/profile.h"
#include "walklog/route.h"

#include <QTest>

namespace {

const QDateTime Now(QDate(2009, 7, 26), QTime(21, 5, 9, 123));
using Routes::StationTableKm;

Profile::PanelTexts panel()
{
    Profile::PanelTexts texts;
    texts.name = QStringLiteral("山田太郎");
    texts.year = QStringLiteral("1970");
    texts.month = QStringLiteral("5");
    texts.day = QStringLiteral("5");
    texts.height = QStringLiteral("170.5");
    texts.weight = QStringLiteral("65.25");
    texts.stride = QStringLiteral("65");
    texts.target = QStringLiteral("10000");
    texts.useWeight = true;
    texts.useBfp = false;
    return texts;
}

// One panel box changed from the panel above.
using Change = std::function<void(Profile::PanelTexts &)>;

} // namespace

class TestProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedRow();
    void values_data();
    void values();
    void refused_data();
    void refused();
    void currentReadsEachBox();
    void currentKeepsEachError();
    void storedWithoutRow();
};

void TestProfile::savedRow()
{
    const Profile::Row row = Profile::profileRow(panel(), Now, StationTableKm);
    QCOMPARE(row.name, QStringLiteral("山田太郎"));
    QCOMPARE(row.birthday, QDate(1970, 5, 5));
    QCOMPARE(Values::decimalText(row.height), QStringLiteral("170.5"));
    QCOMPARE(Values::decimalText(row.weight), QStringLiteral("65.25"));
    QCOMPARE(row.stride, 65);
    QCOMPARE(row.target, 10000);
    QCOMPARE(row.savedAt, Now);
    QCOMPARE(Values::decimalText(row.targetKm), QStringLiteral("6.5"));
    QCOMPARE(Values::decimalText(row.routeSteps), QStringLiteral("906923.0769"));
    QCOMPARE(row.useWeight, 1);
    QCOMPARE(row.useBfp, 0);
}

void TestProfile::values_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("targetKm");
    QTest::addColumn<QString>("routeSteps");

    QTest::newRow("75 cm, 9999: half to even") << Change([](auto &t) {
        t.stride = "75";
        t.target = "9999";
    }) << "1970/05/05"
                                               << "170.5"
                                               << "7.4992"
                                               << "786000";
    QTest::newRow("fifth decimal below half")
        << Change([](auto &t) { t.height = "170.12345"; }) << "1970/05/05"
        << "170.1234"
        << "6.5"
        << "906923.0769";
    QTest::newRow("fifth decimal an odd half")
        << Change([](auto &t) { t.height = "170.12355"; }) << "1970/05/05"
        << "170.1236"
        << "6.5"
        << "906923.0769";
    QTest::newRow("negative stride is stored") << Change([](auto &t) { t.stride = "-65"; }) << "1970/05/05"
                                               << "170.5"
                                               << "-6.5"
                                               << "-906923.0769";
    QTest::newRow("29 February of a leap year") << Change([](auto &t) {
        t.year = "1972";
        t.month = "2";
        t.day = "29";
    }) << "1972/02/29"
                                                << "170.5"
                                                << "6.5"
                                                << "906923.0769";
    QTest::newRow("empty name") << Change([](auto &t) { t.name.clear(); }) << "1970/05/05"
                                << "170.5"
                                << "6.5"
                                << "906923.0769";
}

void TestProfile::values()
{
    QFETCH(Change, change);
    Profile::PanelTexts texts = panel();
    change(texts);
    const Profile::Row row = Profile::profileRow(texts, Now, StationTableKm);
    QCOMPARE(row.name, texts.name);
    QTEST(Values::dateText(row.birthday), "birthday");
    QTEST(Values::decimalText(row.height), "height");
    QTEST(Values::decimalText(row.targetKm), "targetKm");
    QTEST(Values::decimalText(row.routeSteps), "routeSteps");
}

void TestProfile::refused_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("message");

    QTest::newRow("30 February") << Change([](auto &t) {
        t.month = "2";
        t.day = "30";
    }) << Values::dateError("1970/2/30");
    QTest::newRow("29 February of a common year") << Change([](auto &t) {
        t.year = "1971";
        t.month = "2";
        t.day = "29";
    }) << Values::dateError("1971/2/29");
    QTest::newRow("31 April") << Change([](auto &t) {
        t.month = "4";
        t.day = "31";
    }) << Values::dateError("1970/4/31");
    QTest::newRow("the date before the height") << Change([](auto &t) {
        t.day = "31";
        t.month = "6";
        t.height = "x";
    }) << Values::dateError("1970/6/31");
    QTest::newRow("empty height") << Change([](auto &t) { t.height.clear(); }) << Values::decimalError("");
    QTest::newRow("the height before the weight") << Change([](auto &t) {
        t.height = "abc";
        t.weight = "def";
    }) << Values::decimalError("abc");
    QTest::newRow("weight not a number")
        << Change([](auto &t) { t.weight = "1.2.3"; }) << Values::decimalError("1.2.3");
    QTest::newRow("height above its limit, before the weight") << Change([](auto &t) {
        t.height = "300.0001";
        t.weight = "1000.0001";
    }) << Values::rangeError("300.0001", "身長", Decimal(), Decimal::fromWhole(300), "cm");
    QTest::newRow("weight typed without its point")
        << Change([](auto &t) { t.weight = "650000"; })
        << Values::rangeError("650000", "体重", Decimal(), Decimal::fromWhole(1000), "kg");
    QTest::newRow("empty stride") << Change([](auto &t) { t.stride.clear(); }) << Values::integerError("");
    QTest::newRow("stride with decimals")
        << Change([](auto &t) { t.stride = "70.5"; }) << Values::integerError("70.5");
    QTest::newRow("stride beyond 32 bits")
        << Change([](auto &t) { t.stride = "2147483648"; }) << Values::integerError("2147483648");
    QTest::newRow("the stride before the target") << Change([](auto &t) {
        t.stride = "a";
        t.target = "b";
    }) << Values::integerError("a");
    QTest::newRow("target not a number")
        << Change([](auto &t) { t.target = "1万"; }) << Values::integerError("1万");
    QTest::newRow("stride 0") << Change([](auto &t) { t.stride = "0"; }) << Values::divisionByZeroError();
    QTest::newRow("stride 0, target 0") << Change([](auto &t) {
        t.stride = "0";
        t.target = "0";
    }) << Values::divisionByZeroError();
    QTest::newRow("stride × target beyond 32 bits") << Change([](auto &t) {
        t.stride = "70";
        t.target = "30678338";
    }) << Formulas::strideTargetTooLargeError();
}

void TestProfile::refused()
{
    QFETCH(Change, change);
    QFETCH(QString, message);
    Profile::PanelTexts texts = panel();
    change(texts);
    QCOMPARE(errorOf([&] { Profile::profileRow(texts, Now, StationTableKm); }), message);
}

void TestProfile::currentReadsEachBox()
{
    Profile::CurrentTexts texts;
    texts.challenge = QStringLiteral("3");
    texts.target = QStringLiteral("8000");
    texts.stride = QStringLiteral("70");
    texts.height = QStringLiteral("170.0");
    texts.useWeight = QStringLiteral(" +1"); // a switch reads as a whole number
    texts.useBfp = QStringLiteral("2");
    texts.birthday = QStringLiteral("1970/05/05");
    const Profile::Current profile = Profile::current(texts);
    QCOMPARE(profile.challenge.value(), 3);
    QCOMPARE(profile.target.value(), 8000);
    QCOMPARE(profile.stride.value(), 70);
    QCOMPARE(Values::decimalText(profile.height.value()), QStringLiteral("170"));
    QCOMPARE(profile.useWeight.value(), true);
    QCOMPARE(profile.useBfp.value(), false);
    QCOMPARE(profile.birthday, QStringLiteral("1970/05/05"));
}

void TestProfile::currentKeepsEachError()
{
    // An empty profile: every box fails, each with its own message, and only
    // when its value is asked for.
    Profile::CurrentTexts texts;
    texts.height = QStringLiteral("1700");
    const Profile::Current profile = Profile::current(texts);
    QVERIFY(!profile.challenge.isValid());
    QCOMPARE(errorOf([&] { profile.challenge.value(); }), Values::integerError(""));
    QCOMPARE(errorOf([&] { profile.stride.value(); }), Values::integerError(""));
    QCOMPARE(errorOf([&] { profile.useBfp.value(); }), Values::integerError(""));
    QCOMPARE(errorOf([&] { profile.height.value(); }),
        Values::rangeError("1700", "身長", Decimal(), Decimal::fromWhole(300), "cm"));
}

void TestProfile::storedWithoutRow()
{
    // No profile row: each value keeps the message its empty box gave, and
    // a view that does without a value takes its fallback.
    const Profile::Stored profile = Profile::stored({});
    QCOMPARE(errorOf([&] { profile.challenge.value(); }), Values::integerError(""));
    QCOMPARE(errorOf([&] { profile.targetKm.value(); }), Values::decimalError(""));
    QCOMPARE(profile.challengeText(), QString());
    QCOMPARE(profile.stride.valueOr(0), 0);
    QCOMPARE(profile.useWeight.valueOr(false), false);
}

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
