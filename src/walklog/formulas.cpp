// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/formulas.h"

#include "core/apperror.h"

#include <QCoreApplication>

#include <limits>

namespace {

// The stored data keeps these products as signed 32-bit whole numbers, so a
// larger one is refused rather than computed into a value the log cannot hold.
qint64 wholeProduct(qint64 a, qint64 b, const QString &tooLarge)
{
    const __int128 product = __int128(a) * b;
    if (product < std::numeric_limits<qint32>::min() || product > std::numeric_limits<qint32>::max())
        throw AppError(tooLarge);
    return qint64(product);
}

constexpr qint64 CentimetresPerKm = 100000;

// A distance's ten-thousandths of a kilometre are whole decimetres; ten of
// them make its centimetres exactly.
__int128 centimetres(Decimal km)
{
    return __int128(km.units()) * (CentimetresPerKm / Decimal::Scale);
}

} // namespace

namespace Formulas {

QString strideTargetTooLargeError()
{
    return QCoreApplication::translate("Formulas", "歩幅と1日の目標歩数の積が大きすぎます");
}

QString stepsTooLargeError()
{
    return QCoreApplication::translate("Formulas", "歩数が大きすぎます");
}

QString stepsStrideTooLargeError()
{
    return QCoreApplication::translate("Formulas", "歩数と歩幅の積が大きすぎます");
}

Decimal targetKm(qint64 stride, qint64 dailyTarget)
{
    return Decimal::fromRatio(
        wholeProduct(stride, dailyTarget, strideTargetTooLargeError()), CentimetresPerKm);
}

Decimal routeStepCount(qint64 stride, Decimal routeKm)
{
    return Decimal::fromRatio(centimetres(routeKm), stride);
}

Decimal achievementRate(qint64 steps, qint64 dailyTarget)
{
    return Decimal::fromRatio(wholeProduct(steps, 100, stepsTooLargeError()), dailyTarget);
}

Decimal distanceKm(qint64 steps, qint64 stride)
{
    return Decimal::fromRatio(wholeProduct(steps, stride, stepsStrideTooLargeError()), CentimetresPerKm);
}

Decimal bmi(Decimal weightKg, Decimal heightCm)
{
    // weight × 10000 ÷ height ÷ height as one fraction of the units:
    // (W / S) × 10000 ÷ (H / S)² = W × S × 10000 ÷ H², with S the decimal scale.
    const __int128 height = heightCm.units();
    return Decimal::fromRatio(__int128(weightKg.units()) * Decimal::Scale * 10000, height * height);
}

Decimal remainingSteps(qint64 stride, Decimal walkedSteps, Decimal routeKm)
{
    // route centimetres ÷ stride − walked, over the common denominator stride × S.
    const __int128 route = centimetres(routeKm) * Decimal::Scale;
    return Decimal::fromRatio(
        route - __int128(walkedSteps.units()) * stride, __int128(stride) * Decimal::Scale);
}

Decimal progressPercent(Decimal walkedKm, Decimal routeKm)
{
    return Decimal::fromRatio(__int128(walkedKm.units()) * 100, routeKm.units());
}

} // namespace Formulas
