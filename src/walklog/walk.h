// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/route.h"

#include <QDate>
#include <QList>

#include <optional>

// How far one challenge has come along its route: the one count of "walked so
// far" that the banner, the status bar, the milestones, the journey, the goal
// pace and the map all show. The goal is reached as the banner says it is:
// when the steps left, at the stride, round to none, or the km get there.
namespace ChallengeWalk {

struct Day
{
    QDate date; // rcd_date
    qint64 steps = 0; // rcd_footstep
    Decimal km; // rcd_km
};

// The day the walk got to a point or a quarter of the route.
struct Arrival
{
    QDate date;
    int dayNumber = 0; // the challenge's first recorded day is day 1, counted in calendar days
};

// The quarters of the route that are milestones of their own.
inline constexpr int Percents[] = { 25, 50, 75, 100 };

struct Walk
{
    Decimal length; // the route's, as the figures count it
    qint64 steps = 0;
    Decimal km; // the days' km; the route's length at least once the goal is reached
    Decimal left; // to the goal, never below 0
    bool reached = false;
    std::optional<QDate> firstDay;
    // One for each point of the route and each of Percents, none where the
    // walk has not got there.
    QList<std::optional<Arrival>> points;
    QList<std::optional<Arrival>> quarters;
    std::optional<qsizetype> next; // the first point after the start not reached

    std::optional<Arrival> goal() const { return quarters.isEmpty() ? std::nullopt : quarters.constLast(); }
    int passed() const; // the points reached
};

// The length the figures count with: the station table's 589.5 km as always,
// another route's last point.
Decimal countedLength(const Routes::Route &route);

// The day of the challenge a date is: the first recorded day is day 1, and
// every calendar day after it counts, walked or not.
int dayNumber(const QDate &firstDay, const QDate &date);

// days are the challenge's, in date order; strideCm the profile's stride. A
// point is reached on the first day the running total gets to its distance;
// the goal (and every point at it) on the first day the total gets to the
// route's length or the steps left, as the banner rounds them, come to none:
// the banner's 0 steps to go is the goal reached in every view although the
// days' rounded km may fall a little short of it.
Walk walk(const QList<Day> &days, const Routes::Route &route, qint64 strideCm);

} // namespace ChallengeWalk
