#pragma once

#include "fieldkind.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The three tables, their columns in stored order and the kind of each column.
namespace Schema {

inline const QString StationTable = QStringLiteral("velmoro");
inline const QString DailyTable = QStringLiteral("velmoro:zkrecord");
inline const QString ProfileTable = QStringLiteral("velmoro:gbasic");

struct ColumnDef
{
    QString name;
    FieldKind kind;
};

QStringList tables();
QStringList columns(const QString &table);
// The columns of a table with their kinds, in stored order; empty for an
// unknown table.
const std::vector<ColumnDef> &columnDefs(const QString &table);

// The kind of a result column, by its name without regard to case: a table
// column, an aggregate over one ("SUM(rcd_km)" is a Decimal, "AVG(rcd_pace)"
// a Decimal rounded to four places, "MIN(rcd_date)" a Date) or a computed
// column of the catalogue ("stepr", "pass": Integer). Unknown names are Text.
FieldKind kindOf(const QString &resultColumn);

// An aggregate result column taken apart: "sum(rcd_km)" gives "SUM" and "rcd_km".
struct Aggregate
{
    QString function;
    QString argument;
};
std::optional<Aggregate> aggregateOf(const QString &resultColumn);

// The name a dataset gives a result column: an aggregate carries its function
// in capitals and its argument as written ("SUM(rcd_footstep)"), whatever the
// engine reports; other names stay as they are.
QString resultColumnName(const QString &reported);

} // namespace Schema
