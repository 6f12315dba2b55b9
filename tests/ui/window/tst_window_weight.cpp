// SPDX-License-Identifier: GPL-3.0-or-later
// The weight chart opened from the menu: the recorded weights day by day,
// their seven-day moving average, the goal weight kept in the database, and
// the period choice, which the step charts get from the view menu too.
#include "walklogsteps.h"

#include "store/goals.h"
#include "ui/views/linechart.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>

namespace {

const QDate Today(2009, 7, 26);

QDialog *openWeightChart(WindowFixture &f)
{
    auto *action = f.window->findChild<QAction *>("actWeightChart");
    if (!action)
        return nullptr;
    action->trigger();
    return f.find<QDialog>("WeightDialog");
}

LineChart *chartOf(WindowFixture &f, const QString &view)
{
    auto *found = f.find<QChartView>(view);
    return found ? found->findChild<LineChart *>() : nullptr;
}

// The weights of 07/01 to 07/10: 70.0 down by 0.5 a day, with 07/04 not weighed.
void writeWeights(WindowFixture &f)
{
    for (int day = 1; day <= 10; ++day) {
        const QDate date(2009, 7, day);
        f.writeDay(date);
        const QString weight = day == 4 ? QStringLiteral("null") : QString::number(700000 - (day - 1) * 5000);
        f.execute(QStringLiteral("update \"velmoro:zkrecord\" set rcd_weight=%1 where rcd_dateInt=%2")
                      .arg(weight)
                      .arg(20090700 + day));
    }
}

QStringList yValues(const QLineSeries *series)
{
    QStringList values;
    if (series) {
        for (const QPointF &point : series->points())
            values.append(QString::number(point.y(), 'f', 2));
    }
    return values;
}

std::optional<Decimal> storedGoalWeight(WindowFixture &f)
{
    std::optional<Decimal> weight;
    f.prepare([&](Store &store) { weight = Goals::read(store).weight; });
    return weight;
}

// count weighings of 07/26 and the days before it, 70.0 kg on the first and
// 0.1 kg less each day after.
void writeFalling(WindowFixture &f, int count)
{
    for (int i = 0; i < count; ++i) {
        const QDate date = Today.addDays(i - count + 1);
        f.writeDay(date);
        f.execute(QStringLiteral("update \"velmoro:zkrecord\" set rcd_weight=%1 where rcd_dateInt=%2")
                      .arg(700000 - i * 1000)
                      .arg(date.year() * 10000 + date.month() * 100 + date.day()));
    }
}

void setGoalWeight(WindowFixture &f, const QString &kg)
{
    f.prepare([&](Store &store) {
        Goals::Set goals = Goals::read(store);
        goals.weight = Values::toDecimal(kg);
        Goals::write(store, goals);
    });
}

QString labelText(WindowFixture &f, const char *name)
{
    auto *label = f.find<QLabel>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

class TestWindowWeight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pointsAndAverage();
    void goalWeight_data();
    void goalWeight();
    void followsAnEntry();
    void periodOfTheWeightChart();
    void periodOfTheStepCharts();
    void trend_data();
    void trend();
    void aheadOnTheRowAxis();
    void bandAfterTheGoal();
    void bandOverTheDaysAhead();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowWeight::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestWindowWeight::cleanup()
{
    m_fixture.reset();
}

void TestWindowWeight::pointsAndAverage()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    writeWeights(f);
    QVERIFY(f.openShown());
    auto *view = f.find<QMenu>("menuView");
    auto *action = f.window->findChild<QAction *>("actWeightChart");
    QVERIFY(view->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("体重グラフ(&W)"));

    QDialog *dialog = openWeightChart(f);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    LineChart *chart = chartOf(f, "chtWeight");
    QVERIFY(chart);
    // One point a weighed day, in kilograms; the day without a weight has none.
    QCOMPARE(chart->pointText(0), QStringLiteral("2009/07/01　70.0kg"));
    QCOMPARE(chart->pointText(3), QStringLiteral("2009/07/05　68.0kg"));
    QCOMPARE(chart->shownRows(), std::pair(0, 9));
    // The mean of the weighed days of the seven ending on each.
    QCOMPARE(yValues(chart->averageLine()),
        QStringList({ "70.00", "69.75", "69.50", "69.13", "68.80", "68.50", "67.92", "67.33", "66.75" }));
    // No goal yet, no goal line.
    QVERIFY(!chart->targetLine());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowWeight::goalWeight_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("a goal") << "62.5"
                            << "62.5"
                            << "";
    QTest::newRow("beyond the limits") << "1000.5"
                                       << "-"
                                       << "'1000.5' は範囲外です (体重は 0 から 1000 kg まで)";
    QTest::newRow("not a number") << "abc"
                                  << "-"
                                  << "'abc' は浮動小数点数ではありません.";
}

void TestWindowWeight::goalWeight()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    writeWeights(f);
    QVERIFY(f.openShown());
    QVERIFY(openWeightChart(f));

    Walk::type(f, "edtGoalWeight", typed);
    Walk::click(f, "btnGoalWeightSave");
    QCOMPARE(
        shownTexts(MessageBox::takeCaptured()), message.isEmpty() ? QStringList() : QStringList { message });
    const std::optional<Decimal> goal = storedGoalWeight(f);
    QCOMPARE(goal ? Values::decimalText(*goal) : QStringLiteral("-"), stored);
    LineChart *chart = chartOf(f, "chtWeight");
    QCOMPARE(chart->targetLine() != nullptr, goal.has_value());
    if (goal) {
        QCOMPARE(yValues(chart->targetLine()).value(0), QStringLiteral("62.50"));
        // Kept in the database: a new start shows it again.
        f.window.reset();
        QVERIFY(f.openShown());
        QVERIFY(openWeightChart(f));
        QCOMPARE(f.text("edtGoalWeight"), QStringLiteral("62.5"));
        QVERIFY(chartOf(f, "chtWeight")->targetLine());
        // An empty box takes it away.
        Walk::type(f, "edtGoalWeight", "");
        Walk::click(f, "btnGoalWeightSave");
        QVERIFY(!storedGoalWeight(f));
        QVERIFY(!chartOf(f, "chtWeight")->targetLine());
    }
}

void TestWindowWeight::followsAnEntry()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    writeWeights(f);
    QVERIFY(f.openShown());
    QVERIFY(openWeightChart(f));
    Walk::type(f, "edtRFootstep", "9000");
    Walk::type(f, "edtRWeight", "64.2");
    Walk::type(f, "edtRBFP", "20");
    Walk::click(f, "btnWalkRecord");
    LineChart *chart = chartOf(f, "chtWeight");
    QCOMPARE(chart->shownRows(), std::pair(0, 10));
    QCOMPARE(chart->pointText(9), QStringLiteral("2009/07/26　64.2kg"));
}

void TestWindowWeight::periodOfTheWeightChart()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    writeWeights(f);
    // Weighed again on 06/26 and 07/26: a month up to 07/26 begins on 06/27.
    for (const QDate &day : { QDate(2009, 6, 26), QDate(2008, 7, 26), Today })
        f.writeDay(day);
    QVERIFY(f.openShown());
    QVERIFY(openWeightChart(f));
    LineChart *chart = chartOf(f, "chtWeight");
    auto *period = f.find<QComboBox>("cmbWeightPeriod");
    QStringList choices;
    for (int i = 0; i < period->count(); ++i)
        choices.append(period->itemText(i));
    QCOMPARE(choices, QStringList({ "すべて", "1年", "3か月", "1か月" }));

    QCOMPARE(chart->shownRows(), std::pair(0, 12));
    period->setCurrentIndex(1); // a year: from 2008/07/27
    QCOMPARE(chart->shownRows(), std::pair(1, 11));
    period->setCurrentIndex(3); // a month: from 06/27
    QCOMPARE(chart->shownRows(), std::pair(2, 10));
    QCOMPARE(chart->pointText(2), QStringLiteral("2009/07/01　70.0kg"));
    period->setCurrentIndex(0);
    QCOMPARE(chart->shownRows(), std::pair(0, 12));
}

void TestWindowWeight::periodOfTheStepCharts()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    for (const QDate &day : { QDate(2009, 4, 26), QDate(2009, 4, 27), QDate(2009, 6, 30), Today })
        f.writeDay(day);
    QVERIFY(f.openShown());
    auto *periods = f.find<QMenu>("menuPeriod");
    QVERIFY(f.find<QMenu>("menuView")->actions().contains(periods->menuAction()));
    QStringList names;
    for (QAction *action : periods->actions())
        names.append(action->objectName());
    QCOMPARE(
        names, QStringList({ "actPeriodAll", "actPeriodYear", "actPeriodThreeMonths", "actPeriodMonth" }));
    QVERIFY(f.window->findChild<QAction *>("actPeriodAll")->isChecked());

    LineChart *days = chartOf(f, "DBChart1");
    LineChart *months = chartOf(f, "DBChart2");
    QCOMPARE(days->shownRows(), std::pair(0, 4));
    QCOMPARE(months->shownRows(), std::pair(0, 3));

    // Three months up to 07/26 begin on 04/27; April ends within them.
    f.window->findChild<QAction *>("actPeriodThreeMonths")->trigger();
    QVERIFY(!f.window->findChild<QAction *>("actPeriodAll")->isChecked());
    QCOMPARE(days->shownRows(), std::pair(1, 3));
    QCOMPARE(months->shownRows(), std::pair(0, 3));
    // A month: from 06/27 on.
    f.window->findChild<QAction *>("actPeriodMonth")->trigger();
    QCOMPARE(days->shownRows(), std::pair(2, 2));
    QCOMPARE(months->shownRows(), std::pair(1, 2));
    f.window->findChild<QAction *>("actPeriodAll")->trigger();
    QCOMPARE(days->shownRows(), std::pair(0, 4));
}

void TestWindowWeight::trend_data()
{
    QTest::addColumn<int>("weighings");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("daysAhead"); // 0: no line ahead
    QTest::addColumn<QString>("aheadEnd");

    // Ten weighings end today at 69.1 kg, 0.1 kg a day down: 68.0 kg is 11 days on.
    QTest::newRow("towards the goal") << 10 << "68"
                                      << "このペースなら 68.0 kg に 2009/08/06 ごろ" << 11 << "68.00";
    // 391 days on; the line ahead stops after 365 of them, at 69.1 − 36.5 kg.
    QTest::newRow("beyond the days ahead") << 10 << "30"
                                           << "このペースなら 30.0 kg に 2010/08/21 ごろ" << 365 << "32.60";
    QTest::newRow("away from the goal") << 10 << "72"
                                        << "今の傾向では 72.0 kg から離れています" << 0 << "";
    QTest::newRow("no goal") << 10 << ""
                             << "直近28日の傾向: 1週間に -0.70 kg" << 0 << "";
    QTest::newRow("seven weighings are too few")
        << 7 << "68"
        << "直近28日に8回以上の記録があると、傾向を示します" << 0 << "";
}

void TestWindowWeight::trend()
{
    QFETCH(int, weighings);
    QFETCH(QString, goal);
    QFETCH(QString, said);
    QFETCH(int, daysAhead);
    QFETCH(QString, aheadEnd);

    WindowFixture &f = *m_fixture;
    f.writeProfile();
    writeFalling(f, weighings);
    if (!goal.isEmpty())
        setGoalWeight(f, goal);
    QVERIFY(f.open());
    QVERIFY(openWeightChart(f));
    QCOMPARE(labelText(f, "lblWeightTrend"), said);
    QChart *chart = f.find<QChartView>("chtWeight")->chart();
    auto *trend = chart->findChild<QLineSeries *>("trendLine");
    QCOMPARE(bool(trend), weighings >= 8);
    if (trend) {
        QCOMPARE(trend->count(), weighings);
        QCOMPARE(QString::number(trend->points().constLast().y(), 'f', 2), QStringLiteral("69.10"));
    }

    // Carried on, a day a row past the last weighing, to the goal or the
    // last of the days ahead; the weighings' rows stay as they were.
    auto *ahead = chart->findChild<QLineSeries *>("trendAhead");
    QCOMPARE(bool(ahead), daysAhead > 0);
    LineChart *weights = chartOf(f, "chtWeight");
    QCOMPARE(weights->rowsAhead(), daysAhead);
    QCOMPARE(weights->shownRows(), std::pair(0, weighings));
    if (ahead) {
        QCOMPARE(ahead->pen().style(), Qt::DashLine);
        QCOMPARE(ahead->pen().color(), trend->pen().color());
        QCOMPARE(ahead->points().constFirst(), trend->points().constLast());
        QCOMPARE(ahead->points().constLast().x(), qreal(weighings - 1 + daysAhead));
        QCOMPARE(QString::number(ahead->points().constLast().y(), 'f', 2), aheadEnd);
        // The goal line spans the days ahead too.
        QVERIFY(weights->targetLine()->points().constLast().x() > weighings - 1 + daysAhead);
    }
}

void TestWindowWeight::aheadOnTheRowAxis()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    writeFalling(f, 10);
    setGoalWeight(f, "68");
    QVERIFY(f.openShown());
    QDialog *dialog = openWeightChart(f);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *axis = qobject_cast<QCategoryAxis *>(
        f.find<QChartView>("chtWeight")->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    // The goal's day labels the end of the line ahead, 11 rows past the last weighing.
    QTRY_VERIFY(axis->categoriesLabels().contains("2009/08/06"));
    QCOMPARE(axis->endValue("2009/08/06"), qreal(20));
    QVERIFY(axis->max() > 20);

    // Moving away from the goal takes the days ahead away again.
    Walk::type(f, "edtGoalWeight", "72");
    Walk::click(f, "btnGoalWeightSave");
    QVERIFY(!f.find<QChartView>("chtWeight")->chart()->findChild<QLineSeries *>("trendAhead"));
    QCOMPARE(chartOf(f, "chtWeight")->rowsAhead(), 0);
    QTRY_VERIFY(!axis->categoriesLabels().contains("2009/08/06"));
    QVERIFY(axis->max() < 10);
}

// Reached once, then above the goal again and falling back to it: the band
// goes on over the days ahead with the trend's line.
void TestWindowWeight::bandOverTheDaysAhead()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    const QList<int> weights { 690000, 705000, 704000, 703000, 702000, 701000, 700000, 699000, 698000,
        697000 };
    for (int i = 0; i < weights.size(); ++i) {
        const QDate date = Today.addDays(i - weights.size() + 1);
        f.writeDay(date);
        f.execute(QStringLiteral("update \"velmoro:zkrecord\" set rcd_weight=%1 where rcd_dateInt=%2")
                      .arg(weights.at(i))
                      .arg(date.year() * 10000 + date.month() * 100 + date.day()));
    }
    setGoalWeight(f, "69.5");
    QVERIFY(f.open());
    QVERIFY(openWeightChart(f));
    QVERIFY(f.find<QChartView>("chtWeight")->chart()->findChild<QLineSeries *>("trendAhead"));
    const int ahead = chartOf(f, "chtWeight")->rowsAhead();
    QVERIFY(ahead > 0);
    const QList<QLineSeries *> band
        = f.find<QChartView>("chtWeight")->chart()->findChildren<QLineSeries *>("bandLine");
    QCOMPARE(band.size(), 2);
    for (const QLineSeries *edge : band)
        QCOMPARE(edge->points().constLast().x(), qreal(weights.size() - 1 + ahead));
}

void TestWindowWeight::bandAfterTheGoal()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    writeFalling(f, 10);
    // 69.5 kg is reached on 07/22; then 69.4 to 69.1 kg.
    setGoalWeight(f, "69.5");
    QVERIFY(f.open());
    QVERIFY(openWeightChart(f));
    auto *band = f.find<QDoubleSpinBox>("spnWeightBand");
    QCOMPARE(band->value(), 0.5);
    QCOMPARE(labelText(f, "lblWeightBand"), QStringLiteral("2009/07/22 に目標に届いてから幅の外: 0 日"));
    QCOMPARE(f.find<QChartView>("chtWeight")->chart()->findChildren<QLineSeries *>("bandLine").size(), 2);

    // 69.5 ± 0.3 leaves out 69.1 alone; 69.2 is on the edge.
    band->setValue(0.3);
    QCOMPARE(labelText(f, "lblWeightBand"), QStringLiteral("2009/07/22 に目標に届いてから幅の外: 1 日"));

    // The band is kept for the next run.
    f.window.reset();
    QVERIFY(f.open());
    QVERIFY(openWeightChart(f));
    QCOMPARE(f.find<QDoubleSpinBox>("spnWeightBand")->value(), 0.3);
}

QTEST_MAIN(TestWindowWeight)
#include "tst_window_weight.moc"
