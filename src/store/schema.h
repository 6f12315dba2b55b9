#pragma once

#include "fieldkind.h"

#include <QString>
#include <QStringList>

// The three tables, their columns in stored order and the kind of each column.
namespace Schema {

inline const QString StationTable = QStringLiteral("velmoro");
inline const QString DailyTable = QStringLiteral("velmoro:zkrecord");
inline const QString ProfileTable = QStringLiteral("velmoro:gbasic");

QStringList columns(const QString &table);

// The kind of a result column, by its name without regard to case: a table
// column, an aggregate over one ("SUM(rcd_km)" is a Decimal, "AVG(rcd_pace)"
// a Decimal rounded to four places, "MIN(rcd_date)" a Date) or a computed
// column of the catalogue ("stepr", "pass": Integer). Unknown names are Text.
FieldKind kindOf(const QString &resultColumn);

} // namespace Schema
