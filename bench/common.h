// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clock.h"
#include "core/values.h"
#include "walklog/datekeys.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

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

// A time on the clock and in processor time, in milliseconds.
struct Figure
{
    double ms = 0;
    double cpuMs = 0;
};

inline Figure timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    const double cpuStart = cpuMs();
    timer.start();
    work();
    return { double(timer.nsecsElapsed()) / 1e6, cpuMs() - cpuStart };
}

// The median of runs of work, each after prepare, which is not timed.
inline Figure median(int runs, const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        const Figure figure = timed(work);
        wall.push_back(figure.ms);
        cpu.push_back(figure.cpuMs);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return { wall[wall.size() / 2], cpu[cpu.size() / 2] };
}

// "  what  12.3 ms (cpu  12.1)", what padded to width.
inline void line(const QString &what, Figure figure, int width)
{
    out() << QStringLiteral("  %1 %2 ms (cpu %3)")
                 .arg(what, -width)
                 .arg(figure.ms, 7, 'f', 1)
                 .arg(figure.cpuMs, 7, 'f', 1)
          << Qt::endl;
}

// The program's time beside its floor's, with the ratios.
inline void line(const char *what, Figure program, Figure floor, const char *floorName)
{
    out() << QStringLiteral("  %1 %2 ms (cpu %3)   %4 %5 ms (cpu %6)   ratio %7 (cpu %8)")
                 .arg(QString::fromLatin1(what), -22)
                 .arg(program.ms, 8, 'f', 1)
                 .arg(program.cpuMs, 8, 'f', 1)
                 .arg(QString::fromLatin1(floorName))
                 .arg(floor.ms, 8, 'f', 1)
                 .arg(floor.cpuMs, 8, 'f', 1)
                 .arg(program.ms / floor.ms, 5, 'f', 2)
                 .arg(program.cpuMs / floor.cpuMs, 5, 'f', 2)
          << Qt::endl;
}

} // namespace Bench
