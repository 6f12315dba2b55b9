// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "errortext.h"
#include "walklog/dayentry.h"
#include "walklog/formulas.h"
#include "walklog/profile.h"

#include <QTest>

namespace {

const QDateTime Now(QDate(2009, 7, 26), QTime(21, 5, 9, 123));

// The day's boxes and the profile's, as the window reads them.
struct Boxes : DayEntry::Texts, Profile::CurrentTexts
{
};

DayEntry::Plan planOf(const Boxes &boxes, const QDateTime &now)
{
    return DayEntry::plan(boxes, Profile::current(boxes), now);
}

// A new day: 12,345 steps of 70 cm against 8,000, 65.5 kg at 170.0 cm.
Boxes newDay()
{
    Boxes t;
    t.steps = QStringLiteral("12345");
    t.weight = QStringLiteral("65.5");
    t.bfp = QStringLiteral("21.25");
    t.diary = QStringLiteral("雨");
    t.date = QStringLiteral("2009/07/26");
    t.dateKey = QStringLiteral("20090726");
    t.weekday = QStringLiteral("日");
    t.yearMonth = QStringLiteral("2009/07");
    t.age = QStringLiteral("39");
    t.challenge = QStringLiteral("2");
    t.target = QStringLiteral("8000");
    t.stride = QStringLiteral("70");
    t.height = QStringLiteral("170.0");
    t.useWeight = QStringLiteral("1");
    t.useBfp = QStringLiteral("1");
    return t;
}

// The same texts for a day that already has its row.
Boxes storedDay()
{
    Boxes t = newDay();
    t.storedDateKey = t.dateKey;
    return t;
}

using Change = std::function<void(Boxes &)>;

QString text(Decimal value)
{
    return Values::decimalText(value);
}

} // namespace

class TestDayEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingInput_data();
    void missingInput();
    void newRow();
    void update();
    void derived_data();
    void derived();
    void recordingSwitchedOff();
    void refused_data();
    void refused();
};

void TestDayEntry::missingInput_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("message");

    QTest::newRow("all given") << Change([](auto &) {}) << "";
    QTest::newRow("steps first") << Change([](auto &t) {
        t.steps.clear();
        t.weight.clear();
    }) << "歩数が入力されていません。";
    QTest::newRow("weight") << Change([](auto &t) {
        t.weight.clear();
        t.bfp.clear();
    }) << "体重が入力されていません。";
    QTest::newRow("body fat") << Change([](auto &t) { t.bfp.clear(); }) << "体脂肪率が入力されていません。";
    QTest::newRow("a blank is not empty") << Change([](auto &t) { t.steps = " "; }) << "";
    QTest::newRow("weight not recorded") << Change([](auto &t) {
        t.useWeight = "0";
        t.weight.clear();
        t.useBfp = "2";
        t.bfp.clear();
    }) << "";
    QTest::newRow("a flag read as a whole number") << Change([](auto &t) {
        t.useWeight = " +1";
        t.weight.clear();
    }) << "体重が入力されていません。";
}

void TestDayEntry::missingInput()
{
    QFETCH(Change, change);
    Boxes texts = newDay();
    change(texts);
    QTEST(DayEntry::missingInput(texts, Profile::current(texts)), "message");
}

void TestDayEntry::newRow()
{
    const DayEntry::Plan plan = planOf(newDay(), Now);
    QVERIFY(std::holds_alternative<DayEntry::NewRow>(plan));
    const auto &row = std::get<DayEntry::NewRow>(plan);
    QCOMPARE(row.challenge, 2);
    QCOMPARE(row.date, QDate(2009, 7, 26));
    QCOMPARE(row.dateKey, 20090726);
    QCOMPARE(row.weekday, QStringLiteral("日"));
    QCOMPARE(row.yearMonth, QStringLiteral("2009/07"));
    QCOMPARE(row.steps, 12345);
    QCOMPARE(row.target, 8000);
    QCOMPARE(text(row.rate), QStringLiteral("154.3125"));
    QCOMPARE(row.stride, 70);
    QCOMPARE(text(row.km), QStringLiteral("8.6415"));
    QCOMPARE(text(row.height), QStringLiteral("170"));
    QCOMPARE(row.age, 39);
    QCOMPARE(row.diary, QStringLiteral("雨"));
    QCOMPARE(row.writtenAt, Now);
    QCOMPARE(text(row.weight.value()), QStringLiteral("65.5"));
    QCOMPARE(text(row.bmi.value()), QStringLiteral("22.6644"));
    QCOMPARE(text(row.bfp.value()), QStringLiteral("21.25"));
}

void TestDayEntry::update()
{
    Boxes texts = storedDay();
    texts.diary.clear();
    const DayEntry::Plan plan = planOf(texts, Now);
    QVERIFY(std::holds_alternative<DayEntry::Update>(plan));
    const auto &update = std::get<DayEntry::Update>(plan);
    QCOMPARE(update.steps, 12345);
    QCOMPARE(update.target, 8000);
    QCOMPARE(text(update.rate), QStringLiteral("154.3125"));
    QCOMPARE(update.diary, QString());
    QCOMPARE(text(update.km), QStringLiteral("8.6415"));
    QCOMPARE(update.writtenAt, Now);
    QCOMPARE(update.stride, 70);
    QCOMPARE(text(update.height), QStringLiteral("170"));
    QCOMPARE(update.age, 39);
    QCOMPARE(update.dateKey, 20090726);
    QCOMPARE(text(update.weight.value().weight), QStringLiteral("65.5"));
    QCOMPARE(text(update.weight.value().bmi), QStringLiteral("22.6644"));
    QCOMPARE(text(update.bfp.value()), QStringLiteral("21.25"));
}

void TestDayEntry::derived_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("stride");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("km");
    QTest::addColumn<QString>("bmi");

    QTest::newRow("three quarters") << "7500"
                                    << "10000"
                                    << "70"
                                    << "65.5"
                                    << "170.0"
                                    << "75"
                                    << "5.25"
                                    << "22.6644";
    QTest::newRow("two thirds") << "2"
                                << "3"
                                << "70"
                                << "70.0"
                                << "175.5"
                                << "66.6667"
                                << "0.0014"
                                << "22.7271";
    QTest::newRow("no steps") << "0"
                              << "8000"
                              << "70"
                              << "65.5"
                              << "170"
                              << "0"
                              << "0"
                              << "22.6644";
    QTest::newRow("1 step of 5 cm") << "1"
                                    << "8000"
                                    << "5"
                                    << "65.5"
                                    << "170"
                                    << "0.0125"
                                    << "0"
                                    << "22.6644";
    QTest::newRow("3 steps of 5 cm") << "3"
                                     << "8000"
                                     << "5"
                                     << "65.5"
                                     << "170"
                                     << "0.0375"
                                     << "0.0002"
                                     << "22.6644";
    QTest::newRow("5 steps of 5 cm") << "5"
                                     << "8000"
                                     << "5"
                                     << "65.5"
                                     << "170"
                                     << "0.0625"
                                     << "0.0002"
                                     << "22.6644";
}

void TestDayEntry::derived()
{
    Boxes texts = newDay();
    QFETCH(QString, steps);
    QFETCH(QString, target);
    QFETCH(QString, stride);
    QFETCH(QString, weight);
    QFETCH(QString, height);
    texts.steps = steps;
    texts.target = target;
    texts.stride = stride;
    texts.weight = weight;
    texts.height = height;
    const auto row = std::get<DayEntry::NewRow>(planOf(texts, Now));
    QTEST(text(row.rate), "rate");
    QTEST(text(row.km), "km");
    QTEST(text(row.bmi.value()), "bmi");

    texts.storedDateKey = texts.dateKey;
    const auto update = std::get<DayEntry::Update>(planOf(texts, Now));
    QTEST(text(update.rate), "rate");
    QTEST(text(update.km), "km");
    QTEST(text(update.weight.value().bmi), "bmi");
}

void TestDayEntry::recordingSwitchedOff()
{
    // A value typed while its recording is off is neither converted nor kept.
    Boxes texts = newDay();
    texts.useWeight = QStringLiteral("0");
    texts.weight = QStringLiteral("not a number");
    texts.bfp = QStringLiteral("x");
    texts.useBfp = QStringLiteral("0");
    texts.height = QStringLiteral("0");
    const auto row = std::get<DayEntry::NewRow>(planOf(texts, Now));
    QVERIFY(!row.weight && !row.bmi && !row.bfp);
    texts.storedDateKey = texts.dateKey;
    const auto update = std::get<DayEntry::Update>(planOf(texts, Now));
    QVERIFY(!update.weight && !update.bfp);
}

void TestDayEntry::refused_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("message");

    const auto both = [](const char *name, const Change &change, const QString &message) {
        QTest::addRow("new row, %s", name) << false << change << message;
        QTest::addRow("update, %s", name) << true << change << message;
    };
    both(
        "zero target", [](auto &t) { t.target = "0"; }, Values::divisionByZeroError());
    both(
        "zero target and no steps",
        [](auto &t) {
            t.target = "0";
            t.steps = "0";
        },
        Values::invalidOperationError());
    both(
        "zero height with weight", [](auto &t) { t.height = "0"; }, Values::divisionByZeroError());
    both(
        "weight not a number", [](auto &t) { t.weight = "1.2.3"; }, Values::decimalError("1.2.3"));
    both(
        "body fat not a number", [](auto &t) { t.bfp = "20%"; }, Values::decimalError("20%"));
    both(
        "weight above its limit", [](auto &t) { t.weight = "1000.0001"; },
        Values::rangeError("1000.0001", "体重", Decimal(), Decimal::fromWhole(1000), "kg"));
    both(
        "body fat above its limit", [](auto &t) { t.bfp = "100.0001"; },
        Values::rangeError("100.0001", "体脂肪率", Decimal(), Decimal::fromWhole(100), "%"));
    both(
        "the profile's height above its limit, before the weight",
        [](auto &t) {
            t.height = "1700";
            t.weight = "1000.0001";
        },
        Values::rangeError("1700", "身長", Decimal(), Decimal::fromWhole(300), "cm"));
    both(
        "steps beyond 32 bits", [](auto &t) { t.steps = "2147483648"; }, Values::integerError("2147483648"));
    both(
        "steps × 100 beyond 32 bits", [](auto &t) { t.steps = "21474837"; }, Formulas::stepsTooLargeError());
    both(
        "steps × stride beyond 32 bits",
        [](auto &t) {
            t.steps = "1000000";
            t.stride = "3000";
        },
        Formulas::stepsStrideTooLargeError());
    both(
        "the rate before the weight",
        [](auto &t) {
            t.target = "0";
            t.weight = "x";
        },
        Values::divisionByZeroError());
    both(
        "the stride before the height",
        [](auto &t) {
            t.stride = "";
            t.height = "x";
        },
        Values::integerError(""));
    both(
        "age not a number", [](auto &t) { t.age = ""; }, Values::integerError(""));
    QTest::newRow("new row, empty profile") << false << Change([](auto &t) {
        t.challenge = "";
        t.target = "";
    }) << Values::integerError("");
    QTest::newRow("new row, a date that is none")
        << false << Change([](auto &t) { t.date = "2009/02/30"; }) << Values::dateError("2009/02/30");
    QTest::newRow("update, the challenge is not rewritten") << true << Change([](auto &t) {
        t.challenge = "";
        t.date = "";
        t.weight = "x";
    }) << Values::decimalError("x");
}

void TestDayEntry::refused()
{
    QFETCH(bool, stored);
    QFETCH(Change, change);
    Boxes texts = stored ? storedDay() : newDay();
    change(texts);
    QTEST(errorOf([&] { planOf(texts, Now); }), "message");
}

QTEST_GUILESS_MAIN(TestDayEntry)
#include "tst_dayentry.moc"
