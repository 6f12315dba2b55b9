#pragma once

class Table;

namespace DayEntry {
struct NewRow;
}

// Sets every column of the daily table's pending row from a whole day row;
// a weight, BMI, body fat or time the row lacks is set to no value. The day
// entry's new rows and the import's rows are written this one way.
void setDayRow(Table &daily, const DayEntry::NewRow &row);
