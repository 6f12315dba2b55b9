// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clock.h"
#include "core/values.h"
#include "walklog/datekeys.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <ctime>

// What the bench's parts share: the day the sample histories end, a clock on
// the evening after it, and the output.
namespace Bench {

inline const QDate LastDay(2026, 12, 14);
inline const QDate Today = LastDay.addDays(1); // the entry adds a new day, then corrects it

class EveningClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(Today, QTime(21, 0)); }
};

// Milliseconds of processor time this process has used: figures that other
// work on a shared machine does not stretch as it stretches the clock's.
inline double cpuMs()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// The peak resident memory of this process image in KiB. Not getrusage's
// ru_maxrss: that keeps the peak of the parent a child was forked from.
inline long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    qFatal("no VmHWM in /proc/self/status");
}

inline QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

} // namespace Bench
