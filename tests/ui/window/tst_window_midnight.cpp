// SPDX-License-Identifier: GPL-3.0-or-later
// A window left open past midnight: a selection that is still the start's
// today follows the new day, a picked date or typed values stay and the next
// entry asks before it goes to them, and the new day gets its backup.
#include "store/backup.h"
#include "walklogsteps.h"

#include <QDir>
#include <QTimer>

namespace {

const QDate Evening(2009, 7, 26);
const QDate NextDay(2009, 7, 27);
const QDate Picked(2009, 7, 20);
const QDateTime BeforeMidnight(Evening, QTime(23, 59, 30));
const QDateTime AfterMidnight(NextDay, QTime(0, 0, 5));

using Step = std::function<void(WindowFixture &)>;

QString databaseOf(const WindowFixture &fixture)
{
    return QDir(fixture.folder()).filePath(Store::fileName());
}

// The timer that reads the date again, run now instead of waited for.
void runDateWatch(WindowFixture &f)
{
    auto *watch = f.window->findChild<QTimer *>(QStringLiteral("tmrDateWatch"));
    QVERIFY(watch);
    QVERIFY(watch->isActive());
    QVERIFY(QMetaObject::invokeMethod(watch, "timeout"));
}

// The window activated again, as when the user comes back to it after sleep.
void activate(WindowFixture &f)
{
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(f.window.get(), &change);
}

QDate calendarDate(WindowFixture &f)
{
    return f.find<QCalendarWidget>("MonthCalendar1")->selectedDate();
}

// What the window shows of the selected day: the boxes' texts, which inputs
// are open and yellow, and the calendar's date.
QStringList shownDay(WindowFixture &f)
{
    QStringList shown;
    for (const char *box : { "edtInputdate", "edtInputYoubi", "edtAge", "edtInputDateInt", "edtInputYM",
             "edtRFootstep", "edtRWeight", "edtRBFP", "edtRDiary", "edtStepRate", "dbeRcha_count",
             "dbeRFootstep", "dbeInputDateInt" })
        shown.append(QStringLiteral("%1=%2").arg(QLatin1String(box), f.text(QLatin1String(box))));
    for (const char *input : { "edtRFootstep", "edtRWeight", "edtRBFP", "edtRDiary", "btnWalkRecord" })
        shown.append(QStringLiteral("%1 %2").arg(QLatin1String(input),
            f.find(QLatin1String(input))->isEnabled() ? QStringLiteral("open") : QStringLiteral("locked")));
    for (const char *box : { "edtRWeight", "edtRBFP" })
        shown.append(QStringLiteral("%1 %2").arg(
            QLatin1String(box), Walk::isYellow(f, box) ? QStringLiteral("yellow") : QStringLiteral("plain")));
    shown.append(QStringLiteral("calendar=") + calendarDate(f).toString(Qt::ISODate));
    return shown;
}

QString question(const QDate &date)
{
    return QStringLiteral("日付が変わりました。表示している %1 の記録として登録しますか?")
        .arg(Values::dateText(date));
}

} // namespace

class TestWindowMidnight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsAsAStartWould_data();
    void followsAsAStartWould();
    void entryGoesToTheNewDay();
    void storedDayUntouchedFollows_data();
    void storedDayUntouchedFollows();
    void staysAndAsks_data();
    void staysAndAsks();
    void pickAfterTheChangeIsNotAsked_data();
    void pickAfterTheChangeIsNotAsked();
};

void TestWindowMidnight::followsAsAStartWould_data()
{
    QTest::addColumn<Step>("notice");
    QTest::newRow("the timer") << Step(runDateWatch);
    QTest::newRow("the window activated") << Step(activate);
}

void TestWindowMidnight::followsAsAStartWould()
{
    // Born on the 27th: the age changes with the day. The evening's row
    // belongs to the last challenge, so it is locked; the new day is open.
    QFETCH(Step, notice);
    WindowFixture f(Evening);
    f.writeProfile({ { "bsc_birthday", QDate(1970, 7, 27) }, { "cha_count", qint64(2) } });
    f.writeDay(Evening);
    f.clock.set(BeforeMidnight);
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(f.text("edtAge"), QStringLiteral("38"));
    QVERIFY(!f.find("btnWalkRecord")->isEnabled());
    const qsizetype backups = Backups::list(databaseOf(f)).size();

    f.clock.set(AfterMidnight);
    notice(f);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    const QStringList followed = shownDay(f);
    for (const char *shown : { "edtInputdate=2009/07/27", "edtInputYoubi=月", "edtAge=39",
             "edtInputDateInt=20090727", "edtInputYM=2009/07",
             "edtRFootstep=", "edtRDiary=", "btnWalkRecord open", "calendar=2009-07-27" })
        QVERIFY2(followed.contains(QString::fromUtf8(shown)), qPrintable(followed.join(u'\n')));
    // The new day's backup, once however often the date is read again.
    QVERIFY(Backups::madeOn(databaseOf(f), NextDay));
    QCOMPARE(Backups::list(databaseOf(f)).size(), backups + 1);
    notice(f);
    QCOMPARE(Backups::list(databaseOf(f)).size(), backups + 1);
    QCOMPARE(shownDay(f), followed);

    // A start on the new day shows the same.
    f.window.reset();
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(shownDay(f), followed);
}

void TestWindowMidnight::entryGoesToTheNewDay()
{
    // Once the new day's steps replaced the evening's stored ones.
    WindowFixture f(Evening);
    f.writeProfile();
    f.writeDay(Evening);
    f.clock.set(BeforeMidnight);
    QVERIFY(f.openShown());
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("8000"));

    f.clock.set(AfterMidnight);
    runDateWatch(f);
    Walk::type(f, "edtRFootstep", "1234");
    Walk::type(f, "edtRWeight", "65");
    Walk::type(f, "edtRBFP", "20");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    const auto evening = Walk::days(f, 20090726);
    QCOMPARE(evening.size(), 1);
    QCOMPARE(evening.first().value("rcd_footstep"), QStringLiteral("8000"));
    const auto next = Walk::days(f, 20090727);
    QCOMPARE(next.size(), 1);
    QCOMPARE(next.first().value("rcd_footstep"), QStringLiteral("1234"));
    QCOMPARE(next.first().value("rcd_youbi"), QStringLiteral("月"));
}

void TestWindowMidnight::storedDayUntouchedFollows_data()
{
    QTest::addColumn<Step>("before"); // before midnight
    QTest::newRow("untouched") << Step([](WindowFixture &) {});
    // Recorded as typed: the stored row holds the same values, written its own way.
    QTest::newRow("after an entry") << Step([](WindowFixture &f) {
        Walk::type(f, "edtRWeight", "65.50");
        Walk::click(f, "btnWalkRecord");
    });
}

void TestWindowMidnight::storedDayUntouchedFollows()
{
    // The evening already holds 5,000 steps: its boxes show them as stored,
    // which is nothing typed.
    QFETCH(Step, before);
    WindowFixture f(Evening);
    f.writeProfile();
    Walk::writeWalk(f, Evening, 5000, "3.25");
    f.clock.set(QDateTime(Evening, QTime(23, 59, 50)));
    QVERIFY(f.openShown());
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("5000"));
    before(f);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());

    f.clock.set(AfterMidnight);
    runDateWatch(f);
    QCOMPARE(f.text("edtInputdate"), QStringLiteral("2009/07/27"));
    QCOMPARE(f.text("edtRFootstep"), QString());
    QCOMPARE(calendarDate(f), NextDay);

    // The next entry goes to the new day without a question.
    Walk::recordDay(f, "1234");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    QCOMPARE(Walk::days(f, 20090727).size(), 1);
    QCOMPARE(Walk::days(f, 20090726).first().value("rcd_footstep"), QStringLiteral("5000"));
}

void TestWindowMidnight::staysAndAsks_data()
{
    QTest::addColumn<Step>("before"); // before midnight
    QTest::addColumn<Step>("notice"); // after it
    QTest::addColumn<QDate>("shown");

    const Step nothing = [](WindowFixture &) {};
    const Step typed = [](WindowFixture &f) { Walk::type(f, "edtRFootstep", "1234"); };
    const Step picked = [](WindowFixture &f) { Walk::clickDate(f, Picked); };
    QTest::newRow("values typed") << typed << Step(runDateWatch) << Evening;
    QTest::newRow("values typed, the window activated") << typed << Step(activate) << Evening;
    QTest::newRow("a date picked") << picked << Step(runDateWatch) << Picked;
    // Typed after midnight and recorded before the date was read again.
    QTest::newRow("the entry first") << nothing << nothing << Evening;
}

void TestWindowMidnight::staysAndAsks()
{
    QFETCH(Step, before);
    QFETCH(Step, notice);
    QFETCH(QDate, shown);
    WindowFixture f(Evening);
    f.writeProfile();
    f.writeDay(Picked);
    f.writeDay(Evening);
    f.clock.set(BeforeMidnight);
    QVERIFY(f.openShown());
    before(f);
    const QStringList beforeMidnight = shownDay(f);

    f.clock.set(AfterMidnight);
    notice(f);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    QCOMPARE(shownDay(f), beforeMidnight);

    // "No" writes nothing; the question names the date shown.
    const int key = shown.year() * 10000 + shown.month() * 100 + shown.day();
    const auto stored = Walk::rows(f, Schema::DailyTable);
    Walk::type(f, "edtRFootstep", "4321");
    MessageBox::setNextAnswer(false);
    Walk::click(f, "btnWalkRecord");
    const QList<MessageBox::Shown> asked = MessageBox::takeCaptured();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, QMessageBox::Question);
    QCOMPARE(asked.first().text, question(shown));
    QCOMPARE(Walk::rows(f, Schema::DailyTable), stored);
    QVERIFY(Backups::madeOn(databaseOf(f), NextDay));

    // "Yes" records to the date shown, and the question is not asked again.
    MessageBox::setNextAnswer(true);
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { question(shown) });
    QCOMPARE(Walk::days(f, key).first().value("rcd_footstep"), QStringLiteral("4321"));
    Walk::type(f, "edtRFootstep", "5555");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    QCOMPARE(Walk::days(f, key).first().value("rcd_footstep"), QStringLiteral("5555"));
    QCOMPARE(Walk::days(f, 20090727).size(), 0);

    // Recorded, the day no longer holds typed values, but it stays picked.
    f.clock.set(AfterMidnight.addDays(1));
    runDateWatch(f);
    QCOMPARE(f.text("edtInputdate"), Values::dateText(shown));
}

void TestWindowMidnight::pickAfterTheChangeIsNotAsked_data()
{
    QTest::addColumn<Step>("notice");
    QTest::newRow("the date read again before the pick") << Step(runDateWatch);
    QTest::newRow("the pick first") << Step([](WindowFixture &) {});
}

void TestWindowMidnight::pickAfterTheChangeIsNotAsked()
{
    QFETCH(Step, notice);
    WindowFixture f(Evening);
    f.writeProfile();
    f.writeDay(Evening);
    f.clock.set(BeforeMidnight);
    QVERIFY(f.openShown());
    Walk::type(f, "edtRFootstep", "1234");

    f.clock.set(AfterMidnight);
    notice(f);
    Walk::clickDate(f, NextDay);
    QCOMPARE(f.text("edtInputdate"), QStringLiteral("2009/07/27"));
    Walk::type(f, "edtRFootstep", "1234");
    Walk::type(f, "edtRWeight", "65");
    Walk::type(f, "edtRBFP", "20");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    QCOMPARE(Walk::days(f, 20090727).size(), 1);
    QCOMPARE(Walk::days(f, 20090726).first().value("rcd_footstep"), QStringLiteral("8000"));
}

QTEST_MAIN(TestWindowMidnight)
#include "tst_window_midnight.moc"
