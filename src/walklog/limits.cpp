// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/limits.h"

#include "core/values.h"

#include <QCoreApplication>

namespace {

Decimal within(const QString &text, const Limits::Range &range)
{
    return Values::toDecimalWithin(text, range.minimum, range.maximum,
        QCoreApplication::translate("Limits", range.what), QString::fromUtf16(range.unit));
}

// Between the values of a list in a sentence.
QString listSeparator()
{
    return QCoreApplication::translate("Limits", "、", "between listed values");
}

// A long list would not fit a message box; the first days say where to look.
constexpr qsizetype MaxListedDays = 10;

// Each value beyond its range as its name, value and unit.
QStringList outOfRange(std::initializer_list<std::pair<std::optional<Decimal>, Limits::Range>> values)
{
    QStringList named;
    for (const auto &[value, range] : values) {
        if (value && !range.contains(*value)) {
            named.append(QStringLiteral("%1 %2 %3")
                             .arg(QCoreApplication::translate("Limits", range.what),
                                 Values::decimalText(*value), QString::fromUtf16(range.unit)));
        }
    }
    return named;
}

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

QString storedOutOfRangeMessage(const QList<StoredDay> &days, const StoredProfile &profile)
{
    QStringList parts;
    const QStringList profileValues
        = outOfRange({ std::pair { profile.height, Height }, std::pair { profile.weight, Weight } });
    if (!profileValues.isEmpty()) {
        parts.append(QCoreApplication::translate("Limits",
            "プロフィールに範囲外の値があります。「修正」を押して正しい値で登録し直してください。\n"
            "プロフィール: %1")
                         .arg(profileValues.join(listSeparator())));
    }

    QStringList lines;
    qsizetype found = 0;
    for (const StoredDay &day : days) {
        QStringList values;
        if (day.steps && (*day.steps < -MaxSteps || *day.steps > MaxSteps))
            values.append(
                QCoreApplication::translate("Limits", "歩数 %1").arg(Values::integerText(*day.steps)));
        values.append(outOfRange({ std::pair { day.height, Height }, std::pair { day.weight, Weight },
            std::pair { day.bodyFat, BodyFat } }));
        if (values.isEmpty())
            continue;
        if (++found <= MaxListedDays)
            lines.append(
                QStringLiteral("%1: %2").arg(Values::dateText(day.date), values.join(listSeparator())));
    }
    if (found > MaxListedDays)
        lines.append(QCoreApplication::translate("Limits", "ほか %n 日", nullptr, found - MaxListedDays));
    if (found > 0) {
        parts.append(QCoreApplication::translate("Limits",
            "次の日の記録に範囲外の値があります。その日を選んで正しい値で登録し直してください。"
            "ほかの記録はそのまま表示します。\n%1")
                         .arg(lines.join(u'\n')));
    }
    return parts.join(u'\n');
}

} // namespace Limits
