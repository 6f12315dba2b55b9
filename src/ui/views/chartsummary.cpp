// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/chartsummary.h"

#include "core/values.h"

#include <QCoreApplication>

#include <algorithm>

namespace ChartSummary {

// A value followed by its unit as the language writes it: "8,000歩" and
// "64.5kg" in Japanese, with a space in English. A percent sign keeps to its
// number in both, and no unit leaves the number alone.
QString withUnit(const QString &number, const QString &unit)
{
    if (unit.isEmpty() || unit == u"%")
        return number + unit;
    return QCoreApplication::translate("ChartSummary", "%1%2", "a value and its unit: 8,000歩, 64.5kg")
        .arg(number, unit);
}

QString pointText(const QString &label, const QString &value)
{
    return QCoreApplication::translate(
        "ChartSummary", "%1　%2", "a point's label and its value under the mouse")
        .arg(label, value);
}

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

    const auto valueText
        = [&](const Point &point) { return withUnit(Values::groupedText(*point.value, decimals), unit); };
    return QCoreApplication::translate("ChartSummary", "期間 %1～%2、最高 %3 (%4)、最新 %5 (%6)")
        .arg(first, last, valueText(*highest), highest->label, valueText(*latest), latest->label);
}

QString routeText(const QStringList &names, int passed)
{
    if (names.isEmpty())
        return QCoreApplication::translate("ChartSummary", "地点はありません");
    const QString route = QCoreApplication::translate("ChartSummary", "%1～%2の%3地点")
                              .arg(names.constFirst(), names.constLast())
                              .arg(names.size());
    if (passed <= 0)
        return QCoreApplication::translate("ChartSummary", "%1、まだ通過していません").arg(route);
    passed = std::min(passed, int(names.size()));
    return QCoreApplication::translate("ChartSummary", "%1、%2地点を通過、最後は%3")
        .arg(route)
        .arg(passed)
        .arg(names.at(passed - 1));
}

} // namespace ChartSummary
