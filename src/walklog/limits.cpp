#include "walklog/limits.h"

#include "core/values.h"

namespace {

Decimal within(const QString &text, const Limits::Range &range)
{
    return Values::toDecimalWithin(
        text, range.minimum, range.maximum, QString::fromUtf16(range.what), QString::fromUtf16(range.unit));
}

// A long list would not fit a message box; the first days say where to look.
constexpr qsizetype MaxListedDays = 10;

} // namespace

namespace Limits {

Decimal weight(const QString &text)
{
    return within(text, Weight);
}

Decimal bodyFat(const QString &text)
{
    return within(text, BodyFat);
}

Decimal height(const QString &text)
{
    return within(text, Height);
}

QString storedOutOfRangeMessage(const QList<StoredDay> &days)
{
    QStringList lines;
    qsizetype found = 0;
    for (const StoredDay &day : days) {
        QStringList values;
        if (day.steps && (*day.steps < -MaxSteps || *day.steps > MaxSteps))
            values.append(QStringLiteral("歩数 %1").arg(Values::integerText(*day.steps)));
        for (const auto &[value, range] : { std::pair { day.height, Height },
                 std::pair { day.weight, Weight }, std::pair { day.bodyFat, BodyFat } }) {
            if (value && !range.contains(*value)) {
                values.append(QStringLiteral("%1 %2 %3")
                                  .arg(QString::fromUtf16(range.what), Values::decimalText(*value),
                                      QString::fromUtf16(range.unit)));
            }
        }
        if (values.isEmpty())
            continue;
        if (++found <= MaxListedDays)
            lines.append(
                Values::dateText(day.date) + QStringLiteral(": ") + values.join(QStringLiteral("、")));
    }
    if (found == 0)
        return QString();
    if (found > MaxListedDays)
        lines.append(QStringLiteral("ほか %1 日").arg(found - MaxListedDays));
    return QStringLiteral("次の日の記録に範囲外の値があります。その日を選んで正しい値で登録し直してください。"
                          "ほかの記録はそのまま表示します。\n")
        + lines.join(u'\n');
}

} // namespace Limits
