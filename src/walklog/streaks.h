// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>

// What the log says back every day: how many days in a row met the day's
// target, and the week's steps against the week's target.
namespace Streaks {

struct Day
{
    QDate date;
    qint64 steps = 0; // rcd_footstep
    qint64 target = 0; // the day's own tgt_footstep, as it was entered
};

// A day met its target when it walked at least the target it was entered
// with.
bool met(const Day &day);

struct Runs
{
    int current = 0; // met days in a row up to today
    int longest = 0; // the most met days in a row in the whole history
};

// days in any order, each date once. The current run ends today, or
// yesterday while today has no met record yet: a day not yet walked does not
// break it. A missed day (no record) breaks a run as a day below its target
// does; a month or a year turning does not.
Runs runs(const QList<Day> &days, const QDate &today);

struct Week
{
    QDate monday; // the week runs Monday to Sunday
    qint64 steps = 0; // recorded from Monday up to today
    qint64 target = 0; // seven days at the profile's daily target
};

Week week(const QList<Day> &days, const QDate &today, qint64 dailyTarget);

} // namespace Streaks
