// SPDX-License-Identifier: GPL-3.0-or-later
// The walk of the current challenge through the window: the banner, the goal
// notice and the next station, at start-up and after an entry.
#include "walklogsteps.h"

#include <QLabel>

namespace {

const QDate Today(2009, 7, 26);

struct Walked
{
    QDate day;
    qint64 steps;
    QString km;
    int challenge;
};

// edtNowFootstepSum, edtNowKMSum, edtRestFootstep, edtRestKM, edtProgressRate,
// edtNextStn, edtNextStnKM
QStringList banner(WindowFixture &f)
{
    QStringList texts;
    for (const char *box : { "edtNowFootstepSum", "edtNowKMSum", "edtRestFootstep", "edtRestKM",
             "edtProgressRate", "edtNextStn", "edtNextStnKM" })
        texts.append(f.text(QString::fromLatin1(box)));
    return texts;
}

// The goal notice is shown and the next-challenge button enabled together.
void verifyGoal(WindowFixture &f, bool goal)
{
    QCOMPARE(f.find("btnNextChallenge")->isEnabled(), goal);
    QCOMPARE(f.find<QLabel>("lblNextTry")->isHidden(), !goal);
}

} // namespace

Q_DECLARE_METATYPE(QList<Walked>)

class TestProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startUp_data();
    void startUp();
    void goalAfterEntry();
    void correctionFindsNearerStation();
    void failures_data();
    void failures();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestProgress::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestProgress::cleanup()
{
    m_fixture.reset();
}

void TestProgress::startUp_data()
{
    QTest::addColumn<qint64>("stride");
    QTest::addColumn<QList<Walked>>("walked");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("goal");

    const QDate a(2009, 7, 20);
    const QDate b(2009, 7, 21);
    QTest::newRow("worked example") << qint64(70)
                                    << QList<Walked> { { a, 100000, "72", 1 }, { b, 23456, "14.4192", 1 } }
                                    << QStringList { "123456", "86.4192", "718687", "503.0808", "14.66",
                                           "根府川", "3.9808" }
                                    << false;
    QTest::newRow("goal, kilometres as stored")
        << qint64(70) << QList<Walked> { { a, 842143, "589.5001", 1 } }
        << QStringList { "842143", "589.5001", "0", "-0.0001", "100.00", "神戸", "-0.0001" } << true;
    QTest::newRow("past the goal") << qint64(70) << QList<Walked> { { a, 843376, "590.3638", 1 } }
                                   << QStringList { "843376", "590.3638", "-1233", "-0.8638", "100.15",
                                          "神戸", "-0.8638" }
                                   << true;
    QTest::newRow("nothing walked, half a step to even")
        << qint64(96) << QList<Walked> {} << QStringList { "0", "0", "614062", "589.5", "0.00", "東京", "0" }
        << false;
    QTest::newRow("earlier challenges not counted")
        << qint64(70) << QList<Walked> { { a, 842143, "589.5001", 0 } }
        << QStringList { "0", "0", "842143", "589.5", "0.00", "東京", "0" } << false;
    QTest::newRow("at a station") << qint64(70) << QList<Walked> { { a, 41143, "28.8", 1 } }
                                  << QStringList { "41143", "28.8", "801000", "560.7", "4.89", "横浜", "0" }
                                  << false;
}

void TestProgress::startUp()
{
    QFETCH(qint64, stride);
    QFETCH(QList<Walked>, walked);
    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "bsc_pace", stride } });
    for (const Walked &day : walked)
        Walk::writeWalk(f, day.day, day.steps, day.km, day.challenge);
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    QTEST(banner(f), "expected");
    QFETCH(bool, goal);
    verifyGoal(f, goal);
    // The station cursor stands on the next station.
    QCOMPARE(f.text("dbeStnName"), f.text("edtNextStn"));
}

void TestProgress::goalAfterEntry()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "bsc_pace", qint64(70) }, { "tgt_footstep", qint64(8000) } });
    Walk::writeWalk(f, QDate(2009, 7, 20), 830000, "581");
    QVERIFY(f.openShown());
    verifyGoal(f, false);

    // 12143 steps of 70 cm are 8.5001 km: 589.5001 km in all.
    Walk::type(f, "edtRFootstep", "12143");
    Walk::type(f, "edtRWeight", "65");
    Walk::type(f, "edtRBFP", "20");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    QCOMPARE(banner(f), (QStringList { "842143", "589.5", "0", "0", "100.00", "神戸", "0" }));
    verifyGoal(f, true);
    QCOMPARE(f.text("dbeStnName"), QStringLiteral("神戸"));
}

void TestProgress::correctionFindsNearerStation()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "bsc_pace", qint64(70) }, { "tgt_footstep", qint64(8000) } });
    Walk::writeWalk(f, QDate(2009, 7, 20), 100000, "70");
    QVERIFY(f.openShown());

    Walk::type(f, "edtRFootstep", "23456");
    Walk::type(f, "edtRWeight", "65");
    Walk::type(f, "edtRBFP", "20");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(f.text("edtNowKMSum"), QStringLiteral("86.4192"));
    QCOMPARE(f.text("edtNextStn"), QStringLiteral("根府川"));

    // Today corrected to 1000 steps: 70.7 km walked, and the station ahead
    // is the nearer one again.
    Walk::type(f, "edtRFootstep", "1000");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(f.text("edtNowKMSum"), QStringLiteral("70.7"));
    QCOMPARE(f.text("edtNextStn"), QStringLiteral("二宮"));
    QCOMPARE(f.text("edtNextStnKM"), QStringLiteral("2.4"));
    QCOMPARE(f.text("dbeStnName"), QStringLiteral("二宮"));
}

void TestProgress::failures_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    // The banner as the failing run left it.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("stride 0") << "update \"velmoro:gbasic\" set bsc_pace=0"
                              << "0 による浮動小数点数除算."
                              << QStringList { "8000", "5.2", "", "", "", "", "" };
    QTest::newRow("no stations") << "delete from \"velmoro\""
                                 << "'' は浮動小数点数ではありません."
                                 << QStringList { "8000", "5.2", "898923", "584.3", "0.88", "", "" };
}

void TestProgress::failures()
{
    QFETCH(QString, sql);
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    f.writeDay(QDate(2009, 7, 20));
    f.execute(sql);
    QVERIFY(f.openShown());

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QTEST(shown.first().text, "message");
    QTEST(banner(f), "expected");
}

QTEST_MAIN(TestProgress)
#include "tst_window_progress.moc"
