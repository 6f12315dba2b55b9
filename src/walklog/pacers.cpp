// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/pacers.h"

#include "core/values.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace Pacers {

namespace {

struct Texts
{
    Kind kind;
    const char *ahead;
    const char *behind;
    const char *level;
};
// Each sentence whole, so that a language may put the name where it goes.
const Texts texts[] = {
    { Kind::GoalPace, QT_TRANSLATE_NOOP("Pacers", "目標ペースより %1 km 先"),
        QT_TRANSLATE_NOOP("Pacers", "目標ペースより %1 km 後"),
        QT_TRANSLATE_NOOP("Pacers", "目標ペースと並んでいます") },
    { Kind::LastYear, QT_TRANSLATE_NOOP("Pacers", "1年前の自分より %1 km 先"),
        QT_TRANSLATE_NOOP("Pacers", "1年前の自分より %1 km 後"),
        QT_TRANSLATE_NOOP("Pacers", "1年前の自分と並んでいます") },
    { Kind::PreviousChallenge, QT_TRANSLATE_NOOP("Pacers", "前回の挑戦より %1 km 先"),
        QT_TRANSLATE_NOOP("Pacers", "前回の挑戦より %1 km 後"),
        QT_TRANSLATE_NOOP("Pacers", "前回の挑戦と並んでいます") },
};

const Texts &textsOf(Kind kind)
{
    return *std::find_if(
        std::cbegin(texts), std::cend(texts), [kind](const Texts &t) { return t.kind == kind; });
}

// Where an even pace from firstDay would reach the goal on goalDate stands
// at the end of today.
std::optional<Decimal> goalPaceKm(
    const QDate &firstDay, const QDate &goalDate, const QDate &today, Decimal length)
{
    const int days = ChallengeWalk::dayNumber(firstDay, goalDate);
    if (days < 1)
        return std::nullopt;
    const int walked = std::clamp(ChallengeWalk::dayNumber(firstDay, today), 0, days);
    return Decimal::fromRatio(__int128(length.units()) * walked, __int128(days) * Decimal::Scale);
}

} // namespace

QList<Pacer> places(const QList<Kind> &kinds, const QList<Day> &days, int challenge,
    const ChallengeWalk::Walk &walk, const std::optional<QDate> &goalDate, const QDate &today)
{
    QList<Pacer> result;
    if (!walk.firstDay || kinds.isEmpty())
        return result;
    const int todayNumber = ChallengeWalk::dayNumber(*walk.firstDay, today);

    // The other walkers' challenges by their first days, then their km.
    std::optional<int> lastYear;
    std::optional<int> previous;
    const QDate yearAgo = today.addYears(-1);
    Decimal lastYearKm;
    Decimal previousKm;
    if (kinds.contains(Kind::LastYear) || kinds.contains(Kind::PreviousChallenge)) {
        QHash<int, QDate> firstDays;
        for (const Day &day : days) {
            QDate &first = firstDays[day.challenge];
            if (!first.isValid() || day.date < first)
                first = day.date;
        }
        // Running a year ago: the last challenge begun by then (of two begun
        // on one day, the later number).
        QDate lastYearFirst;
        for (auto it = firstDays.cbegin(); it != firstDays.cend(); ++it) {
            const bool later
                = !lastYear || std::pair(it.value(), it.key()) > std::pair(lastYearFirst, *lastYear);
            if (it.value() <= yearAgo && later) {
                lastYear = it.key();
                lastYearFirst = it.value();
            }
            if (it.key() < challenge && (!previous || it.key() > *previous))
                previous = it.key();
        }
        const QDate previousFirst = previous ? firstDays.value(*previous) : QDate();
        for (const Day &day : days) {
            if (lastYear && day.challenge == *lastYear && day.date <= yearAgo)
                lastYearKm = lastYearKm + day.km;
            if (previous && day.challenge == *previous
                && ChallengeWalk::dayNumber(previousFirst, day.date) <= todayNumber)
                previousKm = previousKm + day.km;
        }
    }

    const Decimal user = std::min(walk.km, walk.length);
    for (const Kind kind : Kinds) {
        if (!kinds.contains(kind))
            continue;
        std::optional<Decimal> km;
        if (kind == Kind::GoalPace && goalDate)
            km = goalPaceKm(*walk.firstDay, *goalDate, today, walk.length);
        else if (kind == Kind::LastYear && lastYear)
            km = lastYearKm;
        else if (kind == Kind::PreviousChallenge && previous)
            km = previousKm;
        if (!km)
            continue;
        const Decimal placed = std::clamp(*km, Decimal(), std::max(walk.length, Decimal()));
        result.append({ kind, placed, user - placed });
    }
    return result;
}

QString leadText(const Pacer &pacer)
{
    const Texts &t = textsOf(pacer.kind);
    const QString distance = Values::tenthsText(pacer.lead < Decimal() ? -pacer.lead : pacer.lead);
    if (distance == QLatin1String("0.0"))
        return QCoreApplication::translate("Pacers", t.level);
    return QCoreApplication::translate("Pacers", pacer.lead > Decimal() ? t.ahead : t.behind).arg(distance);
}

} // namespace Pacers
