// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "store/dataset.h"
#include "store/schema.h"

#include <QDateTime>
#include <QVariant>

#include <optional>
#include <vector>

// A history view without a store, filled with the rows a test describes.
namespace HistoryRows {

// The daily table's columns as the history view returns them.
inline std::vector<Dataset::Column> columns()
{
    std::vector<Dataset::Column> result;
    for (const Schema::ColumnDef &column : Schema::columnDefs(Schema::DailyTable))
        result.push_back({ column.name, column.kind });
    return result;
}

struct Day
{
    int challenge = 1;
    QDate date;
    qint64 steps = 0;
    qint64 kmUnits = 0; // ten-thousandths of a kilometre
    std::optional<qint64> weightUnits; // no weight recorded when empty
    std::optional<qint64> bmiUnits;
    std::optional<qint64> bfpUnits;
    QString diary;
    QTime written = QTime(21, 5, 9);
};

inline std::vector<QVariant> row(const Day &day)
{
    static const char *const weekdays[] = { "月", "火", "水", "木", "金", "土", "日" };
    const auto optional
        = [](const std::optional<qint64> &units) { return units ? QVariant(*units) : QVariant(); };
    return {
        QVariant(qint64(day.challenge)),
        QVariant(day.date),
        QVariant(qint64(day.date.year() * 10000 + day.date.month() * 100 + day.date.day())),
        QVariant(QString::fromUtf8(weekdays[day.date.dayOfWeek() - 1])),
        QVariant(day.date.toString(QStringLiteral("yyyy/MM"))),
        QVariant(day.steps),
        QVariant(qint64(10000)),
        QVariant(qint64(666667)), // 66.6667 percent
        QVariant(qint64(70)),
        QVariant(day.kmUnits),
        QVariant(qint64(1705000)), // 170.5 cm
        optional(day.weightUnits),
        optional(day.bmiUnits),
        optional(day.bfpUnits),
        QVariant(qint64(40)),
        QVariant(day.diary),
        QVariant(QDateTime(day.date, day.written)),
    };
}

inline void load(Dataset &view, const std::vector<Day> &days)
{
    std::vector<std::vector<QVariant>> rows;
    for (const Day &day : days)
        rows.push_back(row(day));
    view.load(columns(), std::move(rows));
}

// Days one after another from a date, with steps growing by one.
inline std::vector<Day> days(const QDate &from, int count)
{
    std::vector<Day> result;
    for (int i = 0; i < count; ++i) {
        Day day;
        day.date = from.addDays(i);
        day.steps = 5000 + i;
        day.kmUnits = 35000 + i; // 3.5 km and a little
        result.push_back(day);
    }
    return result;
}

} // namespace HistoryRows
