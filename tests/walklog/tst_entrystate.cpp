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

QTEST_GUILESS_MAIN(TestEntryState)
#include "tst_entrystate.moc"
