// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/records.h"

#include "phone/history.h"

#include <QDateTime>

namespace {

constexpr qint64 LargestOffset = 18 * 3600;

// The wall clock of a moment: at its own offset, else in the history's zone.
QDateTime wallClock(const Phone::History &history, qint64 ms, std::optional<int> offset)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    const int seconds = offset ? *offset : history.zone().offsetFromUtc(utc);
    return utc.addSecs(seconds);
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
    const QDateTime at = wallClock(history, kg.timeMs, kg.offset);
    history.addWeight(at.date(), at.time(), kg.value);
}

void addBodyFat(History &history, const Measurement &percent)
{
    const QDateTime at = wallClock(history, percent.timeMs, percent.offset);
    history.addBodyFat(at.date(), at.time(), percent.value);
}

} // namespace Phone
