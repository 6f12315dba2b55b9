// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what the window shows for today, the locked profile, and a start
// that stops at an error and still leaves a usable window.
#include "windowfixture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

class TestWindowStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsTodayAndProfile();
    void dayBoxes_data();
    void dayBoxes();
    void age_data();
    void age();
    void switches_data();
    void switches();
    void withoutBirthday();
    void withoutStore();
};

void TestWindowStartup::fillsTodayAndProfile()
{
    WindowFixture fixture(QDate(2009, 7, 26));
    fixture.writeProfile();
    fixture.open();
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    const QList<QPair<QString, QString>> expected {
        { "edtInputdate", "2009/07/26" },
        { "edtInputYoubi", "日" },
        { "edtAge", "39" },
        { "edtInputDateInt", "20090726" },
        { "edtInputYM", "2009/07" },
        { "edtYear", "1970" },
        { "edtMonth", "5" },
        { "edtDay", "5" },
        { "edtChallengeKM", "589.5" },
        { "edtStartStn", "東京" },
        { "edtGoalStn", "神戸" },
        // The profile row.
        { "dbeName", "山田太郎" },
        { "dbeBirthday", "1970/05/05" },
        { "dbeHeigh", "170.5" },
        { "dbeWeight", "65" },
        { "dbePace", "65" },
        { "dbeTargetFootstep", "10000" },
        { "dbetargetKM", "6.5" },
        { "dbeChafootstep", "906923.0769" },
        { "dbeChacount", "1" },
        { "dbeDatetime", "2009/07/01 21:05:09" },
        { "dbeUseWeight", "1" },
        { "dbeUseBFP", "1" },
        // The first station is the station cursor.
        { "dbeStnName", "東京" },
        { "dbeDistance", "0" },
        { "dbeNextStnCompanyName", "東日本旅客鉄道" },
        { "dbeexttnineame", "東海道本線" },
    };
    for (const auto &[name, text] : expected)
        QCOMPARE(fixture.text(name), text);

    // The profile starts locked; only "修正" stays open.
    for (const char *name : { "dbeName", "edtYear", "edtMonth", "edtDay", "dbeHeigh", "dbeWeight", "dbePace",
             "dbeTargetFootstep", "btnPinfoRegi", "ckbUseWeight", "ckbUseBFP" })
        QVERIFY2(!fixture.find(name)->isEnabled(), name);
    QVERIFY(fixture.find("btnPinfoUpdate")->isEnabled());

    // The arrows stand on the birthday.
    QCOMPARE(fixture.find("udnYear")->property("position").toInt(), 1970);
    QCOMPARE(fixture.find("udnMonth")->property("position").toInt(), 5);
    QCOMPARE(fixture.find("udnDay")->property("position").toInt(), 5);

    QCOMPARE(fixture.find<QCalendarWidget>("MonthCalendar1")->selectedDate(), QDate(2009, 7, 26));
}

void TestWindowStartup::dayBoxes_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::newRow("today recorded") << true;
    QTest::newRow("today not recorded") << false;
}

void TestWindowStartup::dayBoxes()
{
    QFETCH(bool, recorded);
    WindowFixture fixture(QDate(2009, 7, 26));
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 25));
    if (recorded)
        fixture.writeDay(QDate(2009, 7, 26));
    fixture.open();
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    const QList<QPair<QString, QString>> stored {
        { "dbeRcha_count", "1" },
        { "dbeRFootstep", "8000" },
        { "dbeRWeight", "65.5" },
        { "dbeBFP", "21.3" },
        { "dbeKm", "5.2" },
        { "dbeBMI", "22.5347" },
        { "dbeRDateTime", "2009/07/26 20:15:00" },
        { "dbeInputDateInt", "20090726" },
        { "dbeDiary", "雨の中を歩いた" },
        { "dbeStepRate", "80" },
        // The stored values are copied into the daily inputs.
        { "edtRFootstep", "8000" },
        { "edtRWeight", "65.5" },
        { "edtRBFP", "21.3" },
        { "edtRDiary", "雨の中を歩いた" },
    };
    for (const auto &[name, text] : stored)
        QCOMPARE(fixture.text(name), recorded ? text : QString());

    // Date, weekday and age show either way.
    QCOMPARE(fixture.text("edtInputdate"), QStringLiteral("2009/07/26"));
    QCOMPARE(fixture.text("edtInputYoubi"), QStringLiteral("日"));
    QCOMPARE(fixture.text("edtAge"), QStringLiteral("39"));
}

void TestWindowStartup::age_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("age");
    QTest::newRow("the day before the birthday") << QDate(2009, 5, 4) << "38";
    QTest::newRow("on the birthday") << QDate(2009, 5, 5) << "39";
}

void TestWindowStartup::age()
{
    QFETCH(QDate, today);
    QFETCH(QString, age);
    WindowFixture fixture(today);
    fixture.writeProfile();
    fixture.open();
    QCOMPARE(fixture.text("edtAge"), age);
}

void TestWindowStartup::switches_data()
{
    QTest::addColumn<QVariant>("useWeight");
    QTest::addColumn<QVariant>("useBfp");
    QTest::addColumn<bool>("weightTicked");
    QTest::addColumn<bool>("bfpTicked");
    QTest::newRow("both on") << QVariant(qint64(1)) << QVariant(qint64(1)) << true << true;
    QTest::newRow("weight only") << QVariant(qint64(1)) << QVariant(qint64(0)) << true << false;
    QTest::newRow("body fat only") << QVariant(qint64(0)) << QVariant(qint64(1)) << false << true;
    QTest::newRow("empty") << QVariant() << QVariant() << false << false;
    QTest::newRow("other than 1") << QVariant(qint64(2)) << QVariant(qint64(-1)) << false << false;
}

void TestWindowStartup::switches()
{
    QFETCH(QVariant, useWeight);
    QFETCH(QVariant, useBfp);
    QFETCH(bool, weightTicked);
    QFETCH(bool, bfpTicked);
    WindowFixture fixture;
    fixture.writeProfile({ { "use_weight", useWeight }, { "use_bfp", useBfp } });
    fixture.open();
    QCOMPARE(fixture.find<QCheckBox>("ckbUseWeight")->isChecked(), weightTicked);
    QCOMPARE(fixture.find<QCheckBox>("ckbUseBFP")->isChecked(), bfpTicked);
}

void TestWindowStartup::withoutBirthday()
{
    WindowFixture fixture(QDate(2009, 7, 26));
    fixture.writeProfile();
    fixture.execute(QStringLiteral("UPDATE \"velmoro:gbasic\" SET bsc_birthday = NULL"));
    QVERIFY(fixture.openShown());

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QCOMPARE(shown[0].caption, QStringLiteral("Orvessa 1.0"));
    QCOMPARE(shown[0].text, QStringLiteral("'' は整数ではありません."));

    // Start-up stopped after the route's length: the rest keeps its built state.
    QCOMPARE(fixture.text("edtChallengeKM"), QStringLiteral("589.5"));
    QCOMPARE(fixture.text("edtInputdate"), QString());
    QCOMPARE(fixture.text("edtAge"), QString());
    QCOMPARE(fixture.text("edtStartStn"), QString());
    QCOMPARE(fixture.text("edtYear"), QStringLiteral("1970"));
    for (const char *name : { "dbeName", "edtYear", "dbePace", "btnPinfoRegi", "ckbUseWeight", "ckbUseBFP" })
        QVERIFY2(fixture.find(name)->isEnabled(), name);
    // The profile row itself is there.
    QCOMPARE(fixture.text("dbeName"), QStringLiteral("山田太郎"));

    // The window works on: its exit button still ends it.
    fixture.find<QPushButton>("Button10")->click();
    QVERIFY(!fixture.window->isVisible());
}

void TestWindowStartup::withoutStore()
{
    WindowFixture fixture;
    {
        QFile foreign(fixture.folder() + QLatin1Char('/') + Store::fileName());
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("not a database at all, but long enough to look like a file of some kind");
    }
    QVERIFY(fixture.openShown());
    const QList<MessageBox::Shown> atStart = MessageBox::takeCaptured();
    QCOMPARE(atStart.size(), 1);
    QCOMPARE(fixture.text("edtChallengeKM"), QString());

    // A handler that needs the store tells why it is missing instead of failing.
    fixture.find<QPushButton>("btnWalkRecord")->click();
    const QList<MessageBox::Shown> later = MessageBox::takeCaptured();
    QCOMPARE(later.size(), 1);
    QCOMPARE(later[0].text, atStart[0].text);

    fixture.find<QPushButton>("Button10")->click();
    QVERIFY(!fixture.window->isVisible());
}

QTEST_MAIN(TestWindowStartup)
#include "tst_window_startup.moc"
