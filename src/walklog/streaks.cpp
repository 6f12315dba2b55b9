// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/streaks.h"

#include <algorithm>

namespace Streaks {

bool met(const Day &day)
{
    return day.steps >= day.target;
}

Runs runs(const QList<Day> &days, const QDate &today)
{
    QList<QDate> metDays;
    metDays.reserve(days.size());
    for (const Day &day : days) {
        if (met(day) && day.date <= today)
            metDays.append(day.date);
    }
    std::sort(metDays.begin(), metDays.end());

    Runs result;
    int run = 0;
    QDate previous;
    for (const QDate &date : metDays) {
        run = previous.isValid() && previous.daysTo(date) == 1 ? run + 1 : 1;
        result.longest = std::max(result.longest, run);
        previous = date;
    }
    // The last run is the current one while it reaches today or yesterday.
    if (previous.isValid() && previous.daysTo(today) <= 1)
        result.current = run;
    return result;
}

Week week(const QList<Day> &days, const QDate &today, qint64 dailyTarget)
{
    Week result;
    result.monday = today.addDays(1 - today.dayOfWeek());
    result.target = dailyTarget * 7;
    for (const Day &day : days) {
        if (day.date >= result.monday && day.date <= today)
            result.steps += day.steps;
    }
    return result;
}

} // namespace Streaks
