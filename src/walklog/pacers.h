// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/walk.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The walkers beside the user on the route: where the goal date's even pace,
// the user's own walk a year ago and the previous challenge would be today,
// each on the current route's km, and how far the user is ahead or behind.
namespace Pacers {

enum class Kind {
    GoalPace, // from the challenge's first day to the goal date, the same km every day
    LastYear, // the challenge running a year ago, up to that calendar day
    PreviousChallenge, // the challenge before this one, up to today's day number
};
inline constexpr Kind Kinds[] = { Kind::GoalPace, Kind::LastYear, Kind::PreviousChallenge };

// A recorded day of any challenge.
struct Day
{
    int challenge = 0; // cha_count
    QDate date; // rcd_date
    Decimal km; // rcd_km
};

struct Pacer
{
    Kind kind = Kind::GoalPace;
    Decimal km; // on the current route: from 0 to its counted length
    Decimal lead; // the user's place less the walker's: below 0 behind it
};

// The walkers of kinds that have a place today, in the order of Kinds. days
// are every challenge's, in any order; walk is the current challenge's on
// its route. Nothing walks beside a challenge without a first day. A walker
// beyond the route's goal stands at the goal, and so does the user for the
// lead. The goal pace needs a goal date on or after the first day; the year
// ago is the same calendar day (29 February a year on is 28 February), and
// the challenge running then the last one begun by that day; the previous
// challenge is the highest number below the current one with days, and one
// with fewer days than today's day number gives its whole walk.
QList<Pacer> places(const QList<Kind> &kinds, const QList<Day> &days, int challenge,
    const ChallengeWalk::Walk &walk, const std::optional<QDate> &goalDate, const QDate &today);

// "目標ペースより 2.3 km 先", "… km 後", or level with it within 0.05 km: the
// walker named with the user's lead, in the language of the moment.
QString leadText(const Pacer &pacer);

} // namespace Pacers
