// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/dayrow.h"

#include "core/apperror.h"
#include "core/values.h"
#include "store/schema.h"
#include "store/table.h"
#include "walklog/dayentry.h"
#include "walklog/import.h"

#include <QCoreApplication>
#include <QHash>

#include <limits>

namespace {

QVariant optional(const std::optional<Decimal> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// One row's cells by column name.
class RowCells
{
public:
    RowCells(const Dataset &daily, int row)
        : m_daily(daily)
        , m_row(row)
    {
    }

    QVariant value(const QString &column) const
    {
        return m_daily.value(m_row, m_daily.requireColumn(column));
    }
    QString text(const QString &column) const { return m_daily.text(m_row, m_daily.requireColumn(column)); }

    int whole(const QString &column) const
    {
        const QVariant cell = value(column);
        const qint64 number = cell.toLongLong();
        if (cell.isNull() || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max())
            throw AppError(Values::integerError(text(column)));
        return int(number);
    }
    std::optional<Decimal> decimal(const QString &column) const
    {
        return m_daily.decimal(m_row, m_daily.requireColumn(column));
    }
    Decimal requiredDecimal(const QString &column) const
    {
        const std::optional<Decimal> number = decimal(column);
        if (!number)
            throw AppError(Values::decimalError(text(column)));
        return *number;
    }
    QDate date(const QString &column) const
    {
        const QDate date = value(column).toDate();
        if (!date.isValid())
            throw AppError(Values::dateError(text(column)));
        return date;
    }

private:
    const Dataset &m_daily;
    int m_row;
};

} // namespace

void setDayRow(Table &daily, const DayEntry::NewRow &row)
{
    daily.setInteger(Column::cha_count, row.challenge);
    daily.setDate(Column::rcd_date, row.date);
    daily.setInteger(Column::rcd_dateInt, row.dateKey);
    daily.setText(Column::rcd_youbi, row.weekday);
    daily.setText(Column::rcd_ym, row.yearMonth);
    daily.setInteger(Column::rcd_footstep, row.steps);
    daily.setInteger(Column::tgt_footstep, row.target);
    daily.setDecimal(Column::footstep_rate, row.rate);
    daily.setInteger(Column::rcd_pace, row.stride);
    daily.setDecimal(Column::rcd_km, row.km);
    daily.setDecimal(Column::rcd_heigh, row.height);
    daily.setInteger(Column::rcd_age, row.age);
    daily.setText(Column::diary, row.diary);
    daily.setValue(Column::rcd_date_time, row.writtenAt.isValid() ? QVariant(row.writtenAt) : QVariant());
    daily.setValue(Column::rcd_weight, optional(row.weight));
    daily.setValue(Column::bmi, optional(row.bmi));
    daily.setValue(Column::bfp, optional(row.bfp));
}

DayEntry::NewRow dayRow(const Dataset &daily, int row)
{
    // In the table's column order, so that the first cell that does not read
    // decides the message.
    const RowCells cells(daily, row);
    DayEntry::NewRow day;
    day.challenge = cells.whole(Column::cha_count);
    day.date = cells.date(Column::rcd_date);
    day.dateKey = cells.whole(Column::rcd_dateInt);
    day.weekday = cells.text(Column::rcd_youbi);
    day.yearMonth = cells.text(Column::rcd_ym);
    day.steps = cells.whole(Column::rcd_footstep);
    day.target = cells.whole(Column::tgt_footstep);
    day.rate = cells.requiredDecimal(Column::footstep_rate);
    day.stride = cells.whole(Column::rcd_pace);
    day.km = cells.requiredDecimal(Column::rcd_km);
    day.height = cells.requiredDecimal(Column::rcd_heigh);
    day.weight = cells.decimal(Column::rcd_weight);
    day.bmi = cells.decimal(Column::bmi);
    day.bfp = cells.decimal(Column::bfp);
    day.age = cells.whole(Column::rcd_age);
    day.diary = cells.text(Column::diary);
    day.writtenAt = cells.value(Column::rcd_date_time).toDateTime();
    return day;
}

std::optional<qint64> dayChallenge(const Dataset &days)
{
    const int column = days.columnIndex(Column::cha_count);
    if (days.currentRow() < 0 || column < 0)
        return std::nullopt;
    const QVariant challenge = days.value(days.currentRow(), column);
    return challenge.isNull() ? std::nullopt : std::optional(challenge.toLongLong());
}

DaysWritten writeDays(Table &daily, const std::vector<Import::Day> &days)
{
    DaysWritten written;
    QHash<int, int> rowOfKey;
    const int keyColumn = daily.requireColumn(Column::rcd_dateInt);
    for (int row = 0; row < daily.rowCount(); ++row)
        rowOfKey.insert(int(daily.value(row, keyColumn).toLongLong()), row);
    daily.batch([&] {
        for (const Import::Day &day : days) {
            if (day.state == Import::State::New) {
                daily.append();
                ++written.added;
            } else {
                const int row = rowOfKey.value(day.imported->dateKey, -1);
                if (row < 0)
                    throw AppError(
                        QCoreApplication::translate("TForm1", "%1 の記録が見つかりません").arg(day.dateText));
                daily.moveTo(row);
                daily.edit();
                ++written.replaced;
            }
            setDayRow(daily, *day.imported);
            daily.post();
        }
    });
    return written;
}
