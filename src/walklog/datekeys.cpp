// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/datekeys.h"

#include "core/values.h"

namespace {

// Characters first..last of text, counted from 1; whatever is there when the
// text is shorter.
QString piece(const QString &text, qsizetype first, qsizetype last)
{
    return text.mid(first - 1, last - first + 1);
}

struct DateParts
{
    int year;
    int month;
    int day;
};

// Year, month, day converted in this order, so the first bad piece decides the
// message.
DateParts dateParts(const QString &dateText)
{
    DateParts parts {};
    parts.year = Values::toInteger(piece(dateText, 1, 4));
    parts.month = Values::toInteger(piece(dateText, 6, 7));
    parts.day = Values::toInteger(piece(dateText, 9, 10));
    return parts;
}

} // namespace

namespace DateKeys {

int dateKey(const QString &dateText)
{
    const DateParts parts = dateParts(dateText);
    // Pieces of at most four characters cannot leave the 32-bit range here.
    return parts.year * 10000 + parts.month * 100 + parts.day;
}

int dateKey(const QDate &date)
{
    return dateKey(Values::dateText(date));
}

QString yearMonthKey(const QString &dateText)
{
    return dateText.left(7);
}

int age(const QString &birthdayText, const QString &dateText)
{
    const DateParts birthday = dateParts(birthdayText);
    const DateParts date = dateParts(dateText);
    int years = date.year - birthday.year;
    if (date.month < birthday.month || (date.month == birthday.month && date.day < birthday.day))
        --years;
    return years;
}

} // namespace DateKeys
