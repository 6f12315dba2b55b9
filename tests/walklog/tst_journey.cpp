// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/journey.h"

#include <QTest>

using Journey::Pace;

namespace {

const QDate Start(2009, 7, 1);

// Four stations close together and the goal far off.
QList<Routes::Point> route()
{
    return {
        { QStringLiteral("東京"), {}, Values::toDecimal(QStringLiteral("0")) },
        { QStringLiteral("品川"), {}, Values::toDecimal(QStringLiteral("6.8")) },
        { QStringLiteral("川崎"), {}, Values::toDecimal(QStringLiteral("18.2")) },
        { QStringLiteral("横浜"), {}, Values::toDecimal(QStringLiteral("28.8")) },
        { QStringLiteral("神戸"), {}, Values::toDecimal(QStringLiteral("589.5")) },
    };
}

// One day after another from first, a distance each; "" leaves a day out.
QList<Journey::Day> days(const QStringList &kms, const QDate &first = Start)
{
    QList<Journey::Day> result;
    for (int i = 0; i < kms.size(); ++i) {
        if (!kms.at(i).isEmpty())
            result.append({ first.addDays(i), Values::toDecimal(kms.at(i)) });
    }
    return result;
}

// The challenge's walk over those days, by their km alone.
ChallengeWalk::Walk walked(const QList<Journey::Day> &days)
{
    QList<ChallengeWalk::Day> walkDays;
    for (const Journey::Day &day : days)
        walkDays.append({ day.date, 0, day.km });
    Routes::Route line;
    line.points = route();
    return ChallengeWalk::walk(walkDays, line, 0);
}

// "川崎 2009/07/03 3" for a station reached on day 3, "川崎 ?2009/07/09 9"
// for a forecast, "川崎" for neither.
QStringList lines(const Journey::Walk &walk)
{
    QStringList result;
    for (const Journey::Line &line : walk.lines) {
        QString text = line.station.name;
        if (line.date)
            text += u' ' + QString(line.reached ? "" : "?") + Values::dateText(*line.date);
        if (line.dayNumber)
            text += u' ' + QString::number(*line.dayNumber);
        result.append(text);
    }
    return result;
}

Pace recentPace(const QString &km, int days)
{
    return { Pace::Source::Recent, Values::toDecimal(km), days, days };
}

} // namespace

class TestJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrivals_data();
    void arrivals();
    void correctionLowersTheTotal();
    void forecastRows();
    void pace_data();
    void pace();
    void forecastDate_data();
    void forecastDate();
    void summary_data();
    void summary();
};

void TestJourney::arrivals_data()
{
    QTest::addColumn<QStringList>("kms");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no days") << QStringList {} << QStringList { "東京", "品川", "川崎", "横浜", "神戸" };
    // The start is reached on the first day, whatever it walked.
    QTest::newRow("a day of nothing")
        << QStringList { "0" } << QStringList { "東京 2009/07/01 1", "品川", "川崎", "横浜", "神戸" };
    // Exact ten-thousandths: 3.4 + 3.4 is 6.8, one short of it is not.
    QTest::newRow("reached exactly") << QStringList { "3.4",
        "3.4" } << QStringList { "東京 2009/07/01 1", "品川 2009/07/02 2", "川崎", "横浜", "神戸" };
    QTest::newRow("a ten-thousandth short") << QStringList { "3.4",
        "3.3999" } << QStringList { "東京 2009/07/01 1", "品川", "川崎", "横浜", "神戸" };
    QTest::newRow("several on one day") << QStringList { "1", "28" }
                                        << QStringList { "東京 2009/07/01 1", "品川 2009/07/02 2",
                                               "川崎 2009/07/02 2", "横浜 2009/07/02 2", "神戸" };
    // Day numbers count the calendar from the first recorded day, gaps too.
    QTest::newRow("days left out") << QStringList { "5", "", "", "5", "", "10" }
                                   << QStringList { "東京 2009/07/01 1", "品川 2009/07/04 4",
                                          "川崎 2009/07/06 6", "横浜", "神戸" };
    // A day that lowers the total does not take back a station passed; the
    // walk has to make up the loss before the next one counts.
    QTest::newRow("a day below zero")
        << QStringList { "7", "-2", "12", "1.2" }
        << QStringList { "東京 2009/07/01 1", "品川 2009/07/01 1", "川崎 2009/07/04 4", "横浜", "神戸" };
    QTest::newRow("the goal and beyond")
        << QStringList { "300", "300" }
        << QStringList { "東京 2009/07/01 1", "品川 2009/07/01 1", "川崎 2009/07/01 1", "横浜 2009/07/01 1",
               "神戸 2009/07/02 2" };
}

void TestJourney::arrivals()
{
    QFETCH(QStringList, kms);
    QFETCH(QStringList, expected);
    const Journey::Walk walk = Journey::walk(route(), walked(days(kms)), std::nullopt, QDate(2009, 8, 1));
    QCOMPARE(lines(walk), expected);
    QCOMPARE(walk.finished, expected.last().contains(u' '));
}

void TestJourney::correctionLowersTheTotal()
{
    // Reached on the third day; corrected lower, on the fourth; lower still,
    // not at all, and then a forecast.
    const QDate today(2009, 7, 5);
    const Pace pace = recentPace("35", 7); // 5 km a day
    QStringList kms { "6", "6", "7", "4" };
    QCOMPARE(lines(Journey::walk(route(), walked(days(kms)), pace, today)).at(2),
        QStringLiteral("川崎 2009/07/03 3"));
    kms[1] = QStringLiteral("2");
    QCOMPARE(lines(Journey::walk(route(), walked(days(kms)), pace, today)).at(2),
        QStringLiteral("川崎 2009/07/04 4"));
    kms[2] = QStringLiteral("1");
    const Journey::Walk lowered = Journey::walk(route(), walked(days(kms)), pace, today);
    QCOMPARE(lowered.total, Values::toDecimal(QStringLiteral("13")));
    // 5.2 km left at 5 km a day: two days from today.
    QCOMPARE(lines(lowered).at(2), QStringLiteral("川崎 ?2009/07/07 7"));
}

void TestJourney::forecastRows()
{
    // 20 km walked; 8.8 km to 横浜 at 4.4 km a day is exactly two days, the
    // 569.5 km to 神戸 130 days rounded up.
    const QDate today(2009, 7, 10);
    const Journey::Walk walk = Journey::walk(route(), walked(days({ "20" })), recentPace("30.8", 7), today);
    QCOMPARE(lines(walk),
        QStringList({ "東京 2009/07/01 1", "品川 2009/07/01 1", "川崎 2009/07/01 1", "横浜 ?2009/07/12 12",
            "神戸 ?2009/11/17 140" }));
    QVERIFY(!walk.finished);

    // Without days nothing is reached and the start is due today; there is
    // no first day to count from.
    const Journey::Walk empty = Journey::walk(route(), walked({}), recentPace("30.8", 7), today);
    QCOMPARE(lines(empty).first(), QStringLiteral("東京 ?2009/07/10"));
    QCOMPARE(lines(empty).at(1), QStringLiteral("品川 ?2009/07/12"));
}

void TestJourney::pace_data()
{
    QTest::addColumn<QStringList>("kms"); // from 27 days before today to 2 days after it
    QTest::addColumn<int>("firstDay"); // the challenge's first day as an index, -1 for none
    QTest::addColumn<bool>("recent");
    QTest::addColumn<QString>("perDay");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("recentDays");
    const QString none;
    QStringList window(30, none);
    auto with = [&](std::initializer_list<std::pair<int, const char *>> set) {
        QStringList kms = window;
        for (const auto &[index, km] : set)
            kms[index] = QString::fromLatin1(km);
        return kms;
    };
    // Today is index 27; index 0 is the first day of the window.
    const QStringList seven = with(
        { { 0, "6" }, { 5, "7" }, { 10, "6.5" }, { 20, "6" }, { 25, "7" }, { 26, "6.3" }, { 27, "6" } });
    // 44.8 km in 28 days: the days not walked count too.
    QTest::newRow("seven days, over the 28") << seven << -1 << true << "1.6" << 28 << 7;
    QTest::newRow("a challenge begun before the window") << seven << 0 << true << "1.6" << 28 << 7;
    // Begun on index 20: 31.3 km in 8 days, and the days before belong to
    // the challenge before it.
    QTest::newRow("a challenge begun within the window") << with({ { 0, "6" }, { 5, "7" }, { 20, "6" },
        { 21, "3" }, { 22, "3" }, { 24, "3" }, { 25, "7" }, { 26, "6.3" }, { 27, "3" } })
                                                         << 20 << true << "3.9" << 8 << 7;
    QTest::newRow("seven days of the challenge, the target") << seven << 5 << false << "5.6" << 1 << 6;
    QTest::newRow("six days, the target")
        << with({ { 0, "6" }, { 5, "7" }, { 10, "6.5" }, { 20, "6" }, { 25, "7" }, { 27, "6" } }) << -1
        << false << "5.6" << 1 << 6;
    // A day after today is not yet walked.
    QTest::newRow("a day ahead does not count")
        << with({ { 0, "6" }, { 5, "7" }, { 10, "6.5" }, { 20, "6" }, { 25, "7" }, { 27, "6" }, { 28, "9" } })
        << -1 << false << "5.6" << 1 << 6;
    QTest::newRow("no days, the target") << window << -1 << false << "5.6" << 1 << 0;
    QTest::newRow("seven days of nothing")
        << with({ { 0, "0" }, { 1, "0" }, { 2, "0" }, { 3, "0" }, { 4, "0" }, { 5, "0" }, { 6, "0" } }) << -1
        << true << "0.0" << 28 << 7;
    // Rounded once from the exact 6.45 a day, half to even.
    QTest::newRow("a week every day, shown to a tenth") << with({ { 21, "6.45" }, { 22, "6.45" },
        { 23, "6.45" }, { 24, "6.45" }, { 25, "6.45" }, { 26, "6.45" }, { 27, "6.45" } })
                                                        << 21 << true << "6.4" << 7 << 7;
}

void TestJourney::pace()
{
    QFETCH(QStringList, kms);
    QFETCH(int, firstDay);
    QFETCH(bool, recent);
    QFETCH(QString, perDay);
    QFETCH(int, days);
    QFETCH(int, recentDays);
    const QDate today(2027, 3, 14);
    QList<Journey::Day> all = ::days(kms, today.addDays(-27));
    // A day just before the window never counts.
    all.prepend({ today.addDays(-28), Values::toDecimal(QStringLiteral("100")) });
    const Pace pace = Journey::pace(all, today, Values::toDecimal(QStringLiteral("5.6")),
        firstDay < 0 ? QDate() : today.addDays(firstDay - 27));
    QCOMPARE(pace.source == Pace::Source::Recent, recent);
    QCOMPARE(Values::tenthsText(pace.perDayTenths()), perDay);
    QCOMPARE(pace.days, days);
    QCOMPARE(pace.recentDays, recentDays);
}

void TestJourney::forecastDate_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("km");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("expected"); // days after today, -1 for no date
    QTest::newRow("whole days") << "12.8"
                                << "44.8" << 7 << 2;
    QTest::newRow("a ten-thousandth more is a day more") << "12.8001"
                                                         << "44.8" << 7 << 3;
    QTest::newRow("nothing left") << "0"
                                  << "44.8" << 7 << 0;
    // 10 km at 10 km in 3 days is 3 days; at the average rounded to
    // 3.3333 km it would be a fourth.
    QTest::newRow("the exact average, not its rounding") << "10"
                                                         << "10" << 3 << 3;
    QTest::newRow("pace zero") << "12.8"
                               << "0" << 7 << -1;
    QTest::newRow("pace below zero") << "12.8"
                                     << "-1" << 7 << -1;
    QTest::newRow("beyond the calendar") << "90000000000"
                                         << "0.0001" << 28 << -1;
}

void TestJourney::forecastDate()
{
    QFETCH(QString, left);
    QFETCH(QString, km);
    QFETCH(int, days);
    QFETCH(int, expected);
    const QDate today(2027, 3, 14);
    const std::optional<QDate> date
        = Journey::forecastDate(Values::toDecimal(left), recentPace(km, days), today);
    QCOMPARE(date.has_value(), expected >= 0);
    if (date)
        QCOMPARE(*date, today.addDays(expected));
}

void TestJourney::summary_data()
{
    QTest::addColumn<QStringList>("kms"); // from 2027/01/01
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    const QStringList steady = QStringList { "7.5" } + QStringList(44, QString()) + QStringList(28, "6.4");
    // 186.7 km walked, 402.8 km left at 6.4 km a day: 62.9 days, so 63.
    QTest::newRow("forecast at the recent pace")
        << steady << true << "5.6"
        << "神戸まで あと 402.8 km。直近28日で 1日平均 6.4 km のペースで 2027/05/16 に到着予定";
    // The same 179.2 km walked every other day: the same pace per calendar day.
    QStringList everyOther = QStringList { "7.5" } + QStringList(44, QString());
    for (int day = 0; day < 14; ++day)
        everyOther << QString() << "12.8";
    QTest::newRow("days not walked count")
        << everyOther << true << "5.6"
        << "神戸まで あと 402.8 km。直近28日で 1日平均 6.4 km のペースで 2027/05/16 に到着予定";
    QTest::newRow("too few days, the target") << QStringList { "7.5", "6.3" } << true << "5.6"
                                              << "神戸まで あと 575.7 km。直近28日の記録が 0 日で 7 "
                                                 "日に満たないため、目標の 1日 5.6 km のペースで 2027/06/25 "
                                                 "に到着予定";
    QTest::newRow("pace zero")
        << QStringList { "7.5" } + QStringList(44, QString()) + QStringList(28, "0") << true << "5.6"
        << "神戸まで あと 582.0 km。直近28日で 1日平均 0.0 km のペースでは、到着日を予想できません";
    QTest::newRow("target zero")
        << QStringList {} << true << "0"
        << "神戸まで あと 589.5 km。直近28日の記録が 0 日で 7 日に満たないため、目標の "
           "1日 0.0 km のペースでは、到着日を予想できません";
    QTest::newRow("finished") << QStringList { "300", "", "289.5" } << true << "5.6"
                              << "2027/01/03 に神戸に到着しました。3 日かかりました";
    QTest::newRow("over before the goal") << QStringList { "300", "", "200" } << false << "5.6"
                                          << "この挑戦は神戸の 89.5 km 手前で終わりました";
}

void TestJourney::summary()
{
    QFETCH(QStringList, kms);
    QFETCH(bool, current);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    const QDate today(2027, 3, 14);
    const QList<Journey::Day> recorded = days(kms, QDate(2027, 1, 1));
    std::optional<Pace> pace;
    if (current)
        pace = Journey::pace(recorded, today, Values::toDecimal(target),
            recorded.isEmpty() ? QDate() : recorded.constFirst().date);
    QCOMPARE(Journey::summary(Journey::walk(route(), walked(recorded), pace, today), pace), expected);
}

QTEST_APPLESS_MAIN(TestJourney)
#include "tst_journey.moc"
