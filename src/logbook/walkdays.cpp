// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook/walkdays.h"

#include "store/dataset.h"
#include "store/schema.h"

QList<ChallengeWalk::Day> walkDays(const Dataset &days)
{
    const int date = days.requireColumn(Column::rcd_date);
    const int steps = days.requireColumn(Column::rcd_footstep);
    const int km = days.requireColumn(Column::rcd_km);
    QList<ChallengeWalk::Day> result;
    result.reserve(days.rowCount());
    for (int row = 0; row < days.rowCount(); ++row)
        result.append({ days.value(row, date).toDate(), days.value(row, steps).toLongLong(),
            days.decimal(row, km).value_or(Decimal()) });
    return result;
}
