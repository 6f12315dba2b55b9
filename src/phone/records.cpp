// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/records.h"

#include "phone/history.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

constexpr qint64 LargestOffset = 18 * 3600;

QDateTime wallClock(qint64 ms, int offset)
{
    return QDateTime::fromMSecsSinceEpoch(ms + qint64(offset) * 1000, Qt::UTC);
}

} // namespace

namespace Phone {

bool plausibleOffset(qint64 seconds)
{
    return seconds >= -LargestOffset && seconds <= LargestOffset;
}

int localOffset(qint64 utcMs)
{
    return QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC));
}

void addSteps(History &history, const StepSpan &span)
{
    const QDateTime start = wallClock(span.startMs, span.startOffset);
    history.addSteps(span.source, start.date(), start.time().hour(), span.steps);
}

void addWeight(History &history, const Measurement &kg)
{
    const QDateTime at = wallClock(kg.timeMs, kg.offset);
    history.addWeight(at.date(), at.time(), kg.value);
}

void addBodyFat(History &history, const Measurement &percent)
{
    const QDateTime at = wallClock(percent.timeMs, percent.offset);
    history.addBodyFat(at.date(), at.time(), percent.value);
}

} // namespace Phone
