// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the next challenge: the new number stored, the walk back at the
// start, the entry locked until a day is picked, and a restart right after.
#include "walklogsteps.h"

#include <QLabel>

namespace {

const QDate Today(2009, 7, 26);
const QDate Walked(2009, 7, 20);

// A profile of 70 cm whose first challenge has reached the goal.
void atTheGoal(WindowFixture &f)
{
    f.writeProfile({ { "bsc_pace", qint64(70) }, { "tgt_footstep", qint64(8000) },
        { "cha_footstep", qint64(8421428571) } });
    Walk::writeWalk(f, Walked, 842143, "589.5001");
}

} // namespace

class TestNextChallenge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void endToEnd();
    void restartRightAfter();
    void typedProfileNotStored_data();
    void typedProfileNotStored();
    void withoutChallengeNumber();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestNextChallenge::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestNextChallenge::cleanup()
{
    m_fixture.reset();
}

void TestNextChallenge::endToEnd()
{
    WindowFixture &f = *m_fixture;
    atTheGoal(f);
    QVERIFY(f.openShown());
    QVERIFY(f.find("btnNextChallenge")->isEnabled());
    QVERIFY(f.find<QLabel>("lblNextTry")->isVisible());

    Walk::startNextChallenge(f);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(Walk::profile(f).value("cha_count"), QStringLiteral("2"));
    QCOMPARE(f.text("dbeChacount"), QStringLiteral("2"));
    QVERIFY(!f.find("btnNextChallenge")->isEnabled());
    QVERIFY(f.find<QLabel>("lblNextTry")->isHidden());

    const QList<QPair<QString, QString>> reset {
        { "edtNowFootstepSum", "0" },
        { "edtNowKMSum", "0" },
        { "edtRestFootstep", "842142.8571" },
        { "edtRestKM", "589.5" },
        { "edtProgressRate", "0" },
        { "edtNextStn", "東京" },
        { "edtNextStnKM", "0" },
        { "dbeStnName", "東京" },
    };
    for (const auto &[name, text] : reset)
        QCOMPARE(f.text(name), text);
    for (const char *locked : { "edtRFootstep", "edtRWeight", "edtRBFP", "edtRDiary", "btnWalkRecord" })
        QVERIFY2(!f.find(locked)->isEnabled(), locked);

    // A day of the finished challenge stays locked.
    Walk::clickDate(f, Walked);
    QCOMPARE(f.text("edtRFootstep"), QStringLiteral("842143"));
    QVERIFY(!f.find("btnWalkRecord")->isEnabled());

    // A day without a row opens, and its row belongs to the new challenge.
    Walk::clickDate(f, QDate(2009, 7, 22));
    QVERIFY(f.find("btnWalkRecord")->isEnabled());
    Walk::type(f, "edtRFootstep", "10000");
    Walk::type(f, "edtRWeight", "65");
    Walk::type(f, "edtRBFP", "20");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const auto days = Walk::days(f, 20090722);
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.first().value("cha_count"), QStringLiteral("2"));
    QCOMPARE(Walk::days(f, 20090720).first().value("cha_count"), QStringLiteral("1"));
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("10000"));
    QCOMPARE(f.text("edtNowKMSum"), QStringLiteral("7"));
    QCOMPARE(f.text("edtNextStn"), QStringLiteral("大井町"));
}

void TestNextChallenge::restartRightAfter()
{
    WindowFixture &f = *m_fixture;
    atTheGoal(f);
    QVERIFY(f.openShown());
    Walk::startNextChallenge(f);
    f.window.reset();

    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const QList<QPair<QString, QString>> fresh {
        { "dbeChacount", "2" },
        { "edtNowFootstepSum", "0" },
        { "edtNowKMSum", "0" },
        { "edtRestFootstep", "842143" },
        { "edtRestKM", "589.5" },
        { "edtProgressRate", "0.00" },
        { "edtNextStn", "東京" },
    };
    for (const auto &[name, text] : fresh)
        QCOMPARE(f.text(name), text);
    QVERIFY(!f.find("btnNextChallenge")->isEnabled());
    QVERIFY(f.find<QLabel>("lblNextTry")->isHidden());
}

void TestNextChallenge::typedProfileNotStored_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("stored") << false;
    QTest::newRow("refused by the store") << true;
}

void TestNextChallenge::typedProfileNotStored()
{
    QFETCH(bool, refused);
    WindowFixture &f = *m_fixture;
    atTheGoal(f);
    if (refused) {
        f.execute("CREATE TRIGGER refuse BEFORE UPDATE ON \"velmoro:gbasic\" "
                  "BEGIN SELECT RAISE(ABORT, '書き込めません'); END");
    }
    QVERIFY(f.openShown());
    const auto before = Walk::profile(f);

    Walk::click(f, "btnPinfoUpdate");
    Walk::type(f, "dbeName", "別人");
    Walk::type(f, "dbePace", "80");
    Walk::startNextChallenge(f);

    // Only the number is stored, or nothing when the store refuses; what was
    // typed is still there to be saved.
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(
            shown.first().text.contains(QStringLiteral("書き込めません")), qPrintable(shown.first().text));
    const QString challenge = refused ? QStringLiteral("1") : QStringLiteral("2");
    auto expected = before;
    expected.insert("cha_count", challenge);
    QCOMPARE(Walk::profile(f), expected);
    QCOMPARE(f.text("dbeName"), QStringLiteral("別人"));
    QCOMPARE(f.text("dbePace"), QStringLiteral("80"));
    QVERIFY(f.find("btnPinfoRegi")->isEnabled());
    QCOMPARE(f.find("btnNextChallenge")->isEnabled(), refused);

    if (refused)
        f.execute("DROP TRIGGER refuse");
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const auto saved = Walk::profile(f);
    QCOMPARE(saved.value("bsc_name"), QStringLiteral("別人"));
    QCOMPARE(saved.value("bsc_pace"), QStringLiteral("80"));
    QCOMPARE(saved.value("cha_footstep"), QStringLiteral("736875"));
    QCOMPARE(saved.value("cha_count"), challenge);
}

void TestNextChallenge::withoutChallengeNumber()
{
    // Start-up stops at the current challenge's list and leaves the button
    // as the form built it; a press then stores nothing.
    WindowFixture &f = *m_fixture;
    atTheGoal(f);
    f.execute("update \"velmoro:gbasic\" set cha_count=null");
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    const auto before = Walk::profile(f);
    QVERIFY(f.find("btnNextChallenge")->isEnabled());

    Walk::startNextChallenge(f);
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("'' は整数ではありません."));
    QCOMPARE(Walk::profile(f), before);
}

QTEST_MAIN(TestNextChallenge)
#include "tst_window_nextchallenge.moc"
