// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "core/routepoint.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

// The route catalogue in the store: the routes delivered with the program
// (read from their files and found again by their key), the user's own, and
// the route of each challenge. Route 1 is the station table: its row here
// names it, its points are the station table's rows. The points come and go
// as the rules' Routes::Point; RouteCatalogue makes the routes of them.
namespace RouteTables {

// The station table's route, and the key of the delivered file that names it.
inline constexpr qint64 StationTableRouteId = 1;
inline const QString StationTableKey = QStringLiteral("tokaido-honsen");

struct RouteRow
{
    qint64 id = 0;
    QString key; // "" for the user's own
    int order = 0; // the delivered file's number
    QString name;
    QString reading;
    QString attribution; // route_source
    QString licence;
    QString nameEn; // "" for the user's own
    QString factsAttribution; // "" where the points have no facts
    // The summary the route list shows.
    int pointCount = 0;
    Decimal length;
    QString start;
    QString goal;
};

// A route delivered with the program, as its file gives it (the files are
// read above the store, see RouteCatalogue::delivered).
struct Delivered
{
    RouteRow route;
    QList<Routes::Point> points;
};
// The delivered routes, read when the store needs them: at a first start and
// at each open of a writable file. An AppError says why they cannot be read.
using ReadDelivered = std::function<QList<Delivered>()>;

// Whether the file has the catalogue's tables, and the table of the lines.
bool present(QSqlDatabase database);
bool hasLines(QSqlDatabase database);
// Makes the tables a file lacks and stores each delivered route whose key is
// not there yet; the station table's route keeps its id 1 and no point rows.
// Runs inside the caller's transaction; engine failures are thrown.
void install(QSqlDatabase database, const QList<Delivered> &delivered);

// Whether the file has every table and column of the catalogue and every
// delivered route's key, so that nothing is to be added at open.
bool complete(QSqlDatabase database, const QList<Delivered> &delivered);
// The delivered routes whose stored row or points differ from their file's
// (a later version corrected them), by key; the station table's route is
// compared by its row alone.
QStringList corrected(QSqlDatabase database, const QList<Delivered> &delivered);
// Stores the file's row and points for each of keys, in place: the route
// keeps its id, and so every challenge on it keeps its route and its days,
// and every note its point. Inside the caller's transaction.
void update(QSqlDatabase database, const QList<Delivered> &delivered, const QStringList &keys);

// Every stored route with its summary: the delivered in their order, then
// the user's. Empty without the tables.
QList<RouteRow> list(QSqlDatabase database);
// The points of a route other than the station table's, in route order.
QList<Routes::Point> points(QSqlDatabase database, qint64 routeId);
// A route of the user's (no key) renamed, and deleted with its points and
// notes. Inside the caller's transaction.
void rename(QSqlDatabase database, qint64 routeId, const QString &name);
void remove(QSqlDatabase database, qint64 routeId);
// How many challenges walk the route by a row of their own.
int walkers(QSqlDatabase database, qint64 routeId);

// The user's note on a point of a route, "" without one (or without the
// notes' table). setNote keeps it, an empty one removes it; inside the
// caller's transaction.
QString note(QSqlDatabase database, qint64 routeId, const QString &pointName);
void setNote(QSqlDatabase database, qint64 routeId, const QString &pointName, const QString &note);

// A route's line, where it has one (empty without the table).
QList<Routes::Coordinate> line(QSqlDatabase database, qint64 routeId);
// Stores a route of the user's (no key) with its points and its line (none
// for a route of points alone); returns its id. Inside the caller's
// transaction.
qint64 insert(QSqlDatabase database, const RouteRow &route, const QList<Routes::Point> &points,
    const QList<Routes::Coordinate> &line = {});
// The user's stored route whose points and line are these, as the store
// keeps them (coordinates to the ten-millionth of a degree), if one is.
std::optional<RouteRow> sameAs(
    QSqlDatabase database, const QList<Routes::Point> &points, const QList<Routes::Coordinate> &line);
// The route a challenge walks: the station table's without a row of its own
// (or without the tables).
qint64 routeOf(QSqlDatabase database, qint64 challenge);
// Inside the caller's transaction.
void setRouteOf(QSqlDatabase database, qint64 challenge, qint64 routeId);

} // namespace RouteTables
