// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/walk.h"

#include <QDate>
#include <QString>

#include <optional>

// What it takes to reach the route's goal by the user's goal date: the
// distance and the steps a day from today, today counted as a day to walk.
namespace GoalPace {

struct Needed
{
    int days = 0; // from today up to the goal date, both counted; 0 when it is past
    Decimal kmPerDay; // rounded up to the ten-thousandth, so that it is enough
    qint64 stepsPerDay = 0; // at the stride, rounded up to a whole step
};

// None when the goal date is past or nothing is left to walk. A stride of
// zero or less leaves the steps at 0.
std::optional<Needed> needed(Decimal left, const QDate &today, const QDate &goalDate, qint64 strideCm);

// The journey window's line: the pace needed, the goal reached before or
// after the goal date (by the day it was reached), or a goal date already past.
QString text(const ChallengeWalk::Walk &walk, const QDate &today, const QDate &goalDate, qint64 strideCm);

} // namespace GoalPace
