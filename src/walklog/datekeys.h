// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// Keys and the age are cut out of a date text by character position
// ("2009/07/26": year 1-4, month 6-7, day 9-10); the separators are never
// looked at. A piece that is not a whole number is the integer conversion's
// AppError with that piece as its text.
namespace DateKeys {

int dateKey(const QString &dateText); // 20090726
int dateKey(const QDate &date); // the key of the date's text, so the same as the one above
QString yearMonthKey(const QString &dateText); // "2009/07"; never fails
int age(const QString &birthdayText, const QString &dateText); // grows on the birthday itself

} // namespace DateKeys
