// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/milestones.h"

#include "core/values.h"

#include <QCoreApplication>

#include <algorithm>

namespace Milestones {

std::optional<NextPoint> nextPoint(const QList<Routes::Point> &points, Decimal walked)
{
    for (const Routes::Point &point : points) {
        if (point.km > walked)
            return NextPoint { point.name, point.km - walked };
    }
    return std::nullopt;
}

QString Milestone::text() const
{
    const QString what = percent > 0
        ? QCoreApplication::translate("Milestones", "全行程の %1% を通過しました").arg(percent)
        : QCoreApplication::translate("Milestones", "%1に到着しました").arg(name);
    return QCoreApplication::translate("Milestones", "%1 (%2日目)").arg(what).arg(dayNumber);
}

QList<Milestone> passed(
    const QList<Routes::Point> &points, Decimal lengthKm, Decimal before, const QList<Day> &days)
{
    Decimal after;
    for (const Day &day : days)
        after = after + day.km;
    if (after <= before)
        return {};

    QList<Milestone> found;
    for (const Routes::Point &point : points) {
        if (point.km > before && point.km <= after)
            found.append({ point.name, 0, point.km, {}, 0 });
    }
    if (lengthKm > Decimal()) {
        for (const int percent : Percents) {
            const Decimal km = Decimal::fromRatio(__int128(lengthKm.units()) * percent, 100 * Decimal::Scale);
            if (km > before && km <= after)
                found.append({ QString(), percent, km, {}, 0 });
        }
    }
    // In route order; at one distance the point comes before the quarter.
    std::stable_sort(
        found.begin(), found.end(), [](const Milestone &a, const Milestone &b) { return a.km < b.km; });

    // Each reached on the first day whose running total gets to it.
    Decimal total;
    qsizetype next = 0;
    for (qsizetype day = 0; day < days.size() && next < found.size(); ++day) {
        total = total + days.at(day).km;
        for (; next < found.size() && found.at(next).km <= total; ++next) {
            found[next].date = days.at(day).date;
            found[next].dayNumber = int(day + 1);
        }
    }
    return found;
}

QString message(const QList<Milestone> &milestones)
{
    QStringList texts;
    for (const Milestone &milestone : milestones)
        texts.append(milestone.text());
    return texts.join(QCoreApplication::translate("Milestones", "　", "between two milestones"));
}

} // namespace Milestones
