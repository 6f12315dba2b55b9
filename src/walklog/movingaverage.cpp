// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/movingaverage.h"

namespace MovingAverage {

QList<std::optional<Decimal>> sevenDays(const QList<Day> &days)
{
    QList<std::optional<Decimal>> means;
    means.reserve(days.size());
    // A sliding window over the days with values: the oldest leave it as the
    // newest enter, so a history of any length costs one pass.
    __int128 sum = 0;
    qsizetype count = 0;
    qsizetype oldest = 0;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const Day &day = days.at(i);
        if (!day.value) {
            means.append(std::nullopt);
            continue;
        }
        sum += day.value->units();
        ++count;
        const QDate windowStart = day.date.addDays(1 - Days);
        for (; oldest < i && days.at(oldest).date < windowStart; ++oldest) {
            if (const std::optional<Decimal> &leaving = days.at(oldest).value) {
                sum -= leaving->units();
                --count;
            }
        }
        // The sum is in ten-thousandths already.
        means.append(Decimal::fromRatio(sum, __int128(count) * Decimal::Scale));
    }
    return means;
}

} // namespace MovingAverage
