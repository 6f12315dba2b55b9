// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/import.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <vector>

// What a phone's or a service's export holds, gathered as the days need it:
// the steps of each source (a phone, a watch) per local date and hour, and
// each date's measurements of weight and body fat. A record counts on the
// local date and hour of its start, as the offset written in it gives them,
// whatever this computer's zone.
namespace Phone {

class History
{
public:
    // The source's number, adding it when it is new.
    int source(const QString &name);
    void addSteps(int source, QDate date, int hour, qint64 steps);
    // Steps a source gives only as the day's total.
    void addDaySteps(int source, QDate date, qint64 steps);
    // A measurement taken at the local date and time; the day keeps its last.
    void addWeight(QDate date, QTime time, Decimal kg);
    void addBodyFat(QDate date, QTime time, Decimal percent);

    QStringList sources() const { return m_sources; }
    qint64 sourceSteps(int source) const;
    bool isEmpty() const;

    // The days: with chosen < 0, for each hour the highest of the sources,
    // summed over the day (a source that gives only the day's total counts
    // as a whole: the day has the higher of that sum and the highest such
    // total); else the steps of the chosen source alone. Every date with
    // steps or a measurement is a day.
    std::vector<Import::ReadDay> days(int chosen) const;

    // What the export was ("Apple ヘルスケア" ...), named once it is known.
    QString format;
    // The day an export cut off breaks off in: it and the days after it are
    // not among the days, nor in the sources' totals.
    QDate cutDay;

private:
    struct Measure
    {
        QTime time;
        Decimal value;
    };
    static void keepLast(QMap<QDate, Measure> &measures, QDate date, QTime time, Decimal value);

    QStringList m_sources;
    // Per source: the steps of each hour, keyed by the date's day number
    // times 25 plus the hour; hour 24 holds a day's total given as such.
    std::vector<QHash<qint64, qint64>> m_hourly;
    QMap<QDate, Measure> m_weights;
    QMap<QDate, Measure> m_bodyFat;
};

// The rule that takes, for each hour, the highest of the sources.
inline constexpr int HighestPerHour = -1;

} // namespace Phone
