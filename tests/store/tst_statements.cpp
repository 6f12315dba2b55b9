// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "errortext.h"
#include "store/query.h"
#include "storefixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

class TestStatements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void names();
    void parameterNames_data();
    void parameterNames();
    void resultColumns_data();
    void resultColumns();
    void namedConstants_data();
    void namedConstants();
    void dayLookup();
    void orders_data();
    void orders();
    void recentDays();
    void ordersOverTheHistory_data();
    void ordersOverTheHistory();
    void orderOverRowsThatCannotNameEveryDay_data();
    void orderOverRowsThatCannotNameEveryDay();
    void monthSummary();
    void challengeSummary();
    void averagesRoundHalvesToEven();
    void averagesAndSumsAreExact_data();
    void averagesAndSumsAreExact();
    void sumBeyond64BitsIsRefused();
    void nowSum_data();
    void nowSum();
    void routeFlags_data();
    void routeFlags();
    void updatesChangeOnlyTheKeyedRow();
    void parameterErrors_data();
    void parameterErrors();
    void engineErrorClosesTheStatement();

private:
    std::unique_ptr<StoreFixture> m_fixture;
    Store &store() { return m_fixture->store(); }
};

void TestStatements::init()
{
    m_fixture = std::make_unique<StoreFixture>();
}

void TestStatements::cleanup()
{
    m_fixture.reset();
}

void TestStatements::names()
{
    QStringList names;
    for (Statement statement : Catalogue::Statements)
        names.append(Catalogue::name(statement));
    QCOMPARE(names,
        QStringList({ "qryInputDate", "qryWalkRecordUpdate", "qryWeightUpdate", "qryBFPUpdate",
            "qryzkrecordSort", "qryNowChaSort", "qryYMsort", "qryFootstepBest", "qryFootstepWorst",
            "qryChallengeRecord", "qryNowSum", "qryStnNavi", "qryRecentDays", "qryRouteNavi", "qryDeleteDay",
            "qryWeightDays" }));
    // The two texts that have always ended with a blank keep it.
    for (Statement statement : Catalogue::Statements) {
        const bool blank = statement == Statement::InputDate || statement == Statement::StnNavi;
        QCOMPARE(Catalogue::text(statement).endsWith(u' '), blank);
    }
}

void TestStatements::parameterNames_data()
{
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("qryInputDate") << Statement::InputDate << QStringList { "dateint" };
    QTest::newRow("qryWalkRecordUpdate") << Statement::WalkRecordUpdate
                                         << QStringList { "step", "tstep", "stepr", "diary", "km", "datetime",
                                                "pace", "heigh", "age", "dateint" };
    QTest::newRow("qryWeightUpdate") << Statement::WeightUpdate << QStringList { "weight", "bmi", "dateint" };
    QTest::newRow("qryBFPUpdate") << Statement::BFPUpdate << QStringList { "bfp", "dateint" };
    QTest::newRow("qryzkrecordSort") << Statement::zkrecordSort << QStringList {};
    QTest::newRow("qryNowChaSort") << Statement::NowChaSort << QStringList { "cha_count" };
    QTest::newRow("qryYMsort") << Statement::YMsort << QStringList {};
    QTest::newRow("qryChallengeRecord") << Statement::ChallengeRecord << QStringList {};
    QTest::newRow("qryNowSum") << Statement::NowSum << QStringList { "cha_count" };
    // Twice in the text, once as a parameter.
    QTest::newRow("qryStnNavi") << Statement::StnNavi << QStringList { "NowKM" };
    QTest::newRow("qryRecentDays") << Statement::RecentDays << QStringList { "fromint", "toint" };
    QTest::newRow("qryRouteNavi") << Statement::RouteNavi
                                  << QStringList { "startname", "goalname", "NowKM", "route_id" };
    QTest::newRow("qryDeleteDay") << Statement::DeleteDay << QStringList { "dateint" };
    QTest::newRow("qryWeightDays") << Statement::WeightDays << QStringList {};
}

void TestStatements::parameterNames()
{
    QFETCH(Statement, statement);
    QFETCH(QStringList, names);
    QCOMPARE(Catalogue::parameterNames(Catalogue::text(statement)), names);
}

void TestStatements::resultColumns_data()
{
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QList<FieldKind>>("kinds");
    using K = FieldKind;
    const QStringList daily { "cha_count", "rcd_date", "rcd_dateInt", "rcd_youbi", "rcd_ym", "rcd_footstep",
        "tgt_footstep", "footstep_rate", "rcd_pace", "rcd_km", "rcd_heigh", "rcd_weight", "bmi", "bfp",
        "rcd_age", "diary", "rcd_date_time" };
    const QList<K> dailyKinds { K::Integer, K::Date, K::Integer, K::Text, K::Text, K::Integer, K::Integer,
        K::Decimal, K::Integer, K::Decimal, K::Decimal, K::Decimal, K::Decimal, K::Decimal, K::Integer,
        K::Text, K::DateTime };
    QTest::newRow("qryzkrecordSort") << Statement::zkrecordSort << daily << dailyKinds;
    QTest::newRow("qryYMsort") << Statement::YMsort
                               << QStringList { "rcd_ym", "SUM(rcd_footstep)", "stepr", "SUM(rcd_km)",
                                      "AVG(rcd_weight)", "AVG(bmi)", "AVG(bfp)" }
                               << QList<K> { K::Text, K::Integer, K::Integer, K::Decimal, K::Decimal,
                                      K::Decimal, K::Decimal };
    QTest::newRow("qryChallengeRecord")
        << Statement::ChallengeRecord
        << QStringList { "cha_count", "MIN(rcd_date)", "MAX(rcd_date)", "SUM(rcd_footstep)", "AVG(rcd_pace)",
               "SUM(rcd_km)", "AVG(rcd_weight)", "AVG(bmi)", "AVG(bfp)" }
        << QList<K> { K::Integer, K::Date, K::Date, K::Integer, K::Decimal, K::Decimal, K::Decimal,
               K::Decimal, K::Decimal };
    QTest::newRow("qryStnNavi") << Statement::StnNavi
                                << QStringList { "stn_number", "stn_name", "distance", "pass" }
                                << QList<K> { K::Integer, K::Text, K::Decimal, K::Integer };
}

void TestStatements::resultColumns()
{
    QFETCH(Statement, statement);
    QFETCH(QStringList, columns);
    QFETCH(QList<FieldKind>, kinds);
    Query query(store(), statement);
    if (statement == Statement::StnNavi)
        query.setDecimal(QStringLiteral("NowKM"), Decimal());
    query.open();
    QStringList names;
    QList<FieldKind> found;
    for (int column = 0; column < query.columnCount(); ++column) {
        names.append(query.column(column).name);
        found.append(query.column(column).kind);
    }
    QCOMPARE(names, columns);
    QCOMPARE(found, kinds);
}

// The callers' constants spell what the texts spell: a parameter as written,
// a result column as the dataset names it.
void TestStatements::namedConstants_data()
{
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("qryInputDate") << Statement::InputDate << QStringList { Param::dateint } << QStringList {};
    QTest::newRow("qryWalkRecordUpdate")
        << Statement::WalkRecordUpdate
        << QStringList { Param::step, Param::tstep, Param::stepr, Param::diary, Param::km, Param::datetime,
               Param::pace, Param::heigh, Param::age, Param::dateint }
        << QStringList {};
    QTest::newRow("qryWeightUpdate") << Statement::WeightUpdate
                                     << QStringList { Param::weight, Param::bmi, Param::dateint }
                                     << QStringList {};
    QTest::newRow("qryBFPUpdate") << Statement::BFPUpdate << QStringList { Param::bfp, Param::dateint }
                                  << QStringList {};
    QTest::newRow("qryNowChaSort") << Statement::NowChaSort << QStringList { Param::cha_count }
                                   << QStringList {};
    QTest::newRow("qryYMsort") << Statement::YMsort << QStringList {}
                               << QStringList { Result::SUM_rcd_footstep, Result::stepr, Result::SUM_rcd_km,
                                      Result::AVG_rcd_weight, Result::AVG_bmi, Result::AVG_bfp };
    QTest::newRow("qryChallengeRecord")
        << Statement::ChallengeRecord << QStringList {}
        << QStringList { Result::MIN_rcd_date, Result::MAX_rcd_date, Result::SUM_rcd_footstep,
               Result::AVG_rcd_pace, Result::SUM_rcd_km, Result::AVG_rcd_weight, Result::AVG_bmi,
               Result::AVG_bfp };
    QTest::newRow("qryNowSum") << Statement::NowSum << QStringList { Param::cha_count }
                               << QStringList { Result::SUM_rcd_footstep, Result::SUM_rcd_km };
    QTest::newRow("qryStnNavi") << Statement::StnNavi << QStringList { Param::NowKM }
                                << QStringList { Result::pass };
    QTest::newRow("qryRecentDays") << Statement::RecentDays << QStringList { Param::fromint, Param::toint }
                                   << QStringList {};
    QTest::newRow("qryRouteNavi") << Statement::RouteNavi
                                  << QStringList { Param::startname, Param::goalname, Param::NowKM,
                                         Param::route_id }
                                  << QStringList { Result::pass };
}

void TestStatements::namedConstants()
{
    QFETCH(Statement, statement);
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, results);
    QCOMPARE(Catalogue::parameterNames(Catalogue::text(statement)), parameters);
    if (results.isEmpty())
        return;
    Query query(store(), statement);
    for (const QString &parameter : parameters)
        query.setInteger(parameter, 0);
    query.open();
    QStringList names;
    for (int column = 0; column < query.columnCount(); ++column)
        names.append(query.column(column).name);
    for (const QString &result : results)
        QVERIFY2(names.contains(result), qPrintable(result + QStringLiteral(" in ") + names.join(u',')));
}

void TestStatements::dayLookup()
{
    addDays(
        store(), { { .date = "2009/07/26", .steps = 9000, .km = "6.3", .weight = "65.5", .diary = "雨" } });
    Query query(store(), Statement::InputDate);

    // The parameter is found whatever its case.
    query.setInteger(QStringLiteral("DateInt"), 20090726);
    query.open();
    QCOMPARE(query.rowCount(), 1);
    QCOMPARE(query.currentRow(), 0);
    QCOMPARE(query.fieldText(QStringLiteral("rcd_dateint")), QStringLiteral("20090726"));
    QCOMPARE(query.fieldText(QStringLiteral("rcd_date")), QStringLiteral("2009/07/26"));
    QCOMPARE(query.fieldText(QStringLiteral("rcd_youbi")), QStringLiteral("日"));
    QCOMPARE(query.fieldText(QStringLiteral("rcd_km")), QStringLiteral("6.3"));
    QCOMPARE(query.fieldText(QStringLiteral("rcd_weight")), QStringLiteral("65.5"));
    QCOMPARE(query.fieldText(QStringLiteral("bfp")), QString());
    QCOMPARE(query.fieldText(QStringLiteral("diary")), QStringLiteral("雨"));

    query.close();
    query.setInteger(QStringLiteral("dateint"), 20090727);
    query.open();
    QVERIFY(query.isActive());
    QCOMPARE(query.rowCount(), 0);
    QCOMPARE(query.currentRow(), -1);
    QCOMPARE(query.fieldText(QStringLiteral("rcd_footstep")), QString());
}

// Inserted out of date order, with ties in steps, across two challenges.
void TestStatements::orders_data()
{
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<int>("chaCount"); // 0: the statement has no parameter
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("history by date") << Statement::zkrecordSort << 0
                                     << QStringList { "2009/06/30", "2009/07/01", "2009/07/02",
                                            "2009/07/03" };
    QTest::newRow("challenge 2 by date")
        << Statement::NowChaSort << 2 << QStringList { "2009/06/30", "2009/07/02" };
    QTest::newRow("challenge without days") << Statement::NowChaSort << 3 << QStringList {};
    QTest::newRow("best, ties oldest first")
        << Statement::FootstepBest << 0
        << QStringList { "2009/06/30", "2009/07/01", "2009/07/02", "2009/07/03" };
    QTest::newRow("worst, ties oldest first")
        << Statement::FootstepWorst << 0
        << QStringList { "2009/07/02", "2009/07/03", "2009/06/30", "2009/07/01" };
}

void TestStatements::orders()
{
    QFETCH(Statement, statement);
    QFETCH(int, chaCount);
    QFETCH(QStringList, dates);
    addDays(store(),
        { { .cha = 1, .date = "2009/07/03", .steps = 5000 },
            { .cha = 1, .date = "2009/07/01", .steps = 7000 },
            { .cha = 2, .date = "2009/07/02", .steps = 5000 },
            { .cha = 2, .date = "2009/06/30", .steps = 7000 } });
    Query query(store(), statement);
    if (chaCount > 0)
        query.setInteger(QStringLiteral("cha_count"), chaCount);
    query.open();
    QCOMPARE(columnTexts(query, QStringLiteral("rcd_date")), dates);
    QCOMPARE(query.currentRow(), dates.isEmpty() ? -1 : 0);
}

// Both ends belong to the range, and every challenge's days are in it.
void TestStatements::recentDays()
{
    addDays(store(),
        { { .cha = 2, .date = "2009/07/03", .km = "3" }, { .cha = 1, .date = "2009/06/30", .km = "0.5" },
            { .cha = 1, .date = "2009/07/01", .km = "1.25" },
            { .cha = 2, .date = "2009/07/04", .km = "4" } });
    Query query(store(), Statement::RecentDays);
    query.setInteger(QStringLiteral("fromint"), 20090701);
    query.setInteger(QStringLiteral("toint"), 20090703);
    query.open();
    QCOMPARE(rowTexts(query), QStringList({ "2009/07/01|1.25", "2009/07/03|3" }));
    QCOMPARE(query.column(0).kind, FieldKind::Date);
    QCOMPARE(query.column(1).kind, FieldKind::Decimal);
}

void TestStatements::ordersOverTheHistory_data()
{
    orders_data();
}

// The same rows in the same order as the statement's own, without a copy.
void TestStatements::ordersOverTheHistory()
{
    QFETCH(Statement, statement);
    QFETCH(int, chaCount);
    addDays(store(),
        { { .cha = 1, .date = "2009/07/03", .steps = 5000, .km = "3.5", .diary = "雨" },
            { .cha = 1, .date = "2009/07/01", .steps = 7000, .weight = "65.5" },
            { .cha = 2, .date = "2009/07/02", .steps = 5000, .bfp = "20.1" },
            { .cha = 2, .date = "2009/06/30", .steps = 7000 } });
    Query history(store(), Statement::zkrecordSort);
    history.open();
    Query own(store(), statement);
    Query shared(store(), statement);
    if (chaCount > 0) {
        own.setInteger(QStringLiteral("cha_count"), chaCount);
        shared.setInteger(QStringLiteral("cha_count"), chaCount);
    }
    own.open();
    shared.openOver(history);
    QCOMPARE(rowTexts(shared), rowTexts(own));
    QVERIFY(shared.sharesRowsWith(history));
    QVERIFY(shared.isActive());
    QCOMPARE(shared.currentRow(), own.currentRow());

    // Re-opening the history leaves the order's rows as they were read.
    const QStringList before = rowTexts(shared);
    addDays(store(), { { .date = "2009/07/04", .steps = 9000 } });
    history.close();
    history.open();
    QCOMPARE(rowTexts(shared), before);
}

// Rows that lack a day, or days without a date key or with one twice, cannot
// be named by their keys: the statement's own rows are shown instead.
void TestStatements::orderOverRowsThatCannotNameEveryDay_data()
{
    QTest::addColumn<QString>("change"); // run after the history was read
    QTest::addColumn<QString>("before"); // run before
    QTest::newRow("a day added since") << "INSERT INTO \"velmoro:zkrecord\" (cha_count,rcd_date,rcd_dateInt,"
                                          "rcd_footstep) VALUES (1,'2009-07-05',20090705,8000)"
                                       << QString();
    QTest::newRow("a day without a key")
        << QString()
        << "INSERT INTO \"velmoro:zkrecord\" (cha_count,rcd_date,rcd_footstep) VALUES (1,'2009-07-05',8000)";
}

void TestStatements::orderOverRowsThatCannotNameEveryDay()
{
    QFETCH(QString, change);
    QFETCH(QString, before);
    addDays(store(),
        { { .date = "2009/07/03", .steps = 5000 }, { .date = "2009/07/01", .steps = 7000 },
            { .date = "2009/07/02", .steps = 6000 } });
    QSqlQuery sql(store().database());
    if (!before.isEmpty())
        QVERIFY2(sql.exec(before), qPrintable(sql.lastError().text()));
    Query history(store(), Statement::zkrecordSort);
    history.open();
    if (!change.isEmpty())
        QVERIFY2(sql.exec(change), qPrintable(sql.lastError().text()));

    Query own(store(), Statement::FootstepBest);
    own.open();
    Query shown(store(), Statement::FootstepBest);
    shown.openOver(history);
    QCOMPARE(rowTexts(shown), rowTexts(own));
    QCOMPARE(shown.rowCount(), 4);
    QVERIFY(!shown.sharesRowsWith(history));
}

void TestStatements::monthSummary()
{
    addDays(store(),
        {
            // 123456 steps against 150000: 82, the fraction dropped.
            { .date = "2009/06/10",
                .steps = 100000,
                .target = 80000,
                .km = "0.1",
                .weight = "65",
                .bmi = "22.0001" },
            { .date = "2009/06/11",
                .steps = 23456,
                .target = 70000,
                .km = "0.2",
                .weight = "65.0001",
                .bmi = "22.0002" },
            // A month whose targets add up to 0 has no rate; the others do.
            { .date = "2009/07/01", .steps = 5000, .target = 0, .km = "3.5" },
            { .date = "2009/08/02",
                .steps = 4375,
                .target = 5000,
                .km = "3",
                .weight = "70.5",
                .bmi = "23.1",
                .bfp = "20.1" },
            { .date = "2009/08/01", .steps = 4375, .target = 5000, .km = "3", .bfp = "20.2" },
        });
    Query query(store(), Statement::YMsort);
    query.open();
    // The averages of decimals round to the nearest ten-thousandth, halves to
    // even: 65.00005 gives 65, 22.00015 gives 22.0002.
    QCOMPARE(rowTexts(query),
        QStringList({ "2009/06|123456|82|0.3|65|22.0002|", "2009/07|5000||3.5|||",
            "2009/08|8750|87|6|70.5|23.1|20.15" }));
    // An aggregate is found by its name as code writes it.
    QCOMPARE(query.columnIndex(QStringLiteral("sum(rcd_km)")), 3);
}

void TestStatements::challengeSummary()
{
    addDays(store(),
        {
            { .cha = 1, .date = "2009/06/12", .steps = 1000, .km = "0.7", .pace = 71 },
            { .cha = 1, .date = "2009/06/10", .steps = 2000, .km = "1.4", .weight = "60", .pace = 70 },
            { .cha = 1, .date = "2009/06/11", .steps = 3000, .km = "2.13", .weight = "61", .pace = 71 },
            { .cha = 3,
                .date = "2009/07/01",
                .steps = 4000,
                .km = "2.8",
                .bmi = "21.5",
                .bfp = "18",
                .pace = 70 },
        });
    Query query(store(), Statement::ChallengeRecord);
    query.open();
    // Challenge 2 has no days and no row; the average stride has four decimals.
    QCOMPARE(rowTexts(query),
        QStringList({ "1|2009/06/10|2009/06/12|6000|70.6667|4.23|60.5||",
            "3|2009/07/01|2009/07/01|4000|70|2.8||21.5|18" }));
}

void TestStatements::averagesRoundHalvesToEven()
{
    // 32 strides of 70 cm but one of 71: 70.03125, a half in the fifth place.
    std::vector<Day> days;
    for (int day = 1; day <= 32; ++day) {
        const QDate date = QDate(2009, 7, 1).addDays(day - 1);
        days.push_back({ .date = Values::dateText(date), .pace = day == 1 ? 71 : 70 });
    }
    addDays(store(), days);
    Query query(store(), Statement::ChallengeRecord);
    query.open();
    QCOMPARE(query.fieldText(QStringLiteral("avg(rcd_pace)")), QStringLiteral("70.0312"));
}

void TestStatements::averagesAndSumsAreExact_data()
{
    QTest::addColumn<QStringList>("weights");
    QTest::addColumn<QString>("average");
    // Near 2^62 a double keeps only every 1,024th unit: the average of these
    // two would come out as ...7904.
    QTest::newRow("beyond a double's precision")
        << QStringList { "461168601842738.7905", "461168601842738.7907" } << "461168601842738.7906";
    // A weight typed with its decimal point lost: its average with one day of
    // 65 kg once stopped every start with a message about another number.
    QTest::newRow("one huge typo") << QStringList { "92233720369", "65" } << "46116860217";
    // The engine's own sum of these would overflow 64 bits.
    QTest::newRow("largest decimals")
        << QStringList { "922337203685477.5807", "922337203685477.5807" } << "922337203685477.5807";
    QTest::newRow("negative half to even") << QStringList { "-0.0001", "-0.0002" } << "-0.0002";
    QTest::newRow("across zero, half to even")
        << QStringList { "922337203685477.5807", "-922337203685477.5808" } << "0";
}

void TestStatements::averagesAndSumsAreExact()
{
    QFETCH(QStringList, weights);
    std::vector<Day> days;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        const QString date = Values::dateText(QDate(2009, 7, 1).addDays(i));
        days.push_back({ .date = date, .steps = 1000, .km = "0.7", .weight = weights[i], .bmi = weights[i] });
    }
    addDays(store(), days);
    for (Statement statement : { Statement::YMsort, Statement::ChallengeRecord }) {
        Query query(store(), statement);
        query.open();
        QCOMPARE(query.rowCount(), 1);
        QTEST(query.fieldText(QStringLiteral("avg(rcd_weight)")), "average");
        QTEST(query.fieldText(QStringLiteral("avg(bmi)")), "average");
        QCOMPARE(
            query.fieldText(QStringLiteral("sum(rcd_footstep)")), QString::number(1000 * weights.size()));
    }
}

void TestStatements::sumBeyond64BitsIsRefused()
{
    // Distances that only another program could have stored: their sum has no
    // 64-bit value, and the statement says so in the program's words.
    addDays(store(),
        { { .date = "2009/07/01", .km = "922337203685477.5807" }, { .date = "2009/07/02", .km = "0.0001" } });
    Query query(store(), Statement::NowSum);
    query.setInteger(QStringLiteral("cha_count"), 1);
    QCOMPARE(errorOf([&] { query.open(); }), Values::overflowError());
    QVERIFY(!query.isActive());
}

void TestStatements::nowSum_data()
{
    QTest::addColumn<int>("chaCount");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("km");
    // Decimal sums are exact: 0.1 + 0.2 is 0.3.
    QTest::newRow("challenge with days") << 1 << "3000"
                                         << "0.3";
    QTest::newRow("challenge without days") << 2 << ""
                                            << "";
}

void TestStatements::nowSum()
{
    QFETCH(int, chaCount);
    QFETCH(QString, steps);
    QFETCH(QString, km);
    addDays(store(),
        { { .cha = 1, .date = "2009/07/01", .steps = 1000, .km = "0.1" },
            { .cha = 1, .date = "2009/07/02", .steps = 2000, .km = "0.2" },
            { .cha = 3, .date = "2009/07/03", .steps = 5000, .km = "3.5" } });
    Query query(store(), Statement::NowSum);
    query.setInteger(QStringLiteral("cha_count"), chaCount);
    query.open();
    QCOMPARE(query.rowCount(), 1);
    QCOMPARE(query.fieldText(QStringLiteral("sum(rcd_footstep)")), steps);
    QCOMPARE(query.fieldText(QStringLiteral("sum(rcd_km)")), km);
}

void TestStatements::routeFlags_data()
{
    QTest::addColumn<QString>("nowKm");
    QTest::addColumn<QStringList>("flags");
    QTest::newRow("at the start") << "0" << QStringList { "東京:1", "品川:0", "川崎:0", "横浜:0", "神戸:0" };
    QTest::newRow("just before a station")
        << "18.1999" << QStringList { "東京:1", "品川:1", "川崎:0", "横浜:0", "神戸:0" };
    QTest::newRow("exactly at a station")
        << "18.2" << QStringList { "東京:1", "品川:1", "川崎:1", "横浜:0", "神戸:0" };
    QTest::newRow("at the goal") << "589.5"
                                 << QStringList { "東京:1", "品川:1", "川崎:1", "横浜:1", "神戸:1" };
}

void TestStatements::routeFlags()
{
    QFETCH(QString, nowKm);
    QFETCH(QStringList, flags);
    Query query(store(), Statement::StnNavi);
    query.setDecimal(QStringLiteral("nowkm"), Values::toDecimal(nowKm));
    query.open();
    QStringList found;
    for (int row = 0; row < query.rowCount(); ++row)
        found.append(query.text(row, 1) + u':' + query.text(row, 3));
    QCOMPARE(found, flags);
    QCOMPARE(columnTexts(query, QStringLiteral("stn_number")), QStringList({ "1", "2", "3", "4", "5" }));
}

void TestStatements::updatesChangeOnlyTheKeyedRow()
{
    addDays(store(),
        { { .date = "2009/07/01", .steps = 1000, .km = "0.7", .weight = "60", .bmi = "20", .bfp = "15" },
            { .date = "2009/07/02", .steps = 2000, .km = "1.4", .weight = "61", .bmi = "21", .bfp = "16" } });
    Query history(store(), Statement::zkrecordSort);
    history.open();
    const QStringList before = rowTexts(history);

    Query walk(store(), Statement::WalkRecordUpdate);
    const auto setWalk = [&walk](int dateint) {
        walk.setInteger(QStringLiteral("step"), 12345);
        walk.setInteger(QStringLiteral("tstep"), 10000);
        walk.setDecimal(QStringLiteral("stepr"), Values::toDecimal(QStringLiteral("123.45")));
        walk.setText(QStringLiteral("diary"), QStringLiteral("晴れ"));
        walk.setDecimal(QStringLiteral("km"), Values::toDecimal(QStringLiteral("8.6415")));
        walk.setDateTime(QStringLiteral("datetime"), QDateTime(QDate(2009, 7, 1), QTime(21, 5, 9)));
        walk.setInteger(QStringLiteral("pace"), 70);
        walk.setDecimal(QStringLiteral("heigh"), Values::toDecimal(QStringLiteral("170.5")));
        walk.setInteger(QStringLiteral("age"), 39);
        walk.setInteger(QStringLiteral("dateint"), dateint);
    };
    Query weight(store(), Statement::WeightUpdate);
    weight.setDecimal(QStringLiteral("weight"), Values::toDecimal(QStringLiteral("59.5")));
    weight.setDecimal(QStringLiteral("bmi"), Values::toDecimal(QStringLiteral("19.8")));
    Query bfp(store(), Statement::BFPUpdate);
    bfp.setDecimal(QStringLiteral("bfp"), Values::toDecimal(QStringLiteral("14.5")));

    // A key that matches no row changes nothing and is no error.
    setWalk(20090703);
    walk.execute();
    weight.setInteger(QStringLiteral("dateint"), 20090703);
    weight.execute();
    bfp.setInteger(QStringLiteral("dateint"), 20090703);
    bfp.execute();
    history.open();
    QCOMPARE(rowTexts(history), before);

    setWalk(20090701);
    walk.execute();
    weight.setInteger(QStringLiteral("dateint"), 20090701);
    weight.execute();
    bfp.setInteger(QStringLiteral("dateint"), 20090701);
    bfp.execute();
    history.open();
    QCOMPARE(rowTexts(history),
        QStringList(
            { "1|2009/07/01|20090701|水|2009/07|12345|10000|123.45|70|8.6415|170.5|59.5|19.8|14.5|39|晴れ|"
              "2009/07/01 21:05:09",
                before.at(1) }));
}

void TestStatements::parameterErrors_data()
{
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<QString>("setName"); // empty: set nothing
    QTest::addColumn<QString>("error");
    QTest::newRow("a name the statement lacks") << Statement::InputDate << "date"
                                                << "qryInputDate: パラメータ 'date' が見つかりません";
    QTest::newRow("a statement without parameters")
        << Statement::zkrecordSort << "cha_count"
        << "qryzkrecordSort: パラメータ 'cha_count' が見つかりません";
    QTest::newRow("a parameter left unset") << Statement::NowSum << ""
                                            << "qryNowSum: パラメータ 'cha_count' に値が設定されていません";
}

void TestStatements::parameterErrors()
{
    QFETCH(Statement, statement);
    QFETCH(QString, setName);
    QFETCH(QString, error);
    Query query(store(), statement);
    QCOMPARE(errorOf([&] {
        if (!setName.isEmpty())
            query.setInteger(setName, 1);
        query.open();
    }),
        error);
}

void TestStatements::engineErrorClosesTheStatement()
{
    Query query(store(), Statement::StnNavi);
    query.setDecimal(QStringLiteral("NowKM"), Decimal());
    query.open();
    QVERIFY(query.isActive());
    QSqlQuery(store().database()).exec(QStringLiteral("DROP TABLE \"velmoro\""));
    QCOMPARE(errorOf([&] { query.open(); }),
        QStringLiteral("データベースの処理に失敗しました (no such table: velmoro)"));
    QVERIFY(!query.isActive());
}

QTEST_GUILESS_MAIN(TestStatements)
#include "tst_statements.moc"
