// SPDX-License-Identifier: GPL-3.0-or-later
// Picking a day in the calendar: the day's keys and stored values, and which
// daily inputs the day opens.
#include "walklogsteps.h"

#include <QApplication>

namespace {

// The fixture's current day. To it, the clicks on 10, 20 and 21 July 2009 are past days and 1
// January 2030 is a future one.
const QDate Today(2009, 7, 26);
// The four boxes a day's values are typed into. Looping over them checks that a click empties,
// opens or locks them together; the record button is checked apart.
const QStringList DailyInputs { "edtRFootstep", "edtRWeight", "edtRBFP", "edtRDiary" };

} // namespace

// A test writes the profile and the stored days, opens the window, then clicks a date and reads
// the boxes. The rows have to be in place before openShown(), because start-up already loads
// today's row from them.
class TestDateSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dayWithoutRow_data();
    void dayWithoutRow();
    void dayOfCurrentChallenge();
    void dayOfEarlierChallenge();
    void futureDate();
    void sameDateReplacesTyped();
    void withoutBirthday();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestDateSelection::init()
{
    // Qt Test calls this before each test function and again before each of its data rows, so a
    // profile or day written by one run does not reach the next.
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestDateSelection::cleanup()
{
    // Released here rather than at the end of a test, because a failed QVERIFY or QCOMPARE returns
    // early from the test function while cleanup() still runs.
    m_fixture.reset();
}

void TestDateSelection::dayWithoutRow_data()
{
    // Either flag can be off while the other is on, so the four rows cover each combination.
    QTest::addColumn<qint64>("useWeight");
    QTest::addColumn<qint64>("useBfp");
    QTest::newRow("both recorded") << qint64(1) << qint64(1);
    QTest::newRow("weight only") << qint64(1) << qint64(0);
    QTest::newRow("body fat only") << qint64(0) << qint64(1);
    QTest::newRow("neither") << qint64(0) << qint64(0);
}

void TestDateSelection::dayWithoutRow()
{
    QFETCH(qint64, useWeight);
    QFETCH(qint64, useBfp);
    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "use_weight", useWeight }, { "use_bfp", useBfp } });
    f.writeDay(Today);
    QVERIFY(f.openShown());
    // Start-up has loaded today's row. Without this check, the empty boxes below could simply mean
    // that nothing had been shown yet.
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("8000"));

    Walk::clickDate(f, QDate(2009, 7, 10));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    // Date, weekday, age, number key and month follow from the clicked date. The rest belong to a
    // stored row and must go blank instead of keeping today's values.
    const QList<QPair<QString, QString>> expected {
        { "edtInputdate", "2009/07/10" },
        { "edtInputYoubi", "金" },
        { "edtAge", "39" },
        { "edtInputDateInt", "20090710" },
        { "edtInputYM", "2009/07" },
        { "edtStepRate", "" },
        { "dbeRcha_count", "" },
        { "dbeRFootstep", "" },
        { "dbeKm", "" },
        { "dbeBMI", "" },
        { "dbeRDateTime", "" },
        { "dbeInputDateInt", "" },
    };
    for (const auto &[name, text] : expected)
        QCOMPARE(f.text(name), text);
    for (const QString &input : DailyInputs)
        QCOMPARE(f.text(input), QString());

    // Steps, diary and the record button open whatever the flags say. Weight and body fat follow
    // their own flag, in both state and colour.
    QVERIFY(f.find("edtRFootstep")->isEnabled());
    QVERIFY(f.find("edtRDiary")->isEnabled());
    QVERIFY(f.find("btnWalkRecord")->isEnabled());
    QCOMPARE(f.find("edtRWeight")->isEnabled(), useWeight == 1);
    QCOMPARE(Walk::isYellow(f, "edtRWeight"), useWeight == 1);
    QCOMPARE(f.find("edtRBFP")->isEnabled(), useBfp == 1);
    QCOMPARE(Walk::isYellow(f, "edtRBFP"), useBfp == 1);
    // Not being yellow would still allow some other colour, so this pins the box to the
    // application's normal base colour.
    if (useWeight != 1) {
        QCOMPARE(f.find("edtRWeight")->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Base));
    }
}

void TestDateSelection::dayOfCurrentChallenge()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    f.writeDay(QDate(2009, 7, 20));
    QVERIFY(f.openShown());

    Walk::clickDate(f, QDate(2009, 7, 20));
    // The day's figures come with its row: 80 is 8000 steps out of a target of 10000, and 5.2 km
    // is 8000 steps of 65 cm.
    const QList<QPair<QString, QString>> expected {
        { "edtInputdate", "2009/07/20" },
        { "edtInputYoubi", "月" },
        { "edtInputDateInt", "20090720" },
        { "edtRFootstep", "8000" },
        { "edtRWeight", "65.5" },
        { "edtRBFP", "21.3" },
        { "edtRDiary", "雨の中を歩いた" },
        { "edtStepRate", "80" },
        { "dbeKm", "5.2" },
        { "dbeBMI", "22.5347" },
        { "dbeRDateTime", "2009/07/20 20:15:00" },
    };
    for (const auto &[name, text] : expected)
        QCOMPARE(f.text(name), text);
    for (const QString &input : DailyInputs)
        QVERIFY2(f.find(input)->isEnabled(), qPrintable(input));
    QVERIFY(f.find("btnWalkRecord")->isEnabled());
}

void TestDateSelection::dayOfEarlierChallenge()
{
    WindowFixture &f = *m_fixture;
    // The row carries challenge 1 while the profile is at 2, and that mismatch locks the day. Body
    // fat recording is off as well, so that the colour checks below can tell the flag from the
    // lock.
    f.writeProfile({ { "cha_count", qint64(2) }, { "use_bfp", qint64(0) } });
    f.writeDay(QDate(2009, 7, 20));
    QVERIFY(f.openShown());

    Walk::clickDate(f, QDate(2009, 7, 20));
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("8000"));
    QCOMPARE(f.text("dbeRcha_count"), QStringLiteral("1"));
    for (const QString &input : DailyInputs)
        QVERIFY2(!f.find(input)->isEnabled(), qPrintable(input));
    QVERIFY(!f.find("btnWalkRecord")->isEnabled());
    // A locked day keeps the colour of what the profile records.
    QVERIFY(Walk::isYellow(f, "edtRWeight"));
    QVERIFY(!Walk::isYellow(f, "edtRBFP"));
    QVERIFY(Walk::isYellow(f, "edtRFootstep"));

    // A day without a row is open again.
    Walk::clickDate(f, QDate(2009, 7, 21));
    // The lock must not outlast the locked day. Body fat stays closed here for another reason: its
    // flag is 0.
    QVERIFY(f.find("edtRFootstep")->isEnabled());
    QVERIFY(f.find("edtRWeight")->isEnabled());
    QVERIFY(!f.find("edtRBFP")->isEnabled());
    QVERIFY(f.find("btnWalkRecord")->isEnabled());
}

void TestDateSelection::futureDate()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());

    Walk::clickDate(f, QDate(2030, 1, 1));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(f.text("edtInputdate"), QStringLiteral("2030/01/01"));
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("火"));
    // Ages count completed years: 39 on 10 July 2009, but 59 and not 60 on 1 January 2030, because
    // that year's birthday is still to come.
    QCOMPARE(f.text("edtAge"), QStringLiteral("59"));
    QCOMPARE(f.text("edtInputDateInt"), QStringLiteral("20300101"));
    QCOMPARE(f.text("edtInputYM"), QStringLiteral("2030/01"));
    // Being ahead of the current day does not close a day; without a row it can be recorded.
    QVERIFY(f.find("btnWalkRecord")->isEnabled());
}

void TestDateSelection::sameDateReplacesTyped()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    f.writeDay(Today);
    QVERIFY(f.openShown());

    Walk::type(f, "edtRFootstep", "12345");
    Walk::type(f, "edtRDiary", "晴れ");
    // Today is already the selected date, so nothing changes in the calendar, yet the click must
    // load the row again and drop typing that was not recorded.
    Walk::clickDate(f, Today);
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("8000"));
    QCOMPARE(f.text("edtRDiary"), QStringLiteral("雨の中を歩いた"));
}

void TestDateSelection::withoutBirthday()
{
    // Start-up stops at the birthday; a click shows the new date and then
    // stops at the age, the rest of the day as it was.
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    // Set to null after writeProfile() has filled it and before the window opens, since start-up
    // reads it. The colon in the table name is why SQL needs the double quotes.
    f.execute("update \"velmoro:gbasic\" set bsc_birthday=null");
    QVERIFY(f.openShown());
    // Takes the start-up message off the list, so that the count below is the click's alone.
    MessageBox::takeCaptured();

    Walk::clickDate(f, QDate(2009, 7, 10));
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QCOMPARE(shown.first().text, QStringLiteral("'' は整数ではありません."));
    // Date and weekday are filled before the age, the number key after it, so the empty key marks
    // where the click stopped.
    QCOMPARE(f.text("edtInputdate"), QStringLiteral("2009/07/10"));
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("金"));
    QCOMPARE(f.text("edtAge"), QString());
    QCOMPARE(f.text("edtInputDateInt"), QString());
}

// The class with Q_OBJECT is defined in this source, so its moc output has to be included below,
// after the class.
QTEST_MAIN(TestDateSelection)
#include "tst_window_dateselection.moc"
