// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The points of the route ahead and behind the walk: the next one in sight,
// and the ones a write of days has just passed, each with the day of the
// challenge it was reached on.
namespace Milestones {

// The next point beyond the distance walked, and how far it is. None when the
// last point is reached.
struct NextPoint
{
    QString name;
    Decimal left; // km
};
std::optional<NextPoint> nextPoint(const QList<Routes::Point> &points, Decimal walked);

// The quarters of the route that are milestones of their own.
inline constexpr int Percents[] = { 25, 50, 75, 100 };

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

struct Day
{
    QDate date;
    Decimal km; // rcd_km
};

// The points and quarters of a route of length lengthKm beyond before and no
// further than the total of days (the challenge's days as now stored, in date
// order), in route order. The start is never one. A point and a quarter at
// the same distance are both passed.
QList<Milestone> passed(
    const QList<Routes::Point> &points, Decimal lengthKm, Decimal before, const QList<Day> &days);

// The texts of milestones, for a line of the status bar.
QString message(const QList<Milestone> &milestones);

} // namespace Milestones
