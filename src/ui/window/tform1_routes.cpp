// SPDX-License-Identifier: GPL-3.0-or-later
// The routes: the user's own stored, the route of each challenge read from
// the store, and the route dialog for a new challenge or for the current one
// before its first day.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/values.h"
#include "store/backup.h"
#include "store/query.h"
#include "store/routetables.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
#include "ui/route/routedialog.h"
#include "ui/views/routestrip.h"
#include "ui/widgets/messagebox.h"
#include "walklog/formulas.h"

#include <QTableView>

static_assert(Routes::StationTableRouteId == RouteTables::StationTableRouteId);

namespace {

RouteTables::PointRow pointRow(const Routes::Point &point)
{
    RouteTables::PointRow row { point.name, point.reading, point.km, point.region, point.note, std::nullopt,
        point.facts };
    if (point.position)
        row.position = std::pair(point.position->latitude, point.position->longitude);
    return row;
}

Routes::Point pointOf(const RouteTables::PointRow &row)
{
    Routes::Point point { row.name, row.reading, row.km, row.region, row.note, std::nullopt, row.facts };
    if (row.position)
        point.position = Routes::Coordinate { row.position->first, row.position->second };
    return point;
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
void addDeliveredDetails(QList<Routes::Point> &stations, const QList<RouteTables::Delivered> &delivered)
{
    const auto file = std::find_if(delivered.cbegin(), delivered.cend(),
        [](const RouteTables::Delivered &route) { return route.route.key == RouteTables::StationTableKey; });
    if (file == delivered.cend())
        return;
    for (qsizetype i = 0; i < stations.size() && i < file->points.size(); ++i) {
        const RouteTables::PointRow &row = file->points.at(i);
        if (row.name == stations.at(i).name && row.km == stations.at(i).km) {
            stations[i].position = pointOf(row).position;
            stations[i].facts = row.facts;
        }
    }
}

} // namespace

qint64 TForm1::addRoute(const Routes::Route &route)
{
    Routes::check(route);
    if (!m_store)
        throw AppError(storeError());
    m_store->requireWritable();
    if (!RouteTables::present(m_store->database()))
        throw AppError(tr("このデータベースには経路の一覧がないため、経路を保存できません"));
    RouteTables::RouteRow row;
    row.name = route.name;
    row.reading = route.reading;
    row.source = route.source;
    row.factsSource = route.factsSource;
    QList<RouteTables::PointRow> points;
    points.reserve(route.points.size());
    for (const Routes::Point &point : route.points)
        points.append(pointRow(point));
    QList<RouteTables::Position> line;
    line.reserve(route.line.size());
    for (const Routes::Coordinate &coordinate : route.line)
        line.append({ coordinate.latitude, coordinate.longitude });
    qint64 id = 0;
    m_store->transaction([&] {
        if (const std::optional<RouteTables::RouteRow> same
            = RouteTables::sameAs(m_store->database(), points, line))
            throw AppError(tr("同じ経路が「%1」としてすでにあります。取り込みません").arg(same->name));
        id = RouteTables::insert(m_store->database(), row, points, line);
    });
    return id;
}

Routes::Route TForm1::storedRoute(qint64 id) const
{
    Routes::Route route;
    route.id = id;
    const QList<RouteTables::RouteRow> rows = RouteTables::list(m_store->database());
    const auto row = std::find_if(
        rows.cbegin(), rows.cend(), [id](const RouteTables::RouteRow &stored) { return stored.id == id; });
    if (row != rows.cend()) {
        route.name = row->name;
        route.nameEn = row->nameEn;
        route.reading = row->reading;
        route.source = row->source;
        route.factsSource = row->factsSource;
    } else if (id != Routes::StationTableRouteId) {
        throw AppError(tr("経路 %1 がデータベースにありません").arg(id));
    }
    if (id == Routes::StationTableRouteId) {
        const QList<RouteTables::Delivered> delivered
            = RouteTables::readDelivered(RouteTables::deliveredFolder());
        if (row == rows.cend()) {
            // A file without the catalogue (one that takes no writes): the
            // delivered file still names the station table's route.
            for (const RouteTables::Delivered &file : delivered) {
                if (file.route.key == RouteTables::StationTableKey) {
                    route.name = file.route.name;
                    route.nameEn = file.route.nameEn;
                    route.reading = file.route.reading;
                    route.source = file.route.source;
                    route.factsSource = file.route.factsSource;
                }
            }
        }
        route.points = stationPoints(*tblRailroad);
        addDeliveredDetails(route.points, delivered);
    } else {
        for (const RouteTables::PointRow &point : RouteTables::points(m_store->database(), id))
            route.points.append(pointOf(point));
        for (const auto &[latitude, longitude] : RouteTables::line(m_store->database(), id))
            route.line.append({ latitude, longitude });
        // Ends stored without a name are named in the window's language.
        route = Routes::shown(std::move(route));
    }
    return route;
}

Routes::Route TForm1::challengeRoute(qint64 challenge) const
{
    if (challenge == m_walk.profile().challenge.value())
        return m_route;
    return storedRoute(RouteTables::routeOf(m_store->database(), challenge));
}

Decimal TForm1::routeKm(const Routes::Route &route)
{
    return ChallengeWalk::countedLength(route);
}

Decimal TForm1::storedRouteSteps(const Routes::Route &route) const
{
    // From the stored stride: a stride typed and not yet saved waits for "登録".
    const qint64 stride = Values::toInteger(tblBasic->text(0, tblBasic->requireColumn(Column::bsc_pace)));
    return Formulas::routeStepCount(stride, routeKm(route));
}

void TForm1::loadCurrentRoute()
{
    // A profile without a challenge number walks the station table, as every
    // challenge did before there were routes.
    const Profile::Read<int> &challenge = m_walk.profile().challenge;
    m_route = storedRoute(challenge.isValid() ? RouteTables::routeOf(m_store->database(), challenge.value())
                                              : Routes::StationTableRouteId);
}

void TForm1::showRouteEnds()
{
    ui->edtStartStn->setText(m_route.start());
    ui->edtGoalStn->setText(m_route.goal());
}

void TForm1::renameRouteEnds()
{
    if (onStationTable() || m_route.points.isEmpty())
        return;
    loadCurrentRoute();
    showRouteEnds();
    daysChanged(Changed::Route);
}

void TForm1::showRoute()
{
    ui->edtChallengeKM->setText(Values::decimalText(routeKm(m_route)));
    // The station table keeps its own grid and strip; another route shows its
    // points in a grid of their own.
    const bool stations = m_route.id == Routes::StationTableRouteId;
    ui->dbgRailRoad->setVisible(stations);
    ui->dbgRoutePoints->setVisible(!stations);
    if (stations) {
        qryRouteNavi->close();
        m_routeStrip->setDataset(*qryStnNavi, Column::stn_name, Column::distance);
    } else {
        m_routeStrip->setDataset(*qryRouteNavi, Column::pt_name, Column::pt_km);
    }
}

std::optional<qint64> TForm1::chooseRoute(const QString &title, const QString &refusal)
{
    RouteDialog dialog(*m_store,
        { m_route.id, refusal, [this](qint64 id) { return id == m_route.id ? m_route : storedRoute(id); } },
        this);
    dialog.setWindowTitle(title);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A route renamed in the dialog may be the one walked now.
    if (dialog.routesChanged()) {
        m_route = storedRoute(m_route.id);
        showRoute();
    }
    if (!accepted || !refusal.isEmpty())
        return std::nullopt;
    return dialog.chosenRoute();
}

void TForm1::actChooseRouteClick()
{
    if (!RouteTables::present(m_store->database()))
        throw AppError(tr("このデータベースには経路の一覧がないため、経路を選べません"));
    const qint64 challenge = m_walk.profile().challenge.value();
    // The days already walked lie on the route they were walked on; the
    // routes can still be looked at.
    QString refusal = m_store->writeRefusal();
    if (qryNowChaSort->isActive() && qryNowChaSort->rowCount() > 0)
        refusal = tr("第%1回の挑戦には記録した日があるため、経路を変えられません。"
                     "経路は次の挑戦を始めるときに選べます")
                      .arg(challenge);
    const std::optional<qint64> chosen = chooseRoute(tr("経路を選ぶ"), refusal);
    if (!chosen || *chosen == m_route.id)
        return;
    const Routes::Route route = storedRoute(*chosen);
    const Decimal routeSteps = storedRouteSteps(route);
    m_backups->beforeRewrite(Backups::Reason::BeforeChallenge);
    storeChallengeRoute(route, [&] {
        RouteTables::setRouteOf(m_store->database(), challenge, *chosen);
        tblBasic->setDecimal(Column::cha_footstep, routeSteps);
    });
    daysChanged(Changed::Route);
}

void TForm1::correctDeliveredRoutes()
{
    // The route keeps its id, so every challenge keeps its route and its
    // days; a failure is said and the routes stay as they were until the
    // next start.
    try {
        const QList<RouteTables::Delivered> delivered
            = RouteTables::readDelivered(RouteTables::deliveredFolder());
        const QStringList keys = RouteTables::corrected(m_store->database(), delivered);
        if (keys.isEmpty())
            return;
        m_store->transaction([&] {
            RouteTables::update(m_store->database(), delivered, keys);
            // The current challenge's 全行程の歩数 follows its route's length.
            tblBasic->open();
            if (tblBasic->rowCount() == 0)
                return;
            const QVariant challenge = tblBasic->value(0, tblBasic->requireColumn(Column::cha_count));
            const qint64 id = challenge.isNull()
                ? Routes::StationTableRouteId
                : RouteTables::routeOf(m_store->database(), challenge.toLongLong());
            if (id == Routes::StationTableRouteId)
                return;
            const Decimal steps = storedRouteSteps(storedRoute(id));
            if (tblBasic->decimal(0, tblBasic->requireColumn(Column::cha_footstep)) == steps)
                return;
            tblBasic->edit();
            tblBasic->setDecimal(Column::cha_footstep, steps);
            tblBasic->post();
        });
    } catch (const AppError &error) {
        MessageBox::warning(this,
            tr("経路の訂正を保存できませんでした: %1\n記録はこのまま続けられます。").arg(error.message()));
    }
}

void TForm1::storeChallengeRoute(const Routes::Route &route, const std::function<void()> &changes)
{
    // Profile values typed after "修正" stay in the unlocked boxes, and a
    // refused write shows them again as well.
    const bool editing = ui->btnPinfoRegi->isEnabled();
    const BoxTexts typed = profileBoxTexts();
    try {
        m_store->transaction([&] {
            tblBasic->edit();
            changes();
            tblBasic->post();
        });
    } catch (...) {
        tblBasic->cancel();
        restoreBoxTexts(typed);
        throw;
    }
    if (editing)
        restoreBoxTexts(typed);
    m_route = route;
    showRoute();
    showRouteEnds();
}
