// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/schema.h"

#include "store/catalogue.h"

#include <QHash>

namespace Schema {

namespace {

using K = FieldKind;

const std::vector<ColumnDef> &stationColumns()
{
    static const std::vector<ColumnDef> Columns {
        { Column::stn_number, K::Integer },
        { Column::stn_name, K::Text },
        { Column::stn_read, K::Text },
        { Column::distance, K::Decimal },
        { Column::during_distance, K::Decimal },
        { Column::prefecture, K::Text },
        { Column::stn_address, K::Text },
        { Column::company_name, K::Text },
        { Column::line_name, K::Text },
    };
    return Columns;
}

// The order is the one "select *" returns and the CSV export writes.
const std::vector<ColumnDef> &dailyColumns()
{
    static const std::vector<ColumnDef> Columns {
        { Column::cha_count, K::Integer },
        { Column::rcd_date, K::Date },
        { Column::rcd_dateInt, K::Integer },
        { Column::rcd_youbi, K::Text },
        { Column::rcd_ym, K::Text },
        { Column::rcd_footstep, K::Integer },
        { Column::tgt_footstep, K::Integer },
        { Column::footstep_rate, K::Decimal },
        { Column::rcd_pace, K::Integer },
        { Column::rcd_km, K::Decimal },
        { Column::rcd_heigh, K::Decimal },
        { Column::rcd_weight, K::Decimal },
        { Column::bmi, K::Decimal },
        { Column::bfp, K::Decimal },
        { Column::rcd_age, K::Integer },
        { Column::diary, K::Text },
        { Column::rcd_date_time, K::DateTime },
    };
    return Columns;
}

const std::vector<ColumnDef> &profileColumns()
{
    static const std::vector<ColumnDef> Columns {
        { Column::bsc_name, K::Text },
        { Column::bsc_birthday, K::Date },
        { Column::bsc_heigh, K::Decimal },
        { Column::bsc_weight, K::Decimal },
        { Column::bsc_pace, K::Integer },
        { Column::tgt_footstep, K::Integer },
        { Column::bsc_date_time, K::DateTime },
        { Column::tgt_km, K::Decimal },
        { Column::cha_footstep, K::Decimal },
        { Column::use_weight, K::Integer },
        { Column::use_bfp, K::Integer },
        { Column::cha_count, K::Integer },
    };
    return Columns;
}

const std::vector<ColumnDef> &routeColumns()
{
    static const std::vector<ColumnDef> Columns {
        { Column::route_id, K::Integer },
        { Column::route_key, K::Text },
        { Column::route_order, K::Integer },
        { Column::route_name, K::Text },
        { Column::route_read, K::Text },
        { Column::route_source, K::Text },
        { Column::route_licence, K::Text },
        { Column::route_name_en, K::Text },
        { Column::route_facts_source, K::Text },
    };
    return Columns;
}

const std::vector<ColumnDef> &routePointColumns()
{
    static const std::vector<ColumnDef> Columns {
        { Column::route_id, K::Integer },
        { Column::pt_number, K::Integer },
        { Column::pt_name, K::Text },
        { Column::pt_read, K::Text },
        { Column::pt_km, K::Decimal },
        { Column::pt_region, K::Text },
        { Column::pt_note, K::Text },
        { Column::pt_lat, K::Integer },
        { Column::pt_lon, K::Integer },
        { Column::pt_facts, K::Text },
    };
    return Columns;
}

const std::vector<ColumnDef> &pointNoteColumns()
{
    static const std::vector<ColumnDef> Columns {
        { Column::route_id, K::Integer },
        { Column::pn_name, K::Text },
        { Column::pn_note, K::Text },
    };
    return Columns;
}

const std::vector<ColumnDef> &challengeRouteColumns()
{
    static const std::vector<ColumnDef> Columns {
        { Column::cha_count, K::Integer },
        { Column::route_id, K::Integer },
    };
    return Columns;
}

const std::vector<ColumnDef> &routeLineColumns()
{
    static const std::vector<ColumnDef> Columns {
        { Column::route_id, K::Integer },
        { Column::ln_number, K::Integer },
        { Column::ln_lat, K::Integer },
        { Column::ln_lon, K::Integer },
    };
    return Columns;
}

// Every name a result can carry, lower case. A column that two tables share
// (cha_count, tgt_footstep) has the same kind in both.
const QHash<QString, FieldKind> &kindsByName()
{
    static const QHash<QString, FieldKind> Kinds = [] {
        QHash<QString, FieldKind> kinds;
        for (const auto *defs : { &stationColumns(), &dailyColumns(), &profileColumns(), &routeColumns(),
                 &routePointColumns(), &challengeRouteColumns(), &pointNoteColumns(), &routeLineColumns() }) {
            for (const ColumnDef &def : *defs)
                kinds.insert(def.name.toLower(), def.kind);
        }
        // The computed columns of the catalogue, and the cursor's row key.
        kinds.insert(Result::stepr, K::Integer);
        kinds.insert(Result::pass, K::Integer);
        kinds.insert(QStringLiteral("rowid"), K::Integer);
        return kinds;
    }();
    return Kinds;
}

} // namespace

QStringList tables()
{
    return { StationTable, DailyTable, ProfileTable };
}

QStringList routeTables()
{
    return { RouteTable, RoutePointTable, ChallengeRouteTable };
}

const std::vector<ColumnDef> &columnDefs(const QString &table)
{
    static const std::vector<ColumnDef> None;
    if (table.compare(StationTable, Qt::CaseInsensitive) == 0)
        return stationColumns();
    if (table.compare(DailyTable, Qt::CaseInsensitive) == 0)
        return dailyColumns();
    if (table.compare(ProfileTable, Qt::CaseInsensitive) == 0)
        return profileColumns();
    if (table.compare(RouteTable, Qt::CaseInsensitive) == 0)
        return routeColumns();
    if (table.compare(RoutePointTable, Qt::CaseInsensitive) == 0)
        return routePointColumns();
    if (table.compare(ChallengeRouteTable, Qt::CaseInsensitive) == 0)
        return challengeRouteColumns();
    if (table.compare(PointNoteTable, Qt::CaseInsensitive) == 0)
        return pointNoteColumns();
    if (table.compare(RouteLineTable, Qt::CaseInsensitive) == 0)
        return routeLineColumns();
    return None;
}

QStringList columns(const QString &table)
{
    QStringList names;
    for (const ColumnDef &def : columnDefs(table))
        names.append(def.name);
    return names;
}

std::optional<Aggregate> aggregateOf(const QString &resultColumn)
{
    const QString name = resultColumn.trimmed();
    const qsizetype open = name.indexOf(u'(');
    if (open <= 0 || !name.endsWith(u')'))
        return std::nullopt;
    const QString function = name.left(open).trimmed().toUpper();
    static const QStringList Functions { QStringLiteral("SUM"), QStringLiteral("AVG"), QStringLiteral("MIN"),
        QStringLiteral("MAX"), QStringLiteral("COUNT") };
    if (!Functions.contains(function))
        return std::nullopt;
    return Aggregate { function, name.mid(open + 1, name.size() - open - 2).trimmed() };
}

QString resultColumnName(const QString &reported)
{
    const auto aggregate = aggregateOf(reported);
    if (!aggregate)
        return reported;
    return aggregate->function + u'(' + aggregate->argument + u')';
}

FieldKind kindOf(const QString &resultColumn)
{
    if (const auto aggregate = aggregateOf(resultColumn)) {
        if (aggregate->function == u"AVG")
            return K::Decimal;
        if (aggregate->function == u"COUNT")
            return K::Integer;
        return kindOf(aggregate->argument);
    }
    return kindsByName().value(resultColumn.trimmed().toLower(), K::Text);
}

} // namespace Schema
