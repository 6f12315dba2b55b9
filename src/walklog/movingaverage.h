// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QList>

#include <optional>

// The trend over the noisy daily counts: for every recorded day, the mean of
// the recorded values of the seven calendar days ending on it. Days without a
// record are left out of the mean, not counted as zero, so a week with two
// walks averages those two.
namespace MovingAverage {

inline constexpr int Days = 7;

struct Day
{
    QDate date;
    std::optional<Decimal> value; // nullopt: the day has a row but no value
};

// One entry per day given, in the order given (dates ascending); nullopt
// where the day itself has no value. The mean is rounded once to the nearest
// ten-thousandth, exact halves to even.
QList<std::optional<Decimal>> sevenDays(const QList<Day> &days);

} // namespace MovingAverage
