// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/entrystate.h"

#include <QTest>

using EntryState::BoxColour;

Q_DECLARE_METATYPE(BoxColour)

class TestEntryState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entryState_data();
    void entryState();
    void typed_data();
    void typed();
};

void TestEntryState::entryState_data()
{
    QTest::addColumn<QString>("dayChallenge");
    QTest::addColumn<QString>("profileChallenge");
    QTest::addColumn<QString>("weightFlag");
    QTest::addColumn<QString>("bfpFlag");
    QTest::addColumn<bool>("dayOpen");
    QTest::addColumn<bool>("weightEnabled");
    QTest::addColumn<BoxColour>("weightColour");
    QTest::addColumn<bool>("bfpEnabled");
    QTest::addColumn<BoxColour>("bfpColour");

    const auto yellow = BoxColour::InputYellow;
    const auto window = BoxColour::Window;
    QTest::newRow("no row, both recorded") << ""
                                           << "2"
                                           << "1"
                                           << "1" << true << true << yellow << true << yellow;
    QTest::newRow("no row, neither recorded") << ""
                                              << "2"
                                              << "0"
                                              << "0" << true << false << window << false << window;
    QTest::newRow("current challenge, weight only") << "2"
                                                    << "2"
                                                    << "1"
                                                    << "0" << true << true << yellow << false << window;
    QTest::newRow("current challenge, body fat only") << "2"
                                                      << "2"
                                                      << ""
                                                      << "1" << true << false << window << true << yellow;
    QTest::newRow("earlier challenge keeps yellow") << "1"
                                                    << "2"
                                                    << "1"
                                                    << "1" << false << false << yellow << false << yellow;
    QTest::newRow("earlier challenge, not recorded") << "1"
                                                     << "2"
                                                     << "0"
                                                     << "" << false << false << window << false << window;
    QTest::newRow("numbers compared as texts") << "02"
                                               << "2"
                                               << "1"
                                               << "1" << false << false << yellow << false << yellow;
    QTest::newRow("only \"1\" opens") << ""
                                      << "2"
                                      << " 1"
                                      << "01" << true << false << window << false << window;
    QTest::newRow("no profile, no row") << ""
                                        << ""
                                        << ""
                                        << "" << true << false << window << false << window;
    QTest::newRow("no profile, a row") << "1"
                                       << ""
                                       << ""
                                       << "" << false << false << window << false << window;
}

void TestEntryState::entryState()
{
    QFETCH(QString, dayChallenge);
    QFETCH(QString, profileChallenge);
    QFETCH(QString, weightFlag);
    QFETCH(QString, bfpFlag);
    const EntryState::State state
        = EntryState::entryState(dayChallenge, profileChallenge, weightFlag, bfpFlag);
    QTEST(state.dayOpen, "dayOpen");
    QTEST(state.weightEnabled, "weightEnabled");
    QTEST(state.weightColour, "weightColour");
    QTEST(state.bfpEnabled, "bfpEnabled");
    QTEST(state.bfpColour, "bfpColour");
}

void TestEntryState::typed_data()
{
    // Steps, weight, body fat, note.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("typed");
    const QStringList day { "5000", "65.5", "21.3", "雨" };
    QTest::newRow("as stored") << day << day << false;
    QTest::newRow("nothing stored, nothing typed")
        << QStringList { "", "", "", "" } << QStringList { "", "", "", "" } << false;
    QTest::newRow("a number written its own way")
        << QStringList { "5000", "65.50", "21.3", "雨" } << day << false;
    QTest::newRow("steps changed") << QStringList { "5001", "65.5", "21.3", "雨" } << day << true;
    QTest::newRow("a value taken away") << QStringList { "5000", "", "21.3", "雨" } << day << true;
    QTest::newRow("not a number") << QStringList { "5000", "65.5x", "21.3", "雨" } << day << true;
    QTest::newRow("the note, as text") << QStringList { "5000", "65.5", "21.3", "雨 " } << day << true;
    QTest::newRow("typed on a day without a row")
        << QStringList { "1234", "", "", "" } << QStringList { "", "", "", "" } << true;
}

void TestEntryState::typed()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, stored);
    QTEST(EntryState::typed(inputs, stored), "typed");
}

QTEST_GUILESS_MAIN(TestEntryState)
#include "tst_entrystate.moc"
