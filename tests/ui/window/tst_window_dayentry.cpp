// SPDX-License-Identifier: GPL-3.0-or-later
// The day entry through the window: new rows and updates, the derived values,
// the recording switches, and entries refused with the stored days untouched.
#include "walklogsteps.h"

#include "walklog/formulas.h"

namespace {

const QDate Today(2009, 7, 26);
// Today as year × 10000 + month × 100 + day, the form held in rcd_dateInt. It has to change
// together with Today, or the look-ups by key find no row.
const int TodayKey = 20090726;

// The profile of the worked examples: 70 cm, 8000 steps a day, 170.0 cm.
const QHash<QString, QVariant> Example {
    { "bsc_pace", qint64(70) },
    { "tgt_footstep", qint64(8000) },
    { "bsc_heigh", qint64(1700000) },
};

using Step = std::function<void(WindowFixture &)>;
using ProfileChanges = QHash<QString, QVariant>;

// The step runs later, in the test and not in the data function that builds it, so the text is
// captured by value. The box name is captured as a bare pointer and must therefore be a string
// literal.
Step typing(const char *box, const QString &text)
{
    return [box, text](WindowFixture &f) { Walk::type(f, QString::fromLatin1(box), text); };
}

// Pasting also reaches a box that takes no typing, which is why the refused entries use it for
// weight and body fat. The lifetime rule for the box name is the same as in typing().
Step pasting(const char *box, const QString &text)
{
    return [box, text](WindowFixture &f) { Walk::paste(f, QString::fromLatin1(box), text); };
}

// Joins several steps into one, run in the order listed. The array behind an initializer_list ends
// with the calling expression, so the steps are copied into a list that the lambda keeps.
Step steps(std::initializer_list<Step> list)
{
    const QList<Step> all(list);
    return [all](WindowFixture &f) {
        for (const Step &step : all)
            step(f);
    };
}

// The daily inputs of a new day, typed.
void typeDay(WindowFixture &f, const QString &footsteps, const QString &weight, const QString &bfp,
    const QString &diary)
{
    // Typing replaces what a box held, so an empty string here leaves that box empty. The
    // missing-input cases depend on this.
    Walk::type(f, "edtRFootstep", footsteps);
    Walk::type(f, "edtRWeight", weight);
    Walk::type(f, "edtRBFP", bfp);
    Walk::type(f, "edtRDiary", diary);
}

} // namespace

// The tests share one course: write the profile and stored days, open the window, fill the boxes,
// press btnWalkRecord, then compare the messages, the stored rows and what the window shows. The
// store has to be prepared before openShown(), and messages are taken after each press, because
// taking them empties the list for the next count.
class TestDayEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newRow();
    void secondPressUpdates();
    void updateTakesProfileNow();
    void derived_data();
    void derived();
    void missingInput_data();
    void missingInput();
    void refused_data();
    void refused();
    void switches_data();
    void switches();
    void failedRowNeverStoredLater();
    void writesAreOneTransaction_data();
    void writesAreOneTransaction();

private:
    // Owns the window fixture of a single run. It is null between cleanup() and the next init(),
    // so nothing outside a test may use it.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestDayEntry::init()
{
    // The clock starts at 9:30:00 on this day, the time that newRow() finds in rcd_date_time.
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestDayEntry::cleanup()
{
    m_fixture.reset();
}

void TestDayEntry::newRow()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile(Example);
    // An earlier day gives the sums something to add to: 8000 steps and 5.2 km.
    f.writeDay(QDate(2009, 7, 20));
    QVERIFY(f.openShown());

    typeDay(f, "12345", "65.5", "21.25", "晴れ");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    const QList<QHash<QString, QString>> stored = Walk::days(f, TodayKey);
    QCOMPARE(stored.size(), 1);
    // Compared as a whole, so a missing or surplus column fails as well as a wrong value. 12345 of
    // 8000 steps is 154.3125 %, 12345 × 70 cm is 8.6415 km, and 65.5 kg at 1.70 m gives 65.5 /
    // 2.89 = 22.6644.
    const QHash<QString, QString> expected {
        { "cha_count", "1" },
        { "rcd_date", "2009/07/26" },
        { "rcd_dateInt", "20090726" },
        { "rcd_youbi", "日" },
        { "rcd_ym", "2009/07" },
        { "rcd_footstep", "12345" },
        { "tgt_footstep", "8000" },
        { "footstep_rate", "154.3125" },
        { "rcd_pace", "70" },
        { "rcd_km", "8.6415" },
        { "rcd_heigh", "170" },
        { "rcd_weight", "65.5" },
        { "bmi", "22.6644" },
        { "bfp", "21.25" },
        { "rcd_age", "39" },
        { "diary", "晴れ" },
        { "rcd_date_time", "2009/07/26 9:30:00" },
    };
    QCOMPARE(stored.first(), expected);

    // The stored day read back, the inputs as typed, the walk moved on.
    const QList<QPair<QString, QString>> shown {
        { "dbeRFootstep", "12345" },
        { "dbeKm", "8.6415" },
        { "dbeBMI", "22.6644" },
        { "dbeInputDateInt", "20090726" },
        { "edtStepRate", "154.3125" },
        { "edtRFootstep", "12345" },
        { "edtRDiary", "晴れ" },
        { "edtNowFootstepSum", "20345" },
        { "edtNowKMSum", "13.8415" },
        { "edtRestFootstep", "821798" },
        { "edtRestKM", "575.6585" },
        { "edtProgressRate", "2.35" },
    };
    // The sums take in both days: 8000 + 12345 = 20345 steps and 5.2 + 8.6415 = 13.8415 km. With
    // 575.6585 km left the whole way is 589.5 km, which is about 842143 steps of 70 cm; less
    // 20345, that leaves 821798. The progress is 13.8415 / 589.5, or 2.35 %.
    for (const auto &[name, text] : shown)
        QCOMPARE(f.text(name), text);

    // The history and the per-challenge summary stand on their last rows.
    auto *history = f.find<QTableView>("dbgWalkRecord");
    // Row indexes start at 0, so the last of two history rows is 1. Both days belong to challenge
    // 1, which is why the summary has a single row.
    QCOMPARE(history->model()->rowCount(), 2);
    QCOMPARE(history->currentIndex().row(), 1);
    auto *challenges = f.find<QTableView>("dbgChallengeRecord");
    QCOMPARE(challenges->model()->rowCount(), 1);
    QCOMPARE(challenges->currentIndex().row(), 0);
}

void TestDayEntry::secondPressUpdates()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile(Example);
    QVERIFY(f.openShown());

    typeDay(f, "12345", "65.5", "21.25", "晴れ");
    Walk::click(f, "btnWalkRecord");
    // The clock moves on between the presses, so that the time stored by the update differs from
    // that of the first entry.
    f.clock.set(QDateTime(Today, QTime(22, 45, 10)));
    // Weight and body fat are not typed again; their boxes still hold the first entry's values, as
    // the entry leaves the inputs alone.
    Walk::type(f, "edtRFootstep", "7500");
    Walk::type(f, "edtRDiary", "");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    const auto stored = Walk::days(f, TodayKey);
    // The second press finds the row by its day and changes it; a second row for the same key
    // would make this 2.
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value("rcd_footstep"), QStringLiteral("7500"));
    // Derived values follow the new steps: 7500 / 8000 is 93.75 % and 7500 × 70 cm is 5.25 km.
    QCOMPARE(stored.first().value("footstep_rate"), QStringLiteral("93.75"));
    QCOMPARE(stored.first().value("rcd_km"), QStringLiteral("5.25"));
    // An emptied diary box clears the stored text; it does not mean "leave as it was".
    QCOMPARE(stored.first().value("diary"), QString());
    QCOMPARE(stored.first().value("rcd_date_time"), QStringLiteral("2009/07/26 22:45:10"));
    // The day's steps are replaced in the sum, not added: 7500 and not 12345 + 7500 = 19845.
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("7500"));
}

void TestDayEntry::updateTakesProfileNow()
{
    // The day was stored with 65 cm, 10000 steps and 170.5 cm.
    WindowFixture &f = *m_fixture;
    f.writeProfile(Example);
    f.writeDay(QDate(2009, 7, 20));
    QVERIFY(f.openShown());

    // The click fills the boxes from the row, so pressing at once records the same inputs again,
    // and a changed value can only come from the profile.
    Walk::clickDate(f, QDate(2009, 7, 20));
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    const auto stored = Walk::days(f, 20090720);
    QCOMPARE(stored.size(), 1);
    // With the present profile, 8000 of 8000 steps is 100 %, 8000 × 70 cm is 5.6 km and the BMI
    // uses 170 cm. 20 July 2009 is a Monday, so the 日 expected here is the weekday the row was
    // written with; an update that worked it out again would store 月.
    const QList<QPair<QString, QString>> expected {
        { "rcd_pace", "70" },
        { "tgt_footstep", "8000" },
        { "rcd_heigh", "170" },
        { "footstep_rate", "100" },
        { "rcd_km", "5.6" },
        { "bmi", "22.6644" },
        // Set once, when the row was added.
        { "cha_count", "1" },
        { "rcd_date", "2009/07/20" },
        { "rcd_youbi", "日" },
        { "rcd_ym", "2009/07" },
    };
    for (const auto &[column, text] : expected)
        QCOMPARE(stored.first().value(column), text);
}

void TestDayEntry::derived_data()
{
    // Stride is in centimetres, height is text in centimetres, and the last three columns are the
    // expected results as stored, with up to four decimals.
    QTest::addColumn<qint64>("stride");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("footsteps");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("km");
    QTest::addColumn<QString>("bmi");

    QTest::newRow("three quarters") << qint64(70) << qint64(10000) << "170.0"
                                    << "7500"
                                    << "65.5"
                                    << "75"
                                    << "5.25"
                                    << "22.6644";
    // Neither quotient comes out even: 2 / 3 is rounded up to 66.6667 %, and 70 / 1.755² to
    // 22.7271. Two steps of 70 cm are 1.4 m, or 0.0014 km.
    QTest::newRow("two thirds") << qint64(70) << qint64(3) << "175.5"
                                << "2"
                                << "70.0"
                                << "66.6667"
                                << "0.0014"
                                << "22.7271";
    // Zero steps are a valid entry and give zero rate and distance; it is an empty box that counts
    // as missing.
    QTest::newRow("no steps") << qint64(70) << qint64(8000) << "170"
                              << "0"
                              << "65.5"
                              << "0"
                              << "0"
                              << "22.6644";
    // This row and the two after it fall halfway between two values at four decimals, and the tie
    // goes to the even digit: 0.00005 km becomes 0, 0.00015 becomes 0.0002, and 0.00025 becomes
    // 0.0002 too. Ordinary rounding up would give 0.0001 and 0.0003 in the first and last.
    QTest::newRow("1 step of 5 cm") << qint64(5) << qint64(8000) << "170"
                                    << "1"
                                    << "65.5"
                                    << "0.0125"
                                    << "0"
                                    << "22.6644";
    QTest::newRow("3 steps of 5 cm") << qint64(5) << qint64(8000) << "170"
                                     << "3"
                                     << "65.5"
                                     << "0.0375"
                                     << "0.0002"
                                     << "22.6644";
    QTest::newRow("5 steps of 5 cm") << qint64(5) << qint64(8000) << "170"
                                     << "5"
                                     << "65.5"
                                     << "0.0625"
                                     << "0.0002"
                                     << "22.6644";
}

void TestDayEntry::derived()
{
    QFETCH(qint64, stride);
    QFETCH(qint64, target);
    QFETCH(QString, height);
    QFETCH(QString, footsteps);
    QFETCH(QString, weight);
    WindowFixture &f = *m_fixture;
    // The profile keeps the height as a whole number of ten-thousandths, so "170" goes in as
    // 1700000, the same value as in Example.
    f.writeProfile({ { "bsc_pace", stride }, { "tgt_footstep", target },
        { "bsc_heigh", Values::toDecimal(height).units() } });
    QVERIFY(f.openShown());

    typeDay(f, footsteps, weight, "20", "");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const auto stored = Walk::days(f, TodayKey);
    QCOMPARE(stored.size(), 1);
    // QTEST fetches the expected value from the named column itself, so rate, km and bmi need no
    // QFETCH above.
    QTEST(stored.first().value("footstep_rate"), "rate");
    QTEST(stored.first().value("rcd_km"), "km");
    QTEST(stored.first().value("bmi"), "bmi");
}

void TestDayEntry::missingInput_data()
{
    QTest::addColumn<QString>("footsteps");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("bfp");
    QTest::addColumn<QString>("message");

    // Several boxes are empty in the first two rows, yet one message is expected: the checks run
    // steps, weight, body fat and stop at the first gap.
    QTest::newRow("steps before weight") << ""
                                         << ""
                                         << "20"
                                         << "歩数が入力されていません。";
    QTest::newRow("weight") << "8000"
                            << ""
                            << ""
                            << "体重が入力されていません。";
    QTest::newRow("body fat") << "8000"
                              << "65.5"
                              << ""
                              << "体脂肪率が入力されていません。";
}

void TestDayEntry::missingInput()
{
    QFETCH(QString, footsteps);
    QFETCH(QString, weight);
    QFETCH(QString, bfp);
    WindowFixture &f = *m_fixture;
    f.writeProfile(Example);
    f.writeDay(QDate(2009, 7, 20));
    QVERIFY(f.openShown());
    // The whole table is kept for comparison, so a stray new row shows up as well as a change to
    // the earlier day.
    const auto before = Walk::rows(f, Schema::DailyTable);

    // The diary is empty in these cases too, but no message concerns it; derived() stores days
    // without one.
    typeDay(f, footsteps, weight, bfp, "");
    Walk::click(f, "btnWalkRecord");
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    // A missing input is a plain notice without an icon, unlike the critical message that
    // refused() expects.
    QCOMPARE(shown.first().icon, QMessageBox::NoIcon);
    QTEST(shown.first().text, "message");
    QCOMPARE(Walk::rows(f, Schema::DailyTable), before);
    // Still the earlier day's steps alone; the refused entry must not reach the sum, even where
    // 8000 steps were typed.
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("8000"));
}

void TestDayEntry::refused_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<ProfileChanges>("profile");
    QTest::addColumn<Step>("input");
    QTest::addColumn<QString>("message");

    // Registers each case twice, against a day without a row and against a stored one, since
    // adding and updating must both leave the table alone.
    const auto both
        = [](const char *name, const ProfileChanges &profile, const Step &input, const QString &message) {
              QTest::addRow("new row, %s", name) << false << profile << input << message;
              QTest::addRow("update, %s", name) << true << profile << input << message;
          };
    // For cases where the fault lies in the profile: the boxes keep their valid values.
    const Step none = [](WindowFixture &) {};
    // The rate divides by the target, so 8000 / 0 is a division by zero. With no steps it becomes
    // 0 / 0, which the next case expects to be reported as an invalid operation instead.
    both("zero target", { { "tgt_footstep", qint64(0) } }, none, Values::divisionByZeroError());
    both("zero target, no steps", { { "tgt_footstep", qint64(0) } }, typing("edtRFootstep", "0"),
        Values::invalidOperationError());
    // The BMI divides by the squared height, so a height of 0 fails once a weight is recorded.
    both("zero height with weight", { { "bsc_heigh", qint64(0) } }, none, Values::divisionByZeroError());
    both("weight not a number", {}, pasting("edtRWeight", "1.2.3"), Values::decimalError("1.2.3"));
    // The steps are valid and come first, the body fat fails after them; 9999 must not be stored
    // on its own.
    both("steps typed, body fat not a number", {},
        steps({ typing("edtRFootstep", "9999"), pasting("edtRBFP", "20%") }), Values::decimalError("20%"));
    // 2147483648 is 2³¹, one more than a signed 32-bit integer holds.
    both(
        "steps beyond 32 bits", {}, typing("edtRFootstep", "2147483648"), Values::integerError("2147483648"));
    // The number itself fits, but × 100 for the percentage it is 2147483700, above the limit of
    // 2147483647. One step fewer gives 2147483600, which still fits.
    both(
        "steps × 100 beyond 32 bits", {}, typing("edtRFootstep", "21474837"), Formulas::stepsTooLargeError());
    // 1000000 × 100 stays within 32 bits, so the rate passes and the distance is what fails:
    // 1000000 × 3000 is 3000000000.
    both("steps × stride beyond 32 bits", { { "bsc_pace", qint64(3000) } }, typing("edtRFootstep", "1000000"),
        Formulas::stepsStrideTooLargeError());
    // A null flag reads as empty text, which is no integer, so recording stops instead of taking
    // the flag as off.
    both("no weight flag", { { "use_weight", QVariant() } }, none, Values::integerError(""));
}

void TestDayEntry::refused()
{
    QFETCH(bool, stored);
    // The alias is needed here: the comma in QHash<QString, QVariant> would split the macro's
    // arguments.
    QFETCH(ProfileChanges, profile);
    QFETCH(Step, input);
    QFETCH(QString, message);
    WindowFixture &f = *m_fixture;
    QHash<QString, QVariant> changes = Example;
    // Inserting a hash overwrites keys already present, so the case's values win over those of
    // Example.
    changes.insert(profile);
    f.writeProfile(changes);
    f.writeDay(QDate(2009, 7, 20));
    if (stored)
        f.writeDay(Today);
    QVERIFY(f.openShown());
    // A new day starts with empty boxes. They get a complete, valid entry first, so that the
    // case's own fault is what stops it and not a missing input.
    if (!stored) {
        // Pasted: without a weight flag the boxes take no typing.
        Walk::type(f, "edtRFootstep", "8000");
        Walk::paste(f, "edtRWeight", "65.5");
        Walk::paste(f, "edtRBFP", "21.3");
    }
    // Both snapshots are taken after opening and before the faulty input, so a difference later
    // can only come from the press.
    const auto before = Walk::rows(f, Schema::DailyTable);
    const QString walked = f.text("edtNowFootstepSum");

    input(f);
    Walk::click(f, "btnWalkRecord");
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QCOMPARE(shown.first().text, message + u'.');
    // The stored days exactly as they were, and the window still shows them.
    QCOMPARE(Walk::rows(f, Schema::DailyTable), before);
    // The dbe box shows the stored row and not the typing: 8000 for a stored day even after 9999
    // was typed, and nothing for a day without a row.
    QCOMPARE(f.text("dbeRFootstep"), stored ? QStringLiteral("8000") : QString());
    QCOMPARE(f.text("edtNowFootstepSum"), walked);
}

void TestDayEntry::switches_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<qint64>("useWeight");
    QTest::addColumn<qint64>("useBfp");
    // rcd_weight, bmi, bfp after the entry
    QTest::addColumn<QStringList>("expected");

    // 70 kg at 1.70 m gives 70 / 2.89 = 24.2215. On a new row, a value whose recording is off
    // stays empty.
    QTest::newRow("new row, both on")
        << false << qint64(1) << qint64(1) << QStringList { "70", "24.2215", "25" };
    QTest::newRow("new row, weight only")
        << false << qint64(1) << qint64(0) << QStringList { "70", "24.2215", "" };
    QTest::newRow("new row, body fat only")
        << false << qint64(0) << qint64(1) << QStringList { "", "", "25" };
    QTest::newRow("new row, both off") << false << qint64(0) << qint64(0) << QStringList { "", "", "" };
    QTest::newRow("update, both on") << true << qint64(1) << qint64(1)
                                     << QStringList { "70", "24.2215", "25" };
    QTest::newRow("update, weight only")
        << true << qint64(1) << qint64(0) << QStringList { "70", "24.2215", "21.3" };
    // An update leaves the stored value where recording is off. The BMI goes with the weight: it
    // stays 22.5347 although the profile's height is now 170 cm, for which 65.5 kg would give
    // 22.6644.
    QTest::newRow("update, body fat only")
        << true << qint64(0) << qint64(1) << QStringList { "65.5", "22.5347", "25" };
    QTest::newRow("update, both off")
        << true << qint64(0) << qint64(0) << QStringList { "65.5", "22.5347", "21.3" };
}

void TestDayEntry::switches()
{
    QFETCH(bool, stored);
    QFETCH(qint64, useWeight);
    QFETCH(qint64, useBfp);
    WindowFixture &f = *m_fixture;
    QHash<QString, QVariant> profile = Example;
    profile.insert("use_weight", useWeight);
    profile.insert("use_bfp", useBfp);
    f.writeProfile(profile);
    if (stored)
        f.writeDay(Today);
    QVERIFY(f.openShown());

    // A value in a box whose recording is off is ignored.
    Walk::type(f, "edtRFootstep", "9000");
    // Pasted, so that a closed box holds a value too; otherwise there would be nothing to ignore.
    Walk::paste(f, "edtRWeight", "70");
    Walk::paste(f, "edtRBFP", "25");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    const auto days = Walk::days(f, TodayKey);
    QCOMPARE(days.size(), 1);
    const QStringList found { days.first().value("rcd_weight"), days.first().value("bmi"),
        days.first().value("bfp") };
    QTEST(found, "expected");
    // Steps are recorded whatever the two flags say.
    QCOMPARE(days.first().value("rcd_footstep"), QStringLiteral("9000"));
}

void TestDayEntry::failedRowNeverStoredLater()
{
    // A target of 0 fails the rate; the target typed into the unlocked
    // profile (not saved) is then used, and the day is stored once.
    WindowFixture &f = *m_fixture;
    QHash<QString, QVariant> profile = Example;
    profile.insert("tgt_footstep", qint64(0));
    f.writeProfile(profile);
    QVERIFY(f.openShown());

    typeDay(f, "8000", "65.5", "21.3", "");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    // The press gave its message and left no row behind, not even one without the rate.
    QCOMPARE(Walk::days(f, TodayKey).size(), 0);

    // Opens the profile boxes, so that the target can be typed over. The day's inputs are not
    // typed again and serve for the second press.
    Walk::click(f, "btnPinfoUpdate");
    Walk::type(f, "dbeTargetFootstep", "8000");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const auto days = Walk::days(f, TodayKey);
    QCOMPARE(days.size(), 1);
    // 8000 steps against the typed 8000 give 100 %, so the rate used the box and not the stored 0.
    QCOMPARE(days.first().value("footstep_rate"), QStringLiteral("100"));
    // Counts the whole table: had the failed row been kept waiting in memory, the second press
    // would have stored it as well.
    QCOMPARE(Walk::rows(f, Schema::DailyTable).size(), 1);
    // Recording a day does not save the profile; the typed target stays in its box.
    QCOMPARE(Walk::profile(f).value("tgt_footstep"), QStringLiteral("0"));
}

void TestDayEntry::writesAreOneTransaction_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("trigger");
    // A new row is refused at its insert. For an update the trigger fires when bfp is written,
    // after the other columns, so keeping to one transaction is what undoes those.
    QTest::newRow("new row") << false << "before insert";
    QTest::newRow("update, body fat last") << true << "before update of bfp";
}

void TestDayEntry::writesAreOneTransaction()
{
    // The store refuses the entry's last write: none of it is kept.
    QFETCH(bool, stored);
    QFETCH(QString, trigger);
    WindowFixture &f = *m_fixture;
    f.writeProfile(Example);
    if (stored)
        f.writeDay(Today);
    // Created after the fixture has written its rows, so it meets the window's writes. In SQLite,
    // raise(abort) undoes the failing statement but keeps earlier ones of an open transaction, so
    // the entry has to roll those back itself.
    f.execute(QStringLiteral("create trigger refuse %1 on \"velmoro:zkrecord\" "
                             "begin select raise(abort, 'refused'); end")
                  .arg(trigger));
    QVERIFY(f.openShown());
    const auto before = Walk::rows(f, Schema::DailyTable);

    typeDay(f, "12345", "70", "25", "晴れ");
    Walk::click(f, "btnWalkRecord");
    // One message for the entry as a whole, however many writes it had made before the refusal.
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    QCOMPARE(Walk::rows(f, Schema::DailyTable), before);

    // Once the store takes it again, the entry is stored once, whole.
    f.execute("drop trigger refuse");
    // Nothing is typed again: the refused entry must have left the inputs in their boxes and the
    // store ready for another transaction.
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const auto days = Walk::days(f, TodayKey);
    // One row in both cases: the new day is added once, and the stored day is changed in place.
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.first().value("rcd_footstep"), QStringLiteral("12345"));
    QCOMPARE(days.first().value("bfp"), QStringLiteral("25"));
}

// Supplies main() with the application object that the window's widgets need. The moc output
// follows because the Q_OBJECT class is defined in this source.
QTEST_MAIN(TestDayEntry)
#include "tst_window_dayentry.moc"
