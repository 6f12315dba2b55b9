// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/route.h"
#include "walklog/walk.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One challenge told station by station: the day each station was reached
// and, for the stations ahead, the day they will be at the present pace.
// Nothing of it is stored; it is worked out afresh from the day rows and the
// station table whenever it is shown.
namespace Journey {

// A point of the route as a line shows it.
struct Station
{
    int number = 0; // 1 for the start, in route order
    QString name;
    Decimal distance; // km from the start
};

struct Day
{
    QDate date; // rcd_date
    Decimal km; // rcd_km
};

// The recent pace is the distance of the last 28 calendar days up to today
// divided by those 28 days (by the days since the challenge's first day when
// it began later), so that the forecast counts the days not walked too. With
// fewer than 7 recorded days in that time the target stands in.
inline constexpr int PaceWindowDays = 28;
inline constexpr int PaceMinimumDays = 7;

// A pace kept as a sum over a number of days, so that a forecast divides once
// and exactly.
struct Pace
{
    enum class Source {
        Recent, // the recent distance per calendar day
        Target, // too few recent days: the profile's target distance per day
    };
    Source source = Source::Target;
    Decimal km; // the recent days' distance, or the target per day
    int days = 1; // the calendar days km was walked in, or 1 for the target
    int recentDays = 0; // recorded days within the window, for the line to say

    bool isZero() const { return km <= Decimal(); }
    // The average rounded once to a tenth of a kilometre, as the line shows it.
    Decimal perDayTenths() const;
};

// days in any order; firstDay is the challenge's first recorded day (none:
// the whole window counts); days before it are another challenge's and do
// not count. targetPerDay is the profile's tgt_km.
Pace pace(const QList<Day> &days, const QDate &today, Decimal targetPerDay, const QDate &firstDay = {});

// today plus the whole days the distance left takes at pace, rounded up;
// today when nothing is left. None at a pace of zero or below, or when the
// date would lie beyond the calendar.
std::optional<QDate> forecastDate(Decimal left, const Pace &pace, const QDate &today);

struct Line
{
    Station station;
    bool reached = false; // else a forecast, or nothing for a challenge that is over
    std::optional<QDate> date; // the arrival, or the forecast arrival
    std::optional<int> dayNumber; // the challenge's first recorded day is day 1
};

struct Walk
{
    QList<Line> lines; // one per station, in route order
    Decimal total; // walked, as the challenge's walk counts it
    bool finished = false; // the last station reached
};

// The route's points in order and the challenge's walk along them: each
// station reached on the day the walk says. Stations not reached get a
// forecast date at pace from the distance walked; without a pace (a
// challenge that is over) they get none.
Walk walk(const QList<Routes::Point> &points, const ChallengeWalk::Walk &walked,
    const std::optional<Pace> &pace, const QDate &today);

// The line under the grid: the arrival at the goal and how long it took, or
// the distance left, the pace and the forecast arrival, or where a challenge
// that is over stopped.
QString summary(const Walk &walk, const std::optional<Pace> &pace);

} // namespace Journey
