// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <Qt>

// One column of a grid: which field it shows, under which title, how wide.
struct GridColumn
{
    QString field;
    // In Japanese; shown in the window's language (context "GridColumns").
    QString title;
    int width = 64;
    // Empty: numbers right, text left.
    Qt::Alignment alignment = {};
    // How a cell's text is shown, when not as stored (the weekday in the
    // window's language). Only the grid shows it so: the dataset, and so the
    // export, keeps the stored text.
    QString (*shown)(const QString &stored) = nullptr;
};

// The column tables of the five grids.
namespace GridColumns {

QList<GridColumn> walkRecord(); // the history, dbgWalkRecord
QList<GridColumn> railroad(); // the stations, dbgRailRoad
QList<GridColumn> routePoints(); // another route's points, dbgRoutePoints
QList<GridColumn> footstepRanking(); // the best and the worst days, dbgFootstepBest and DBGrid1
QList<GridColumn> challengeRecord(); // one row per challenge, dbgChallengeRecord

} // namespace GridColumns
