// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook/routecatalogue.h"

#include "core/apperror.h"
#include "store/dataset.h"
#include "store/schema.h"
#include "store/store.h"

#include <QCoreApplication>

#include <algorithm>

static_assert(Routes::StationTableRouteId == RouteTables::StationTableRouteId);

namespace {

// A route's names and credits as the catalogue's row keeps them.
RouteTables::RouteRow rowOf(const Routes::Route &route)
{
    RouteTables::RouteRow row;
    row.name = route.name;
    row.reading = route.reading;
    row.attribution = route.attribution;
    row.nameEn = route.nameEn;
    row.factsAttribution = route.factsAttribution;
    return row;
}

RouteTables::Delivered toDelivered(const DeliveredRoutes::File &file)
{
    const Routes::Route &route = file.route;
    RouteTables::RouteRow row = rowOf(route);
    row.key = file.key;
    row.order = file.order;
    row.licence = file.licence;
    row.pointCount = int(route.points.size());
    row.length = route.length();
    row.start = route.start();
    row.goal = route.goal();
    return { row, route.points };
}

QList<RouteTables::Delivered> toDelivered(const QList<DeliveredRoutes::File> &files)
{
    QList<RouteTables::Delivered> delivered;
    delivered.reserve(files.size());
    for (const DeliveredRoutes::File &file : files)
        delivered.append(toDelivered(file));
    return delivered;
}

// The station table's rows as the route's points.
QList<Routes::Point> stationPoints(const Dataset &stations)
{
    const int name = stations.requireColumn(Column::stn_name);
    const int reading = stations.requireColumn(Column::stn_read);
    const int distance = stations.requireColumn(Column::distance);
    const int prefecture = stations.requireColumn(Column::prefecture);
    QList<Routes::Point> points;
    points.reserve(stations.rowCount());
    for (int row = 0; row < stations.rowCount(); ++row)
        points.append({ stations.text(row, name), stations.text(row, reading),
            stations.decimal(row, distance).value_or(Decimal()), stations.text(row, prefecture), QString(),
            std::nullopt });
    return points;
}

// The station table keeps no coordinates or facts; the delivered file of its
// route has them, station by station in the same order. A station whose name
// the file does not have at its place keeps none, so an odd station table
// never borrows another station's place.
void addDeliveredDetails(QList<Routes::Point> &stations, const QList<Routes::Point> &delivered)
{
    for (qsizetype i = 0; i < stations.size() && i < delivered.size(); ++i) {
        const Routes::Point &point = delivered.at(i);
        if (point.name == stations.at(i).name && point.km == stations.at(i).km) {
            stations[i].position = point.position;
            stations[i].facts = point.facts;
        }
    }
}

} // namespace

RouteCatalogue::RouteCatalogue(Store &store, const Dataset &stations)
    : m_store(store)
    , m_stations(stations)
{
}

QList<RouteTables::Delivered> RouteCatalogue::delivered()
{
    return deliveredIn(DeliveredRoutes::folder());
}

QList<RouteTables::Delivered> RouteCatalogue::deliveredIn(const QString &folder)
{
    return toDelivered(DeliveredRoutes::read(folder));
}

const QList<DeliveredRoutes::File> &RouteCatalogue::files() const
{
    if (!m_files)
        m_files = DeliveredRoutes::read(DeliveredRoutes::folder());
    return *m_files;
}

Routes::Route RouteCatalogue::stored(qint64 id) const
{
    Routes::Route route;
    route.id = id;
    const QList<RouteTables::RouteRow> rows = RouteTables::list(m_store.database());
    const auto row = std::find_if(
        rows.cbegin(), rows.cend(), [id](const RouteTables::RouteRow &stored) { return stored.id == id; });
    if (row != rows.cend()) {
        route.name = row->name;
        route.nameEn = row->nameEn;
        route.reading = row->reading;
        route.attribution = row->attribution;
        route.factsAttribution = row->factsAttribution;
    } else if (id != Routes::StationTableRouteId) {
        throw AppError(
            QCoreApplication::translate("RouteCatalogue", "経路 %1 がデータベースにありません").arg(id));
    }
    if (id == Routes::StationTableRouteId) {
        const auto file = std::find_if(files().cbegin(), files().cend(),
            [](const DeliveredRoutes::File &file) { return file.key == RouteTables::StationTableKey; });
        // A file without the catalogue (one that takes no writes): the
        // delivered file still names the station table's route.
        if (row == rows.cend() && file != files().cend()) {
            route.name = file->route.name;
            route.nameEn = file->route.nameEn;
            route.reading = file->route.reading;
            route.attribution = file->route.attribution;
            route.factsAttribution = file->route.factsAttribution;
        }
        route.points = stationPoints(m_stations);
        if (file != files().cend())
            addDeliveredDetails(route.points, file->route.points);
    } else {
        route.points = RouteTables::points(m_store.database(), id);
        route.line = RouteTables::line(m_store.database(), id);
        // Ends stored without a name are named in the window's language.
        route = Routes::shown(std::move(route));
    }
    return route;
}

Routes::Route RouteCatalogue::ofChallenge(qint64 challenge) const
{
    return stored(RouteTables::routeOf(m_store.database(), challenge));
}

qint64 RouteCatalogue::add(const Routes::Route &route)
{
    Routes::check(route);
    m_store.requireWritable();
    if (!RouteTables::present(m_store.database()))
        throw AppError(QCoreApplication::translate(
            "RouteCatalogue", "このデータベースには経路の一覧がないため、経路を保存できません"));
    RouteTables::RouteRow row = rowOf(route);
    row.nameEn.clear(); // the user's own route goes by the name it was given
    qint64 id = 0;
    m_store.transaction([&] {
        if (const std::optional<RouteTables::RouteRow> same
            = RouteTables::sameAs(m_store.database(), route.points, route.line))
            throw AppError(QCoreApplication::translate(
                "RouteCatalogue", "同じ経路が「%1」としてすでにあります。取り込みません")
                               .arg(same->name));
        id = RouteTables::insert(m_store.database(), row, route.points, route.line);
    });
    return id;
}

void RouteCatalogue::correctDelivered(const std::function<void()> &alongside)
{
    // The route keeps its id, so every challenge keeps its route and its
    // days.
    const QList<RouteTables::Delivered> delivered = toDelivered(files());
    const QStringList keys = RouteTables::corrected(m_store.database(), delivered);
    if (keys.isEmpty())
        return;
    m_store.transaction([&] {
        RouteTables::update(m_store.database(), delivered, keys);
        alongside();
    });
}
