// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QList>

#include <optional>

// Where the weight is heading: a straight line through the recent weighings,
// the day it meets the goal weight, and, once the goal is reached, how many
// days left the band the user holds around it.
namespace WeightTrend {

// The trend looks back this many days, today included, and needs at least
// this many weighings in them: fewer say too little to draw a line.
inline constexpr int Days = 28;
inline constexpr int FewestWeighings = 8;

struct Weighing
{
    QDate date;
    Decimal kg;
};

// kg = atStart + perDay × (date − start), by least squares.
struct Line
{
    QDate start; // the first weighing in the window
    double atStart = 0;
    double perDay = 0;

    double at(const QDate &date) const { return atStart + perDay * double(start.daysTo(date)); }
};

// weighings by date, ascending, each date once.
std::optional<Line> fit(const QList<Weighing> &weighings, const QDate &today);

struct Heading
{
    enum class Kind { Reached, Towards, Away } kind = Kind::Away;
    QDate date; // Towards: the first day on which the line meets the goal
};

// Reached: the line is at the goal today already. Towards: it meets the goal
// after today (on the day given). Away: it runs flat or away from the goal.
Heading heading(const Line &line, Decimal goal, const QDate &today);

// The chart carries the line on past the last weighing for at most this many
// days: further on, a slow trend would leave the weighings a sliver of it.
inline constexpr int MostDaysAhead = 365;

// The line carried on from the last weighing, a day a row, to the day it
// meets the goal, or to MostDaysAhead days on when that day lies further.
struct Ahead
{
    int days = 0; // after the last weighing, where the line ends
    double fromKg = 0; // the line at the last weighing
    double toKg = 0; // at its end: the goal, or the line where the bound stops it
};

// nullopt when the line runs away from the goal or meets it by the last
// weighing already.
std::optional<Ahead> ahead(const Line &line, Decimal goal, const QDate &lastWeighing, const QDate &today);

// The first day the weighings reached the goal, coming from the side they
// started on; nullopt while they have not.
std::optional<QDate> reached(const QList<Weighing> &weighings, Decimal goal);

// From the day the goal was reached, the weighings more than margin away from
// it.
int outsideBand(const QList<Weighing> &weighings, Decimal goal, Decimal margin);

} // namespace WeightTrend
