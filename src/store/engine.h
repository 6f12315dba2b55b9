#pragma once

#include "store/dataset.h"

#include <QSqlError>
#include <QVariant>

#include <vector>

class QSqlQuery;

// The adapter between cells and SQLite: the stored form of each kind, reading
// a result into columns, and engine failures as AppError. Used by the store's
// statements and tables only.
namespace Engine {

// The stored form of a value given in the kind's cell form (see FieldKind):
// integers and decimal units as INTEGER, dates as "yyyy-MM-dd", date-times as
// "yyyy-MM-ddTHH:mm:ss.zzz", texts as they are; null stays null.
QVariant toStored(FieldKind kind, const QVariant &value);

struct Rows
{
    std::vector<Dataset::Column> columns;
    std::vector<Dataset::Cells> cells;
    std::vector<qint64> rowids; // only when the first result column was the rowid
};

// Reads every row of an executed select. With keyed, the first result column
// is the rowid and is kept apart from the columns.
Rows readAll(QSqlQuery &query, bool keyed);

// Throws AppError with the engine's own text.
[[noreturn]] void fail(const QSqlError &error);

} // namespace Engine
