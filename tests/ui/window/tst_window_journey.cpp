// SPDX-License-Identifier: GPL-3.0-or-later
// The journey window opened from the menu: the day each station was reached,
// the forecast of the stations ahead at the recent pace or the profile's
// target, an earlier challenge, and how the window follows a day's entry and
// the next challenge while it is open.
#include "walklogsteps.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

namespace {

const QDate Today(2009, 7, 26);
const QColor ForecastGrey(128, 128, 128);

QDialog *openJourney(WindowFixture &f)
{
    auto *action = f.window->findChild<QAction *>("actJourney");
    if (!action)
        return nullptr;
    action->trigger();
    return f.find<QDialog>("JourneyDialog");
}

// The grid's line of a station: number, station, km, date, day, state.
QString line(WindowFixture &f, const QString &station)
{
    auto *grid = f.find<QTableWidget>("tblJourney");
    if (!grid)
        return QStringLiteral("<missing tblJourney>");
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 1)->text() != station)
            continue;
        QStringList texts;
        for (int column = 0; column < grid->columnCount(); ++column)
            texts.append(grid->item(row, column)->text());
        return texts.join(u'|');
    }
    return QStringLiteral("<no line for %1>").arg(station);
}

// Whether every cell of a station's line is drawn grey and italic.
bool drawnAsForecast(WindowFixture &f, const QString &station)
{
    auto *grid = f.find<QTableWidget>("tblJourney");
    for (int row = 0; grid && row < grid->rowCount(); ++row) {
        if (grid->item(row, 1)->text() != station)
            continue;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem *item = grid->item(row, column);
            if (item->foreground().color() != ForecastGrey || !item->font().italic())
                return false;
        }
        return true;
    }
    return false;
}

QString forecast(WindowFixture &f)
{
    auto *label = f.find<QLabel>("lblForecast");
    return label ? label->text() : QStringLiteral("<missing lblForecast>");
}

QStringList challenges(WindowFixture &f)
{
    QStringList texts;
    if (auto *combo = f.find<QComboBox>("cmbJourneyChallenge")) {
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
    }
    return texts;
}

QString chosen(WindowFixture &f)
{
    auto *combo = f.find<QComboBox>("cmbJourneyChallenge");
    return combo ? combo->currentText() : QString();
}

} // namespace

class TestWindowJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void menuCommand();
    void arrivalsAndForecast_data();
    void arrivalsAndForecast();
    void fallBackToTheTarget();
    void finishedEarlierChallenge();
    void followsEntryAndNextChallenge();
    void followsAnImport();
    void withoutStore();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowJourney::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestWindowJourney::cleanup()
{
    m_fixture.reset();
}

void TestWindowJourney::menuCommand()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());
    auto *view = f.find<QMenu>("menuView");
    QVERIFY(view);
    QVERIFY(view->actions().contains(f.window->findChild<QAction *>("actJourney")));
    QCOMPARE(f.window->findChild<QAction *>("actJourney")->text(), QStringLiteral("旅の記録(&J)..."));

    // Not modal: the main window stays in use while the journey is shown.
    QDialog *journey = openJourney(f);
    QVERIFY(journey);
    QVERIFY(journey->isVisible());
    QVERIFY(!journey->isModal());
    QCOMPARE(journey->windowTitle(), QStringLiteral("旅の記録"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    auto *grid = f.find<QTableWidget>("tblJourney");
    QStringList headers;
    for (int column = 0; column < grid->columnCount(); ++column)
        headers.append(grid->horizontalHeaderItem(column)->text());
    QCOMPARE(headers, QStringList({ "番号", "地点", "起点から (km)", "到着日", "日目", "状態" }));
    QCOMPARE(grid->rowCount(), 167);

    // Asked for again, the one window comes back.
    Walk::click(f, "btnJourneyClose");
    QVERIFY(!journey->isVisible());
    QCOMPARE(openJourney(f), journey);
    QVERIFY(journey->isVisible());
}

// A first day outside the last 28 days, then eight inside them: 20 km in the
// 28 days up to 07/26, so 5/7 km a calendar day; 23 km walked by 07/15.
void TestWindowJourney::arrivalsAndForecast_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("grey");
    QTest::newRow("the start on the first day") << "東京"
                                                << "1|東京|0|2009/06/20|1|通過" << false;
    QTest::newRow("passed on the first day") << "新橋"
                                             << "3|新橋|1.9|2009/06/20|1|通過" << false;
    QTest::newRow("reached exactly") << "田町"
                                     << "5|田町|4.6|2009/07/01|12|通過" << false;
    QTest::newRow("two on one day") << "高輪ゲートウェイ"
                                    << "6|高輪ゲートウェイ|5.9|2009/07/02|13|通過" << false;
    QTest::newRow("second of the two") << "品川"
                                       << "7|品川|6.8|2009/07/02|13|通過" << false;
    QTest::newRow("the last passed") << "鶴見"
                                     << "12|鶴見|21.7|2009/07/15|26|通過" << false;
    // 1.8 km at 5/7 km a day: 2.52 days, so three; 5.8 km: 8.12, so nine.
    QTest::newRow("next") << "新子安"
                          << "13|新子安|24.8|2009/07/29|40|予定" << true;
    QTest::newRow("nine days ahead") << "横浜"
                                     << "15|横浜|28.8|2009/08/04|46|予定" << true;
    // 566.5 km at 5/7 km a day: 793.1 days, so 794.
    QTest::newRow("the goal") << "神戸"
                              << "167|神戸|589.5|2011/09/28|831|予定" << true;
}

void TestWindowJourney::arrivalsAndForecast()
{
    QFETCH(QString, station);
    QFETCH(QString, expected);
    QFETCH(bool, grey);
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    const QList<std::pair<QDate, const char *>> walked { { QDate(2009, 6, 20), "3" },
        { QDate(2009, 7, 1), "1.6" }, { QDate(2009, 7, 2), "2.2" }, { QDate(2009, 7, 10), "2.4" },
        { QDate(2009, 7, 11), "2" }, { QDate(2009, 7, 12), "3" }, { QDate(2009, 7, 13), "2.8" },
        { QDate(2009, 7, 14), "3" }, { QDate(2009, 7, 15), "3" } };
    for (const auto &[day, km] : walked)
        Walk::writeWalk(f, day, 4000, QString::fromLatin1(km));
    QVERIFY(f.openShown());
    QVERIFY(openJourney(f));

    QCOMPARE(line(f, station), expected);
    QCOMPARE(drawnAsForecast(f, station), grey);
    QCOMPARE(forecast(f),
        QStringLiteral("神戸まで あと 566.5 km。直近28日で 1日平均 0.7 km のペースで 2011/09/28 に到着予定"));
    QCOMPARE(challenges(f), QStringList { "第1回 2009/06/20〜2009/07/15（挑戦中）" });
}

void TestWindowJourney::fallBackToTheTarget()
{
    // Three recent days are too few: the profile's 6.5 km a day stands in.
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 20), 7700, "5");
    Walk::writeWalk(f, QDate(2009, 7, 21), 7700, "5");
    Walk::writeWalk(f, QDate(2009, 7, 22), 8000, "5.2");
    QVERIFY(f.openShown());
    QVERIFY(openJourney(f));

    QCOMPARE(line(f, "大井町"), QStringLiteral("8|大井町|9.2|2009/07/21|2|通過"));
    QCOMPARE(line(f, "蒲田"), QStringLiteral("10|蒲田|14.4|2009/07/22|3|通過"));
    // 3 km at 6.5 km a day: tomorrow.
    QCOMPARE(line(f, "川崎"), QStringLiteral("11|川崎|18.2|2009/07/27|8|予定"));
    QCOMPARE(forecast(f),
        QStringLiteral("神戸まで あと 574.3 km。直近28日の記録が 3 日で 7 日に満たないため、目標の 1日 6.5 "
                       "km のペースで "
                       "2009/10/23 に到着予定"));
}

void TestWindowJourney::finishedEarlierChallenge()
{
    // Challenge 1 reached 神戸 on its third day; challenge 2 is under way.
    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "cha_count", qint64(2) } });
    Walk::writeWalk(f, QDate(2009, 3, 1), 400000, "300", 1);
    Walk::writeWalk(f, QDate(2009, 3, 3), 400000, "289.5", 1);
    for (int day = 20; day <= 26; ++day)
        Walk::writeWalk(f, QDate(2009, 7, day), 7700, "5", 2);
    QVERIFY(f.openShown());
    QVERIFY(openJourney(f));

    QCOMPARE(challenges(f),
        QStringList({ "第1回 2009/03/01〜2009/03/03", "第2回 2009/07/20〜2009/07/26（挑戦中）" }));
    QCOMPARE(chosen(f), QStringLiteral("第2回 2009/07/20〜2009/07/26（挑戦中）"));
    QCOMPARE(line(f, "神戸"), QStringLiteral("167|神戸|589.5|2009/11/14|118|予定"));
    QCOMPARE(forecast(f),
        QStringLiteral("神戸まで あと 554.5 km。直近7日で 1日平均 5.0 km のペースで 2009/11/14 に到着予定"));

    // The user picks the first challenge: every station passed, none grey.
    auto *combo = f.find<QComboBox>("cmbJourneyChallenge");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(chosen(f), QStringLiteral("第1回 2009/03/01〜2009/03/03"));
    QCOMPARE(line(f, "東京"), QStringLiteral("1|東京|0|2009/03/01|1|通過"));
    QCOMPARE(line(f, "京都"), QStringLiteral("135|京都|513.6|2009/03/03|3|通過"));
    QCOMPARE(line(f, "神戸"), QStringLiteral("167|神戸|589.5|2009/03/03|3|通過"));
    QVERIFY(!drawnAsForecast(f, "神戸"));
    QCOMPARE(forecast(f), QStringLiteral("2009/03/03 に神戸に到着しました。3 日かかりました"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowJourney::followsEntryAndNextChallenge()
{
    // 580 km of challenge 1 on one day, long ago; the profile's stride is 65 cm.
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 6, 20), 892308, "580");
    QVERIFY(f.openShown());
    QDialog *journey = openJourney(f);
    QVERIFY(journey);
    QCOMPARE(line(f, "住吉"), QStringLiteral("161|住吉|580.1|2009/07/27|38|予定"));
    QCOMPARE(forecast(f),
        QStringLiteral(
            "神戸まで あと 9.5 km。直近28日の記録が 0 日で 7 日に満たないため、目標の 1日 6.5 km のペースで "
            "2009/07/28 に到着予定"));

    // An entry of 15,000 steps (9.75 km) on 07/25, with the journey open.
    Walk::clickDate(f, QDate(2009, 7, 25));
    Walk::type(f, "edtRFootstep", "15000");
    Walk::type(f, "edtRWeight", "65");
    Walk::type(f, "edtRBFP", "20");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(line(f, "住吉"), QStringLiteral("161|住吉|580.1|2009/07/25|36|通過"));
    QCOMPARE(line(f, "神戸"), QStringLiteral("167|神戸|589.5|2009/07/25|36|通過"));
    QCOMPARE(forecast(f), QStringLiteral("2009/07/25 に神戸に到着しました。36 日かかりました"));

    // The next challenge: chosen at once, nothing walked, all ahead.
    QVERIFY(f.find("btnNextChallenge")->isEnabled());
    Walk::startNextChallenge(f);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(challenges(f), QStringList({ "第1回 2009/06/20〜2009/07/25", "第2回（挑戦中）" }));
    QCOMPARE(chosen(f), QStringLiteral("第2回（挑戦中）"));
    QCOMPARE(line(f, "東京"), QStringLiteral("1|東京|0|2009/07/26||予定"));
    QVERIFY(drawnAsForecast(f, "東京"));
    QCOMPARE(forecast(f),
        QStringLiteral("神戸まで あと 589.5 km。直近28日の記録が 0 日で 7 日に満たないため、目標の 1日 6.5 "
                       "km のペースで "
                       "2009/10/25 に到着予定"));

    // Opened again after it was closed, it shows the day entered meanwhile.
    Walk::click(f, "btnJourneyClose");
    Walk::clickDate(f, QDate(2009, 7, 26));
    Walk::type(f, "edtRFootstep", "11000");
    Walk::type(f, "edtRWeight", "65");
    Walk::type(f, "edtRBFP", "20");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(openJourney(f), journey);
    QCOMPARE(line(f, "品川"), QStringLiteral("7|品川|6.8|2009/07/26|1|通過"));
    QCOMPARE(challenges(f).last(), QStringLiteral("第2回 2009/07/26〜2009/07/26（挑戦中）"));
}

void TestWindowJourney::followsAnImport()
{
    // 580 km long ago, then 15,000 steps (9.75 km) on 07/25 brought in from a
    // file with the journey open.
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 6, 20), 892308, "580");
    QVERIFY(f.openShown());
    QVERIFY(openJourney(f));
    QCOMPARE(line(f, "神戸"), QStringLiteral("167|神戸|589.5|2009/07/28|39|予定"));

    QVERIFY(Walk::importCsv(f, Walk::csvFile(f, "days.csv", "Date,Steps\n2009-07-25,15000\n")));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "1 日を追加し、0 日を置き換えました。" });
    QCOMPARE(line(f, "神戸"), QStringLiteral("167|神戸|589.5|2009/07/25|36|通過"));
    QCOMPARE(forecast(f), QStringLiteral("2009/07/25 に神戸に到着しました。36 日かかりました"));
}

void TestWindowJourney::withoutStore()
{
    // The journey reads the store; without one it says why, as every such command does.
    WindowFixture &f = *m_fixture;
    {
        QFile foreign(f.folder() + QLatin1Char('/') + Store::fileName());
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("not a database at all, but long enough to look like a file of some kind");
    }
    QVERIFY(f.openShown());
    const QList<MessageBox::Shown> atStart = MessageBox::takeCaptured();
    QCOMPARE(atStart.size(), 1);
    QVERIFY(!openJourney(f));
    const QList<MessageBox::Shown> asked = MessageBox::takeCaptured();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, atStart[0].text);
}

QTEST_MAIN(TestWindowJourney)
#include "tst_window_journey.moc"
