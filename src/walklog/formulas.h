// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QString>

// The derived values of the log, each computed exactly and rounded once to
// the nearest ten-thousandth, exact halves to even. Divisions by zero throw
// the AppError texts of Decimal::fromRatio. The products stride × target,
// steps × 100 and steps × stride must fit a signed 32-bit whole number, as the
// stored columns do; a larger one throws AppError with the texts below.
namespace Formulas {

Decimal targetKm(qint64 stride, qint64 dailyTarget); // stride × target ÷ 100000
// The route's length in centimetres ÷ stride: 58950000 ÷ stride on the 589.5 km
// of the station table.
Decimal routeStepCount(qint64 stride, Decimal routeKm);
Decimal achievementRate(qint64 steps, qint64 dailyTarget); // steps × 100 ÷ target
Decimal distanceKm(qint64 steps, qint64 stride); // steps × stride ÷ 100000
Decimal bmi(Decimal weightKg, Decimal heightCm); // weight × 10000 ÷ height ÷ height
// (route centimetres ÷ stride − walked steps), rounded once to ten-thousandths.
Decimal remainingSteps(qint64 stride, Decimal walkedSteps, Decimal routeKm);
// walked km × 100 ÷ route km, rounded once to ten-thousandths.
Decimal progressPercent(Decimal walkedKm, Decimal routeKm);

QString strideTargetTooLargeError(); // stride × daily target beyond 32 bits
QString stepsTooLargeError(); // steps × 100 beyond 32 bits
QString stepsStrideTooLargeError(); // steps × stride beyond 32 bits

} // namespace Formulas
