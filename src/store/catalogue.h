// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Every statement the program runs on its tables, by name. The texts are
// fixed; the window never builds SQL of its own.
enum class Statement {
    InputDate, // qryInputDate
    WalkRecordUpdate, // qryWalkRecordUpdate
    WeightUpdate, // qryWeightUpdate
    BFPUpdate, // qryBFPUpdate
    zkrecordSort, // qryzkrecordSort
    NowChaSort, // qryNowChaSort
    YMsort, // qryYMsort
    FootstepBest, // qryFootstepBest
    FootstepWorst, // qryFootstepWorst
    ChallengeRecord, // qryChallengeRecord
    NowSum, // qryNowSum
    StnNavi, // qryStnNavi
    RecentDays, // qryRecentDays
    RouteNavi, // qryRouteNavi
    DeleteDay, // qryDeleteDay
    WeightDays, // qryWeightDays
};

// The statements' parameters, as their texts spell them, and the result
// columns they make of their own (the computed columns and the aggregates,
// named as a dataset names them: Schema::resultColumnName). A result column
// that is a table column is its Column:: constant. Kept beside the statements
// as Column:: is beside the tables: a typo in a caller is a compile error, not
// a failure at run time.
namespace Param {

// The day's date key, in the day's lookup and its three updates.
inline const QString dateint = QStringLiteral("dateint");
// The day's update (qryWalkRecordUpdate).
inline const QString step = QStringLiteral("step");
inline const QString tstep = QStringLiteral("tstep");
inline const QString stepr = QStringLiteral("stepr");
inline const QString diary = QStringLiteral("diary");
inline const QString km = QStringLiteral("km");
inline const QString datetime = QStringLiteral("datetime");
inline const QString pace = QStringLiteral("pace");
inline const QString heigh = QStringLiteral("heigh");
inline const QString age = QStringLiteral("age");
// The weight's and the body fat's updates.
inline const QString weight = QStringLiteral("weight");
inline const QString bmi = QStringLiteral("bmi");
inline const QString bfp = QStringLiteral("bfp");
// A challenge's days and its sums.
inline const QString cha_count = QStringLiteral("cha_count");
// The route: the distance walked so far.
inline const QString NowKM = QStringLiteral("NowKM");
// The recent days: the first and the last date key.
inline const QString fromint = QStringLiteral("fromint");
inline const QString toint = QStringLiteral("toint");
// A route of the catalogue, in the points' route strip and grid, and the
// names its unnamed ends are shown by.
inline const QString route_id = QStringLiteral("route_id");
inline const QString startname = QStringLiteral("startname");
inline const QString goalname = QStringLiteral("goalname");

} // namespace Param

namespace Result {

// Computed: a month's steps against its targets in percent; 1 for a station
// reached, 0 for one ahead.
inline const QString stepr = QStringLiteral("stepr");
inline const QString pass = QStringLiteral("pass");
// The summaries per month and per challenge, and the current challenge's sums.
inline const QString MIN_rcd_date = QStringLiteral("MIN(rcd_date)");
inline const QString MAX_rcd_date = QStringLiteral("MAX(rcd_date)");
inline const QString SUM_rcd_footstep = QStringLiteral("SUM(rcd_footstep)");
inline const QString SUM_rcd_km = QStringLiteral("SUM(rcd_km)");
inline const QString AVG_rcd_pace = QStringLiteral("AVG(rcd_pace)");
inline const QString AVG_rcd_weight = QStringLiteral("AVG(rcd_weight)");
inline const QString AVG_bmi = QStringLiteral("AVG(bmi)");
inline const QString AVG_bfp = QStringLiteral("AVG(bfp)");

} // namespace Result

namespace Catalogue {

inline constexpr std::array<Statement, 16> Statements { Statement::InputDate, Statement::WalkRecordUpdate,
    Statement::WeightUpdate, Statement::BFPUpdate, Statement::zkrecordSort, Statement::NowChaSort,
    Statement::YMsort, Statement::FootstepBest, Statement::FootstepWorst, Statement::ChallengeRecord,
    Statement::NowSum, Statement::StnNavi, Statement::RecentDays, Statement::RouteNavi, Statement::DeleteDay,
    Statement::WeightDays };

QString text(Statement statement);
QString name(Statement statement); // "qryInputDate"

// The names of the parameters in a statement's text, as written, each once
// ("NowKM"). Colons inside a double-quoted table name are not parameters.
QStringList parameterNames(const QString &text);

// A statement that reads whole day rows, reading only their date keys in the
// same order: a view that holds rows another view already read takes only
// their order from the engine.
QString orderKeys(Statement statement);

// The store's own statements: the table cursor's reads and writes, and the
// creation and check of the schema. Table and column names come from Schema.
QString selectTable(const QString &table); // every row in stored order, rowid first
QString selectTableRow(const QString &table); // one row by rowid, rowid first
QString insertRow(const QString &table, const QStringList &columns); // values bound by position
QString updateRow(const QString &table, const QStringList &columns); // values, then the rowid
QStringList createSchema();
// The indexes the rankings and the current challenge's days read their order
// from without sorting every day: part of the schema, and added once to a
// file made before them. Each by its name, with the statement that makes it.
struct Index
{
    QString name;
    QString create;
};
QList<Index> orderIndexes();
QString indexNames(); // result column "name": every index of the file
QString tableColumns(const QString &table); // result column "name", in stored order
// The goals' table of one row, the goal date and the goal weight: created
// when missing (an older file is given it at open), read, and written whole.
QString createGoalTable();
QString selectGoals(); // result columns goal_date, goal_weight
QString saveGoals(); // the date, then the weight, bound by position
// The engine's quick check of every page of the file: one row, "ok" or the
// first problem found.
QString quickCheck();
// Every connection's first statement: a commit is on the disk when it
// returns, the deletion of its journal too (with the default level, a power
// cut right after a commit can bring the journal back and the next open
// rolls the commit back). The rollback journal stays: a backup is one file,
// and older programs read it. The level as a number (3 for this one).
QString durableCommits();
QString synchronousLevel();
// A transaction's three statements, run as statements so that a failure of
// any of them carries the engine's result code like any other.
QString beginTransaction();
QString commitTransaction();
QString rollbackTransaction();

// The backups' statements: a consistent copy made by the engine into the file
// named by the one bound value, the engine's own check of a whole file (one
// row "ok" when it is sound), a table's row count, and what a backup's list
// shows of it.
QString vacuumInto();
QString integrityCheck();
QString countRows(const QString &table);
QString lastDay(); // the newest date of the day rows, or null
QString currentChallenge(); // the profile's challenge
QString totalSteps(); // every day's steps as "high low count" (see the summaries)
// The route catalogue (see RouteTables): its tables, made in one go; whether
// a table is there (one bound value, the name; result: its count);
// the delivered routes' keys; a route's summary for the list (route 1's from
// the station table); its points in route order (one bound value, the
// route); a route's line, its latitudes and longitudes in order (bound: the
// route); the user's routes with a number of points and a length (bound:
// both; result: id and name); the route of a challenge (bound: the
// challenge) and setting it (bound: the challenge, the route).
QStringList createRouteTables();
QString tableCount();
QString deliveredRouteKeys();
QString stationTableSummary();
QString routeLine();
QString routesOfLength();
QString challengeRoute();
QString setChallengeRoute();
QString lastRowId(); // the rowid the connection's last insert gave
// What the catalogue gained after its first version: a column added to a
// table of an older file, and the notes' table. A file without the added
// columns is read with nulls in their place (detailed false), so that one
// that takes no writes still shows its routes.
QString addColumn(const QString &table, const QString &column);
QString createPointNoteTable();
QString routeSummaries(bool detailed);
QString routePoints(bool detailed);
// A delivered route corrected by a later version, by its key: its row's texts
// (bound: order, name, reading, source, licence, English name, facts' source,
// then the key), its id (bound: the key), and its points removed (bound: the
// route) before the corrected ones are inserted.
QString updateDeliveredRoute();
QString routeIdOfKey();
QString deleteRoutePoints();
// The user's own routes: renamed (bound: the name, the route) and deleted
// (bound: the route; the points and notes first); how many challenges walk a
// route (bound: the route).
QString renameOwnRoute();
QString deleteOwnRoute();
QString deletePointNotes();
QString deleteRouteLine();
QString routeWalkers();
// A note on a point (bound: the route, the point's name; result: the note),
// kept (bound: the route, the name, the note) and removed (bound: the route,
// the name).
QString pointNote();
QString setPointNote();
QString deletePointNote();

// The header's number kept for the program's own use; a backup keeps its
// record there.
QString setUserVersion(qint32 value);

} // namespace Catalogue
