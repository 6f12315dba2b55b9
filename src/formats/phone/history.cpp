// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/history.h"

#include "walklog/limits.h"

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

std::optional<int> History::Stored::offset() const
{
    const quint32 minutes = spanAndOffset >> 18;
    if (minutes == NoOffset)
        return std::nullopt;
    return (int(minutes) - OffsetBias) * 60;
}

bool History::Stored::operator<(const Stored &other) const
{
    return std::tie(start, spanAndOffset, units) < std::tie(other.start, other.spanAndOffset, other.units);
}

bool History::Stored::operator==(const Stored &other) const
{
    return std::tie(start, spanAndOffset, units) == std::tie(other.start, other.spanAndOffset, other.units);
}

int History::dataSource(const QString &name, Device device, const QString &key)
{
    QHash<QString, int> &numbers = key.isEmpty() ? m_dataSourceNumbers : m_keyedDataSources;
    const QString &id = key.isEmpty() ? name : key;
    const auto found = numbers.constFind(id);
    if (found != numbers.cend())
        return *found;
    QString shown = name;
    for (int n = 2; m_shownNames.contains(shown); ++n)
        shown = QStringLiteral("%1 (%2)").arg(name).arg(n);
    const int number = int(m_dataSources.size());
    m_dataSources.append(shown);
    m_shownNames.insert(shown);
    numbers.insert(id, number);
    m_devices.append(device == Device::Unknown ? guessedDevice(name) : device);
    m_dayTotals.emplace_back();
    m_records.emplace_back();
    return number;
}

bool History::addSteps(int source, const StepRecord &record)
{
    const qint64 span = record.end - record.start;
    if (span < 0 || span > MaxStepSpan || record.start < 0
        || record.end > std::numeric_limits<quint32>::max())
        return false;
    quint32 offset = NoOffset;
    if (record.offset) {
        if (*record.offset % 60 != 0 || std::abs(*record.offset / 60) > OffsetBias)
            return false;
        offset = quint32(*record.offset / 60 + OffsetBias);
    }
    // More steps than a day can hold is no count a device makes, and many of
    // them would overflow a day's sum.
    if (record.steps < Decimal() || record.steps > Decimal::fromWhole(Limits::MaxSteps))
        return false;
    if (record.steps.units() == 0)
        return true;
    m_records[std::size_t(source)].push_back(
        Stored { quint32(record.start), quint32(span) | (offset << 18), record.steps.units() });
    m_zoned = m_zoned || !record.offset;
    m_settled = false;
    return true;
}

QString History::spanError()
{
    return QCoreApplication::translate("PhoneReader",
        "記録の日時か期間か歩数を数えられません (1970 年から 2105 年までの、0 から %n 時間で 1 日に数えられる歩数までの記録を数えます)",
        nullptr, int(MaxStepSpan / 3600));
}

void History::addDaySteps(int source, QDate date, qint64 steps)
{
    qint64 &total = m_dayTotals[std::size_t(source)][date.toJulianDay()];
    total = std::max(total, steps);
}

bool History::keepLast(QMap<QDate, Measure> &measures, QDate date, QTime time, Decimal value)
{
    auto found = measures.find(date);
    // Of two at the same time the one read later wins, as a later line would.
    if (found == measures.end()) {
        measures.insert(date, Measure { time, value });
    } else if (time >= found->time) {
        const bool repeat = time == found->time && value == found->value;
        *found = Measure { time, value };
        return repeat;
    }
    return false;
}

void History::keepZoned(QMap<qint64, Decimal> &measures, qint64 utc, Decimal value)
{
    const auto found = measures.constFind(utc);
    if (found != measures.cend() && *found == value)
        ++m_measureRepeats;
    measures.insert(utc, value);
    m_zoned = true;
}

void History::addWeight(QDate date, QTime time, Decimal kg)
{
    m_measureRepeats += keepLast(m_weights, date, time, kg);
}

void History::addBodyFat(QDate date, QTime time, Decimal percent)
{
    m_measureRepeats += keepLast(m_bodyFat, date, time, percent);
}

void History::addWeightAt(qint64 utc, Decimal kg)
{
    keepZoned(m_zonedWeights, utc, kg);
}

void History::addBodyFatAt(qint64 utc, Decimal percent)
{
    keepZoned(m_zonedBodyFat, utc, percent);
}

QMap<QDate, History::Measure> History::placed(
    const QMap<QDate, Measure> &dated, const QMap<qint64, Decimal> &zoned) const
{
    QMap<QDate, Measure> measures = dated;
    ZoneOffsets zone(m_zone);
    for (auto it = zoned.cbegin(); it != zoned.cend(); ++it) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(it.key() + zone.at(it.key()), Qt::UTC);
        keepLast(measures, local.date(), local.time(), *it);
    }
    return measures;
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
    for (std::deque<Stored> &records : m_records) {
        std::sort(records.begin(), records.end());
        const auto end = std::unique(records.begin(), records.end());
        m_repeats += records.end() - end;
        records.erase(end, records.end());
    }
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
    for (const std::deque<Stored> &records : m_records) {
        for (const Stored &record : records) {
            const qint64 last = std::max<qint64>(record.start, qint64(record.start) + record.span() - 1);
            const std::optional<int> offset = record.offset();
            latest = std::max(latest, julianDayAt(last, offset ? *offset : zone.at(last)));
        }
    }
    for (const QHash<qint64, qint64> &totals : m_dayTotals) {
        for (auto it = totals.cbegin(); it != totals.cend(); ++it)
            latest = std::max(latest, it.key());
    }
    if (!m_weights.isEmpty())
        latest = std::max(latest, m_weights.lastKey().toJulianDay());
    if (!m_bodyFat.isEmpty())
        latest = std::max(latest, m_bodyFat.lastKey().toJulianDay());
    for (const QMap<qint64, Decimal> *zoned : { &m_zonedWeights, &m_zonedBodyFat }) {
        if (!zoned->isEmpty())
            latest = std::max(latest, julianDayAt(zoned->lastKey(), zone.at(zoned->lastKey())));
    }
    return latest == std::numeric_limits<qint64>::min() ? QDate() : QDate::fromJulianDay(latest);
}

QList<int> History::defaultOrder() const
{
    QList<int> order;
    for (const Device device : { Device::Watch, Device::Phone, Device::Other }) {
        for (int source = 0; source < m_dataSources.size(); ++source) {
            if (m_devices.at(source) == device)
                order.append(source);
        }
    }
    return order;
}

QMap<qint64, qint64> History::mergedDays(const QList<int> &order) const
{
    settle();
    // Each record's share of each minute of its span from the minute `from`
    // until the minute `until`, in proportion to the seconds of the minute it
    // covers; over the whole span the shares add up to the record's steps
    // exactly. give(minute, units, second) takes each share with the second
    // that dates it.
    const auto spread = [](const Stored &record, qint64 from, qint64 until, auto &&give) {
        const qint64 start = record.start;
        const qint64 span = record.span();
        if (span == 0) {
            const qint64 minute = floorDiv(start, 60);
            if (minute >= from && minute < until)
                give(minute, record.units, start);
            return;
        }
        qint64 minute = std::max(floorDiv(start, 60), from);
        qint64 given = qint64(__int128(record.units) * (std::max(start, minute * 60) - start) / span);
        for (; minute < until && minute * 60 < start + span; ++minute) {
            const qint64 to = std::min(start + span, (minute + 1) * 60);
            const qint64 upTo = qint64(__int128(record.units) * (to - start) / span);
            if (upTo > given)
                give(minute, upTo - given, std::max(start, minute * 60));
            given = upTo;
        }
    };
    const auto lastMinute = [](const Stored &record) {
        return floorDiv(qint64(record.start) + std::max<qint64>(0, record.span() - 1), 60);
    };

    // The sources' records are sorted by their start, so a window of time
    // at a time holds only its own records, and each minute of the window
    // only the rank of the first source with steps in it. Two passes over
    // the window's records (which source has each minute, then its shares)
    // hold nothing per share, however many records overlap. A record
    // reaching past its window is carried into the next.
    constexpr qint64 WindowMinutes = 30 * SecondsPerDay / 60;
    const int ranks = int(order.size());
    std::vector<const std::deque<Stored> *> records;
    for (const int source : order)
        records.push_back(&m_records[std::size_t(source)]);
    std::vector<std::size_t> next(ranks, 0);
    std::vector<std::vector<std::size_t>> carried(ranks);
    std::vector<int> best(WindowMinutes);
    ZoneOffsets zone(m_zone);
    QMap<qint64, qint64> days;
    qint64 from = 0;
    while (true) {
        const bool carrying
            = std::any_of(carried.begin(), carried.end(), [](const auto &kept) { return !kept.empty(); });
        if (!carrying) {
            // Over a gap without records to the next one's minute.
            from = std::numeric_limits<qint64>::max();
            for (int rank = 0; rank < ranks; ++rank) {
                if (next[std::size_t(rank)] < records[std::size_t(rank)]->size())
                    from = std::min(
                        from, floorDiv((*records[std::size_t(rank)])[next[std::size_t(rank)]].start, 60));
            }
            if (from == std::numeric_limits<qint64>::max())
                break;
        }
        const qint64 until = from + WindowMinutes;
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        for (int rank = 0; rank < ranks; ++rank) {
            const std::deque<Stored> &kept = *records[std::size_t(rank)];
            std::size_t &at = next[std::size_t(rank)];
            const std::size_t first = at;
            while (at < kept.size() && qint64(kept[at].start) < until * 60)
                ++at;
            ranges.emplace_back(first, at);
        }
        const auto eachRecord = [&](auto &&visit) {
            for (int rank = 0; rank < ranks; ++rank) {
                const std::deque<Stored> &kept = *records[std::size_t(rank)];
                for (const std::size_t index : carried[std::size_t(rank)])
                    visit(rank, index, kept[index]);
                for (std::size_t index = ranges[std::size_t(rank)].first;
                     index < ranges[std::size_t(rank)].second; ++index)
                    visit(rank, index, kept[index]);
            }
        };
        std::fill(best.begin(), best.end(), std::numeric_limits<int>::max());
        eachRecord([&](int rank, std::size_t, const Stored &record) {
            spread(record, from, until, [&](qint64 minute, qint64, qint64) {
                int &first = best[std::size_t(minute - from)];
                first = std::min(first, rank);
            });
        });
        std::vector<std::vector<std::size_t>> carry(ranks);
        eachRecord([&](int rank, std::size_t index, const Stored &record) {
            const std::optional<int> offset = record.offset();
            spread(record, from, until, [&](qint64 minute, qint64 units, qint64 at) {
                if (best[std::size_t(minute - from)] == rank)
                    days[julianDayAt(at, offset ? *offset : zone.at(at))] += units;
            });
            if (lastMinute(record) >= until)
                carry[std::size_t(rank)].push_back(index);
        });
        carried = std::move(carry);
        from = until;
    }
    return days;
}

qint64 History::dataSourceSteps(int source) const
{
    // As days() counts the source alone, without building the days of the
    // measurements once for every source.
    std::map<qint64, qint64> steps;
    const QMap<qint64, qint64> merged = mergedDays({ source });
    for (auto it = merged.cbegin(); it != merged.cend(); ++it)
        steps[it.key()] = Decimal::fromUnits(*it).roundedWhole();
    const QHash<qint64, qint64> &totals = m_dayTotals[std::size_t(source)];
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        steps[it.key()] = std::max(steps[it.key()], *it);
    qint64 total = 0;
    for (const auto &[julianDay, count] : steps) {
        if (!cutDay.isValid() || julianDay < cutDay.toJulianDay())
            total += count;
    }
    return total;
}

bool History::isEmpty() const
{
    return std::all_of(
               m_records.begin(), m_records.end(), [](const auto &records) { return records.empty(); })
        && std::all_of(
            m_dayTotals.begin(), m_dayTotals.end(), [](const auto &totals) { return totals.isEmpty(); })
        && m_weights.isEmpty() && m_bodyFat.isEmpty() && m_zonedWeights.isEmpty() && m_zonedBodyFat.isEmpty();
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
    const QMap<QDate, Measure> weights = placed(m_weights, m_zonedWeights);
    for (auto it = weights.cbegin(); it != weights.cend(); ++it)
        dayOf(it.key().toJulianDay()).weight = it->value;
    const QMap<QDate, Measure> bodyFat = placed(m_bodyFat, m_zonedBodyFat);
    for (auto it = bodyFat.cbegin(); it != bodyFat.cend(); ++it)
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
