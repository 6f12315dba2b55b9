// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/import.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

#include <deque>
#include <limits>
#include <optional>
#include <vector>

// What a phone's or a service's export holds, gathered as the days need it:
// the step records of each data source (a phone, a watch, an app that
// recorded them; "source" below), each date's measurements of weight and
// body fat, and what could not be read.
//
// How a reader hands its records over:
//   const int watch = history.dataSource(name, Phone::Device::Watch);
//   history.addSteps(watch, { startUtc, endUtc, offsetSeconds, steps });
// with the span in seconds since 1970-01-01 00:00 UTC and the offset the
// record writes ("+0900" is 32400); a file whose times carry no offset (a
// minute file read as UTC) leaves the offset out, and its minutes fall on
// the local days of zone(). A record that does not read is skip()ped with
// where it is, and the reader goes on with the next one.
namespace Phone {

// What kind of device a source is, for the default order of the sources.
enum class Device {
    Unknown, // guessed from the name
    Watch,
    Phone,
    Other,
    // Rows another app handed over, which the export may hold as they were
    // first written too: listed, but left out of the default order.
    Copy,
};

struct StepRecord
{
    qint64 start = 0; // UTC seconds since the epoch
    qint64 end = 0; // the same; equal to start for a count at one moment
    std::optional<int> offset; // seconds east of UTC; none: the zone's
    Decimal steps;
};

class History
{
public:
    // The source's number, adding it when it is new. A source is told apart
    // by its name, or by the key given (an application's package): two of
    // one name from different places stay two, the later one shown with a
    // number ("Fitbit (2)"), so that neither counts the other's steps again.
    int dataSource(const QString &name, Device device = Device::Unknown, const QString &key = QString());
    // A record of steps, spread evenly over its span minute by minute. The
    // same record twice (source, span, offset and steps alike: an export
    // given twice) counts once. False for a record that cannot be counted
    // (an end before the start, a span longer than MaxStepSpan, a start
    // before 1970 or after 2105, an offset not in whole minutes or beyond
    // 18 hours): the reader skips it with spanError().
    bool addSteps(int source, const StepRecord &record);
    static QString spanError();
    // No device counts one record over more than two days.
    static constexpr qint64 MaxStepSpan = 2 * 86400;
    // Steps a source gives only as the day's total; a day given twice (files
    // whose ranges share a day) is the same count.
    void addDaySteps(int source, QDate date, qint64 steps);
    // A measurement taken at the local date and time; the day keeps its last.
    void addWeight(QDate date, QTime time, Decimal kg);
    void addBodyFat(QDate date, QTime time, Decimal percent);
    // A measurement at a moment in UTC seconds, which falls on the local day
    // of zone() when the days are built, so that it follows the zone too.
    void addWeightAt(qint64 utc, Decimal kg);
    void addBodyFatAt(qint64 utc, Decimal percent);

    // A record, row or object that could not be read: where ("'a.xml' の 12
    // 行目") and why. The rest of the file is read.
    void skip(const QString &where, const QString &why);
    qint64 skippedCount() const { return m_skippedCount; }
    // The first few skipped, each as "where: why".
    QStringList firstSkipped() const { return m_firstSkipped; }
    // Records that came more than once and were counted once.
    qint64 duplicateCount() const;

    // The export's own last day (its date of export), when it says it.
    void setExportDate(QDate date) { m_exportDate = date; }
    // The day the export ends on, whose count may be partial: the date of
    // export, else the latest local date of a record or a measurement.
    QDate lastDay() const;

    // The zone of the records without an offset of their own: the zone the
    // export gives (fromFile) or this computer's.
    void setZone(const QTimeZone &zone, bool fromFile);
    QTimeZone zone() const { return m_zone; }
    bool zoneFromFile() const { return m_zoneFromFile; }
    // Whether any record takes its local day from the zone.
    bool usesZone() const { return m_zoned; }

    // Each data source's name as shown, by its number.
    QStringList dataSources() const { return m_dataSources; }
    // Every source: watches first, then phones, then the others, each kind in
    // the order met.
    QList<int> defaultOrder() const;
    // The steps of the source alone, as days() counts them.
    qint64 dataSourceSteps(int source) const;
    bool isEmpty() const;

    // The days, their steps merged minute by minute from the sources in
    // order: for each minute the first of them that has steps in it gives
    // the minute's steps, and the later ones only fill the minutes it has
    // none. A source left out of order does not count. A day's steps are its
    // minutes' sum rounded to the whole step once; a source that gives only
    // the day's total counts as a whole (the day has the higher of the two).
    // Every date with steps or a measurement is a day.
    std::vector<Import::ReadDay> days(const QList<int> &order) const;
    std::vector<Import::ReadDay> days() const { return days(defaultOrder()); }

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
    // A record as kept, in 16 bytes: the bench's ten years of a phone and a
    // watch hold 1.4 million of them. The start is whole seconds from 1970
    // to 2106; the span (up to MaxStepSpan, 18 bits) and the offset in
    // minutes (12 bits, NoOffset for the zone's) share one word.
    struct Stored
    {
        quint32 start;
        quint32 spanAndOffset;
        qint64 units; // ten-thousandths of a step
        qint64 span() const { return spanAndOffset & SpanMask; }
        std::optional<int> offset() const;
        bool operator<(const Stored &other) const;
        bool operator==(const Stored &other) const;
    };
    static constexpr quint32 SpanMask = (1u << 18) - 1;
    static constexpr int OffsetBias = 18 * 60;
    static constexpr quint32 NoOffset = 4095;

    // Whether the measurement repeats the one the day has.
    static bool keepLast(QMap<QDate, Measure> &measures, QDate date, QTime time, Decimal value);
    void keepZoned(QMap<qint64, Decimal> &measures, qint64 utc, Decimal value);
    // The measurements of the date written, with those at a moment put on
    // their local dates.
    QMap<QDate, Measure> placed(const QMap<QDate, Measure> &dated, const QMap<qint64, Decimal> &zoned) const;
    // The records sorted with every repeat dropped.
    void settle() const;
    // The steps of each local day (ten-thousandths) merged from the sources.
    QMap<qint64, qint64> mergedDays(const QList<int> &order) const;

    QStringList m_dataSources;
    QHash<QString, int> m_dataSourceNumbers; // by name
    QHash<QString, int> m_keyedDataSources; // by the key given
    QSet<QString> m_shownNames;
    QList<Device> m_devices;
    // Per source, in chunks, so that no growth copies them all at once.
    mutable std::vector<std::deque<Stored>> m_records;
    mutable bool m_settled = true;
    mutable qint64 m_repeats = 0;
    qint64 m_measureRepeats = 0;
    // Per source: the day totals by the date's day number.
    std::vector<QHash<qint64, qint64>> m_dayTotals;
    QMap<QDate, Measure> m_weights;
    QMap<QDate, Measure> m_bodyFat;
    QMap<qint64, Decimal> m_zonedWeights; // by their moment in UTC
    QMap<qint64, Decimal> m_zonedBodyFat;
    qint64 m_skippedCount = 0;
    QStringList m_firstSkipped;
    QDate m_exportDate;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    bool m_zoneFromFile = false;
    bool m_zoned = false;
};

// How many skipped records the preview names.
inline constexpr int SkippedShown = 5;

} // namespace Phone
