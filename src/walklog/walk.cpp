// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/walk.h"

#include "walklog/formulas.h"

#include <algorithm>

namespace ChallengeWalk {

namespace {

// Rounded as the banner rounds its steps left: to ten-thousandths, then to a
// whole step.
bool stepsReachGoal(qint64 strideCm, qint64 steps, Decimal length)
{
    return Formulas::remainingSteps(strideCm, Decimal::fromWhole(steps), length).roundedWhole() <= 0;
}

// The first day whose walk gets to km, if any.
std::optional<Arrival> arrivalAt(Decimal km, Decimal length, const QList<Day> &days,
    const QList<Decimal> &furthest, const QList<bool> &reached)
{
    for (qsizetype day = 0; day < days.size(); ++day) {
        const bool there = km >= length ? reached.at(day) : furthest.at(day) >= km;
        if (there)
            return Arrival { days.at(day).date, dayNumber(days.constFirst().date, days.at(day).date) };
    }
    return std::nullopt;
}

} // namespace

int dayNumber(const QDate &firstDay, const QDate &date)
{
    return int(firstDay.daysTo(date)) + 1;
}

int Walk::passed() const
{
    return int(std::count_if(
        points.cbegin(), points.cend(), [](const auto &arrival) { return arrival.has_value(); }));
}

Decimal countedLength(const Routes::Route &route)
{
    return route.id == Routes::StationTableRouteId ? Routes::StationTableKm : route.length();
}

Walk walk(const QList<Day> &days, const Routes::Route &route, qint64 strideCm)
{
    Walk result;
    result.length = countedLength(route);
    if (!days.isEmpty())
        result.firstDay = days.constFirst().date;

    // After each day: the furthest the running total got (a day that lowers
    // it takes back no point already reached), and whether the goal is.
    QList<Decimal> furthest;
    QList<bool> reached;
    furthest.reserve(days.size());
    reached.reserve(days.size());
    Decimal total;
    Decimal best;
    for (const Day &day : days) {
        result.steps += day.steps;
        total = total + day.km;
        best = std::max(best, total);
        furthest.append(best);
        const bool goal = best >= result.length
            || (strideCm > 0 && stepsReachGoal(strideCm, result.steps, result.length));
        reached.append(goal || (!reached.isEmpty() && reached.constLast()));
    }

    result.reached = !reached.isEmpty() && reached.constLast();
    result.km = result.reached ? std::max(total, result.length) : total;
    result.left = std::max(result.length - result.km, Decimal());

    result.points.reserve(route.points.size());
    for (qsizetype i = 0; i < route.points.size(); ++i) {
        result.points.append(arrivalAt(route.points.at(i).km, result.length, days, furthest, reached));
        // The start lies behind even before the first day.
        if (i > 0 && !result.points.constLast() && !result.next)
            result.next = i;
    }
    // A route of no length has no quarters to pass.
    for (const int percent : Percents) {
        if (result.length <= Decimal())
            break;
        const Decimal km
            = Decimal::fromRatio(__int128(result.length.units()) * percent, 100 * Decimal::Scale);
        result.quarters.append(arrivalAt(km, result.length, days, furthest, reached));
    }
    return result;
}

} // namespace ChallengeWalk
