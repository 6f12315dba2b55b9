// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/journey.h"

#include "core/values.h"

#include <QCoreApplication>

#include <algorithm>

namespace Journey {

namespace {

// Whole days needed, rounded up: left × days ÷ km.
std::optional<qint64> daysNeeded(Decimal left, const Pace &pace)
{
    if (left <= Decimal())
        return 0;
    if (pace.isZero())
        return std::nullopt;
    const __int128 numerator = __int128(left.units()) * pace.days;
    const __int128 denominator = pace.km.units();
    const __int128 whole = (numerator + denominator - 1) / denominator;
    // Beyond any date the calendar can hold.
    if (whole > __int128(1) << 40)
        return std::nullopt;
    return qint64(whole);
}

QString paceText(const Pace &pace)
{
    const QString perDay = Values::tenthsText(pace.perDayTenths());
    if (pace.source == Pace::Source::Recent)
        return QCoreApplication::translate("Journey", "直近%1日で 1日平均 %2 km").arg(pace.days).arg(perDay);
    return QCoreApplication::translate(
        "Journey", "直近%1日の記録が %2 日で %3 日に満たないため、目標の 1日 %4 km")
        .arg(PaceWindowDays)
        .arg(pace.recentDays)
        .arg(PaceMinimumDays)
        .arg(perDay);
}

} // namespace

Decimal Pace::perDayTenths() const
{
    return Decimal::fromUnits(qint64(divideRoundHalfEven(km.units(), __int128(days) * (Decimal::Scale / 10)))
        * (Decimal::Scale / 10));
}

Pace pace(const QList<Day> &days, const QDate &today, Decimal targetPerDay, const QDate &firstDay)
{
    QDate from = today.addDays(-(PaceWindowDays - 1));
    if (firstDay.isValid() && firstDay > from)
        from = firstDay;
    Decimal sum;
    int count = 0;
    for (const Day &day : days) {
        if (day.date >= from && day.date <= today) {
            sum = sum + day.km;
            ++count;
        }
    }
    // Seven recorded days lie within the span, so it is at least seven days long.
    if (count >= PaceMinimumDays)
        return { Pace::Source::Recent, sum, int(from.daysTo(today)) + 1, count };
    return { Pace::Source::Target, targetPerDay, 1, count };
}

std::optional<QDate> forecastDate(Decimal left, const Pace &pace, const QDate &today)
{
    const std::optional<qint64> whole = daysNeeded(left, pace);
    if (!whole)
        return std::nullopt;
    const QDate date = today.addDays(*whole);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

Walk walk(const QList<Routes::Point> &points, const ChallengeWalk::Walk &walked,
    const std::optional<Pace> &pace, const QDate &today)
{
    Walk result;
    result.total = walked.km;
    for (qsizetype i = 0; i < points.size(); ++i) {
        Line line;
        line.station = { int(i + 1), points.at(i).name, points.at(i).km };
        const std::optional<ChallengeWalk::Arrival> arrival
            = i < walked.points.size() ? walked.points.at(i) : std::nullopt;
        if (arrival) {
            line.reached = true;
            line.date = arrival->date;
            line.dayNumber = arrival->dayNumber;
        } else if (pace) {
            line.date = forecastDate(line.station.distance - walked.km, *pace, today);
            if (line.date && walked.firstDay)
                line.dayNumber = ChallengeWalk::dayNumber(*walked.firstDay, *line.date);
        }
        result.lines.append(line);
    }
    result.finished = !result.lines.isEmpty() && result.lines.last().reached;
    return result;
}

QString summary(const Walk &walk, const std::optional<Pace> &pace)
{
    if (walk.lines.isEmpty())
        return QString();
    const Line &goal = walk.lines.last();
    const QString name = goal.station.name;
    if (goal.reached) {
        return QCoreApplication::translate(
            "Journey", "%1 に%2に到着しました。%n 日かかりました", nullptr, *goal.dayNumber)
            .arg(Values::dateText(*goal.date), name);
    }
    const QString left = Values::tenthsText(std::max(goal.station.distance - walk.total, Decimal()));
    if (!pace)
        return QCoreApplication::translate("Journey", "この挑戦は%1の %2 km 手前で終わりました")
            .arg(name, left);
    if (!goal.date) {
        return QCoreApplication::translate(
            "Journey", "%1まで あと %2 km。%3 のペースでは、到着日を予想できません")
            .arg(name, left, paceText(*pace));
    }
    return QCoreApplication::translate("Journey", "%1まで あと %2 km。%3 のペースで %4 に到着予定")
        .arg(name, left, paceText(*pace), Values::dateText(*goal.date));
}

} // namespace Journey
