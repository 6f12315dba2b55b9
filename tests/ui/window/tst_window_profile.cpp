// SPDX-License-Identifier: GPL-3.0-or-later
// The profile panel: unlocking, saving, the derived values and the age, and
// saves refused with the stored profile untouched.
#include "walklogsteps.h"

#include "walklog/formulas.h"

#include <QApplication>
#include <QCheckBox>

namespace {

const QDate Today(2009, 7, 26);
const QStringList ProfileInputs { "dbeName", "edtYear", "edtMonth", "edtDay", "dbeHeigh", "dbeWeight",
    "dbePace", "dbeTargetFootstep" };

// What the test does to the unlocked panel before "登録".
using Edit = std::function<void(WindowFixture &)>;

Edit typing(const char *box, const QString &text)
{
    return [box, text](WindowFixture &f) { Walk::type(f, QString::fromLatin1(box), text); };
}

Edit birthday(int years, int months, int days)
{
    return [=](WindowFixture &f) {
        Walk::stepArrow(f, "udnYear", years);
        Walk::stepArrow(f, "udnMonth", months);
        Walk::stepArrow(f, "udnDay", days);
    };
}

Edit both(const Edit &first, const Edit &second)
{
    return [=](WindowFixture &f) {
        first(f);
        second(f);
    };
}

} // namespace

class TestProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void unlock();
    void save();
    void stored_data();
    void stored();
    void ageOnSelectedDate_data();
    void ageOnSelectedDate();
    void refused_data();
    void refused();
    void refusedByTheStoreKeepsWhatWasTyped();
    void firstSaveCreatesRow();
    void weightSwitch();
    void bannerWaitsForNextEntry();

private:
    void verifyLocked(bool locked);

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestProfile::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestProfile::cleanup()
{
    m_fixture.reset();
}

void TestProfile::verifyLocked(bool locked)
{
    WindowFixture &f = *m_fixture;
    for (const QString &input : ProfileInputs) {
        QCOMPARE(f.find(input)->isEnabled(), !locked);
        QCOMPARE(Walk::isYellow(f, input), !locked);
        QCOMPARE(Walk::isWindowColour(f, input), locked);
    }
    QCOMPARE(f.find("btnPinfoRegi")->isEnabled(), !locked);
    QCOMPARE(f.find("btnPinfoUpdate")->isEnabled(), locked);
    QCOMPARE(f.find("ckbUseWeight")->isEnabled(), !locked);
    QCOMPARE(f.find("ckbUseBFP")->isEnabled(), !locked);
}

void TestProfile::unlock()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());
    const auto stored = Walk::profile(f);
    // Locked from the start as after a save, in the system window colour.
    verifyLocked(true);

    Walk::click(f, "btnPinfoUpdate");
    verifyLocked(false);
    QCOMPARE(Walk::profile(f), stored);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestProfile::save()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());

    Walk::click(f, "btnPinfoUpdate");
    Walk::type(f, "dbeName", "鈴木花子");
    birthday(0, 1, 10)(f);
    Walk::type(f, "dbeHeigh", "160.25");
    Walk::type(f, "dbeWeight", "52.5");
    Walk::type(f, "dbePace", "75");
    Walk::type(f, "dbeTargetFootstep", "9999");
    Walk::click(f, "ckbUseBFP");
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    const QHash<QString, QString> expected {
        { "bsc_name", "鈴木花子" },
        { "bsc_birthday", "1970/06/15" },
        { "bsc_heigh", "160.25" },
        { "bsc_weight", "52.5" },
        { "bsc_pace", "75" },
        { "tgt_footstep", "9999" },
        { "bsc_date_time", "2009/07/26 9:30:00" },
        { "tgt_km", "7.4992" },
        { "cha_footstep", "786000" },
        { "use_weight", "1" },
        { "use_bfp", "0" },
        { "cha_count", "1" },
    };
    QCOMPARE(Walk::profile(f), expected);
    QCOMPARE(f.text("dbetargetKM"), QStringLiteral("7.4992"));
    QCOMPARE(f.text("dbeChafootstep"), QStringLiteral("786000"));
    QCOMPARE(f.text("dbeDatetime"), QStringLiteral("2009/07/26 9:30:00"));
    QCOMPARE(f.text("edtAge"), QStringLiteral("39"));
    verifyLocked(true);
    QCOMPARE(f.find("edtRFootstep")->palette().color(QPalette::Base), Walk::InputYellow);
    QCOMPARE(
        f.find("dbeName")->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    // The entry-state rules ran with the switches just stored.
    QVERIFY(!f.find("edtRBFP")->isEnabled());
    QVERIFY(f.find("edtRWeight")->isEnabled());
}

void TestProfile::stored_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fifth decimal below half") << typing("dbeHeigh", "170.12345") << "bsc_heigh"
                                              << "170.1234";
    QTest::newRow("fifth decimal an odd half") << typing("dbeHeigh", "170.12355") << "bsc_heigh"
                                               << "170.1236";
    QTest::newRow("empty name") << typing("dbeName", "") << "bsc_name"
                                << "";
    QTest::newRow("negative stride") << typing("dbePace", "-65") << "cha_footstep"
                                     << "-906923.0769";
    QTest::newRow("29 February of a leap year") << birthday(2, -3, 24) << "bsc_birthday"
                                                << "1972/02/29";
    QTest::newRow("65 cm and 10001 steps") << typing("dbeTargetFootstep", "10001") << "tgt_km"
                                           << "6.5006";
}

void TestProfile::stored()
{
    QFETCH(Edit, edit);
    QFETCH(QString, column);
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());

    Walk::click(f, "btnPinfoUpdate");
    edit(f);
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QTEST(Walk::profile(f).value(column), "expected");
    verifyLocked(true);
}

void TestProfile::ageOnSelectedDate_data()
{
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<QString>("age");
    QTest::newRow("the day before the birthday") << QDate(2009, 5, 4) << "38";
    QTest::newRow("on the birthday") << QDate(2009, 5, 5) << "39";
}

void TestProfile::ageOnSelectedDate()
{
    QFETCH(QDate, selected);
    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "bsc_birthday", QDate(1971, 5, 5) } });
    QVERIFY(f.openShown());

    Walk::clickDate(f, selected);
    Walk::click(f, "btnPinfoUpdate");
    Walk::stepArrow(f, "udnYear", -1);
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(Walk::profile(f).value("bsc_birthday"), QStringLiteral("1970/05/05"));
    QTEST(f.text("edtAge"), "age");
}

void TestProfile::refused_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("message");

    QTest::newRow("30 February") << birthday(0, -3, 25) << Values::dateError("1970/2/30");
    QTest::newRow("29 February of a common year") << birthday(1, -3, 24) << Values::dateError("1971/2/29");
    QTest::newRow("31 April") << birthday(0, -1, 26) << Values::dateError("1970/4/31");
    QTest::newRow("the date before the height")
        << both(birthday(0, 1, 26), typing("dbeHeigh", "")) << Values::dateError("1970/6/31");
    QTest::newRow("empty height") << typing("dbeHeigh", "") << Values::decimalError("");
    QTest::newRow("weight not a number") << typing("dbeWeight", "1.2.3") << Values::decimalError("1.2.3");
    QTest::newRow("empty stride") << typing("dbePace", "") << Values::integerError("");
    QTest::newRow("stride with decimals") << typing("dbePace", "70.5") << Values::integerError("70.5");
    QTest::newRow("the stride before the target")
        << both(typing("dbePace", "x"), typing("dbeTargetFootstep", "y")) << Values::integerError("x");
    QTest::newRow("target beyond 32 bits")
        << typing("dbeTargetFootstep", "2147483648") << Values::integerError("2147483648");
    QTest::newRow("stride 0") << typing("dbePace", "0") << Values::divisionByZeroError();
    QTest::newRow("stride × target beyond 32 bits") << both(typing("dbePace", "70"),
        typing("dbeTargetFootstep", "30678338")) << Formulas::strideTargetTooLargeError();
}

void TestProfile::refused()
{
    QFETCH(Edit, edit);
    QFETCH(QString, message);
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());
    const auto stored = Walk::profile(f);

    Walk::click(f, "btnPinfoUpdate");
    edit(f);
    Walk::click(f, "btnPinfoRegi");
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QCOMPARE(shown.first().text, message + u'.');
    QCOMPARE(Walk::profile(f), stored);
    QCOMPARE(f.text("dbetargetKM"), QStringLiteral("6.5"));
    // Still unlocked, so the box can be corrected and saved again.
    verifyLocked(false);
}

void TestProfile::refusedByTheStoreKeepsWhatWasTyped()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    f.execute("CREATE TRIGGER refuse BEFORE UPDATE ON \"velmoro:gbasic\" "
              "BEGIN SELECT RAISE(ABORT, '書き込めません'); END");
    QVERIFY(f.openShown());
    const auto stored = Walk::profile(f);
    const auto shownTexts = [&f] {
        QStringList texts;
        for (const QString &input : ProfileInputs)
            texts.append(f.text(input));
        return texts;
    };

    Walk::click(f, "btnPinfoUpdate");
    Walk::type(f, "dbeName", "鈴木花子");
    Walk::type(f, "dbeHeigh", "160.5");
    Walk::type(f, "dbeWeight", "52");
    Walk::type(f, "dbePace", "60");
    Walk::type(f, "dbeTargetFootstep", "9000");
    Walk::stepArrow(f, "udnYear", 1);
    const QStringList typed = shownTexts();
    Walk::click(f, "btnPinfoRegi");

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QVERIFY2(shown.first().text.contains(QStringLiteral("書き込めません")), qPrintable(shown.first().text));
    QCOMPARE(Walk::profile(f), stored);
    verifyLocked(false);
    QCOMPARE(shownTexts(), typed);

    // Once the store takes it, "登録" alone saves what was typed.
    f.execute("DROP TRIGGER refuse");
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    verifyLocked(true);
    const auto saved = Walk::profile(f);
    QCOMPARE(saved.value("bsc_name"), QStringLiteral("鈴木花子"));
    QCOMPARE(saved.value("bsc_birthday"), QStringLiteral("1971/05/05"));
    QCOMPARE(saved.value("bsc_heigh"), QStringLiteral("160.5"));
    QCOMPARE(saved.value("bsc_weight"), QStringLiteral("52"));
    QCOMPARE(saved.value("bsc_pace"), QStringLiteral("60"));
    QCOMPARE(saved.value("tgt_footstep"), QStringLiteral("9000"));
}

void TestProfile::firstSaveCreatesRow()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    f.execute("delete from \"velmoro:gbasic\"");
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 1); // start-up stops at the birthday
    QVERIFY(Walk::profile(f).isEmpty());

    // Without a stored birthday the arrows stand where the form put them.
    const QString birthdayText = f.text("edtYear") + u'/' + f.text("edtMonth") + u'/' + f.text("edtDay");
    Walk::type(f, "dbeName", "山田太郎");
    Walk::type(f, "dbeHeigh", "170");
    Walk::type(f, "dbeWeight", "65");
    Walk::type(f, "dbePace", "70");
    Walk::type(f, "dbeTargetFootstep", "8000");
    Walk::click(f, "btnPinfoRegi");

    const auto row = Walk::profile(f);
    QCOMPARE(row.value("bsc_name"), QStringLiteral("山田太郎"));
    QCOMPARE(row.value("bsc_birthday"), Values::dateText(Values::toDate(birthdayText)));
    QCOMPARE(row.value("tgt_km"), QStringLiteral("5.6"));
    QCOMPARE(row.value("cha_footstep"), QStringLiteral("842142.8571"));
    QCOMPARE(row.value("cha_count"), QString()); // nothing gives it a first value
    QCOMPARE(f.text("dbeName"), QStringLiteral("山田太郎"));
    // The age then stops at the selected date, which start-up never set.
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("'' は整数ではありません."));
}

void TestProfile::weightSwitch()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());
    QVERIFY(f.find<QCheckBox>("ckbUseWeight")->isChecked());

    Walk::click(f, "btnPinfoUpdate");
    Walk::click(f, "ckbUseWeight");
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(Walk::profile(f).value("use_weight"), QStringLiteral("0"));
    QVERIFY(!f.find("edtRWeight")->isEnabled());
    QVERIFY(!Walk::isYellow(f, "edtRWeight"));

    Walk::click(f, "btnPinfoUpdate");
    Walk::click(f, "ckbUseWeight");
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(Walk::profile(f).value("use_weight"), QStringLiteral("1"));
    QVERIFY(f.find("edtRWeight")->isEnabled());
    QVERIFY(Walk::isYellow(f, "edtRWeight"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestProfile::bannerWaitsForNextEntry()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 20), 10000, "6.5");
    QVERIFY(f.openShown());
    QCOMPARE(f.text("edtRestFootstep"), QStringLiteral("896923"));

    Walk::click(f, "btnPinfoUpdate");
    Walk::type(f, "dbePace", "70");
    Walk::click(f, "btnPinfoRegi");
    QCOMPARE(Walk::profile(f).value("bsc_pace"), QStringLiteral("70"));
    QCOMPARE(f.text("edtRestFootstep"), QStringLiteral("896923"));
}

QTEST_MAIN(TestProfile)
#include "tst_window_profile.moc"
