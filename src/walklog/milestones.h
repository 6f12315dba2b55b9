// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"
#include "walklog/walk.h"

#include <QDate>
#include <QList>
#include <QString>

// The points of the route and the quarters of it that a write of days has
// just passed, each with the day of the challenge it was reached on.
namespace Milestones {

struct Milestone
{
    QString name; // the point's name; "" for a quarter of the route
    int percent = 0; // 25, 50, 75 or 100 for a quarter; 0 for a point
    Decimal km; // from the start
    QDate date; // the day it was reached
    int dayNumber = 0; // the challenge's first recorded day is day 1

    // "品川に到着しました (3日目)", "全行程の 25% を通過しました (9日目)"
    QString text() const;
};

// What after reached and before had not, in route order; at one distance the
// point comes before the quarter. The start is never one. before is the walk
// of the same challenge before the write, or an empty one.
QList<Milestone> passed(
    const Routes::Route &route, const ChallengeWalk::Walk &before, const ChallengeWalk::Walk &after);

// A line for the status bar that stays short however much was passed: the
// last point reached and how many others were ("神戸に到着しました (ほか 165
// 駅を通過)"), and the last quarter.
QString message(const QList<Milestone> &milestones);

} // namespace Milestones
