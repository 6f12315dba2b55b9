// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/weighttrend.h"

#include <cmath>

namespace WeightTrend {

std::optional<Line> fit(const QList<Weighing> &weighings, const QDate &today)
{
    const QDate first = today.addDays(1 - Days);
    QList<Weighing> window;
    for (const Weighing &weighing : weighings) {
        if (weighing.date >= first && weighing.date <= today)
            window.append(weighing);
    }
    if (window.size() < FewestWeighings)
        return std::nullopt;
    // The days are counted from the window's first weighing, so the sums stay
    // small and the line's start is a weighing's day.
    const QDate start = window.constFirst().date;
    double sumX = 0;
    double sumY = 0;
    for (const Weighing &weighing : window) {
        sumX += double(start.daysTo(weighing.date));
        sumY += weighing.kg.toDouble();
    }
    const double n = double(window.size());
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    double spread = 0;
    double together = 0;
    for (const Weighing &weighing : window) {
        const double dx = double(start.daysTo(weighing.date)) - meanX;
        spread += dx * dx;
        together += dx * (weighing.kg.toDouble() - meanY);
    }
    // Several weighings on distinct days always spread.
    const double perDay = together / spread;
    return Line { start, meanY - perDay * meanX, perDay };
}

Heading heading(const Line &line, Decimal goal, const QDate &today)
{
    const double target = goal.toDouble();
    const double now = line.at(today);
    // Within half a gram the line is at the goal.
    constexpr double Close = 0.0005;
    if (std::abs(now - target) < Close)
        return { Heading::Kind::Reached, today };
    if (line.perDay == 0 || (target - now) / line.perDay < 0)
        return { Heading::Kind::Away, {} };
    const double days = std::ceil((target - now) / line.perDay - 1e-9);
    // Beyond a century the line says nothing a date could.
    if (days > 36525)
        return { Heading::Kind::Away, {} };
    return { Heading::Kind::Towards, today.addDays(qint64(days)) };
}

std::optional<Ahead> ahead(const Line &line, Decimal goal, const QDate &lastWeighing, const QDate &today)
{
    const Heading towards = heading(line, goal, today);
    if (towards.kind == Heading::Kind::Away)
        return std::nullopt;
    const qint64 days = lastWeighing.daysTo(towards.date);
    if (days < 1)
        return std::nullopt;
    if (days > MostDaysAhead)
        return Ahead { MostDaysAhead, line.at(lastWeighing), line.at(lastWeighing.addDays(MostDaysAhead)) };
    // The goal's day is the first on or past the goal, so the line ends at
    // the goal itself rather than a little beyond it.
    return Ahead { int(days), line.at(lastWeighing), goal.toDouble() };
}

std::optional<QDate> reached(const QList<Weighing> &weighings, Decimal goal)
{
    if (weighings.isEmpty())
        return std::nullopt;
    const bool fromAbove = weighings.constFirst().kg >= goal;
    for (const Weighing &weighing : weighings) {
        if (fromAbove ? weighing.kg <= goal : weighing.kg >= goal)
            return weighing.date;
    }
    return std::nullopt;
}

int outsideBand(const QList<Weighing> &weighings, Decimal goal, Decimal margin)
{
    const std::optional<QDate> since = reached(weighings, goal);
    if (!since)
        return 0;
    int outside = 0;
    for (const Weighing &weighing : weighings) {
        if (weighing.date >= *since && (weighing.kg > goal + margin || weighing.kg < goal - margin))
            ++outside;
    }
    return outside;
}

} // namespace WeightTrend
