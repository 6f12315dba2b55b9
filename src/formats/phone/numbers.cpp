// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/numbers.h"

#include "core/apperror.h"

namespace {

// Digits beyond these add nothing a day row keeps.
constexpr int MaxDigits = 30;

int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

namespace Phone::Numbers {

std::optional<Decimal> scaled(QStringView text, qint64 multiply, qint64 divide)
{
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.startsWith(u'-');
        text = text.mid(1);
    }
    __int128 mantissa = 0;
    __int128 denominator = 1;
    int digits = 0;
    bool point = false;
    for (const QChar c : text) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            if (++digits > MaxDigits)
                return std::nullopt;
            mantissa = mantissa * 10 + (c.unicode() - u'0');
            if (point)
                denominator *= 10;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    try {
        return Decimal::fromRatio((negative ? -mantissa : mantissa) * multiply, denominator * divide);
    } catch (const AppError &) {
        return std::nullopt;
    }
}

bool localDateTime(QStringView text, QDate &date, QTime &time)
{
    if (text.size() < 19 || text[4] != u'-' || text[7] != u'-' || (text[10] != u' ' && text[10] != u'T')
        || text[13] != u':' || text[16] != u':')
        return false;
    date = QDate(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    time = QTime(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    return date.isValid() && time.isValid();
}

qint64 Moment::utc() const
{
    return (date.toJulianDay() - 2440588) * 86400 + time.msecsSinceStartOfDay() / 1000 - offset;
}

std::optional<Moment> moment(QStringView text)
{
    Moment found;
    QStringView zone;
    if (text.size() >= 19 && text[4] == u'-') {
        if (!localDateTime(text, found.date, found.time))
            return std::nullopt;
        zone = text.mid(19).trimmed();
    } else if (text.size() >= 14) {
        // The compact form: the digits of date and time run together.
        found.date = QDate(digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2));
        found.time = QTime(digitsAt(text, 8, 2), digitsAt(text, 10, 2), digitsAt(text, 12, 2));
        if (!found.date.isValid() || !found.time.isValid())
            return std::nullopt;
        zone = text.mid(14).trimmed();
    } else {
        return std::nullopt;
    }
    // "+0900", or "+09:00".
    const bool colon = zone.size() == 6 && zone[3] == u':';
    if ((zone.size() != 5 && !colon) || (zone[0] != u'+' && zone[0] != u'-'))
        return std::nullopt;
    const int hours = digitsAt(zone, 1, 2);
    const int minutes = digitsAt(zone, colon ? 4 : 3, 2);
    if (hours < 0 || hours > 18 || minutes < 0 || minutes > 59)
        return std::nullopt;
    found.offset = (hours * 3600 + minutes * 60) * (zone[0] == u'-' ? -1 : 1);
    return found;
}

} // namespace Phone::Numbers
