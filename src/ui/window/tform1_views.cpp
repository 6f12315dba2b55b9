// SPDX-License-Identifier: GPL-3.0-or-later
// The grids and charts, each on its dataset. They follow their datasets from
// here on; the handlers only re-open and move the datasets.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "store/query.h"
#include "store/table.h"
#include "ui/views/datagrid.h"
#include "ui/views/gridcolumns.h"
#include "ui/window/chartcontrol.h"
#include "ui/window/routecontrol.h"

void TForm1::bindViews()
{
    new DataGrid(ui->dbgWalkRecord, *qryzkrecordSort, GridColumns::walkRecord());
    // Panel7 keeps the user away from the station grid; it shows the cursor.
    new DataGrid(ui->dbgRailRoad, *tblRailroad, GridColumns::railroad(), DataGrid::Input::None);
    // Another route's points take the station grid's place (RouteControl::showRoute).
    new DataGrid(ui->dbgRoutePoints, *qryRouteNavi, GridColumns::routePoints(), DataGrid::Input::None);
    new DataGrid(ui->dbgFootstepBest, *qryFootstepBest, GridColumns::footstepRanking());
    new DataGrid(ui->DBGrid1, *qryFootstepWorst, GridColumns::footstepRanking());
    new DataGrid(ui->dbgChallengeRecord, *qryChallengeRecord, GridColumns::challengeRecord());

    m_charts->bind({ ui->DBChart1, ui->DBChart2, ui->DBChart3, ui->DBChart4, ui->DBChart5, ui->DBChart6 });
    m_route->bind();
}
