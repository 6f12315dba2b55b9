// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/history.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr qint64 SecondsPerDay = 86400;
// The day number of 1970-01-01, the epoch the records count from.
constexpr qint64 EpochJulianDay = 2440588;
// The zone's offset is looked up once for each quarter of an hour: no zone
// changes its offset off a quarter hour.
constexpr qint64 ZoneStep = 900;

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

qint64 julianDayAt(qint64 utcSeconds, int offset)
{
    return floorDiv(utcSeconds + offset, SecondsPerDay) + EpochJulianDay;
}

// The zone's offsets, looked up as they are needed.
class ZoneOffsets
{
public:
    explicit ZoneOffsets(const QTimeZone &zone)
        : m_zone(zone)
    {
    }
    int at(qint64 utcSeconds)
    {
        const qint64 step = floorDiv(utcSeconds, ZoneStep);
        if (step == m_lastStep)
            return m_lastOffset;
        auto found = m_offsets.constFind(step);
        if (found == m_offsets.cend())
            found = m_offsets.insert(
                step, m_zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(step * ZoneStep, Qt::UTC)));
        m_lastStep = step;
        m_lastOffset = *found;
        return m_lastOffset;
    }

private:
    QTimeZone m_zone;
    QHash<qint64, int> m_offsets;
    qint64 m_lastStep = std::numeric_limits<qint64>::min();
    int m_lastOffset = 0;
};

// A source's kind by its name, when its reader does not say it.
Phone::Device guessedDevice(const QString &name)
{
    if (name.contains(u"watch", Qt::CaseInsensitive) || name.contains(u"ウォッチ"))
        return Phone::Device::Watch;
    if (name.contains(u"phone", Qt::CaseInsensitive) || name.contains(u"スマートフォン"))
        return Phone::Device::Phone;
    return Phone::Device::Other;
}

} // namespace

namespace Phone {

bool History::Stored::operator<(const Stored &other) const
{
    return std::tie(source, start, end, offset, units)
        < std::tie(other.source, other.start, other.end, other.offset, other.units);
}

bool History::Stored::operator==(const Stored &other) const
{
    return std::tie(source, start, end, offset, units)
        == std::tie(other.source, other.start, other.end, other.offset, other.units);
}

int History::source(const QString &name, Device device)
{
    const auto found = m_sourceNumbers.constFind(name);
    if (found != m_sourceNumbers.cend())
        return *found;
    const int number = int(m_sources.size());
    m_sources.append(name);
    m_sourceNumbers.insert(name, number);
    m_devices.append(device == Device::Unknown ? guessedDevice(name) : device);
    m_dayTotals.emplace_back();
    return number;
}

bool History::addSteps(int source, const StepRecord &record)
{
    if (record.end < record.start || record.end - record.start > MaxStepSpan)
        return false;
    if (record.steps.units() == 0)
        return true;
    m_records.push_back(
        Stored { record.start, record.end, record.steps.units(), source, record.offset.value_or(NoOffset) });
    m_zoned = m_zoned || !record.offset;
    m_settled = false;
    return true;
}

QString History::spanError()
{
    return QCoreApplication::translate("PhoneReader",
        "記録の期間 (開始から終了まで) が 0 から %n 時間の間にありません", nullptr, int(MaxStepSpan / 3600));
}

void History::addDaySteps(int source, QDate date, qint64 steps)
{
    qint64 &total = m_dayTotals[std::size_t(source)][date.toJulianDay()];
    total = std::max(total, steps);
}

void History::keepLast(QMap<QDate, Measure> &measures, QDate date, QTime time, Decimal value)
{
    auto found = measures.find(date);
    // Of two at the same time the one read later wins, as a later line would.
    if (found == measures.end()) {
        measures.insert(date, Measure { time, value });
    } else if (time >= found->time) {
        if (time == found->time && value == found->value)
            ++m_measureRepeats;
        *found = Measure { time, value };
    }
}

void History::addWeight(QDate date, QTime time, Decimal kg)
{
    keepLast(m_weights, date, time, kg);
}

void History::addBodyFat(QDate date, QTime time, Decimal percent)
{
    keepLast(m_bodyFat, date, time, percent);
}

void History::skip(const QString &where, const QString &why)
{
    ++m_skippedCount;
    if (m_firstSkipped.size() < SkippedShown)
        m_firstSkipped.append(QStringLiteral("%1: %2").arg(where, why));
}

qint64 History::duplicateCount() const
{
    settle();
    return m_repeats + m_measureRepeats;
}

void History::settle() const
{
    if (m_settled)
        return;
    std::sort(m_records.begin(), m_records.end());
    const auto end = std::unique(m_records.begin(), m_records.end());
    m_repeats += m_records.end() - end;
    m_records.erase(end, m_records.end());
    m_records.shrink_to_fit();
    m_settled = true;
}

void History::setZone(const QTimeZone &zone, bool fromFile)
{
    m_zone = zone;
    m_zoneFromFile = fromFile;
}

QDate History::lastDay() const
{
    if (m_exportDate.isValid())
        return m_exportDate;
    qint64 latest = std::numeric_limits<qint64>::min();
    ZoneOffsets zone(m_zone);
    for (const Stored &record : m_records) {
        const qint64 last = std::max(record.start, record.end - 1);
        latest
            = std::max(latest, julianDayAt(last, record.offset == NoOffset ? zone.at(last) : record.offset));
    }
    for (const QHash<qint64, qint64> &totals : m_dayTotals) {
        for (auto it = totals.cbegin(); it != totals.cend(); ++it)
            latest = std::max(latest, it.key());
    }
    if (!m_weights.isEmpty())
        latest = std::max(latest, m_weights.lastKey().toJulianDay());
    if (!m_bodyFat.isEmpty())
        latest = std::max(latest, m_bodyFat.lastKey().toJulianDay());
    return latest == std::numeric_limits<qint64>::min() ? QDate() : QDate::fromJulianDay(latest);
}

QList<int> History::defaultOrder() const
{
    QList<int> order;
    for (const Device device : { Device::Watch, Device::Phone, Device::Other }) {
        for (int source = 0; source < m_sources.size(); ++source) {
            if (m_devices.at(source) == device)
                order.append(source);
        }
    }
    return order;
}

QMap<qint64, qint64> History::mergedDays(const QList<int> &order) const
{
    settle();
    std::vector<int> rankOf(std::size_t(m_sources.size()), -1);
    for (int rank = 0; rank < order.size(); ++rank)
        rankOf[std::size_t(order.at(rank))] = rank;

    // Each record's share of each minute of its span, in proportion to the
    // seconds of the minute it covers; the shares add up to the record's
    // steps exactly.
    struct Piece
    {
        qint64 minute;
        qint64 units;
        qint64 julianDay;
        int rank;
    };
    std::vector<Piece> pieces;
    pieces.reserve(m_records.size());
    ZoneOffsets zone(m_zone);
    for (const Stored &record : m_records) {
        const int rank = rankOf[std::size_t(record.source)];
        if (rank < 0)
            continue;
        const auto offsetAt
            = [&](qint64 at) { return record.offset == NoOffset ? zone.at(at) : record.offset; };
        const qint64 span = record.end - record.start;
        if (span == 0) {
            pieces.push_back({ floorDiv(record.start, 60), record.units,
                julianDayAt(record.start, offsetAt(record.start)), rank });
            continue;
        }
        qint64 given = 0;
        for (qint64 minute = floorDiv(record.start, 60); minute * 60 < record.end; ++minute) {
            const qint64 to = std::min(record.end, (minute + 1) * 60);
            const qint64 upTo = qint64(__int128(record.units) * (to - record.start) / span);
            if (upTo > given) {
                const qint64 at = std::max(record.start, minute * 60);
                pieces.push_back({ minute, upTo - given, julianDayAt(at, offsetAt(at)), rank });
            }
            given = upTo;
        }
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        return a.minute != b.minute ? a.minute < b.minute : a.rank < b.rank;
    });
    QMap<qint64, qint64> days;
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece &first = pieces[i];
        for (; i < pieces.size() && pieces[i].minute == first.minute; ++i) {
            if (pieces[i].rank == first.rank)
                days[pieces[i].julianDay] += pieces[i].units;
        }
    }
    return days;
}

qint64 History::sourceSteps(int source) const
{
    qint64 total = 0;
    for (const Import::ReadDay &day : days({ source }))
        total += day.steps.value_or(0);
    return total;
}

bool History::isEmpty() const
{
    return m_records.empty()
        && std::all_of(
            m_dayTotals.begin(), m_dayTotals.end(), [](const auto &totals) { return totals.isEmpty(); })
        && m_weights.isEmpty() && m_bodyFat.isEmpty();
}

std::vector<Import::ReadDay> History::days(const QList<int> &order) const
{
    std::map<qint64, Import::ReadDay> byDay;
    const auto dayOf = [&byDay](qint64 julianDay) -> Import::ReadDay & {
        Import::ReadDay &day = byDay[julianDay];
        day.date = QDate::fromJulianDay(julianDay);
        return day;
    };
    const QMap<qint64, qint64> merged = mergedDays(order);
    for (auto it = merged.cbegin(); it != merged.cend(); ++it)
        dayOf(it.key()).steps = Decimal::fromUnits(*it).roundedWhole();
    for (const int source : order) {
        const QHash<qint64, qint64> &totals = m_dayTotals[std::size_t(source)];
        for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
            Import::ReadDay &day = dayOf(it.key());
            day.steps = std::max(day.steps.value_or(0), *it);
        }
    }
    for (auto it = m_weights.cbegin(); it != m_weights.cend(); ++it)
        dayOf(it.key().toJulianDay()).weight = it->value;
    for (auto it = m_bodyFat.cbegin(); it != m_bodyFat.cend(); ++it)
        dayOf(it.key().toJulianDay()).bfp = it->value;
    std::vector<Import::ReadDay> days;
    days.reserve(byDay.size());
    for (auto &entry : byDay) {
        if (!cutDay.isValid() || entry.first < cutDay.toJulianDay())
            days.push_back(std::move(entry.second));
    }
    return days;
}

} // namespace Phone
