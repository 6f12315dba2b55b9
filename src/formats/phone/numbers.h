// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QStringView>
#include <QTime>

#include <optional>

// The numbers and times of the exports, read exactly: a measurement in
// pounds or as a fraction becomes kilograms or percent without passing
// through binary floating point.
namespace Phone::Numbers {

// A decimal text ("65.4", "-1", "0.2135") times multiply / divide, rounded
// to ten-thousandths half to even; none for another text or a value beyond
// a decimal.
std::optional<Decimal> scaled(QStringView text, qint64 multiply = 1, qint64 divide = 1);

// One pound is 0.45359237 kg exactly.
inline constexpr qint64 KgPerPoundTimes1e8 = 45359237;

// "2020-01-02 03:04:05 +0900" or "2020-01-02T03:04:05": the date and time as
// written, which are local to the record's own offset; false when the text
// is not such a date and time.
bool localDateTime(QStringView text, QDate &date, QTime &time);

// A moment as the health app writes it, "2020-01-02 03:04:05 +0900", or as
// its oldest exports did, "20200102030405+0900": the local date and time and
// the offset written with them.
struct Moment
{
    QDate date;
    QTime time;
    int offset = 0; // seconds east of UTC
    // Seconds since 1970-01-01 00:00 UTC.
    qint64 utc() const;
};
// None when the text is not such a moment or has no offset.
std::optional<Moment> moment(QStringView text);

// One stone is 14 pounds, 6.35029318 kg exactly.
inline constexpr qint64 KgPerStoneTimes1e8 = 635029318;

} // namespace Phone::Numbers
