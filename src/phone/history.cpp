// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/history.h"

#include <algorithm>
#include <map>

namespace {

// The hours of a day and the slot of a total given for the whole day.
constexpr qint64 WholeDay = 24;
constexpr qint64 Slots = 25;

} // namespace

namespace Phone {

int History::source(const QString &name)
{
    const qsizetype found = m_sources.indexOf(name);
    if (found >= 0)
        return int(found);
    m_sources.append(name);
    m_hourly.emplace_back();
    return int(m_sources.size() - 1);
}

void History::addSteps(int source, QDate date, int hour, qint64 steps)
{
    m_hourly[std::size_t(source)][date.toJulianDay() * Slots + hour] += steps;
}

void History::addDaySteps(int source, QDate date, qint64 steps)
{
    // A day given twice (files whose ranges share a day) is the same count.
    qint64 &total = m_hourly[std::size_t(source)][date.toJulianDay() * Slots + WholeDay];
    total = std::max(total, steps);
}

void History::keepLast(QMap<QDate, Measure> &measures, QDate date, QTime time, Decimal value)
{
    auto found = measures.find(date);
    // Of two at the same time the one read later wins, as a later line would.
    if (found == measures.end())
        measures.insert(date, Measure { time, value });
    else if (time >= found->time)
        *found = Measure { time, value };
}

void History::addWeight(QDate date, QTime time, Decimal kg)
{
    keepLast(m_weights, date, time, kg);
}

void History::addBodyFat(QDate date, QTime time, Decimal percent)
{
    keepLast(m_bodyFat, date, time, percent);
}

qint64 History::sourceSteps(int source) const
{
    // Each day as days() counts it for this source alone: the higher of its
    // hours' sum and its total given for the whole day, never both.
    std::map<qint64, std::pair<qint64, qint64>> byDay;
    const QHash<qint64, qint64> &slots = m_hourly[std::size_t(source)];
    for (auto it = slots.cbegin(); it != slots.cend(); ++it) {
        auto &[hours, whole] = byDay[it.key() / Slots];
        if (it.key() % Slots == WholeDay)
            whole = it.value();
        else
            hours += it.value();
    }
    qint64 total = 0;
    for (const auto &[julianDay, day] : byDay) {
        if (!cutDay.isValid() || julianDay < cutDay.toJulianDay())
            total += std::max(day.first, day.second);
    }
    return total;
}

bool History::isEmpty() const
{
    return m_sources.isEmpty() && m_weights.isEmpty() && m_bodyFat.isEmpty();
}

std::vector<Import::ReadDay> History::days(int chosen) const
{
    // The hours of every source taken together, or of the chosen one.
    QHash<qint64, qint64> hours;
    for (std::size_t source = 0; source < m_hourly.size(); ++source) {
        if (chosen >= 0 && std::size_t(chosen) != source)
            continue;
        for (auto it = m_hourly[source].cbegin(); it != m_hourly[source].cend(); ++it) {
            qint64 &highest = hours[it.key()];
            highest = std::max(highest, it.value());
        }
    }
    std::map<qint64, Import::ReadDay> byDay;
    const auto dayOf = [&byDay](qint64 julianDay) -> Import::ReadDay & {
        Import::ReadDay &day = byDay[julianDay];
        day.date = QDate::fromJulianDay(julianDay);
        return day;
    };
    std::map<qint64, qint64> wholeDays;
    for (auto it = hours.cbegin(); it != hours.cend(); ++it) {
        Import::ReadDay &day = dayOf(it.key() / Slots);
        if (it.key() % Slots == WholeDay)
            wholeDays[it.key() / Slots] = it.value();
        else
            day.steps = day.steps.value_or(0) + it.value();
    }
    for (const auto &[julianDay, total] : wholeDays) {
        Import::ReadDay &day = dayOf(julianDay);
        day.steps = std::max(day.steps.value_or(0), total);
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
