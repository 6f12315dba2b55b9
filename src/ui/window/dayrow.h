// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

class Dataset;
class Table;

namespace DayEntry {
struct NewRow;
}
namespace Import {
struct Day;
}

// Sets every column of the daily table's pending row from a whole day row;
// a weight, BMI, body fat or time the row lacks is set to no value. The day
// entry's new rows and the import's rows are written this one way.
void setDayRow(Table &daily, const DayEntry::NewRow &row);

// A stored day row of the daily table as the whole day row the entry and the
// import work with. A cell that does not hold its value (no value where one
// is needed, a whole number beyond 32 bits) is the conversion's AppError with
// the cell's text.
DayEntry::NewRow dayRow(const Dataset &daily, int row);

// The challenge (cha_count) of the day row a dataset stands on, such as the
// selected day's; none while it stands on no row or the row holds none.
std::optional<qint64> dayChallenge(const Dataset &days);

// Writes the import's chosen days into the daily table as one batch, inside
// the running transaction: a new day as a new row, another over the stored
// row of its date. A stored day that is gone meanwhile is an AppError.
struct DaysWritten
{
    int added = 0;
    int replaced = 0;
};
DaysWritten writeDays(Table &daily, const std::vector<Import::Day> &days);
