// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "errortext.h"
#include "walklog/import.h"

#include <QTest>

using Import::Field;
using Import::State;

Q_DECLARE_METATYPE(Import::State)
Q_DECLARE_METATYPE(Import::Context)
Q_DECLARE_METATYPE(Import::DateOrder)

namespace {

const QString OwnHeader
    = QStringLiteral("挑戦回数,歩行日(年/月/日),歩行日の整数値,曜日,歩行年月(月-年),歩数(歩),"
                     "1日の目標歩数(歩),目標達成率(%),歩幅(cm),歩行距離(km),身長(cm),体重(kg),"
                     "BMI(%),体脂肪率(%),年令(才),メモ,記録日時(年/月/日 時:分)");

// A day row's 17 texts as the export writes them: 70 cm stride, 8000 steps a
// day target, 170 cm, age 39.
QStringList rowTexts(int challenge, const QDate &date, int steps, const QString &weight = QString(),
    const QString &bfp = QString(), const QString &diary = QString(),
    const QString &written = "2009/07/20 21:05:09")
{
    const QString dateText = Values::dateText(date);
    const QString bmi = weight.isEmpty()
        ? QString()
        : Values::decimalText(Decimal::fromRatio(Values::toDecimal(weight).units(), 28900));
    return { QString::number(challenge), dateText, dateText.left(4) + dateText.mid(5, 2) + dateText.mid(8, 2),
        Values::weekdayText(date), dateText.left(7), QString::number(steps), QStringLiteral("8000"),
        Values::decimalText(Decimal::fromRatio(qint64(steps) * 100, 8000)), QStringLiteral("70"),
        Values::decimalText(Decimal::fromRatio(qint64(steps) * 70, 100000)), QStringLiteral("170"), weight,
        bmi, bfp, QStringLiteral("39"), diary, written };
}

// The profile of challenge 2: 65 cm, 10000 steps, 170.5 cm, both switches on;
// today is 2009/07/30.
Import::Context context(const QList<QStringList> &stored = {})
{
    Import::Context context;
    for (const QStringList &texts : stored) {
        const Import::Row row = Import::rowFromTexts(texts);
        context.stored.append(Import::StoredDay { row.dateKey, row, QString() });
    }
    Profile::CurrentTexts profile;
    profile.challenge = QStringLiteral("2");
    profile.target = QStringLiteral("10000");
    profile.stride = QStringLiteral("65");
    profile.height = QStringLiteral("170.5");
    profile.birthday = QStringLiteral("1970/05/05");
    profile.useWeight = QStringLiteral("1");
    profile.useBfp = QStringLiteral("1");
    context.profile = Profile::current(profile);
    context.now = QDateTime(QDate(2009, 7, 30), QTime(21, 0, 5));
    return context;
}

Import::Input ownExport(const QList<QStringList> &records)
{
    return Import::Input { true, u',', OwnHeader.split(u','), records, false, {}, {} };
}

// A table with the columns 日付, 歩数, 体重, 体脂肪率, メモ; the fields a
// record leaves out are empty.
Import::Input table(QList<QStringList> records, QChar separator = u',')
{
    for (QStringList &record : records) {
        while (record.size() < 5)
            record.append(QString());
    }
    return Import::Input { false, separator, { "日付", "歩数", "体重", "体脂肪率", "メモ" }, records, false,
        {}, {} };
}

Import::Columns allColumns()
{
    return Import::guessColumns({ "日付", "歩数", "体重", "体脂肪率", "メモ" });
}

Import::Day only(const Import::Preview &preview)
{
    if (preview.days.size() != 1)
        qFatal("expected one day, got %d", int(preview.days.size()));
    return preview.days.front();
}

QString decimal(const std::optional<Decimal> &value)
{
    return value ? Values::decimalText(*value) : QStringLiteral("(none)");
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowFromTexts();
    void rowFromTextsRefused_data();
    void rowFromTextsRefused();
    void guessesColumnsFromTheHeader_data();
    void guessesColumnsFromTheHeader();

    void ownExportDayIsTakenAsItStands();
    void ownExportStates_data();
    void ownExportStates();
    void ownExportErrors_data();
    void ownExportErrors();
    void ownExportValuesAsTheDayEntryMakesThem_data();
    void ownExportValuesAsTheDayEntryMakesThem();
    void differingDayNamesEveryValue();
    void laterChallengeOfTheDays();

    void tableJoinsTheRowsOfADayAndDerivesTheRest();
    void daysReadFromAnExport();
    void tableDateForms_data();
    void tableDateForms();
    void tableNumberForms_data();
    void tableNumberForms();
    void tableStates_data();
    void tableStates();
    void replacedDayIsChangedAsTheDayEntryChangesIt();
    void switchesApplyAsWhenTyping();
    void tableErrors_data();
    void tableErrors();
    void tableRecordOfAnotherFieldCount_data();
    void tableRecordOfAnotherFieldCount();
    void dateOrderIsChosenNotGuessed_data();
    void dateOrderIsChosenNotGuessed();
    void withoutADateColumnThereIsNoPreview();
    void daysInDateOrderUndatedLast();
};

void TestImport::rowFromTexts()
{
    const Import::Row row = Import::rowFromTexts(
        rowTexts(3, QDate(2009, 7, 26), 6000, "65.5", "21.3", "メモ, \"引用\"", "2009/07/26 9:05:09"));
    QCOMPARE(row.challenge, 3);
    QCOMPARE(row.date, QDate(2009, 7, 26));
    QCOMPARE(row.dateKey, 20090726);
    QCOMPARE(row.weekday, QStringLiteral("日"));
    QCOMPARE(row.yearMonth, QStringLiteral("2009/07"));
    QCOMPARE(row.steps, 6000);
    QCOMPARE(row.target, 8000);
    QCOMPARE(Values::decimalText(row.rate), QStringLiteral("75"));
    QCOMPARE(row.stride, 70);
    QCOMPARE(Values::decimalText(row.km), QStringLiteral("4.2"));
    QCOMPARE(Values::decimalText(row.height), QStringLiteral("170"));
    QCOMPARE(decimal(row.weight), QStringLiteral("65.5"));
    QCOMPARE(decimal(row.bmi), QStringLiteral("22.6644"));
    QCOMPARE(decimal(row.bfp), QStringLiteral("21.3"));
    QCOMPARE(row.age, 39);
    QCOMPARE(row.diary, QStringLiteral("メモ, \"引用\""));
    QCOMPARE(row.writtenAt, QDateTime(QDate(2009, 7, 26), QTime(9, 5, 9)));

    const Import::Row bare = Import::rowFromTexts(rowTexts(1, QDate(2009, 7, 26), 0, "", "", "", ""));
    QVERIFY(!bare.weight && !bare.bmi && !bare.bfp);
    QVERIFY(!bare.writtenAt.isValid());
}

void TestImport::rowFromTextsRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("challenge") << 0 << "一"
                               << "'一' は整数ではありません";
    QTest::newRow("date") << 1 << "2009-07-26"
                          << "'2009-07-26' は日付ではありません";
    QTest::newRow("steps beyond 32 bits") << 5 << "2147483648"
                                          << "'2147483648' は整数ではありません";
    QTest::newRow("rate") << 7 << "75%"
                          << "'75%' は浮動小数点数ではありません";
    QTest::newRow("weight") << 11 << "1.2.3"
                            << "'1.2.3' は浮動小数点数ではありません";
    QTest::newRow("written") << 16 << "2009/07/26 21:05"
                             << "'2009/07/26 21:05' は日付時刻ではありません";
    QTest::newRow("a field short") << -1 << ""
                                   << "列の数が見出しと違います (見出しは 17 列、この行は 16 列)";
}

void TestImport::rowFromTextsRefused()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QStringList texts = rowTexts(1, QDate(2009, 7, 26), 6000, "65.5");
    if (column < 0)
        texts.removeLast();
    else
        texts[column] = text;
    QCOMPARE(errorOf([&] { Import::rowFromTexts(texts); }), error);
}

void TestImport::guessesColumnsFromTheHeader_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<int>>("expected"); // date, steps, weight, body fat, note
    QTest::newRow("Japanese with units") << QStringList { "日付", "歩数(歩)", "体重（kg）", "体脂肪率(%)",
        "メモ" } << QList<int> { 0, 1, 2, 3, 4 };
    QTest::newRow("a phone's English export")
        << QStringList { "Date", "Step count", "Distance (km)", "Weight (kg)", "Body fat (%)", "Notes" }
        << QList<int> { 0, 1, 3, 4, 5 };
    QTest::newRow("upper case and underscores")
        << QStringList { "STEP_COUNT", "DATE", "BODY_FAT" } << QList<int> { 1, 0, -1, 2, -1 };
    QTest::newRow("an exact name wins over a longer one")
        << QStringList { "Date of export", "Date", "Steps goal", "Steps" } << QList<int> { 1, 3, -1, -1, -1 };
    QTest::newRow("a longer name when nothing is exact")
        << QStringList { "Date of export", "Steps walked" } << QList<int> { 0, 1, -1, -1, -1 };
    QTest::newRow("nothing known") << QStringList { "foo", "bar", "" } << QList<int> { -1, -1, -1, -1, -1 };
}

void TestImport::guessesColumnsFromTheHeader()
{
    QFETCH(QStringList, header);
    QFETCH(QList<int>, expected);
    const Import::Columns columns = Import::guessColumns(header);
    QList<int> found;
    for (const Field field : Import::Fields)
        found.append(columns[field]);
    QCOMPARE(found, expected);
}

void TestImport::ownExportDayIsTakenAsItStands()
{
    // Its own stride, target, height, age and challenge are history: none of
    // them follows today's profile.
    const QStringList texts = rowTexts(1, QDate(2009, 7, 26), 6000, "65.5", "", "雨\r\n二行目");
    const Import::Preview preview = Import::preview(ownExport({ texts }), {}, context());
    const Import::Day &day = only(preview);
    QCOMPARE(day.state, State::New);
    QCOMPARE(day.dateText, QStringLiteral("2009/07/26"));
    QVERIFY(day.imported && !day.stored);
    const Import::Row expected = Import::rowFromTexts(texts);
    QCOMPARE(day.imported->challenge, 1);
    QCOMPARE(day.imported->stride, 70);
    QCOMPARE(day.imported->target, 8000);
    QCOMPARE(day.imported->height, expected.height);
    QCOMPARE(day.imported->age, 39);
    QCOMPARE(day.imported->diary, expected.diary);
    QCOMPARE(day.imported->writtenAt, expected.writtenAt);
    QVERIFY(!day.imported->bfp);
    QCOMPARE(preview.count(State::New), 1);
}

void TestImport::ownExportStates_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<State>("state");
    const QDate day(2009, 7, 26);
    QTest::newRow("no stored day") << QStringList() << rowTexts(2, day, 6000) << State::New;
    QTest::newRow("same, written at another time")
        << rowTexts(2, day, 6000, "65.5", "", "", "2009/07/26 8:00:00")
        << rowTexts(2, day, 6000, "65.5", "", "", "2009/07/27 9:00:00") << State::Same;
    QTest::newRow("other steps") << rowTexts(2, day, 6000) << rowTexts(2, day, 6001) << State::Differs;
    QTest::newRow("weight left out") << rowTexts(2, day, 6000, "65.5") << rowTexts(2, day, 6000)
                                     << State::Differs;
    QTest::newRow("other note") << rowTexts(2, day, 6000, "", "", "a") << rowTexts(2, day, 6000, "", "", "b")
                                << State::Differs;
    QTest::newRow("stored in an earlier challenge")
        << rowTexts(1, day, 6000) << rowTexts(2, day, 7000) << State::Locked;
    QTest::newRow("stored in a later challenge, the same")
        << rowTexts(3, day, 6000) << rowTexts(3, day, 6000) << State::Same;
    QTest::newRow("stored in a later challenge, other steps")
        << rowTexts(3, day, 6000) << rowTexts(3, day, 7000) << State::Differs;
}

void TestImport::ownExportStates()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, file);
    QFETCH(State, state);
    QList<QStringList> storedRows;
    if (!stored.isEmpty())
        storedRows.append(stored);
    const Import::Day &day = only(Import::preview(ownExport({ file }), {}, context(storedRows)));
    QCOMPARE(day.state, state);
    QCOMPARE(bool(day.stored), !stored.isEmpty());
}

void TestImport::ownExportErrors_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("date key of another day") << 2 << "20090725"
                                             << "歩行日の整数値 '20090725' が歩行日と合いません";
    QTest::newRow("weekday of another day") << 3 << "月"
                                            << "曜日 '月' が歩行日と合いません";
    QTest::newRow("year-month of another month") << 4 << "2009/06"
                                                 << "歩行年月 '2009/06' が歩行日と合いません";
    QTest::newRow("a number that is none") << 5 << "6,000"
                                           << "'6,000' は整数ではありません";
    QTest::newRow("a date that is none") << 1 << "2009/02/30"
                                         << "'2009/02/30' は日付ではありません";
    QTest::newRow("weight beyond the limit") << 11 << "1000.5"
                                             << "'1000.5' は範囲外です (体重は 0 から 1000 kg まで)";
    QTest::newRow("steps beyond the limit") << 5 << "21474837"
                                            << "歩数が大きすぎます";
    QTest::newRow("a day after today") << -1 << ""
                                       << "未来の日付です";
    QTest::newRow("a date twice") << -2 << ""
                                  << "同じ歩行日の行が複数あります";
}

void TestImport::ownExportErrors()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QStringList texts = rowTexts(1, column == -1 ? QDate(2009, 7, 31) : QDate(2009, 7, 26), 6000);
    if (column >= 0)
        texts[column] = text;
    QList<QStringList> records { texts };
    if (column == -2)
        records.append(texts);
    const Import::Day &day = only(Import::preview(ownExport(records), {}, context()));
    QCOMPARE(day.state, State::Error);
    QCOMPARE(day.reason, reason);
    QCOMPARE(day.dateText, texts.at(1));
    QVERIFY(!day.imported);
}

void TestImport::ownExportValuesAsTheDayEntryMakesThem_data()
{
    // Changes to a day of 6000 steps, 8000 a day, 70 cm, 170 cm and 65.5 kg.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // "" when the row is taken
    QTest::newRow("distance far beyond the steps")
        << 9 << "900000000000000"
        << "歩行距離 '900000000000000' が計算した値 4.2 と合いません";
    QTest::newRow("distance a ten-thousandth off") << 9 << "4.2001"
                                                   << "";
    QTest::newRow("rate of other steps") << 7 << "80"
                                         << "目標達成率 '80' が計算した値 75 と合いません";
    QTest::newRow("BMI of another weight") << 12 << "30"
                                           << "BMI '30' が計算した値 22.6644 と合いません";
    QTest::newRow("a weight without its BMI") << 12 << ""
                                              << "BMI '' が計算した値 22.6644 と合いません";
    QTest::newRow("BMI without a weight") << 11 << ""
                                          << "BMI '22.6644' が計算した値 なし と合いません";
    QTest::newRow("no challenge 0") << 0 << "0"
                                    << "'0' は範囲外です (挑戦回数は 1 から 2147483646 回 まで)";
    QTest::newRow("negative steps") << 5 << "-1"
                                    << "'-1' は範囲外です (歩数は 0 から 21474836 歩 まで)";
    QTest::newRow("a target of 0") << 6 << "0"
                                   << "'0' は範囲外です (1日の目標歩数は 1 から 2147483647 歩 まで)";
    QTest::newRow("a negative stride") << 8 << "-70"
                                       << "'-70' は範囲外です (歩幅は 1 から 2147483647 cm まで)";
    QTest::newRow("stride × target beyond 32 bits") << 8 << "300000"
                                                    << "歩幅と1日の目標歩数の積が大きすぎます";
    QTest::newRow("height beyond the limit") << 10 << "300.5"
                                             << "'300.5' は範囲外です (身長は 0 から 300 cm まで)";
    QTest::newRow("body fat beyond the limit") << 13 << "100.1"
                                               << "'100.1' は範囲外です (体脂肪率は 0 から 100 % まで)";
    QTest::newRow("an age no one reaches") << 14 << "151"
                                           << "'151' は範囲外です (年令は 0 から 150 才 まで)";
}

void TestImport::ownExportValuesAsTheDayEntryMakesThem()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QStringList texts = rowTexts(1, QDate(2009, 7, 26), 6000, "65.5");
    texts[column] = text;
    const Import::Day &day = only(Import::preview(ownExport({ texts }), {}, context()));
    QCOMPARE(day.reason, reason);
    QCOMPARE(day.state, reason.isEmpty() ? State::New : State::Error);
}

void TestImport::differingDayNamesEveryValue()
{
    // The own export: a stride of 65 for the stored 70 changes the distance
    // alone; the four values shown side by side are not among them.
    const QDate date(2009, 7, 26);
    QStringList file = rowTexts(2, date, 6000, "65.5");
    file[8] = QStringLiteral("65");
    file[9] = QStringLiteral("3.9");
    const Import::Day &own
        = only(Import::preview(ownExport({ file }), {}, context({ rowTexts(2, date, 6000, "65.5") })));
    QCOMPARE(own.state, State::Differs);
    QCOMPARE(own.differing, (QList<int> { 8, 9 }));
    QCOMPARE(own.reason, QStringLiteral("歩幅 70 → 65、歩行距離 4.2 → 3.9"));
    for (const Field field : Import::Fields)
        QVERIFY(!own.differsIn(field));

    // Another table: what the file gives and what today's profile changes;
    // the weight it does not give stays, with its BMI, as in a day entry.
    const Import::Day &other = only(Import::preview(table({ { "2009/07/26", "7000", "", "", "晴" } }),
        allColumns(), context({ rowTexts(2, date, 6000, "65.5", "21", "雨") })));
    QCOMPARE(other.state, State::Differs);
    QCOMPARE(other.reason,
        QStringLiteral("歩数 6000 → 7000、1日の目標歩数 8000 → 10000、目標達成率 75 → 70、歩幅 70 → 65、"
                       "歩行距離 4.2 → 4.55、身長 170 → 170.5、メモ"));
    QVERIFY(other.differsIn(Field::Steps) && other.differsIn(Field::Diary));
    QVERIFY(!other.differsIn(Field::Weight) && !other.differsIn(Field::Bfp));
}

void TestImport::laterChallengeOfTheDays()
{
    // The profile is at challenge 2; the file's days reach challenge 4, one of
    // challenge 3 is stored already.
    const QList<QStringList> stored { rowTexts(3, QDate(2009, 7, 22), 5000) };
    const Import::Preview preview = Import::preview(ownExport({
                                                        rowTexts(1, QDate(2009, 7, 20), 5000),
                                                        rowTexts(3, QDate(2009, 7, 22), 5000),
                                                        rowTexts(4, QDate(2009, 7, 24), 5000),
                                                        rowTexts(9, QDate(2009, 7, 31), 5000),
                                                    }),
        {}, context(stored));
    QCOMPARE(preview.count(State::New), 2);
    QCOMPARE(preview.count(State::Same), 1);
    QCOMPARE(preview.count(State::Error), 1); // challenge 9 lies in the future
    QCOMPARE(Import::laterChallenge(preview.days, 2), 4);
    QCOMPARE(Import::laterChallenge(preview.days, 4), 0);
    // Without the day of challenge 4, the stored day of challenge 3 still counts.
    std::vector<Import::Day> without = preview.days;
    without.erase(without.begin() + 2);
    QCOMPARE(Import::laterChallenge(without, 2), 3);
    QCOMPARE(Import::laterChallengeText(QStringLiteral("2"), 4),
        QStringLiteral("ファイルの日は挑戦 4 回目まであります。取り込むと挑戦回数を 2 から 4 にします。"));
}

void TestImport::tableJoinsTheRowsOfADayAndDerivesTheRest()
{
    const Import::Input source = table({
        { "2009-07-26 08:00", "8000", "66.0", "22.0", "朝" },
        { "2009-07-26 12:00", "", "", "", "" },
        { "2009-07-26 20:00", "2000", "65.5", "", "夜" },
    });
    const Import::Preview preview = Import::preview(source, allColumns(), context());
    const Import::Day &day = only(preview);
    QCOMPARE(day.state, State::New);
    QCOMPARE(day.date, QDate(2009, 7, 26));
    const Import::Row &row = *day.imported;
    QCOMPARE(row.challenge, 2);
    QCOMPARE(row.dateKey, 20090726);
    QCOMPARE(row.weekday, QStringLiteral("日"));
    QCOMPARE(row.yearMonth, QStringLiteral("2009/07"));
    QCOMPARE(row.steps, 10000);
    QCOMPARE(row.target, 10000);
    QCOMPARE(Values::decimalText(row.rate), QStringLiteral("100"));
    QCOMPARE(row.stride, 65);
    QCOMPARE(Values::decimalText(row.km), QStringLiteral("6.5"));
    QCOMPARE(Values::decimalText(row.height), QStringLiteral("170.5"));
    QCOMPARE(decimal(row.weight), QStringLiteral("65.5"));
    QCOMPARE(decimal(row.bmi), QStringLiteral("22.5316"));
    QCOMPARE(decimal(row.bfp), QStringLiteral("22"));
    QCOMPARE(row.age, 39);
    QCOMPARE(row.diary, QStringLiteral("朝 / 夜"));
    QCOMPARE(row.writtenAt, context().now);
}

void TestImport::tableDateForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: refused
    QTest::newRow("yyyy/MM/dd") << "2009/07/26" << QDate(2009, 7, 26);
    QTest::newRow("yyyy-MM-dd") << "2009-07-26" << QDate(2009, 7, 26);
    QTest::newRow("yyyy/M/d") << "2009/7/6" << QDate(2009, 7, 6);
    QTest::newRow("yyyy.MM.dd") << "2009.07.26" << QDate(2009, 7, 26);
    QTest::newRow("time after a blank") << "2009/07/26 23:59:59" << QDate(2009, 7, 26);
    QTest::newRow("time after a T") << "2009-07-26T08:15:00+09:00" << QDate(2009, 7, 26);
    QTest::newRow("blanks around") << " 2009-07-26 " << QDate(2009, 7, 26);
    QTest::newRow("separators mixed") << "2009-07/26" << QDate();
    QTest::newRow("no such day") << "2009-02-29" << QDate();
    QTest::newRow("a total line") << "合計" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestImport::tableDateForms()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const Import::Day &day = only(Import::preview(table({ { text, "5000" } }), allColumns(), context()));
    if (date.isValid()) {
        QCOMPARE(day.state, State::New);
        QCOMPARE(day.date, date);
    } else {
        QCOMPARE(day.state, State::Error);
        QCOMPARE(day.reason, QStringLiteral("'%1' は日付ではありません").arg(text));
        QCOMPARE(day.dateText, text);
        QVERIFY(!day.date.isValid());
    }
}

void TestImport::tableNumberForms_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("expected"); // steps|weight, or the reason
    QTest::newRow("as typed") << QChar(u',') << "8000"
                              << "65.5"
                              << "8000|65.5";
    QTest::newRow("blanks around") << QChar(u',') << " 8000 "
                                   << " 65.5 "
                                   << "8000|65.5";
    QTest::newRow("thousands in a quoted field") << QChar(u',') << "12,345"
                                                 << "1,000.0"
                                                 << "12345|1000";
    QTest::newRow("decimal comma after semicolons") << QChar(u';') << "8000"
                                                    << "65,5"
                                                    << "8000|65.5";
    QTest::newRow("decimal comma after tabs") << QChar(u'\t') << "8000"
                                              << "65,5"
                                              << "8000|65.5";
    QTest::newRow("a comma that groups nothing") << QChar(u',') << "12,34"
                                                 << "65"
                                                 << "'12,34' は整数ではありません";
    QTest::newRow("no thousands after semicolons") << QChar(u';') << "12,345"
                                                   << "65"
                                                   << "'12,345' は整数ではありません";
    QTest::newRow("whole steps with a zero fraction") << QChar(u',') << "8000.0"
                                                      << "65"
                                                      << "8000|65";
    QTest::newRow("zero fraction after a decimal comma") << QChar(u';') << "8000,00"
                                                         << "65"
                                                         << "8000|65";
    QTest::newRow("a fraction in steps") << QChar(u',') << "8000.5"
                                         << "65"
                                         << "'8000.5' は整数ではありません";
    QTest::newRow("a point alone") << QChar(u',') << "8000."
                                   << "65"
                                   << "'8000.' は整数ではありません";
    QTest::newRow("a sign") << QChar(u',') << "-8000"
                            << "65"
                            << "'-8000' は整数ではありません";
    QTest::newRow("a unit") << QChar(u',') << "8000"
                            << "65.5kg"
                            << "'65.5kg' は浮動小数点数ではありません";
    QTest::newRow("an exponent") << QChar(u',') << "8000"
                                 << "6.5e1"
                                 << "'6.5e1' は浮動小数点数ではありません";
    QTest::newRow("two points") << QChar(u',') << "8000"
                                << "65.5.1"
                                << "'65.5.1' は浮動小数点数ではありません";
    QTest::newRow("beyond 32 bits") << QChar(u',') << "2147483648"
                                    << "65"
                                    << "'2147483648' は整数ではありません";
}

void TestImport::tableNumberForms()
{
    QFETCH(QChar, separator);
    QFETCH(QString, steps);
    QFETCH(QString, weight);
    QFETCH(QString, expected);
    const Import::Day &day = only(
        Import::preview(table({ { "2009-07-26", steps, weight } }, separator), allColumns(), context()));
    if (day.state == State::Error)
        QCOMPARE(day.reason, expected);
    else
        QCOMPARE(QString::number(day.imported->steps) + u'|' + decimal(day.imported->weight), expected);
}

void TestImport::tableStates_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<State>("state");
    const QDate day(2009, 7, 26);
    const QString date = QStringLiteral("2009/07/26");
    QTest::newRow("no stored day") << QStringList() << QStringList { date, "6000" } << State::New;
    QTest::newRow("the same steps, weight, body fat and note")
        << rowTexts(2, day, 6000, "65.5", "21", "雨") << QStringList { date, "6000", "65.5", "21", "雨" }
        << State::Same;
    QTest::newRow("what the file leaves out stays")
        << rowTexts(2, day, 6000, "65.5", "21", "雨") << QStringList { date, "6000" } << State::Same;
    QTest::newRow("other steps") << rowTexts(2, day, 6000) << QStringList { date, "6001" } << State::Differs;
    QTest::newRow("other weight") << rowTexts(2, day, 6000, "65.5") << QStringList { date, "6000", "65.4" }
                                  << State::Differs;
    QTest::newRow("a note where none was")
        << rowTexts(2, day, 6000) << QStringList { date, "6000", "", "", "晴" } << State::Differs;
    QTest::newRow("stored in an earlier challenge")
        << rowTexts(1, day, 6000) << QStringList { date, "6000" } << State::Locked;
    QTest::newRow("stored in a later challenge")
        << rowTexts(3, day, 6000) << QStringList { date, "6001" } << State::Differs;
}

void TestImport::tableStates()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, record);
    QFETCH(State, state);
    QList<QStringList> storedRows;
    if (!stored.isEmpty())
        storedRows.append(stored);
    const Import::Day &day = only(Import::preview(table({ record }), allColumns(), context(storedRows)));
    QCOMPARE(day.state, state);
}

void TestImport::replacedDayIsChangedAsTheDayEntryChangesIt()
{
    // The stored day of 70 cm and 8000 steps a day meets today's profile of
    // 65 cm and 10000: as with a day entry, the profile's values are written
    // and the rate and distance follow them. A file without a note column
    // keeps the stored note.
    const QStringList stored = rowTexts(2, QDate(2009, 7, 26), 6000, "65.5", "21", "雨");
    const Import::Input source { false, u',', { "Date", "Steps", "Weight" }, { { "2009-07-26", "7000", "" } },
        false, {}, {} };
    const Import::Day &day
        = only(Import::preview(source, Import::guessColumns(source.header), context({ stored })));
    QCOMPARE(day.state, State::Differs);
    const Import::Row &row = *day.imported;
    QCOMPARE(row.challenge, 2);
    QCOMPARE(row.steps, 7000);
    QCOMPARE(row.stride, 65);
    QCOMPARE(row.target, 10000);
    QCOMPARE(Values::decimalText(row.rate), QStringLiteral("70"));
    QCOMPARE(Values::decimalText(row.km), QStringLiteral("4.55"));
    QCOMPARE(Values::decimalText(row.height), QStringLiteral("170.5"));
    QCOMPARE(decimal(row.weight), QStringLiteral("65.5"));
    QCOMPARE(decimal(row.bmi), decimal(day.stored->bmi));
    QCOMPARE(decimal(row.bfp), QStringLiteral("21"));
    QCOMPARE(row.diary, QStringLiteral("雨"));
    QCOMPARE(row.writtenAt, context().now);
    QCOMPARE(day.stored->steps, 6000);
}

void TestImport::switchesApplyAsWhenTyping()
{
    Import::Context off = context();
    off.profile.useWeight = false;
    off.profile.useBfp = false;
    const Import::Input source = table({ { "2009/07/26", "6000", "65.5", "21" } });
    const Import::Day &ignored = only(Import::preview(source, allColumns(), off));
    QCOMPARE(ignored.state, State::New);
    QVERIFY(!ignored.imported->weight && !ignored.imported->bmi && !ignored.imported->bfp);

    const Import::Day &taken = only(Import::preview(source, allColumns(), context()));
    QCOMPARE(decimal(taken.imported->weight), QStringLiteral("65.5"));
    QCOMPARE(decimal(taken.imported->bfp), QStringLiteral("21"));
}

void TestImport::tableErrors_data()
{
    QTest::addColumn<Import::Context>("profile");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QString>("reason");
    const Import::Context usual = context();
    Import::Context noTarget = context();
    noTarget.profile.target = 0;
    QTest::newRow("a day after today")
        << usual << QList<QStringList> { { "2009/07/31", "6000" } } << "未来の日付です";
    QTest::newRow("no steps") << usual << QList<QStringList> { { "2009/07/26", "", "65.5" } }
                              << "歩数が入力されていません。";
    QTest::newRow("the first bad number of the day")
        << usual << QList<QStringList> { { "2009/07/26", "1000" }, { "2009/07/26", "x", "y" } }
        << "'x' は整数ではありません";
    QTest::newRow("steps that add up beyond 32 bits")
        << usual << QList<QStringList> { { "2009/07/26", "2000000000" }, { "2009/07/26", "2000000000" } }
        << "歩数が大きすぎます";
    QTest::newRow("steps beyond what a rate can hold")
        << usual << QList<QStringList> { { "2009/07/26", "30000000" } } << "歩数が大きすぎます";
    QTest::newRow("a target of 0") << noTarget << QList<QStringList> { { "2009/07/26", "6000" } }
                                   << "0 による浮動小数点数除算";
}

void TestImport::tableErrors()
{
    QFETCH(Import::Context, profile);
    QFETCH(QList<QStringList>, records);
    QFETCH(QString, reason);
    const Import::Day &day = only(Import::preview(table(records), allColumns(), profile));
    QCOMPARE(day.state, State::Error);
    QCOMPARE(day.reason, reason);
    QVERIFY(!day.imported);
}

void TestImport::tableRecordOfAnotherFieldCount_data()
{
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("reason");
    // Under Date,Steps,Weight, as an unquoted line splits.
    QTest::newRow("a field too many") << QStringList { "2009-07-26", "7100", "58", "3" } << "2009/07/26"
                                      << "列の数が見出しと違います (見出しは 3 列、この行は 4 列)";
    QTest::newRow("a thousands comma unquoted")
        << QStringList { "2009-07-26", "1", "000", "58" } << "2009/07/26"
        << "列の数が見出しと違います (見出しは 3 列、この行は 4 列)";
    QTest::newRow("a field short") << QStringList { "2009-07-26", "7100" } << "2009/07/26"
                                   << "列の数が見出しと違います (見出しは 3 列、この行は 2 列)";
    QTest::newRow("and no date either") << QStringList { "合計", "7100" } << "合計"
                                        << "列の数が見出しと違います (見出しは 3 列、この行は 2 列)";
}

void TestImport::tableRecordOfAnotherFieldCount()
{
    QFETCH(QStringList, record);
    QFETCH(QString, dateText);
    QFETCH(QString, reason);
    // The good row of the same day cannot make it whole again.
    const Import::Input source { false, u',', { "Date", "Steps", "Weight" },
        { { "2009-07-26", "100", "" }, record }, false, {}, {} };
    const Import::Preview preview = Import::preview(source, Import::guessColumns(source.header), context());
    const Import::Day &day = preview.days.back();
    QCOMPARE(day.state, State::Error);
    QCOMPARE(day.dateText, dateText);
    QCOMPARE(day.reason, reason);
    // A row that keeps its date takes the day with it; one without stands alone.
    QCOMPARE(preview.count(State::New), day.date.isValid() ? 0 : 1);
}

void TestImport::dateOrderIsChosenNotGuessed_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<Import::DateOrder>("order");
    QTest::addColumn<QString>("expected"); // the days' dates or reasons, or the preview's problem
    const QString ask = QStringLiteral("日付が日/月/年か月/日/年か分かりません。日付の順を選んでください");
    QTest::newRow("not chosen") << QStringList { "2009/07/20", "12/07/2009" } << Import::DateOrder::Unchosen
                                << ask;
    QTest::newRow("not chosen, though no month has a 26th")
        << QStringList { "26/07/2009" } << Import::DateOrder::Unchosen << ask;
    QTest::newRow("day first") << QStringList { "12/07/2009", "26-07-2009", "2009/07/20" }
                               << Import::DateOrder::DayMonthYear << "2009/07/12 2009/07/20 2009/07/26";
    QTest::newRow("month first") << QStringList { "07/12/2009 08:00", "7.26.2009" }
                                 << Import::DateOrder::MonthDayYear << "2009/07/12 2009/07/26";
    QTest::newRow("month first, a day first date")
        << QStringList { "26/07/2009" } << Import::DateOrder::MonthDayYear
        << "'26/07/2009' は日付ではありません";
    QTest::newRow("year first needs no order")
        << QStringList { "2009/07/20" } << Import::DateOrder::Unchosen << "2009/07/20";
}

void TestImport::dateOrderIsChosenNotGuessed()
{
    QFETCH(QStringList, dates);
    QFETCH(Import::DateOrder, order);
    QFETCH(QString, expected);
    QList<QStringList> records;
    for (const QString &date : dates)
        records.append({ date, "5000" });
    Import::Columns columns = allColumns();
    columns.dateOrder = order;
    const Import::Preview preview = Import::preview(table(records), columns, context());
    QStringList seen;
    for (const Import::Day &day : preview.days)
        seen.append(day.state == State::Error ? day.reason : day.dateText);
    QCOMPARE(preview.problem.isEmpty() ? seen.join(u' ') : preview.problem, expected);
}

void TestImport::withoutADateColumnThereIsNoPreview()
{
    Import::Columns columns = allColumns();
    columns[Field::Date] = -1;
    const Import::Preview preview = Import::preview(table({ { "2009/07/26", "6000" } }), columns, context());
    QVERIFY(preview.days.empty());
    QCOMPARE(preview.problem, QStringLiteral("日付の列を選んでください"));
}

void TestImport::daysInDateOrderUndatedLast()
{
    const Import::Preview preview = Import::preview(table({
                                                        { "2009/07/27", "1" },
                                                        { "x", "2" },
                                                        { "2009/07/25", "3" },
                                                        { "y", "4" },
                                                        { "2009/07/27", "5" },
                                                    }),
        allColumns(), context());
    QStringList order;
    for (const Import::Day &day : preview.days)
        order.append(day.dateText);
    QCOMPARE(order, (QStringList { "2009/07/25", "2009/07/27", "x", "y" }));
    QCOMPARE(preview.days[1].imported->steps, 6);
    QCOMPARE(preview.count(State::New), 2);
    QCOMPARE(preview.count(State::Error), 2);
}

// Days an export gave are planned as a table's days; today's is partial.
void TestImport::daysReadFromAnExport()
{
    Import::Input source;
    source.readDays = true;
    source.days = {
        { QDate(2009, 7, 28), 8000, Values::toDecimal("65.5442"), Values::toDecimal("21.35") },
        { QDate(2009, 7, 29), 5000, std::nullopt, std::nullopt },
        { QDate(2009, 7, 30), 3000, std::nullopt, std::nullopt },
    };
    const Import::Preview preview = Import::preview(source, Import::Columns(),
        context({ rowTexts(2, QDate(2009, 7, 29), 9000), rowTexts(2, QDate(2009, 7, 30), 9000) }));

    QCOMPARE(preview.days.size(), std::size_t(3));
    const Import::Day &added = preview.days[0];
    QCOMPARE(added.state, Import::State::New);
    QCOMPARE(added.imported->steps, 8000);
    QCOMPARE(decimal(added.imported->weight), QStringLiteral("65.5442"));
    QCOMPARE(decimal(added.imported->bfp), QStringLiteral("21.35"));
    QVERIFY(!added.partial);

    const Import::Day &lowered = preview.days[1];
    QCOMPARE(lowered.state, Import::State::Differs);
    QVERIFY(lowered.lowersStored());
    QVERIFY(!lowered.partial);

    const Import::Day &today = preview.days[2];
    QCOMPARE(today.state, Import::State::Differs);
    QVERIFY(today.partial);
    QVERIFY(today.lowersStored());
    QVERIFY2(today.reason.startsWith(Import::partialDayNote() + QStringLiteral("。歩数 9000 → 3000")),
        qPrintable(today.reason));
}

QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
