// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/numbers.h"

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

} // namespace Phone::Numbers
