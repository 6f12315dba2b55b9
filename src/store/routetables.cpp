// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/routetables.h"

#include "store/catalogue.h"
#include "store/engine.h"
#include "store/schema.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

// Coordinates are kept as whole ten-millionths of a degree (about a
// centimetre), so the tables stay STRICT without a floating-point column.
constexpr double CoordinateScale = 1e7;

// Whether a table has a column, for what a later version added.
bool hasColumn(QSqlDatabase database, const QString &table, const QString &column)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    Engine::exec(query, Catalogue::tableColumns(table));
    while (query.next()) {
        if (query.value(0).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (query.lastError().isValid())
        Engine::fail(query.lastError());
    return false;
}

// The columns the catalogue gained after its first version.
const QList<std::pair<QString, QString>> &addedColumns()
{
    static const QList<std::pair<QString, QString>> Added { { Schema::RouteTable, Column::route_name_en },
        { Schema::RouteTable, Column::route_facts_source }, { Schema::RoutePointTable, Column::pt_facts } };
    return Added;
}

// Whether the file has the added columns and the notes' table.
bool detailed(QSqlDatabase database)
{
    for (const auto &[table, column] : addedColumns()) {
        if (!hasColumn(database, table, column))
            return false;
    }
    return hasColumn(database, Schema::PointNoteTable, Column::pn_note);
}

void prepare(QSqlQuery &query, const QString &text)
{
    if (!query.prepare(text))
        Engine::fail(query.lastError());
}

void run(QSqlQuery &query)
{
    if (!query.exec())
        Engine::fail(query.lastError());
}

QVariant stored(const QString &column, const QVariant &value)
{
    return Engine::toStored(Schema::kindOf(column), value);
}

QVariant storedText(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

void insertRoute(QSqlDatabase database, const RouteTables::RouteRow &route, bool withId)
{
    QStringList columns { Column::route_key, Column::route_order, Column::route_name, Column::route_read,
        Column::route_source, Column::route_licence, Column::route_name_en, Column::route_facts_source };
    QVariantList values { storedText(route.key),
        route.key.isEmpty() ? QVariant() : QVariant(qint64(route.order)), route.name,
        storedText(route.reading), storedText(route.attribution), storedText(route.licence),
        storedText(route.nameEn), storedText(route.factsAttribution) };
    if (withId) {
        columns.prepend(Column::route_id);
        values.prepend(route.id);
    }
    QSqlQuery query(database);
    prepare(query, Catalogue::insertRow(Schema::RouteTable, columns));
    for (const QVariant &value : std::as_const(values))
        query.addBindValue(value);
    run(query);
}

// The route_id the engine gave the route row just inserted.
qint64 lastId(QSqlDatabase database)
{
    QSqlQuery query(database);
    Engine::exec(query, Catalogue::lastRowId());
    if (!query.next())
        Engine::fail(query.lastError());
    return query.value(0).toLongLong();
}

void insertPoints(QSqlDatabase database, qint64 routeId, const QList<Routes::Point> &points)
{
    QSqlQuery query(database);
    prepare(query, Catalogue::insertRow(Schema::RoutePointTable, Schema::columns(Schema::RoutePointTable)));
    for (qsizetype i = 0; i < points.size(); ++i) {
        const Routes::Point &point = points.at(i);
        const auto coordinate = [&](bool latitude) {
            if (!point.position)
                return QVariant();
            const double value = latitude ? point.position->latitude : point.position->longitude;
            return QVariant(qint64(std::llround(value * CoordinateScale)));
        };
        query.addBindValue(routeId);
        query.addBindValue(qint64(i + 1));
        // An end its file left unnamed stays without a name.
        query.addBindValue(storedText(point.name));
        query.addBindValue(storedText(point.reading));
        query.addBindValue(stored(Column::pt_km, QVariant::fromValue(point.km)));
        query.addBindValue(storedText(point.region));
        query.addBindValue(storedText(point.note));
        query.addBindValue(coordinate(true));
        query.addBindValue(coordinate(false));
        query.addBindValue(storedText(PointFacts::text(point.facts)));
        run(query);
    }
}

qint64 scaled(double degrees)
{
    return std::llround(degrees * CoordinateScale);
}

// A coordinate as the store gives it back.
double asStored(double degrees)
{
    return scaled(degrees) / CoordinateScale;
}

void insertLine(QSqlDatabase database, qint64 routeId, const QList<Routes::Coordinate> &line)
{
    QSqlQuery query(database);
    prepare(query, Catalogue::insertRow(Schema::RouteLineTable, Schema::columns(Schema::RouteLineTable)));
    for (qsizetype i = 0; i < line.size(); ++i) {
        query.addBindValue(routeId);
        query.addBindValue(qint64(i + 1));
        query.addBindValue(scaled(line.at(i).latitude));
        query.addBindValue(scaled(line.at(i).longitude));
        run(query);
    }
}

} // namespace

namespace RouteTables {

bool present(QSqlDatabase database)
{
    QSqlQuery query(database);
    prepare(query, Catalogue::tableCount());
    for (const QString &table : Schema::routeTables()) {
        query.addBindValue(table);
        run(query);
        if (!query.next() || query.value(0).toLongLong() == 0)
            return false;
        query.finish();
    }
    return true;
}

bool hasLines(QSqlDatabase database)
{
    QSqlQuery query(database);
    prepare(query, Catalogue::tableCount());
    query.addBindValue(Schema::RouteLineTable);
    run(query);
    return query.next() && query.value(0).toLongLong() > 0;
}

void install(QSqlDatabase database, const QList<Delivered> &delivered)
{
    QSqlQuery query(database);
    for (const QString &statement : Catalogue::createRouteTables())
        Engine::exec(query, statement);
    // A file of an earlier catalogue gains the columns added since.
    for (const auto &[table, column] : addedColumns()) {
        if (!hasColumn(database, table, column))
            Engine::exec(query, Catalogue::addColumn(table, column));
    }
    Engine::exec(query, Catalogue::createPointNoteTable());
    Engine::exec(query, Catalogue::deliveredRouteKeys());
    QStringList keys;
    while (query.next())
        keys.append(query.value(0).toString());
    query.finish();
    for (const Delivered &route : delivered) {
        if (keys.contains(route.route.key))
            continue;
        if (route.route.key == StationTableKey) {
            // Its points are the station table's rows.
            RouteRow row = route.route;
            row.id = StationTableRouteId;
            insertRoute(database, row, true);
            continue;
        }
        insertRoute(database, route.route, false);
        insertPoints(database, lastId(database), route.points);
    }
}

bool complete(QSqlDatabase database, const QList<Delivered> &delivered)
{
    if (!present(database) || !detailed(database))
        return false;
    QStringList stored;
    for (const RouteRow &route : list(database))
        stored.append(route.key);
    return std::all_of(delivered.cbegin(), delivered.cend(),
        [&](const Delivered &route) { return stored.contains(route.route.key); });
}

QStringList corrected(QSqlDatabase database, const QList<Delivered> &delivered)
{
    QStringList keys;
    if (!present(database) || !detailed(database))
        return keys;
    const QList<RouteRow> rows = list(database);
    for (const Delivered &file : delivered) {
        const auto row = std::find_if(
            rows.cbegin(), rows.cend(), [&](const RouteRow &stored) { return stored.key == file.route.key; });
        if (row == rows.cend())
            continue;
        const RouteRow &route = file.route;
        const bool sameRow = row->order == route.order && row->name == route.name
            && row->reading == route.reading && row->attribution == route.attribution
            && row->licence == route.licence && row->nameEn == route.nameEn
            && row->factsAttribution == route.factsAttribution;
        if (!sameRow || (row->id != StationTableRouteId && points(database, row->id) != file.points))
            keys.append(route.key);
    }
    return keys;
}

void update(QSqlDatabase database, const QList<Delivered> &delivered, const QStringList &keys)
{
    QSqlQuery query(database);
    for (const Delivered &file : delivered) {
        if (!keys.contains(file.route.key))
            continue;
        const RouteRow &route = file.route;
        prepare(query, Catalogue::updateDeliveredRoute());
        for (const QVariant &value : { QVariant(qint64(route.order)), QVariant(route.name),
                 storedText(route.reading), storedText(route.attribution), storedText(route.licence),
                 storedText(route.nameEn), storedText(route.factsAttribution), QVariant(route.key) })
            query.addBindValue(value);
        run(query);
        if (route.key == StationTableKey)
            continue;
        prepare(query, Catalogue::routeIdOfKey());
        query.addBindValue(route.key);
        run(query);
        if (!query.next())
            Engine::fail(query.lastError());
        const qint64 id = query.value(0).toLongLong();
        query.finish();
        prepare(query, Catalogue::deleteRoutePoints());
        query.addBindValue(id);
        run(query);
        insertPoints(database, id, file.points);
    }
}

QList<RouteRow> list(QSqlDatabase database)
{
    QList<RouteRow> routes;
    if (!present(database))
        return routes;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    Engine::exec(query, Catalogue::routeSummaries(detailed(database)));
    while (query.next()) {
        RouteRow row;
        row.id = query.value(0).toLongLong();
        row.key = query.value(1).toString();
        row.name = query.value(2).toString();
        row.reading = query.value(3).toString();
        row.attribution = query.value(4).toString();
        row.pointCount = query.value(5).toInt();
        row.length = Decimal::fromUnits(query.value(6).toLongLong());
        row.start = query.value(7).toString();
        row.goal = query.value(8).toString();
        row.order = query.value(9).toInt();
        row.licence = query.value(10).toString();
        row.nameEn = query.value(11).toString();
        row.factsAttribution = query.value(12).toString();
        routes.append(row);
    }
    if (query.lastError().isValid())
        Engine::fail(query.lastError());
    query.finish();
    for (RouteRow &row : routes) {
        if (row.id != StationTableRouteId)
            continue;
        Engine::exec(query, Catalogue::stationTableSummary());
        if (query.next()) {
            row.pointCount = query.value(0).toInt();
            row.length = Decimal::fromUnits(query.value(1).toLongLong());
            row.start = query.value(2).toString();
            row.goal = query.value(3).toString();
        }
        query.finish();
    }
    return routes;
}

QList<Routes::Point> points(QSqlDatabase database, qint64 routeId)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    prepare(query, Catalogue::routePoints(detailed(database)));
    query.addBindValue(routeId);
    run(query);
    QList<Routes::Point> points;
    while (query.next()) {
        Routes::Point point;
        point.name = query.value(0).toString();
        point.reading = query.value(1).toString();
        point.km = Decimal::fromUnits(query.value(2).toLongLong());
        point.region = query.value(3).toString();
        point.note = query.value(4).toString();
        if (!query.value(5).isNull() && !query.value(6).isNull())
            point.position = Routes::Coordinate { query.value(5).toLongLong() / CoordinateScale,
                query.value(6).toLongLong() / CoordinateScale };
        // Written by the program after the file's facts were checked.
        point.facts = PointFacts::parse(query.value(7).toString());
        points.append(point);
    }
    if (query.lastError().isValid())
        Engine::fail(query.lastError());
    return points;
}

QList<Routes::Coordinate> line(QSqlDatabase database, qint64 routeId)
{
    QList<Routes::Coordinate> line;
    if (!hasLines(database))
        return line;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    prepare(query, Catalogue::routeLine());
    query.addBindValue(routeId);
    run(query);
    while (query.next())
        line.append(
            { query.value(0).toLongLong() / CoordinateScale, query.value(1).toLongLong() / CoordinateScale });
    if (query.lastError().isValid())
        Engine::fail(query.lastError());
    return line;
}

qint64 insert(QSqlDatabase database, const RouteRow &route, const QList<Routes::Point> &points,
    const QList<Routes::Coordinate> &line)
{
    RouteRow own = route;
    own.key.clear();
    insertRoute(database, own, false);
    const qint64 id = lastId(database);
    insertPoints(database, id, points);
    if (!line.isEmpty())
        insertLine(database, id, line);
    return id;
}

void rename(QSqlDatabase database, qint64 routeId, const QString &name)
{
    QSqlQuery query(database);
    prepare(query, Catalogue::renameOwnRoute());
    query.addBindValue(name);
    query.addBindValue(routeId);
    run(query);
}

void remove(QSqlDatabase database, qint64 routeId)
{
    QSqlQuery query(database);
    QStringList statements { Catalogue::deletePointNotes(), Catalogue::deleteRoutePoints(),
        Catalogue::deleteOwnRoute() };
    if (hasLines(database))
        statements.prepend(Catalogue::deleteRouteLine());
    for (const QString &statement : std::as_const(statements)) {
        prepare(query, statement);
        query.addBindValue(routeId);
        run(query);
    }
}

int walkers(QSqlDatabase database, qint64 routeId)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    prepare(query, Catalogue::routeWalkers());
    query.addBindValue(routeId);
    run(query);
    return query.next() ? query.value(0).toInt() : 0;
}

QString note(QSqlDatabase database, qint64 routeId, const QString &pointName)
{
    if (!hasColumn(database, Schema::PointNoteTable, Column::pn_note))
        return {};
    QSqlQuery query(database);
    query.setForwardOnly(true);
    prepare(query, Catalogue::pointNote());
    query.addBindValue(routeId);
    query.addBindValue(pointName);
    run(query);
    return query.next() ? query.value(0).toString() : QString();
}

void setNote(QSqlDatabase database, qint64 routeId, const QString &pointName, const QString &note)
{
    QSqlQuery query(database);
    // A backup restored from before the notes has no table for them.
    Engine::exec(query, Catalogue::createPointNoteTable());
    prepare(query, note.isEmpty() ? Catalogue::deletePointNote() : Catalogue::setPointNote());
    query.addBindValue(routeId);
    query.addBindValue(pointName);
    if (!note.isEmpty())
        query.addBindValue(note);
    run(query);
}

std::optional<RouteRow> sameAs(
    QSqlDatabase database, const QList<Routes::Point> &points, const QList<Routes::Coordinate> &line)
{
    if (points.isEmpty() || !present(database))
        return std::nullopt;
    // Compared as they would come back from the store.
    QList<Routes::Point> wanted = points;
    for (Routes::Point &point : wanted) {
        if (point.position)
            point.position = Routes::Coordinate { asStored(point.position->latitude),
                asStored(point.position->longitude) };
    }
    QList<Routes::Coordinate> wantedLine = line;
    for (Routes::Coordinate &position : wantedLine)
        position = Routes::Coordinate { asStored(position.latitude), asStored(position.longitude) };

    QSqlQuery query(database);
    query.setForwardOnly(true);
    prepare(query, Catalogue::routesOfLength());
    query.addBindValue(qint64(points.size()));
    query.addBindValue(stored(Column::pt_km, QVariant::fromValue(points.constLast().km)));
    run(query);
    QList<RouteRow> candidates;
    while (query.next()) {
        RouteRow row;
        row.id = query.value(0).toLongLong();
        row.name = query.value(1).toString();
        candidates.append(row);
    }
    query.finish();
    for (const RouteRow &candidate : std::as_const(candidates)) {
        if (RouteTables::points(database, candidate.id) == wanted
            && RouteTables::line(database, candidate.id) == wantedLine)
            return candidate;
    }
    return std::nullopt;
}

qint64 routeOf(QSqlDatabase database, qint64 challenge)
{
    if (!present(database))
        return StationTableRouteId;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    prepare(query, Catalogue::challengeRoute());
    query.addBindValue(challenge);
    run(query);
    return query.next() ? query.value(0).toLongLong() : StationTableRouteId;
}

void setRouteOf(QSqlDatabase database, qint64 challenge, qint64 routeId)
{
    QSqlQuery query(database);
    prepare(query, Catalogue::setChallengeRoute());
    query.addBindValue(challenge);
    query.addBindValue(routeId);
    run(query);
}

} // namespace RouteTables
