// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/milestones.h"

#include <QCoreApplication>

#include <algorithm>

namespace Milestones {

namespace {

bool newlyReached(const QList<std::optional<ChallengeWalk::Arrival>> &before,
    const QList<std::optional<ChallengeWalk::Arrival>> &after, qsizetype i)
{
    return after.at(i) && !(i < before.size() && before.at(i));
}

} // namespace

QString Milestone::text() const
{
    const QString what = percent > 0
        ? QCoreApplication::translate("Milestones", "全行程の %1% を通過しました").arg(percent)
        : QCoreApplication::translate("Milestones", "%1に到着しました").arg(name);
    return QCoreApplication::translate("Milestones", "%1 (%2日目)").arg(what).arg(dayNumber);
}

QList<Milestone> passed(
    const Routes::Route &route, const ChallengeWalk::Walk &before, const ChallengeWalk::Walk &after)
{
    QList<Milestone> found;
    // The start, at 0 km, is reached with the first day and is no milestone.
    for (qsizetype i = 1; i < route.points.size() && i < after.points.size(); ++i) {
        if (newlyReached(before.points, after.points, i)) {
            const ChallengeWalk::Arrival &arrival = *after.points.at(i);
            found.append(
                { route.points.at(i).name, 0, route.points.at(i).km, arrival.date, arrival.dayNumber });
        }
    }
    for (qsizetype i = 0; i < after.quarters.size(); ++i) {
        if (newlyReached(before.quarters, after.quarters, i)) {
            const int percent = ChallengeWalk::Percents[i];
            const ChallengeWalk::Arrival &arrival = *after.quarters.at(i);
            found.append({ QString(), percent,
                Decimal::fromRatio(__int128(after.length.units()) * percent, 100 * Decimal::Scale),
                arrival.date, arrival.dayNumber });
        }
    }
    std::stable_sort(
        found.begin(), found.end(), [](const Milestone &a, const Milestone &b) { return a.km < b.km; });
    return found;
}

QString message(const QList<Milestone> &milestones)
{
    const auto isPoint = [](const Milestone &milestone) { return milestone.percent == 0; };
    const auto points = int(std::count_if(milestones.cbegin(), milestones.cend(), isPoint));
    const auto lastPoint = std::find_if(milestones.crbegin(), milestones.crend(), isPoint);
    const auto lastQuarter = std::find_if_not(milestones.crbegin(), milestones.crend(), isPoint);
    QStringList texts;
    if (lastPoint != milestones.crend()) {
        texts.append(points == 1 ? lastPoint->text()
                                 : QCoreApplication::translate(
                                     "Milestones", "%1に到着しました (ほか %n 駅を通過)", nullptr, points - 1)
                                       .arg(lastPoint->name));
    }
    if (lastQuarter != milestones.crend())
        texts.append(lastQuarter->text());
    return texts.join(QCoreApplication::translate("Milestones", "　", "between two milestones"));
}

} // namespace Milestones
