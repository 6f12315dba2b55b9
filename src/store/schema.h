// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/fieldkind.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The column names, as the stored files spell them; a typo here is a compile error,
// not a failure at run time.
namespace Column {

// The stations.
inline const QString stn_number = QStringLiteral("stn_number");
inline const QString stn_name = QStringLiteral("stn_name");
inline const QString stn_read = QStringLiteral("stn_read");
inline const QString distance = QStringLiteral("distance");
inline const QString during_distance = QStringLiteral("during_distance");
inline const QString prefecture = QStringLiteral("prefecture");
inline const QString stn_address = QStringLiteral("stn_address");
inline const QString company_name = QStringLiteral("company_name");
inline const QString line_name = QStringLiteral("line_name");
// The daily rows.
inline const QString cha_count = QStringLiteral("cha_count");
inline const QString rcd_date = QStringLiteral("rcd_date");
inline const QString rcd_dateInt = QStringLiteral("rcd_dateInt");
inline const QString rcd_youbi = QStringLiteral("rcd_youbi");
inline const QString rcd_ym = QStringLiteral("rcd_ym");
inline const QString rcd_footstep = QStringLiteral("rcd_footstep");
inline const QString tgt_footstep = QStringLiteral("tgt_footstep");
inline const QString footstep_rate = QStringLiteral("footstep_rate");
inline const QString rcd_pace = QStringLiteral("rcd_pace");
inline const QString rcd_km = QStringLiteral("rcd_km");
inline const QString rcd_heigh = QStringLiteral("rcd_heigh");
inline const QString rcd_weight = QStringLiteral("rcd_weight");
inline const QString bmi = QStringLiteral("bmi");
inline const QString bfp = QStringLiteral("bfp");
// The goals (velmoro:goal).
inline const QString goal_date = QStringLiteral("goal_date");
inline const QString goal_weight = QStringLiteral("goal_weight");
inline const QString rcd_age = QStringLiteral("rcd_age");
inline const QString diary = QStringLiteral("diary");
inline const QString rcd_date_time = QStringLiteral("rcd_date_time");
// The profile row (cha_count and tgt_footstep are shared with the daily rows).
inline const QString bsc_name = QStringLiteral("bsc_name");
inline const QString bsc_birthday = QStringLiteral("bsc_birthday");
inline const QString bsc_heigh = QStringLiteral("bsc_heigh");
inline const QString bsc_weight = QStringLiteral("bsc_weight");
inline const QString bsc_pace = QStringLiteral("bsc_pace");
inline const QString bsc_date_time = QStringLiteral("bsc_date_time");
inline const QString tgt_km = QStringLiteral("tgt_km");
inline const QString cha_footstep = QStringLiteral("cha_footstep");
inline const QString use_weight = QStringLiteral("use_weight");
inline const QString use_bfp = QStringLiteral("use_bfp");
// The routes: one row each, delivered (with its file's key) or the user's own.
inline const QString route_id = QStringLiteral("route_id");
inline const QString route_key = QStringLiteral("route_key");
inline const QString route_order = QStringLiteral("route_order");
inline const QString route_name = QStringLiteral("route_name");
inline const QString route_read = QStringLiteral("route_read");
inline const QString route_source = QStringLiteral("route_source");
inline const QString route_licence = QStringLiteral("route_licence");
// Added after the first routes were delivered; an older file is given them at open.
inline const QString route_name_en = QStringLiteral("route_name_en");
inline const QString route_facts_source = QStringLiteral("route_facts_source");
// A route's points (route_id shared), the coordinates in ten-millionths of a degree.
inline const QString pt_number = QStringLiteral("pt_number");
inline const QString pt_name = QStringLiteral("pt_name");
inline const QString pt_read = QStringLiteral("pt_read");
inline const QString pt_km = QStringLiteral("pt_km");
inline const QString pt_region = QStringLiteral("pt_region");
inline const QString pt_note = QStringLiteral("pt_note");
inline const QString pt_lat = QStringLiteral("pt_lat");
inline const QString pt_lon = QStringLiteral("pt_lon");
// The point's facts as its file writes them, "key=value;key=value" (see PointFacts).
inline const QString pt_facts = QStringLiteral("pt_facts");
// The user's own note on a point (route_id shared), found by the point's name
// so that it stays with its place when a later version adds points before it.
inline const QString pn_name = QStringLiteral("pn_name");
inline const QString pn_note = QStringLiteral("pn_note");
// The route of a challenge is (cha_count, route_id).
// A route's line (route_id shared): its coordinates in order, in
// ten-millionths of a degree.
inline const QString ln_number = QStringLiteral("ln_number");
inline const QString ln_lat = QStringLiteral("ln_lat");
inline const QString ln_lon = QStringLiteral("ln_lon");

} // namespace Column

// The three tables, their columns in stored order and the kind of each column.
namespace Schema {

inline const QString StationTable = QStringLiteral("velmoro");
inline const QString DailyTable = QStringLiteral("velmoro:zkrecord");
inline const QString ProfileTable = QStringLiteral("velmoro:gbasic");
// The route catalogue. A file made before it lacks these tables and is given
// them at open; a challenge without a row in ChallengeRouteTable walks the
// station table.
inline const QString RouteTable = QStringLiteral("velmoro:route");
inline const QString RoutePointTable = QStringLiteral("velmoro:routepoint");
inline const QString ChallengeRouteTable = QStringLiteral("velmoro:challengeroute");
// The user's notes on points; not among routeTables(): a file of the catalogue
// without it is given it at open with the columns added since.
inline const QString PointNoteTable = QStringLiteral("velmoro:pointnote");
// The line of a route read from a track; not among routeTables(): a file
// made before it lacks it and is given it at open with the catalogue, and one
// that takes no writes goes on without the lines.
inline const QString RouteLineTable = QStringLiteral("velmoro:routeline");
// The user's goals, one row; not among tables(): an older file lacks it and
// is given it at open (Goals::addTable).
inline const QString GoalTable = QStringLiteral("velmoro:goal");

struct ColumnDef
{
    QString name;
    FieldKind kind;
};

QStringList tables(); // the three every file has, checked at open
QStringList routeTables(); // the route catalogue's, in the order they are made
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
