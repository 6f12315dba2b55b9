// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The one place that turns box texts into values and values into box texts,
// with the exact messages the user sees when a text does not convert.
namespace Values {

// Leading blanks and a sign, then digits only; must fit a signed 32-bit
// integer. Else AppError "'%s' は整数ではありません".
int toInteger(const QString &text);

// Blanks, a sign, digits with one decimal point, an optional exponent, then
// trailing blanks. Further digits are rounded to four decimals, exact halves
// to even, on the decimal digits themselves.
// Else AppError "'%s' は浮動小数点数ではありません".
Decimal toDecimal(const QString &text);

// toDecimal, then the value must lie from minimum to maximum, both included.
// Else AppError rangeError(text, what, minimum, maximum, unit).
Decimal toDecimalWithin(
    const QString &text, Decimal minimum, Decimal maximum, const QString &what, const QString &unit);

// Numbers separated by "/", blanks allowed before each number, in the order
// year, month, day; month and day may have one or two digits. Must name an
// existing date. Else AppError "'%s' は日付ではありません".
QDate toDate(const QString &text);

// A date as toDate reads it, alone (midnight) or followed by one blank and the
// time as H:mm:ss: the form dateTimeText writes. Else AppError
// "'%s' は日付時刻ではありません".
QDateTime toDateTime(const QString &text);

QString integerText(qint64 value); // "-1234"
QString decimalText(Decimal value); // "589.5", "65", "8.6415", "-0.0001"
QString percentText(Decimal value); // two decimals, halves to even, grouped: "1,234.50"
QString tenthsText(Decimal value); // one decimal, halves to even: "402.8", "6.0"
// Rounded to 0 to 4 decimals, halves to even, grouped, trailing zeros kept:
// "9,730" (0), "68.2" (1).
QString groupedText(Decimal value, int decimals);
QString dateText(const QDate &date); // "2009/07/26", whatever the system locale
QString weekdayText(const QDate &date); // "日" "月" "火" "水" "木" "金" "土"
// A stored weekday (weekdayText) as the window's language names it: "Sun"
// ... "Sat" in English, the text itself in Japanese. Only for showing: the
// database, the export and the import keep the stored text. A text that is
// no weekday is returned as it is.
QString weekdayShown(const QString &stored);
QString dateTimeText(const QDateTime &dateTime); // "2009/07/26 21:05:09"; the time left out at midnight
// The same of a date and a time of day, with no time zone to consult.
QString dateTimeText(const QDate &date, const QTime &time);

QString integerError(const QString &text); // "'%s' は整数ではありません"
QString decimalError(const QString &text); // "'%s' は浮動小数点数ではありません"
QString dateError(const QString &text); // "'%s' は日付ではありません"
QString dateTimeError(const QString &text); // "'%s' は日付時刻ではありません"
// "'%s' は範囲外です (体重は 0 から 1000 kg まで)"
QString rangeError(
    const QString &text, const QString &what, Decimal minimum, Decimal maximum, const QString &unit);
QString divisionByZeroError(); // "0 による浮動小数点数除算"
QString invalidOperationError(); // "不正な浮動小数点数演算命令"
QString overflowError(); // a decimal result beyond the 64-bit range

} // namespace Values
