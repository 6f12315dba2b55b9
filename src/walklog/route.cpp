// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/route.h"

#include "core/apperror.h"
#include "core/values.h"

#include <QCoreApplication>

#include <algorithm>

namespace Routes {

Decimal Route::length() const
{
    return points.isEmpty() ? Decimal() : points.constLast().km;
}

QString Route::start() const
{
    return points.isEmpty() ? QString() : points.constFirst().name;
}

QString Route::goal() const
{
    return points.isEmpty() ? QString() : points.constLast().name;
}

bool Route::hasPositions() const
{
    return !points.isEmpty() && std::all_of(points.cbegin(), points.cend(), [](const Point &point) {
        return point.position.has_value();
    });
}

QString Route::shownName(bool japanese) const
{
    return japanese || nameEn.isEmpty() ? name : nameEn;
}

QString shownStart(const QString &name)
{
    return name.isEmpty() ? QCoreApplication::translate("Routes", "出発地") : name;
}

QString shownGoal(const QString &name)
{
    return name.isEmpty() ? QCoreApplication::translate("Routes", "到着地") : name;
}

QString shownName(const Route &route, qsizetype index)
{
    const QString &name = route.points.at(index).name;
    if (index == 0)
        return shownStart(name);
    if (index == route.points.size() - 1)
        return shownGoal(name);
    return name;
}

Route shown(Route route)
{
    for (qsizetype index : { qsizetype(0), route.points.size() - 1 }) {
        if (index >= 0 && index < route.points.size())
            route.points[index].name = shownName(route, index);
    }
    return route;
}

void check(const Route &route)
{
    if (route.points.size() < 2)
        throw AppError(QCoreApplication::translate("Routes", "経路には地点が2つ以上必要です (地点数 %1)")
                           .arg(route.points.size()));
    if (route.points.constFirst().km != Decimal())
        throw AppError(QCoreApplication::translate("Routes", "最初の地点「%1」の距離が 0 km ではありません")
                           .arg(route.points.constFirst().name));
    for (qsizetype i = 0; i < route.points.size(); ++i) {
        const Point &point = route.points.at(i);
        if (i > 0 && point.km < route.points.at(i - 1).km)
            throw AppError(QCoreApplication::translate(
                "Routes", "地点「%1」(%2番目) の距離 %3 km が前の地点より短くなっています")
                               .arg(point.name)
                               .arg(i + 1)
                               .arg(Values::decimalText(point.km)));
        if (point.position
            && (!(point.position->latitude >= -90 && point.position->latitude <= 90)
                || !(point.position->longitude >= -180 && point.position->longitude <= 180)))
            throw AppError(
                QCoreApplication::translate("Routes", "地点「%1」(%2番目) の緯度・経度が範囲外です")
                    .arg(point.name)
                    .arg(i + 1));
    }
    if (route.length() <= Decimal())
        throw AppError(QCoreApplication::translate("Routes", "経路の長さが 0 km です"));
    if (route.length() > LongestKm)
        throw AppError(QCoreApplication::translate("Routes", "経路の長さ %1 km は長すぎます (40000 km まで)")
                           .arg(Values::decimalText(route.length())));
}

} // namespace Routes
