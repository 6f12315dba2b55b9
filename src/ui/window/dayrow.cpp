#include "ui/window/dayrow.h"

#include "store/schema.h"
#include "store/table.h"
#include "walklog/dayentry.h"

namespace {

QVariant optional(const std::optional<Decimal> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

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
