// SPDX-License-Identifier: GPL-3.0-or-later
// How the lists and charts follow the handlers: which rows they show and
// which row they highlight after start-up, a day entry and the next challenge.
#include "walklogsteps.h"

#include "ui/views/datasetmodel.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QTabWidget>

namespace {

const QDate Today(2009, 7, 26);

// Grid columns: the date in the history and the rankings, the challenge
// number in the per-challenge grid.
const int DateColumn = 1;
const int ChallengeColumn = 0;

QStringList columnTexts(WindowFixture &f, const QString &grid, int column)
{
    QStringList texts;
    auto *view = f.find<QTableView>(grid);
    if (!view || !view->model())
        return { QStringLiteral("<missing %1>").arg(grid) };
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts.append(view->model()->index(row, column).data().toString());
    return texts;
}

// The highlighted row as the selection, the current index and the
// indicator's mark each tell it; -1 where one shows none.
QList<int> highlight(WindowFixture &f, const QString &grid)
{
    auto *view = f.find<QTableView>(grid);
    if (!view || !view->model())
        return {};
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    int marked = -1;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (view->model()->headerData(row, Qt::Vertical).toString() == DatasetModel::CurrentRowMark)
            marked = row;
    }
    return { selected.size() == 1 ? selected.first().row() : -1, view->currentIndex().row(), marked };
}

QList<int> highlightOn(int row)
{
    return { row, row, row };
}

QChart *chartOf(WindowFixture &f, const QString &name)
{
    auto *view = f.find<QChartView>(name);
    return view ? view->chart() : nullptr;
}

// Every point of a line chart, in the order of its series.
QList<QPointF> points(WindowFixture &f, const QString &name)
{
    QList<QPointF> result;
    QChart *chart = chartOf(f, name);
    if (!chart)
        return { QPointF(-1, -1) };
    for (QAbstractSeries *series : chart->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series))
            result += line->points();
    }
    return result;
}

// The labels along the row axis, read with the step chart page shown, since
// a chart lays its labels out only at its shown size.
QStringList rowLabels(WindowFixture &f, const QString &name)
{
    auto *tabs = f.find<QTabWidget>("PageControl1");
    QWidget *page = f.find("tabFootstepChart");
    if (tabs && page)
        tabs->setCurrentWidget(page);
    QChart *chart = chartOf(f, name);
    auto *axis = chart ? qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0)) : nullptr;
    return axis ? axis->categoriesLabels() : QStringList { QStringLiteral("<no axis>") };
}

// One point per row at 0, 1, 2, ... with the values given.
QList<QPointF> spaced(const QList<qreal> &values)
{
    QList<QPointF> result;
    for (int i = 0; i < values.size(); ++i)
        result.append(QPointF(i, values.at(i)));
    return result;
}

// The route strip's band: each station's width, start station first.
QList<qreal> bandWidths(WindowFixture &f)
{
    QChart *chart = chartOf(f, QStringLiteral("DBChart7"));
    auto *area = chart ? qobject_cast<QAreaSeries *>(chart->series().value(0)) : nullptr;
    if (!area)
        return { -1 };
    QList<qreal> widths;
    for (const QPointF &point : area->upperSeries()->points())
        widths.append(point.x());
    return widths;
}

void enterDay(WindowFixture &f, QDate day, const QString &steps)
{
    Walk::clickDate(f, day);
    QVERIFY(f.find("btnWalkRecord")->isEnabled());
    Walk::recordDay(f, steps);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

// A first challenge that has reached the goal over June and July: 70 cm,
// 8000 steps a day, 842143 steps and 589.5001 km in all.
void atTheGoal(WindowFixture &f)
{
    f.writeProfile({ { "bsc_pace", qint64(70) }, { "tgt_footstep", qint64(8000) },
        { "cha_footstep", qint64(8421428571) } });
    Walk::writeWalk(f, QDate(2009, 6, 30), 442143, "309.5001");
    Walk::writeWalk(f, QDate(2009, 7, 20), 400000, "280");
}

} // namespace

class TestViewsRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startUp_data();
    void startUp();
    void earlierDate_data();
    void earlierDate();
    void changedSteps_data();
    void changedSteps();
    void nextChallengeSummary();
    void nextChallengeCharts();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestViewsRefresh::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
}

void TestViewsRefresh::cleanup()
{
    m_fixture.reset();
}

void TestViewsRefresh::startUp_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("highlighted");

    // 07/10 and 07/12 both have 7000 steps; the later one is stored first.
    QTest::newRow("history, newest day")
        << "dbgWalkRecord" << DateColumn
        << QStringList { "2009/06/28", "2009/07/01", "2009/07/10", "2009/07/12" } << 3;
    QTest::newRow("per challenge, highest challenge")
        << "dbgChallengeRecord" << ChallengeColumn << QStringList { "1", "2" } << 1;
    QTest::newRow("best, older of equal days first")
        << "dbgFootstepBest" << DateColumn
        << QStringList { "2009/07/01", "2009/07/10", "2009/07/12", "2009/06/28" } << 0;
    QTest::newRow("worst, older of equal days first")
        << "DBGrid1" << DateColumn << QStringList { "2009/06/28", "2009/07/10", "2009/07/12", "2009/07/01" }
        << 0;
}

void TestViewsRefresh::startUp()
{
    QFETCH(QString, grid);
    QFETCH(int, column);
    QFETCH(QStringList, shown);
    QFETCH(int, highlighted);

    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "cha_count", qint64(2) } });
    Walk::writeWalk(f, QDate(2009, 7, 12), 7000, "4.55", 2);
    Walk::writeWalk(f, QDate(2009, 7, 1), 9000, "5.85", 1);
    Walk::writeWalk(f, QDate(2009, 7, 10), 7000, "4.55", 2);
    Walk::writeWalk(f, QDate(2009, 6, 28), 5000, "3.25", 1);
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    QCOMPARE(columnTexts(f, grid, column), shown);
    QCOMPARE(highlight(f, grid), highlightOn(highlighted));
}

void TestViewsRefresh::earlierDate_data()
{
    QTest::addColumn<QDate>("entered");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QList<qreal>>("currentSteps");

    QTest::newRow("between the days")
        << QDate(2009, 7, 22) << QStringList { "2009/07/10", "2009/07/20", "2009/07/22", "2009/07/24" }
        << QList<qreal> { 8200, 6000, 8400 };
    QTest::newRow("before every day")
        << QDate(2009, 7, 5) << QStringList { "2009/07/05", "2009/07/10", "2009/07/20", "2009/07/24" }
        << QList<qreal> { 6000, 8200, 8400 };
}

void TestViewsRefresh::earlierDate()
{
    QFETCH(QDate, entered);
    QFETCH(QStringList, history);
    QFETCH(QList<qreal>, currentSteps);

    // Challenge 2 is current; 07/10 belongs to the first one.
    WindowFixture &f = *m_fixture;
    f.writeProfile({ { "cha_count", qint64(2) } });
    Walk::writeWalk(f, QDate(2009, 7, 24), 8400, "5.46", 2);
    Walk::writeWalk(f, QDate(2009, 7, 10), 8100, "5.265", 1);
    Walk::writeWalk(f, QDate(2009, 7, 20), 8200, "5.33", 2);
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    enterDay(f, entered, "6000");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(columnTexts(f, "dbgWalkRecord", DateColumn), history);
    QCOMPARE(highlight(f, "dbgWalkRecord"), highlightOn(3));

    // The current challenge's days, in date order, whatever order they came in.
    QCOMPARE(points(f, "DBChart1"), spaced(currentSteps));
    QStringList currentDays = history;
    currentDays.removeAll(QStringLiteral("2009/07/10"));
    QTRY_COMPARE(rowLabels(f, "DBChart1"), currentDays);
}

void TestViewsRefresh::changedSteps_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("best");
    QTest::addColumn<QStringList>("worst");

    // 07/20 had 5000 steps, 07/22 7000 and 07/24 9000.
    QTest::newRow("to the top") << "10000" << QStringList { "2009/07/20", "2009/07/24", "2009/07/22" }
                                << QStringList { "2009/07/22", "2009/07/24", "2009/07/20" };
    QTest::newRow("equal to a later day")
        << "7000" << QStringList { "2009/07/24", "2009/07/20", "2009/07/22" }
        << QStringList { "2009/07/20", "2009/07/22", "2009/07/24" };
    QTest::newRow("between") << "8000" << QStringList { "2009/07/24", "2009/07/20", "2009/07/22" }
                             << QStringList { "2009/07/22", "2009/07/20", "2009/07/24" };
}

void TestViewsRefresh::changedSteps()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, best);
    QFETCH(QStringList, worst);

    WindowFixture &f = *m_fixture;
    f.writeProfile();
    Walk::writeWalk(f, QDate(2009, 7, 20), 5000, "3.25");
    Walk::writeWalk(f, QDate(2009, 7, 22), 7000, "4.55");
    Walk::writeWalk(f, QDate(2009, 7, 24), 9000, "5.85");
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    enterDay(f, QDate(2009, 7, 20), steps);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(Walk::days(f, 20090720).size(), 1);
    QCOMPARE(columnTexts(f, "dbgFootstepBest", DateColumn), best);
    QCOMPARE(columnTexts(f, "DBGrid1", DateColumn), worst);
    QCOMPARE(highlight(f, "dbgFootstepBest"), highlightOn(0));
    QCOMPARE(highlight(f, "DBGrid1"), highlightOn(0));
}

void TestViewsRefresh::nextChallengeSummary()
{
    WindowFixture &f = *m_fixture;
    atTheGoal(f);
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    Walk::startNextChallenge(f);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(columnTexts(f, "dbgChallengeRecord", ChallengeColumn), QStringList { "1" });
    QCOMPARE(highlight(f, "dbgChallengeRecord"), highlightOn(0));

    enterDay(f, QDate(2009, 7, 22), "10000");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(columnTexts(f, "dbgChallengeRecord", ChallengeColumn), (QStringList { "1", "2" }));
    QCOMPARE(columnTexts(f, "dbgChallengeRecord", 3), (QStringList { "842143", "10000" }));
    QCOMPARE(highlight(f, "dbgChallengeRecord"), highlightOn(1));
}

void TestViewsRefresh::nextChallengeCharts()
{
    WindowFixture &f = *m_fixture;
    atTheGoal(f);
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(points(f, "DBChart1"), spaced({ 442143, 400000 }));
    QCOMPARE(points(f, "DBChart2"), spaced({ 442143, 400000 }));
    const QList<qreal> everyStation = bandWidths(f);
    QCOMPARE(everyStation.size(), 167);
    QCOMPARE(everyStation.count(1.0), 167);

    Walk::startNextChallenge(f);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(points(f, "DBChart1"), QList<QPointF>());
    QCOMPARE(points(f, "DBChart2"), spaced({ 442143, 400000 }));
    QTRY_COMPARE(rowLabels(f, "DBChart2"), (QStringList { "2009/06", "2009/07" }));
    QList<qreal> onlyStart(167, 0.0);
    onlyStart[0] = 1.0;
    QCOMPARE(bandWidths(f), onlyStart);

    // The new challenge's first day: its own point, and July grows.
    enterDay(f, QDate(2009, 7, 22), "10000");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(points(f, "DBChart1"), spaced({ 10000 }));
    QCOMPARE(points(f, "DBChart2"), spaced({ 442143, 410000 }));
}

QTEST_MAIN(TestViewsRefresh)
#include "tst_window_viewsrefresh.moc"
