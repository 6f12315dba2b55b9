// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/period.h"

namespace Period {

QDate start(Span span, const QDate &today)
{
    // Today is the last day of the span, so it starts a day after the same
    // date a year or some months before.
    switch (span) {
    case Span::All:
        break;
    case Span::Year:
        return today.addYears(-1).addDays(1);
    case Span::ThreeMonths:
        return today.addMonths(-3).addDays(1);
    case Span::Month:
        return today.addMonths(-1).addDays(1);
    }
    return {};
}

} // namespace Period
