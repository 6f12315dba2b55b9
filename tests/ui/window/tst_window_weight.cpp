// SPDX-License-Identifier: GPL-3.0-or-later
// The weight chart opened from the menu: the recorded weights day by day,
// their seven-day moving average, the goal weight kept in the database, and
// the period choice, which the step charts get from the view menu too.
#include "walklogsteps.h"

#include "store/goals.h"
#include "ui/views/linechart.h"

#include <QChartView>
#include <QComboBox>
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

QTEST_MAIN(TestWindowWeight)
#include "tst_window_weight.moc"
