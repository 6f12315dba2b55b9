// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/records.h"

#include "formats/phone/history.h"

#include <QDateTime>

namespace {

constexpr qint64 LargestOffset = 18 * 3600;

// The wall clock of a moment at its own offset. A moment without one is
// handed over in UTC: the history puts it on a day of its zone, whichever
// zone that is when the days are built.
QDateTime wallClock(qint64 ms, int offset)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).addSecs(offset);
}

qint64 utcSeconds(qint64 ms)
{
    return ms / 1000 - (ms % 1000 < 0);
}

} // namespace

namespace Phone {

bool plausibleOffset(qint64 seconds)
{
    return seconds >= -LargestOffset && seconds <= LargestOffset;
}

bool addSteps(History &history, const StepSpan &span)
{
    // The history counts in whole seconds; a span's milliseconds are within
    // the minute they fall in either way.
    return history.addSteps(
        span.source, { span.startMs / 1000, span.endMs / 1000, span.offset, Decimal::fromWhole(span.steps) });
}

void addWeight(History &history, const Measurement &kg)
{
    if (!kg.offset) {
        history.addWeightAt(utcSeconds(kg.timeMs), kg.value);
        return;
    }
    const QDateTime at = wallClock(kg.timeMs, *kg.offset);
    history.addWeight(at.date(), at.time(), kg.value);
}

void addBodyFat(History &history, const Measurement &percent)
{
    if (!percent.offset) {
        history.addBodyFatAt(utcSeconds(percent.timeMs), percent.value);
        return;
    }
    const QDateTime at = wallClock(percent.timeMs, *percent.offset);
    history.addBodyFat(at.date(), at.time(), percent.value);
}

} // namespace Phone
