// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QList>
#include <QString>

#include <optional>

// What a chart shows, said in one line for a screen reader: the period from
// the first label to the last, the highest value with its label and the
// latest with its label.
namespace ChartSummary {

struct Point
{
    QString label; // "2009/07/26", or a month "2009/07"
    std::optional<Decimal> value; // none: no point drawn
};

// The points in the chart's order, the shown ones only; each value written
// rounded to decimals, grouped and followed by unit as the language joins
// them ("12,000歩", "12,000 steps"). The first of equally high values is
// named.
QString text(const QList<Point> &points, int decimals, const QString &unit);

// A value and its unit as the language joins them ("8,000歩", "8,000 steps"),
// and a point's label before it, as the value under the mouse shows it
// ("2009/07/26　8,000歩", "2009/07/26: 8,000 steps").
QString withUnit(const QString &number, const QString &unit);
QString pointText(const QString &label, const QString &value);

// The route strip's line: the points from the first to the last, how many of
// them are passed and the last passed ("東京～神戸の167地点、12地点を通過、最後は大井町").
// passed counts from the start.
QString routeText(const QStringList &names, int passed);

} // namespace ChartSummary
