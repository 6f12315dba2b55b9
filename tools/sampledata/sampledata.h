// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

namespace SampleData {

struct Summary
{
    int days = 0;
    int challenges = 0; // the profile's challenge number afterwards
};

// Creates the database in folder (made when missing; it must not hold a
// database yet) and fills it with one day row for each of the `days` days
// that end on lastDay: steps around the daily target, weight and body fat on
// some stretches, notes with commas, quotes and Japanese text, and a new
// challenge every time the route is walked. The same arguments always give
// the same rows.
Summary write(const QString &folder, int days, const QDate &lastDay);

} // namespace SampleData
