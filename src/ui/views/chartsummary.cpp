// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/chartsummary.h"

#include "core/values.h"

#include <QCoreApplication>

namespace ChartSummary {

QString text(const QList<Point> &points, int decimals, const QString &unit)
{
    if (points.isEmpty())
        return QCoreApplication::translate("ChartSummary", "記録はありません");
    const QString first = points.constFirst().label;
    const QString last = points.constLast().label;

    const Point *highest = nullptr;
    const Point *latest = nullptr;
    for (const Point &point : points) {
        if (!point.value)
            continue;
        if (!highest || *point.value > *highest->value)
            highest = &point;
        latest = &point;
    }
    if (!highest)
        return QCoreApplication::translate("ChartSummary", "期間 %1～%2、記録はありません").arg(first, last);

    const auto valueText = [&](const Point &point) -> QString { return Values::groupedText(*point.value, decimals) + unit; };
    return QCoreApplication::translate("ChartSummary", "期間 %1～%2、最高 %3 (%4)、最新 %5 (%6)")
        .arg(first, last, valueText(*highest), highest->label, valueText(*latest), latest->label);
}

} // namespace ChartSummary
