// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/goalpace.h"

#include "core/values.h"

#include <QCoreApplication>

namespace GoalPace {

namespace {

__int128 ceilDivide(__int128 numerator, __int128 denominator)
{
    return (numerator + denominator - 1) / denominator;
}

// Ten-thousandths of a kilometre are tenths of a metre: 1 km is 100,000 cm.
constexpr __int128 CentimetresPerUnit = 10;

} // namespace

std::optional<Needed> needed(Decimal left, const QDate &today, const QDate &goalDate, qint64 strideCm)
{
    if (left <= Decimal() || goalDate < today)
        return std::nullopt;
    Needed result;
    result.days = int(today.daysTo(goalDate)) + 1;
    result.kmPerDay = Decimal::fromUnits(qint64(ceilDivide(left.units(), result.days)));
    if (strideCm > 0)
        result.stepsPerDay = qint64(
            ceilDivide(__int128(left.units()) * CentimetresPerUnit, __int128(strideCm) * result.days));
    return result;
}

QString text(const ChallengeWalk::Walk &walk, const QDate &today, const QDate &goalDate, qint64 strideCm)
{
    const QString date = Values::dateText(goalDate);
    if (const std::optional<ChallengeWalk::Arrival> goal = walk.goal()) {
        if (goal->date > goalDate)
            return QCoreApplication::translate("GoalPace", "目標日 %1 より後に到着しました").arg(date);
        return QCoreApplication::translate("GoalPace", "目標日 %1 より前にゴールに到着しました").arg(date);
    }
    const Decimal left = walk.left;
    const std::optional<Needed> pace = needed(left, today, goalDate, strideCm);
    if (!pace)
        return QCoreApplication::translate("GoalPace", "目標日 %1 は過ぎました。あと %2 km です")
            .arg(date, Values::decimalText(left));
    return QCoreApplication::translate("GoalPace",
        "目標日 %1 までの %n 日で、1日 %2 km (%3 歩) ずつ歩けばゴールに着きます", nullptr, pace->days)
        .arg(date)
        // Shown in hundredths, rounded up so that walking it is enough.
        .arg(Values::decimalText(Decimal::fromUnits(qint64(ceilDivide(pace->kmPerDay.units(), 100) * 100))))
        .arg(pace->stepsPerDay);
}

} // namespace GoalPace
