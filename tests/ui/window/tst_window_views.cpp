// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixedclock.h"
#include "ui/views/datasetmodel.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QChart>
#include <QChartView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The grids and charts as start-up leaves them in the real window.
class TestViewsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { MessageBox::startCapture(); }
    void cleanup() { MessageBox::stopCapture(); }

    void stationGridShowsEveryStation();
    void chartsCarryTheirTitles();
};

void TestViewsWindow::stationGridShowsEveryStation()
{
    QTemporaryDir dir;
    FixedClock clock(QDateTime(QDate(2009, 7, 26), QTime(9, 30)));
    TForm1 window(dir.path(), clock);

    auto *grid = window.findChild<QTableView *>("dbgRailRoad");
    QVERIFY(grid);
    QAbstractItemModel *model = grid->model();
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 167);
    QCOMPARE(model->columnCount(), 7);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("地点"));
    QCOMPARE(model->index(0, 1).data().toString(), QString("東京"));
    QCOMPARE(model->index(0, 3).data().toString(), QString("0"));

    // The station cursor's row is marked and highlighted.
    int marked = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->headerData(row, Qt::Vertical).toString() == DatasetModel::CurrentRowMark)
            marked = row;
    }
    QVERIFY(marked >= 0);
    QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), marked);

    for (const char *name : { "dbgWalkRecord", "dbgFootstepBest", "DBGrid1", "dbgChallengeRecord" }) {
        auto *other = window.findChild<QTableView *>(name);
        QVERIFY2(other && other->model(), name);
    }
}

void TestViewsWindow::chartsCarryTheirTitles()
{
    QTemporaryDir dir;
    FixedClock clock(QDateTime(QDate(2009, 7, 26), QTime(9, 30)));
    TForm1 window(dir.path(), clock);

    const QList<std::pair<const char *, QString>> titles = {
        { "DBChart1", "現在の挑戦回数の日別歩数グラフ" },
        { "DBChart2", "全ての挑戦回数の月別歩数グラフ" },
        { "DBChart3", "現在の挑戦回数の日別目標歩数達成率グラフ" },
        { "DBChart4", "全ての挑戦回数の月別目標歩数達成率グラフ" },
        { "DBChart5", "全ての挑戦回数の月別平均BMIグラフ" },
        { "DBChart6", "全ての挑戦回数の月別平均体脂肪率グラフ" },
        { "DBChart7", "" },
    };
    for (const auto &[name, title] : titles) {
        auto *view = window.findChild<QChartView *>(name);
        QVERIFY2(view && view->chart(), name);
        QCOMPARE(view->chart()->title(), title);
        QVERIFY2(!view->chart()->axes().isEmpty(), name);
    }
}

QTEST_MAIN(TestViewsWindow)
#include "tst_window_views.moc"
