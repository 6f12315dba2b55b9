// The grids and charts, each on its dataset. They follow their datasets from
// here on; the handlers only re-open and move the datasets.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "store/query.h"
#include "store/schema.h"
#include "store/table.h"
#include "ui/views/datagrid.h"
#include "ui/views/gridcolumns.h"
#include "ui/views/linechart.h"
#include "ui/views/routestrip.h"

void TForm1::bindViews()
{
    new DataGrid(ui->dbgWalkRecord, *qryzkrecordSort, GridColumns::walkRecord());
    // Panel7 keeps the user away from the station grid; it shows the cursor.
    new DataGrid(ui->dbgRailRoad, *tblRailroad, GridColumns::railroad(), DataGrid::Input::None);
    new DataGrid(ui->dbgFootstepBest, *qryFootstepBest, GridColumns::footstepRanking());
    new DataGrid(ui->DBGrid1, *qryFootstepWorst, GridColumns::footstepRanking());
    new DataGrid(ui->dbgChallengeRecord, *qryChallengeRecord, GridColumns::challengeRecord());

    const QColor blue(0, 0, 255);
    const QColor green(0, 128, 0);
    new LineChart(ui->DBChart1, *qryNowChaSort, Column::rcd_date, Column::rcd_footstep,
        QStringLiteral("現在の挑戦回数の日別歩数グラフ"), blue);
    new LineChart(ui->DBChart2, *qryYMsort, Column::rcd_ym, QStringLiteral("SUM(rcd_footstep)"),
        QStringLiteral("全ての挑戦回数の月別歩数グラフ"), green);
    new LineChart(ui->DBChart3, *qryNowChaSort, Column::rcd_date, Column::footstep_rate,
        QStringLiteral("現在の挑戦回数の日別目標歩数達成率グラフ"), blue);
    new LineChart(ui->DBChart4, *qryYMsort, Column::rcd_ym, QStringLiteral("stepr"),
        QStringLiteral("全ての挑戦回数の月別目標歩数達成率グラフ"), green);
    new LineChart(ui->DBChart5, *qryYMsort, Column::rcd_ym, QStringLiteral("AVG(bmi)"),
        QStringLiteral("全ての挑戦回数の月別平均BMIグラフ"), green);
    new LineChart(ui->DBChart6, *qryYMsort, Column::rcd_ym, QStringLiteral("AVG(bfp)"),
        QStringLiteral("全ての挑戦回数の月別平均体脂肪率グラフ"), green);
    new RouteStrip(ui->DBChart7, *qryStnNavi);
}
